// At start-up (its file recovery) the program removes what killed rewrites left: in its Data folder
// the files of its temporary-file pattern that no writer holds, elsewhere (the program folder, the
// lotteries' folders, folders the user chose) the ones the scratch-file list names, and nothing else.
#include "support/MainWindowFixture.h"
#include "support/QuietFork.h"

#include "data/LotteryState.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A rewrite of target killed before it was done: the temporary file it made, or "" when none.
QString KilledRewrite(const QString& target) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ForkAlone();
    if (child == 0) {
        SafeFileWriter writer(target.toStdString());
        writer.write(std::string(1 << 12, 'k'));
        const std::string made = writer.temporaryPath();
        (void)!::write(pipe[1], made.data(), made.size());
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    ::close(pipe[1]);
    char path[4096];
    const ssize_t n = child > 0 ? ::read(pipe[0], path, sizeof path) : -1;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return n > 0 ? QString::fromStdString(std::string(path, static_cast<std::size_t>(n))) : QString();
}

} // namespace

TEST(LeftoverFiles, KilledRewritesLeaveNothingInTheProgramsFoldersAfterTheNextStart) {
    MainWindowFixture f;
    f.show();
    const QString lottery = LotteryDir; // the folder of the lottery the program starts on
    ASSERT_TRUE(lottery.startsWith(f.dir().path())) << lottery.toStdString();
    f.end();

    QStringList leftovers{
        f.dir().file(QStringLiteral("Data/.Tickets.Txt.tmp-Ab12Cd")),      // the store
        f.dir().file(QStringLiteral("Data/.Filters_Data.mdb.tmp-x9Y8z7")), // the filter set template
    };
    for (const QString& target :
         {f.dir().file(QStringLiteral("Export.xlsx")), // an export or print file
          f.dir().file(QStringLiteral("weekly.FLT")),  // a filter set's marker
          lottery + QStringLiteral("Filters_Data.mdb"), lottery + QStringLiteral("Current_Set.ini")}) {
        const QString made = KilledRewrite(target);
        ASSERT_TRUE(QFileInfo::exists(made)) << target.toStdString();
        leftovers.push_back(made);
    }
    const QStringList kept{
        // Hidden files of the pattern that no rewrite of this program folder made (a copy of the
        // folder brought them, or the user put them there): the list does not name them.
        f.dir().file(QStringLiteral(".rows.Ffl.tmp-a1b2c3")),
        lottery + QStringLiteral(".Current_Set.ini.tmp-abcdef"),
        f.dir().file(QStringLiteral("Data/Tickets.Txt.tmp-Ab12Cd")), // no leading dot
        f.dir().file(QStringLiteral("Data/Tickets.Txt.bak")),
        f.dir().file(QStringLiteral("Data/.Tickets.Txt.tmp-Ab12C")),    // five characters
        f.dir().file(QStringLiteral("Data/.Tickets.Txt.tmp-Ab12Cde")),  // seven
        f.dir().file(QStringLiteral("Data/.Tickets.Txt.tmp-Ab-2Cd")),   // not a letter or digit
        f.dir().file(QStringLiteral(".tmp-Ab12Cd")),                    // no name before it
        f.dir().file(QStringLiteral("Drawings/.Lotto.txt.tmp-Ab12Cd")), // another folder
        f.dir().file(QStringLiteral("Elsewhere/.Export.txt.tmp-Ab12Cd")),
        lottery + QStringLiteral("Current_Set.ini"),
    };
    for (const QString& path : leftovers)
        if (!QFileInfo::exists(path))
            WriteBytes(path, std::string(1 << 12, 'k'));
    std::map<QString, std::string> keptBytes;
    for (const QString& path : kept) {
        if (!QFileInfo::exists(path))
            WriteBytes(path, "keep");
        keptBytes[path] = ReadBytes(path);
    }
    // A rewrite still under way in the program folder: its temporary file is held and stays.
    SafeFileWriter running(f.dir().file(QStringLiteral("Data/Running.txt")).toStdString());
    ASSERT_TRUE(running.ok());

    EXPECT_EQ(SettleCutShortFileSets(), "");
    f.show();
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_EQ(ReadBytes(path), keptBytes[path]) << path.toStdString();
    running.write("done");
    EXPECT_TRUE(running.commit());
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/Running.txt"))), "done");
}

// A save killed in a folder the user chose (a grid saved as text, a project) leaves its temporary
// file there: the next start removes it because the list in the Data folder names it, and keeps a
// file of the same pattern that the list does not name.
TEST(LeftoverFiles, AListedScratchFileInAnotherFolderGoesAtTheNextStartAndAnUnlistedOneStays) {
    MainWindowFixture f;
    QTemporaryDir chosen;
    const QString killed = chosen.filePath(QStringLiteral(".check2.txt.tmp-Ab12Cd"));
    const QString unlisted = chosen.filePath(QStringLiteral(".check2.txt.tmp-Zz9Zz9"));
    WriteBytes(killed, std::string(1 << 12, 'k'));
    WriteBytes(unlisted, "not listed");
    WriteBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt")), killed.toStdString() + "\n");

    EXPECT_EQ(SettleCutShortFileSets(), "");
    f.show();
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_EQ(ReadBytes(unlisted), "not listed");
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt"))), "");
}
