// The data module: the main database under the program folder, filter databases on demand.
#include "platform/FolderEntries.h"
#include "support/DamagedDatabase.h"
#include "support/FileCalls.h"
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/DatabaseSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <unistd.h>

TEST(DataMod, OpensTheMainDatabaseOfTheProgramFolderWhateverTheCurrentFolder) {
    TestProgramDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    TDataMod data;
    data.DataModuleCreate();
    QDir::setCurrent(previous);
    EXPECT_EQ(data.daConnect.Path(), dir.file(QStringLiteral("Data/Numbrella_data.mdb")));
    data.QueLottery.Open();
    EXPECT_GT(data.QueLottery.RecordCount(), 0);
}

TEST(DataMod, AFilterDatabaseAnywhereOpensThroughTheFilterConnection) {
    TestProgramDir dir;
    TDataMod data;
    data.DataModuleCreate();
    QDir().mkpath(dir.file(QStringLiteral("some.folder")));
    const QString copy = dir.file(QStringLiteral("some.folder/Filters_Data.mdb"));
    CreateFiltersDatabase(copy);
    data.ConnectFilters(copy);
    data.QueFilters2.Open();
    EXPECT_EQ(data.QueFilters2.FieldCount(), 11);
    data.DisconnectFilters();
    EXPECT_FALSE(data.daConnectFilters.IsOpen());
    EXPECT_FALSE(data.QueFilters2.Active());
}

TEST(DataMod, AMissingFilterDatabaseRaises) {
    TestProgramDir dir;
    TDataMod data;
    data.DataModuleCreate();
    EXPECT_THROW(data.ConnectFilters(dir.file(QStringLiteral("nowhere/Filters_Data.mdb"))), DatabaseError);
}

// A copy killed during a large write (a check of winnings) leaves the database's log at full
// size: the next start puts its pages into the database and brings it back to empty.
TEST(DataMod, TheLogLeftByAKilledCopyIsEmptiedAtTheNextStartAndItsRowsKept) {
    TestProgramDir killed;
    TestProgramDir dir;
    const QString database = QStringLiteral("Data/Numbrella_data.mdb");
    for (const QString& name : {database, database + QStringLiteral("-wal")})
        QFile::remove(dir.file(name));
    {
        // The files as a kill leaves them: copied while the writer still has them open.
        Connection writer(QStringLiteral("killed-check"));
        writer.Open(killed.file(database));
        writer.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        writer.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        writer.InTransaction([&] {
            PreparedStatement row(writer, QStringLiteral("insert into CheckWinning values (?, ?, ?, ?)"));
            for (int i = 0; i < 20000; ++i) {
                row.Bind(0, QString::number(i));
                row.Bind(1, QString::number(i));
                row.Bind(2, QStringLiteral("01 02 03 04 05 06"));
                row.Bind(3, QStringLiteral("3"));
                row.Run();
            }
        });
        for (const QString& name : {database, database + QStringLiteral("-wal")})
            ASSERT_TRUE(QFile::copy(killed.file(name), dir.file(name))) << name.toStdString();
    }
    ASSERT_GT(QFileInfo(dir.file(database + QStringLiteral("-wal"))).size(), 500 * 1024);

    TDataMod data;
    data.DataModuleCreate();
    EXPECT_EQ(QFileInfo(dir.file(database + QStringLiteral("-wal"))).size(), 0) << "the log is empty";
    Query rows(data.daConnect, QStringLiteral("select count(*) from CheckWinning"));
    rows.Open();
    EXPECT_EQ(rows.FieldText(0), QStringLiteral("20000"));
}

