// The list of scratch files made outside the program's own folders: a writer's temporary file is
// listed while it lives, and a clean-up removes the listed files that no living writer holds.
#include "support/TestProgramDir.h"

#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ScratchFileListTest : public ::testing::Test {
protected:
    TestProgramDir dir; // with its Data folder
    QTemporaryDir elsewhere;
    std::string Elsewhere(const char* name) const {
        return elsewhere.filePath(QString::fromLatin1(name)).toStdString();
    }
    std::string List() const { return ReadBytes(QString::fromStdString(ScratchFileListPath())); }
};

} // namespace

TEST_F(ScratchFileListTest, AWriterOutsideTheProgramsFoldersIsListedUntilItsFileIsRenamedOrRemoved) {
    EXPECT_EQ(ScratchFileListPath(), dir.file(QStringLiteral("Data/ScratchFiles.txt")).toStdString());
    {
        SafeFileWriter kept(Elsewhere("check2.txt"));
        SafeFileWriter dropped(Elsewhere("other.txt"));
        ASSERT_TRUE(kept.ok() && dropped.ok());
        EXPECT_EQ(List(), kept.temporaryPath() + "\n" + dropped.temporaryPath() + "\n");
        kept.write("rows");
        ASSERT_TRUE(kept.commit());
        EXPECT_EQ(List(), dropped.temporaryPath() + "\n");
        dropped.discard();
        EXPECT_EQ(List(), "");
    }
    // The program's own folders are cleaned by the names of their files: nothing is listed.
    for (const char* own : {"Data/Tickets.Txt", "Lottery_Set.ini"}) {
        SafeFileWriter writer(dir.file(QString::fromLatin1(own)).toStdString());
        ASSERT_TRUE(writer.ok());
        EXPECT_EQ(List(), "") << own;
    }
    EXPECT_TRUE(WriteFileSafely(Elsewhere("note.txt"), "x"));
    EXPECT_EQ(List(), "");
    EXPECT_EQ(ReadBytes(elsewhere.filePath(QStringLiteral("note.txt"))), "x");
}

TEST_F(ScratchFileListTest, TheCleanRemovesAKilledWritersFileAndNothingElse) {
    // A writer killed in the middle of a large save into a folder the user chose.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeFileWriter writer(Elsewhere("check2.txt"), 4096);
        writer.write(std::string(64 * 1024, 'k'));
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string killed = List().substr(0, List().size() - 1);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(killed))) << killed;
    EXPECT_EQ(QFileInfo(QString::fromStdString(killed)).size(), 64 * 1024);

    // A save at work elsewhere holds its file; a file of the same pattern that is not listed, a
    // listed file that is gone and a listed name of another pattern are left alone.
    SafeFileWriter working(Elsewhere("report.txt"));
    ASSERT_TRUE(working.ok());
    const QString unlisted = elsewhere.filePath(QStringLiteral(".check2.txt.tmp-Ab12Cd"));
    const QString otherPattern = elsewhere.filePath(QStringLiteral("check2.txt"));
    WriteBytes(unlisted, "not listed");
    WriteBytes(otherPattern, "the user's file");
    {
        std::string list = List();
        list += otherPattern.toStdString() + "\n" + Elsewhere(".gone.txt.tmp-Zz9Zz9") + "\n";
        WriteBytes(QString::fromStdString(ScratchFileListPath()), list);
    }

    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(killed)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(working.temporaryPath())));
    EXPECT_EQ(ReadBytes(unlisted), "not listed");
    EXPECT_EQ(ReadBytes(otherPattern), "the user's file");
    EXPECT_EQ(List(), working.temporaryPath() + "\n") << "only the living writer's line stays";

    working.write("done");
    ASSERT_TRUE(working.commit());
    EXPECT_EQ(List(), "");
    EXPECT_EQ(RemoveListedScratchFiles(), 0);
}
