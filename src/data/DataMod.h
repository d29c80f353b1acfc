#pragma once

#include "platform/Database.h"

class SafeFileWriter;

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
    // damaged one (a table missing, not a database, its free list or an index damaged) is then
    // said as such, with what can be done about it, and left closed and as it was, no log of the
    // start's beside it.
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

private:
    struct CopyOutcome {
        QString failure;        // why the copy could not be made ("" when it could)
        QStringList unreadable; // tables of results found unreadable, beside those left empty
    };
    // The logs beside the database at path that are not there now.
    static QStringList AbsentLogs(const QString& path);
    // Closes the main database leaving it as it is, and takes away the logs that were absent before
    // it was opened and that its opening left, empty.
    void LeaveUntouched(const QStringList& absentLogs);
    void OpenMain(const QString& path);
    void WorkOnMain(const QString& path);
    // The error said of damage that SQLite found in the main database at path while running a
    // statement on table: where it lies, with what can be done about it.
    DatabaseError DamageFound(const QString& path, const QString& table, const QString& sqliteWords) const;
    // The offer to make the main database anew with the tables `emptied` empty.
    DatabaseRemedy RemakeRemedy(const QStringList& emptied) const;
    // Makes the main database anew: the rows of every table but those emptied copied, with their
    // rowids, into a new file laid from the program's schema, which is checked and then renamed
    // over the old one, and opened. Returns what the user is told; raises DatabaseError, the old
    // file left as it was, when it cannot be done (a table of results that cannot be read either
    // is offered to be emptied too).
    QString RemakeMainDatabase(const QStringList& emptied);
    // The work of RemakeMainDatabase once the database at path is open and the new one laid in fresh.
    QString RemakeFrom(const QString& path, SafeFileWriter& fresh, const QStringList& emptied);
    CopyOutcome CopyIntoFresh(const QString& freshPath, const QStringList& emptied);
};

extern TDataMod* DataMod;