namespace {

const QString kDatabase = QStringLiteral("Data/Numbrella_data.mdb");

// The message of the start on the main database of dir; "" when it starts.
QString StartMessage() {
    TDataMod data;
    try {
        data.DataModuleCreate();
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(data.daConnect.IsOpen());
        return QString::fromStdString(e.what());
    }
    return QString();
}

// The main database as the program leaves it after a run: in write-ahead mode, no log beside it.
void LeaveInWalMode(const QString& path) {
    Connection connection(QStringLiteral("wal"));
    connection.Open(path);
    connection.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
}

// Every row of table with its rowid, one text a row.
QStringList Dump(Connection& connection, const QString& table) {
    Query rows(connection, QStringLiteral("select rowid, * from %1 order by rowid").arg(table));
    rows.Open();
    QStringList dump;
    for (; !rows.Eof(); rows.Next()) {
        QStringList cells;
        for (int i = 0; i < rows.FieldCount(); ++i)
            cells << rows.FieldText(i);
        dump << cells.join(QLatin1Char('|'));
    }
    return dump;
}

QString FreeListWords(const QString& path) {
    return QStringLiteral(
               "The main database %1 is damaged: the list of its free pages is damaged, and a change "
               "written into it could write over rows of its tables. The rows of its tables can be "
               "copied into a new main database. Do not move it out of its folder: the new one the "
               "program would lay out holds none of your lotteries and filters.")
        .arg(QDir::toNativeSeparators(path));
}

QString ResultsWords(const QString& path, const QString& tables) {
    return QStringLiteral(
               "The main database %1 is damaged: the table %2 cannot be read. It holds results "
               "that the program makes again; your lotteries and filters are kept in other tables.")
        .arg(QDir::toNativeSeparators(path), tables);
}

// The main database of data is open, passes SQLite's whole check and holds the rows `kept` (of each
// table named), and no scratch file is left beside it.
void ExpectMadeAnew(TDataMod& data, const TestProgramDir& dir, const std::map<QString, QStringList>& kept) {
    ASSERT_TRUE(data.daConnect.IsOpen());
    Query check(data.daConnect, QStringLiteral("PRAGMA integrity_check"));
    check.Open();
    EXPECT_EQ(check.FieldText(0), QStringLiteral("ok"));
    for (const auto& [table, rows] : kept)
        EXPECT_EQ(Dump(data.daConnect, table), rows) << table.toStdString();
    for (const std::string& name : FolderEntries(dir.file(QStringLiteral("Data"))))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

// The error a read of table raises.
DatabaseError ReadError(Connection& connection, const QString& table) {
    Query rows(connection, QStringLiteral("select * from ") + table);
    try {
        rows.Open();
    } catch (const DatabaseError& e) {
        return e;
    }
    ADD_FAILURE() << table.toStdString() << " was read whole";
    return DatabaseError(QString());
}

} // namespace

// A main database whose Filters table is damaged and whose log holds a later commit is said to be
// damaged and left as it was, byte for byte, its log and all: the file the user must rescue is not
// changed by the start that refuses it.
TEST(DataMod, ADamagedDatabaseAndItsLogAreLeftByteForByteAsTheyWere) {
    TestProgramDir live;
    TestProgramDir dir;
    const QString wal = kDatabase + QStringLiteral("-wal");
    OverwriteFirstPageOf(live.file(kDatabase), QStringLiteral("Filters"));
    {
        // The files as a copy that was killed leaves them: a commit still in the log.
        Connection writer(QStringLiteral("killed"));
        writer.Open(live.file(kDatabase));
        writer.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        writer.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        writer.Exec(QStringLiteral("insert into Tickets values ('1', '01 02 03 04 05 06', ' ')"));
        for (const QString& name : {kDatabase, wal}) {
            QFile::remove(dir.file(name));
            ASSERT_TRUE(QFile::copy(live.file(name), dir.file(name))) << name.toStdString();
        }
    }
    const std::string database = ReadBytes(dir.file(kDatabase));
    const std::string log = ReadBytes(dir.file(wal));
    ASSERT_GT(log.size(), 0u);

    EXPECT_EQ(StartMessage(),
              QStringLiteral(
                  "The main database %1 is damaged: the table Filters cannot be read. Put back a copy of "
                  "it from a backup, or move it out of its folder: the program then lays out a new one "
                  "at its next start, with the lotteries and filters it ships.")
                  .arg(QDir::toNativeSeparators(dir.file(kDatabase))));
    EXPECT_TRUE(ReadBytes(dir.file(kDatabase)) == database) << "the database is as it was";
    EXPECT_TRUE(ReadBytes(dir.file(wal)) == log) << "the log is as it was";
}

// What the start says of a main database by what is wrong with it; a damaged index is not sent
// the way of a backup or a new database, which would lose the lotteries and filters its tables hold.
TEST(DataMod, TheStartSaysWhatIsWrongWithTheMainDatabase) {
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        const char* said; // %1: the database
    } cases[] = {
        {"another program's database",
         [](const QString& path) {
             QFile::remove(path);
             WriteBytes(path, "");
             Connection other(QStringLiteral("other"));
             other.Open(path);
             other.Exec(QStringLiteral("create table Customers (Name TEXT)"));
         },
         "The main database %1 is damaged: it holds none of the program's tables. Put back a copy of it from "
         "a "
         "backup, or move it out of its folder: the program then lays out a new one at its next start, with "
         "the "
         "lotteries and filters it ships."},
        {"an index damaged",
         [](const QString& path) {
             OverwriteFirstPageOf(path, QStringLiteral("sqlite_autoindex_lottery_1"));
         },
         "The main database %1 has a damaged index (of the table lottery): its rows can all still be read, "
         "and "
         "the index can be made anew from them, but the program does not work on the database as it is. Do "
         "not "
         "move it out of its folder: the new one the program would lay out holds none of your lotteries and "
         "filters."},
        {"the list of free pages damaged",
         [](const QString& path) {
             FillTable(path, QStringLiteral("CheckWinning"), 4, 3000);
             Connection results(QStringLiteral("results"));
             results.Open(path);
             results.Exec(QStringLiteral("delete from CheckWinning"));
             results.Close();
             OverwriteFreeListOf(path);
         },
         "The main database %1 is damaged: the list of its free pages is damaged, and a change written into "
         "it could write over rows of its tables. The rows of its tables can be copied into a new main "
         "database. Do not move it out of its folder: the new one the program would lay out holds none of "
         "your lotteries and filters."},
        {"a table of results damaged",
         [](const QString& path) { OverwriteFirstPageOf(path, QStringLiteral("CheckWinning")); }, ""},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString path = dir.file(kDatabase);
        LeaveInWalMode(path);
        c.damage(path);
        const std::string bytes = ReadBytes(path);
        const auto entries = FolderEntries(dir.file(QStringLiteral("Data")));
        const QString said = QString::fromLatin1(c.said);
        EXPECT_EQ(StartMessage(), said.isEmpty() ? said : said.arg(QDir::toNativeSeparators(path))) << c.what;
        if (said.isEmpty())
            continue;
        // A refused start leaves the folder as it was: the database byte for byte, no log beside it.
        EXPECT_TRUE(ReadBytes(path) == bytes) << c.what;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Data"))), entries) << c.what;
    }
}

