// Where the program keeps its files: in place, or in the user's data folder.
#include "support/TestProgramDir.h"

#include "app/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramFolder, ABuiltProgramRunsInPlace) {
    TestProgramDir dir;
    QTemporaryDir user;
    const QString exeDir = dir.path().chopped(1);
    EXPECT_EQ(ProgramDataFolder(exeDir, user.path()), exeDir);
    LayOutProgramFolder(exeDir, exeDir);
    EXPECT_TRUE(QDir(user.path()).isEmpty());
}

TEST(ProgramFolder, AnInstalledProgramLaysOutTheUsersFolderAndKeepsWhatIsThere) {
    QTemporaryDir installed;
    QTemporaryDir user;
    QDir().mkpath(installed.path() + QStringLiteral("/Drawings"));
    WriteBytes(installed.path() + QStringLiteral("/Drawings/A.Txt"), "new");
    WriteBytes(installed.path() + QStringLiteral("/Current_Set.ini"), "[LotteryParam]\r\n");
    QDir().mkpath(user.path() + QStringLiteral("/Drawings"));
    WriteBytes(user.path() + QStringLiteral("/Drawings/A.Txt"), "mine");
    const QString folder = ProgramDataFolder(installed.path(), user.path());
    EXPECT_EQ(folder, user.path());
    LayOutProgramFolder(installed.path(), folder);
    EXPECT_EQ(ReadBytes(user.path() + QStringLiteral("/Drawings/A.Txt")), "mine");
    EXPECT_EQ(ReadBytes(user.path() + QStringLiteral("/Current_Set.ini")), "[LotteryParam]\r\n");
}
