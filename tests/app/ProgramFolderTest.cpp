// Where the program keeps its files: in place, or in the user's data folder.
#include "support/TestProgramDir.h"

#include "app/ProgramFolder.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program run from its build folder gets that same folder back as its data folder, so source and
// destination of the layout are one, and the user's folder must stay empty.
TEST(ProgramFolder, ABuiltProgramRunsInPlace) {
    TestProgramDir dir;
    QTemporaryDir user;
    const QString exeDir = dir.path().chopped(1);
    EXPECT_EQ(ProgramDataFolder(exeDir, user.path()), exeDir);
    LayOutProgramFolder(exeDir, exeDir);
    EXPECT_TRUE(QDir(user.path()).isEmpty());
}

// Two files cover both cases: Drawings/A.Txt is in both folders with different bytes, so an
// overwrite would show as "new", while Current_Set.ini is missing from the user's folder and has
// to be copied.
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

// A full disk at the first start's layout is said, naming the file not copied; no file is left cut
// short and no scratch file; the next start, with room, lays out what is missing.
TEST(ProgramFolder, AFullDiskAtTheLayoutIsSaidAndLeavesNoPartialFile) {
    QTemporaryDir installed;
    QTemporaryDir user;
    const QString folder = user.filePath(QStringLiteral("Data"));
    QDir().mkpath(installed.path() + QStringLiteral("/Data"));
    const std::string big(200 * 1024, 'b');
    WriteBytes(installed.path() + QStringLiteral("/Data/Big.db"), big);
    WriteBytes(installed.path() + QStringLiteral("/Current_Set.ini"), "[LotteryParam]\r\n");
    // The folder must exist before the small disk can be mounted on it.
    QDir().mkpath(folder);
    SmallDisk disk(folder, 256);
    // Without the mount the folder lies on the ordinary disk, where the copy would not run out of
    // room.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    // An empty disk of 256 kB would hold the 200 kB of Big.db; after this call it no longer can.
    disk.Fill(100 * 1024);
    const QString told = LayOutProgramFolder(installed.path(), folder);
    EXPECT_EQ(told, QStringLiteral(
                        "The disk that holds %1/Data is full: the program's file \"Big.db\" could not be "
                        "saved. The program cannot run without it; the files copied so far are kept. "
                        "Make room on that disk, then try again.")
                        .arg(folder));
    // QDir::Hidden is needed because scratch files have names that begin with a dot, which a plain
    // listing leaves out.
    EXPECT_EQ(QDir(folder + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "no file cut short, no scratch file";

    // Deleting the filler gives the room back, so the second layout can succeed; an empty string
    // is its report of success.
    QFile::remove(folder + QStringLiteral("/.fill"));
    EXPECT_EQ(LayOutProgramFolder(installed.path(), folder), QString());
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/Data/Big.db")), big);
    // This holds whether the settings were copied by the failed layout or by the second one.
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/Current_Set.ini")), "[LotteryParam]\r\n");
}
