// The data module: the main database under the program folder, filter databases on demand.
#include "support/DamagedDatabase.h"
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/DatabaseSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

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
        {"a table of results damaged",
         [](const QString& path) { OverwriteFirstPageOf(path, QStringLiteral("CheckWinning")); }, ""},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString path = dir.file(kDatabase);
        c.damage(path);
        const QString said = QString::fromLatin1(c.said);
        EXPECT_EQ(StartMessage(), said.isEmpty() ? said : said.arg(QDir::toNativeSeparators(path))) << c.what;
    }
}

// Damage in a table of results, which the start does not read, is said when a command reads it or
// rewrites it, in the start's words.
TEST(DataMod, DamageInATableOfResultsIsSaidWhenItIsReadOrRewritten) {
    TestProgramDir dir;
    OverwriteFirstPageOf(dir.file(kDatabase), QStringLiteral("CheckWinning"));
    TDataMod data;
    data.DataModuleCreate();
    const QString said =
        QStringLiteral(
            "The main database %1 is damaged: the table CheckWinning cannot be read. Put back a copy of "
            "it from a backup, or move it out of its folder: the program then lays out a new one at its "
            "next start, with the lotteries and filters it ships.")
            .arg(QDir::toNativeSeparators(dir.file(kDatabase)));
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
        }
    }
}