// A damaged list of free pages is offered to be mended: after a Yes the rows of every table are
// copied into a new database, checked, which takes the old one's place.
TEST(DataMod, ADamagedFreeListIsMendedByADatabaseMadeAnewFromItsRows) {
    TestProgramDir dir;
    const QString path = dir.file(kDatabase);
    LeaveInWalMode(path);
    FillTable(path, QStringLiteral("CheckWinning"), 4, 3000);
    QStringList lotteries, filters, results;
    {
        Connection before(QStringLiteral("before"));
        before.Open(path);
        before.Exec(QStringLiteral("delete from CheckWinning where rowid > 1000"));
        lotteries = Dump(before, QStringLiteral("lottery"));
        filters = Dump(before, QStringLiteral("Filters"));
        results = Dump(before, QStringLiteral("CheckWinning"));
    }
    OverwriteFreeListOf(path);
    TDataMod data;
    try {
        data.DataModuleCreate();
        FAIL() << "the damaged list was not found";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), FreeListWords(path));
        ASSERT_NE(e.Remedy(), nullptr);
        EXPECT_EQ(e.Remedy()->question,
                  QStringLiteral("Make the main database anew? The rows of its tables are copied into a new "
                                 "main database, which takes the place of the damaged one only once it has "
                                 "passed its check."));
        EXPECT_EQ(e.Remedy()->apply(),
                  QStringLiteral("The main database %1 has been made anew from the rows of its tables, and "
                                 "has passed its check.")
                      .arg(QDir::toNativeSeparators(path)));
    }
    ExpectMadeAnew(data, dir,
                   {{QStringLiteral("lottery"), lotteries},
                    {QStringLiteral("Filters"), filters},
                    {QStringLiteral("CheckWinning"), results}});
}

