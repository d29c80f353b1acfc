#pragma once

#include "platform/Database.h"

// The data module: the one place that holds the database connections and every shared query.
// Users borrow a query: close it, set its SQL, open or execute it, read or write fields by
// position, close it again.
class TDataMod {
public:
    TDataMod();
    ~TDataMod();
    TDataMod(const TDataMod&) = delete;
    TDataMod& operator=(const TDataMod&) = delete;

    // Opens the main database ProgramDir() + "Data/Numbrella_data.mdb"; a missing database is
    // laid anew from the program's schema first. Raises DatabaseError when it cannot be opened; a
    // damaged one (a table missing, not a database) is then said as such and left closed.
    void DataModuleCreate();
    static QString MainDatabasePath();

    // Points daConnectFilters at a Filters_Data.mdb and connects it (QueFilters2 then reads its
    // Filters table); DisconnectFilters() ends the copy.
    void ConnectFilters(const QString& path);
    void DisconnectFilters();

    Connection daConnect{QStringLiteral("daConnect")};
    Connection daConnectFilters{QStringLiteral("daConnectFilters")};

    Query QueFilters{daConnect, QStringLiteral("select * from filters")};
    Query QueLottery{daConnect, QStringLiteral("select * from lottery")};
    Query QueLotteryEdit{daConnect, QStringLiteral("select * from lottery")};
    Query QueTickets{daConnect, QStringLiteral("select * from Tickets")};
    Query tmpQuery{daConnect, QStringLiteral("select * from filters")};
    Query tmpDrawings{daConnect, QStringLiteral("select * from filters")};
    Query tmpStatistic{daConnect, QStringLiteral("select * from filters")};
    Query checkQuery{daConnect, QStringLiteral("select * from filters")};
    Query filterrepQuery{daConnect, QStringLiteral("select * from filters")};
    Query nsADOQuery{daConnect, QStringLiteral("select * from filters")};
    Query QueFilters2{daConnectFilters, QStringLiteral("select * from filters")};
    Query tmpStatistic2{daConnect, QStringLiteral("select * from filters")};
};

extern TDataMod* DataMod;
