// The data module: the main database under the program folder, filter databases on demand.
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/DatabaseSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