// Damage in a table of results, which the start does not read, is said when a command reads it or
// rewrites it, in the start's words.
TEST(DataMod, DamageInATableOfResultsIsSaidWhenItIsReadOrRewritten) {
    TestProgramDir dir;
    OverwriteFirstPageOf(dir.file(kDatabase), QStringLiteral("CheckWinning"));
    TDataMod data;
    data.DataModuleCreate();
    const QString said = ResultsWords(dir.file(kDatabase), QStringLiteral("CheckWinning"));
    for (const char* sql : {"select * from CheckWinning", "delete from CheckWinning"}) {
        Query query(data.daConnect, QString::fromLatin1(sql));
        try {
            if (sql[0] == 's')
                query.Open();
            else
                query.ExecSQL();
            ADD_FAILURE() << sql << " ran";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), said) << sql;
            ASSERT_NE(e.Remedy(), nullptr) << sql;
            EXPECT_EQ(
                e.Remedy()->question,
                QStringLiteral("Empty the table CheckWinning and make it anew? The rows of the other "
                               "tables are copied into a new main database, which takes the place of the "
                               "damaged one only once it has passed its check."));
        }
    }
}

// A table of results with a damaged page in its middle is emptied and made anew after a Yes, every
// other table kept row for row (their rowids too); until then the database is left as it was. A
// second table of results found unreadable on the way is said, the database still as it was, and
// offered to be emptied with the first.
TEST(DataMod, ADamagedTableOfResultsIsEmptiedAndMadeAnewAndTheOtherTablesKept) {
    TestProgramDir dir;
    const QString path = dir.file(kDatabase);
    LeaveInWalMode(path);
    FillTable(path, QStringLiteral("CheckWinning"), 4, 3000);
    FillTable(path, QStringLiteral("FilterReport"), 3, 3000);
    FillTable(path, QStringLiteral("tmp"), 3, 40);
    QStringList lotteries, filters, values;
    {
        Connection before(QStringLiteral("before"));
        before.Open(path);
        before.Exec(QStringLiteral("delete from lottery where rowid = 2")); // a gap in the rowids
        lotteries = Dump(before, QStringLiteral("lottery"));
        filters = Dump(before, QStringLiteral("Filters"));
        values = Dump(before, QStringLiteral("tmp"));
    }
    OverwriteMiddleLeafOf(path, QStringLiteral("CheckWinning"));
    OverwriteMiddleLeafOf(path, QStringLiteral("FilterReport"));
    const std::string damaged = ReadBytes(path);

    TDataMod data;
    data.DataModuleCreate(); // the start reads no results
    const DatabaseError first = ReadError(data.daConnect, QStringLiteral("CheckWinning"));
    EXPECT_EQ(QString::fromStdString(first.what()), ResultsWords(path, QStringLiteral("CheckWinning")));
    ASSERT_NE(first.Remedy(), nullptr);
    try {
        first.Remedy()->apply();
        FAIL() << "FilterReport was copied";
    } catch (const DatabaseError& second) {
        EXPECT_EQ(QString::fromStdString(second.what()),
                  ResultsWords(path, QStringLiteral("FilterReport")) +
                      QStringLiteral(" The main database was left as it was."));
        ASSERT_NE(second.Remedy(), nullptr);
        EXPECT_TRUE(second.Remedy()->question.startsWith(
            QStringLiteral("Empty the tables CheckWinning, FilterReport and make them anew? ")))
            << second.Remedy()->question.toStdString();
        EXPECT_TRUE(ReadBytes(path) == damaged) << "the database is as it was";
        for (const std::string& name : FolderEntries(dir.file(QStringLiteral("Data"))))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        EXPECT_EQ(
            second.Remedy()->apply(),
            QStringLiteral("The tables CheckWinning, FilterReport have been emptied and made anew, and "
                           "the main database %1 has passed its check: the rows of its other tables are "
                           "as they were.")
                .arg(QDir::toNativeSeparators(path)));
    }
    ExpectMadeAnew(data, dir,
                   {{QStringLiteral("lottery"), lotteries},
                    {QStringLiteral("Filters"), filters},
                    {QStringLiteral("tmp"), values},
                    {QStringLiteral("CheckWinning"), {}},
                    {QStringLiteral("FilterReport"), {}}});
    // The new database is the one the program works on: a check of winnings writes into it.
    data.daConnect.Exec(QStringLiteral("insert into CheckWinning values ('1', '1', '01 ', '1')"));
}

