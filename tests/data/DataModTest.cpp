// The data module: the main database under the program folder, filter databases on demand.
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/DatabaseSchema.h"

#include <QDir>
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