// Damage found while the program runs, in a table of the user's own (the lotteries, the filters, the
// tickets on view, the record of loads), is said as damage of the main database, and never offered
// to be emptied: only a table of results, which a command makes again, is.
TEST(DataMod, DamageFoundWhileRunningInTheUsersOwnTablesIsNeverOfferedToBeEmptied) {
    for (const char* table : {"lottery", "Filters", "Tickets", "LoadRecords"}) {
        TestProgramDir dir;
        const QString path = dir.file(kDatabase);
        if (QLatin1String(table) == QLatin1String("LoadRecords")) {
            Connection records(QStringLiteral("records"));
            records.Open(path);
            records.InTransaction([&records] {
                MakeLoadRecordsTable(records);
                records.Exec(QStringLiteral("insert into LoadRecords (SetId) values ('a')"));
            });
        }
        TDataMod data;
        data.DataModuleCreate(); // the start finds them whole
        data.daConnect.Close();
        OverwriteFirstPageOf(path, QLatin1String(table));
        data.daConnect.Open(path);
        const DatabaseError e = ReadError(data.daConnect, QLatin1String(table));
        const QString said = QString::fromStdString(e.what());
        EXPECT_TRUE(
            said.startsWith(QStringLiteral("The main database %1 is damaged: the table %2 cannot be read")
                                .arg(QDir::toNativeSeparators(path), QLatin1String(table))))
            << table << ": " << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("results"))) << table << ": " << said.toStdString();
        EXPECT_EQ(e.Remedy(), nullptr) << table << ": " << e.Remedy()->question.toStdString();
    }
}

namespace {

// A main database with a damaged list of free pages, as the start finds it: the error offering to
// make it anew, and the file's bytes as they were.
struct DamagedFreeList {
    explicit DamagedFreeList(const TestProgramDir& dir) : path(dir.file(kDatabase)) {
        LeaveInWalMode(path);
        FillTable(path, QStringLiteral("CheckWinning"), 4, 3000);
        {
            Connection before(QStringLiteral("before"));
            before.Open(path);
            before.Exec(QStringLiteral("delete from CheckWinning where rowid > 1000"));
        }
        OverwriteFreeListOf(path);
        damaged = ReadBytes(path);
        try {
            data.DataModuleCreate();
            ADD_FAILURE() << "the damaged list was not found";
        } catch (const DatabaseError& e) {
            offer = std::make_unique<DatabaseError>(e);
        }
    }
    // What the remake said when it failed ("" when it did not).
    QString Remake() const {
        if (!offer || !offer->Remedy())
            return QStringLiteral("<no offer>");
        try {
            offer->Remedy()->apply();
        } catch (const DatabaseError& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    }

    QString path;
    std::string damaged;
    TDataMod data;
    std::unique_ptr<DatabaseError> offer;
};

} // namespace

// The new main database's sync refused while it is laid out beside the damaged one (an I/O error, a
// disk full at its sync): the remake says what failed, that nothing was changed and what to do; the
// database is as it was, no scratch file is left, and once the disk works the remake can be made.
TEST(DataMod, ARemakeWhoseNewFileCannotBeWrittenSaysSoAndChangesNothing) {
    for (const int error : {EIO, ENOSPC}) {
        TestProgramDir dir;
        DamagedFreeList damaged(dir);
        RefuseSyncs([error](const std::string& synced) {
            return synced.find(".Numbrella_data.mdb.tmp-") != std::string::npos ? error : 0;
        });
        const QString said = damaged.Remake();
        RefuseSyncs(nullptr);
        EXPECT_TRUE(
            said.startsWith(QStringLiteral("The main database %1 could not be made anew: its new file "
                                           "could not be written beside it (")
                                .arg(QDir::toNativeSeparators(damaged.path))))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("Nothing was changed: the main database is as it was. Make "
                                                 "sure the disk that holds ")))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("has room and works, then try again.")))
            << said.toStdString();
        EXPECT_TRUE(ReadBytes(damaged.path) == damaged.damaged);
        for (const std::string& name : FolderEntries(dir.file(QStringLiteral("Data"))))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        EXPECT_EQ(damaged.Remake(), QString()) << "tried again";
        ExpectMadeAnew(damaged.data, dir, {});
    }
}

// The new main database damaged on its disk once it is filled (a page of it written over before it
// is checked, as a failing disk or a bad write would leave it): it does not pass SQLite's whole
// check, and the damaged database is left as it was rather than replaced by it.
TEST(DataMod, ARemadeDatabaseThatFailsItsCheckDoesNotTakeThePlaceOfTheOld) {
    TestProgramDir dir;
    DamagedFreeList damaged(dir);
    // The new file is opened empty to be laid out, then laid out to be filled, then filled to be
    // checked: it is damaged at that last opening.
    qint64 seen = 0;
    bool done = false;
    AtFileOpen(".Numbrella_data.mdb.tmp-", [&seen, &done](const std::string& path) {
        QFileInfo file(QString::fromStdString(path));
        if (done || path.find("-journal") != std::string::npos || !file.isFile())
            return;
        const qint64 size = file.size();
        if (seen == 0 || size <= seen) {
            seen = std::max(seen, size);
            return;
        }
        done = true;
        std::string bytes = ReadBytes(QString::fromStdString(path));
        const std::size_t pageSize =
            static_cast<unsigned char>(bytes[16]) * 256 + static_cast<unsigned char>(bytes[17]);
        const std::size_t middle = bytes.size() / pageSize / 2;
        bytes.replace(middle * pageSize, pageSize, pageSize, 'x');
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(
            ::pwrite(fd, bytes.data() + middle * pageSize, pageSize, static_cast<off_t>(middle * pageSize)),
            static_cast<ssize_t>(pageSize));
        ::close(fd);
    });
    const QString said = damaged.Remake();
    AtFileOpen({}, nullptr);
    EXPECT_TRUE(done) << "the new file was never damaged";
    EXPECT_EQ(said,
              QStringLiteral("The main database %1 could not be made anew (the new one did not pass its "
                             "check): it was left as it was.")
                  .arg(QDir::toNativeSeparators(damaged.path)));
    EXPECT_TRUE(ReadBytes(damaged.path) == damaged.damaged);
    for (const std::string& name : FolderEntries(dir.file(QStringLiteral("Data"))))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}
