// The list of scratch files made outside the program's own folders: a writer's temporary file is
// listed while it lives, and a clean-up removes the listed files that no living writer holds.
#include "support/FileFaults.h"
#include "support/LinkedDataCopy.h"
#include "support/QuietFork.h"
#include "support/TestProgramDir.h"

#include "platform/Paths.h"
#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/ProgramStamp.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/ScratchFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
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
    // A writer of target killed before it was done: its scratch file and its line are left.
    static void KilledWriter(const QString& target) {
        WriteBytes(target, "[Set]");
        const pid_t child = ForkAlone();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SafeFileWriter writer(target.toStdString());
            writer.write("[Set]");
            ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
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
    // The Data folder, which holds the list, is cleaned by the names of its files: nothing of it is
    // listed. The program folder's files are, relative to it.
    {
        SafeFileWriter writer(dir.file(QStringLiteral("Data/Tickets.Txt")).toStdString());
        ASSERT_TRUE(writer.ok());
        EXPECT_EQ(List(), "");
    }
    {
        SafeFileWriter writer(dir.file(QStringLiteral("Lottery_Set.ini")).toStdString());
        ASSERT_TRUE(writer.ok());
        const std::string listed = List();
        EXPECT_TRUE(listed.starts_with("./" + NameOf(writer.temporaryPath()) + "\t")) << listed;
    }
    EXPECT_EQ(List(), "");
    EXPECT_TRUE(WriteFileSafely(Elsewhere("note.txt"), "x"));
    EXPECT_EQ(List(), "");
    EXPECT_EQ(ReadBytes(elsewhere.filePath(QStringLiteral("note.txt"))), "x");
}

TEST_F(ScratchFileListTest, TheCleanRemovesAKilledWritersFileAndNothingElse) {
    // A writer killed in the middle of a large save into a folder the user chose.
    const pid_t child = ForkAlone();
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

// A killed save's scratch file on a stick that is out at the next start: its folder cannot be
// reached (the folder the stick was mounted under is empty), so its line stays, and the start
// after the stick is back removes the file. A folder deleted from a disk that is there loses its
// line.
TEST_F(ScratchFileListTest, ALineWhoseFolderCannotBeReachedIsKeptUntilItCanBe) {
    const QString stick = elsewhere.filePath(QStringLiteral("media/stick"));
    const QString out = elsewhere.filePath(QStringLiteral("out"));
    const std::string killed = (stick + QStringLiteral("/plays/.week1.prj.tmp-Ab12Cd")).toStdString();
    const std::string deleted = Elsewhere("gone/.week2.prj.tmp-Ab12Cd");
    WriteBytes(QString::fromStdString(killed), "left by a kill");
    WriteBytes(QString::fromStdString(ScratchFileListPath()), killed + "\n" + deleted + "\n");
    ASSERT_TRUE(QDir().rename(stick, out));
    EXPECT_EQ(RemoveListedScratchFiles(), 0);
    EXPECT_EQ(List(), killed + "\n");
    ASSERT_TRUE(QDir().rename(out, stick));
    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(killed)));
    EXPECT_EQ(List(), "");
}

// A killed writer's scratch file in a lottery's folder is listed relative to the program folder: a
// copy of the program folder (a backup, started once) removes its own copy of that file and never
// the original's, and the original moved elsewhere removes its file where it is now.
TEST_F(ScratchFileListTest, AProgramFolderCopiedOrMovedCleansItsOwnFilesOnly) {
    KilledWriter(dir.file(QStringLiteral("Lotto 649/Current_Set.ini")));
    const std::string listed = List();
    EXPECT_TRUE(listed.starts_with("./Lotto 649/.Current_Set.ini.tmp-")) << listed;
    ASSERT_TRUE(listed.ends_with("\n")) << listed;
    const std::string line = listed.substr(0, listed.find('\t')); // then the program folder's stamp
    const std::string name = "Lotto 649/" + line.substr(line.rfind('/') + 1);
    const QString program = dir.path().chopped(1);
    const auto leftIn = [&name](const QString& folder) {
        return QFileInfo::exists(folder + QLatin1Char('/') + QString::fromStdString(name));
    };
    ASSERT_TRUE(leftIn(program));

    const QString copy = program + QStringLiteral("-copy");
    std::filesystem::copy(program.toStdString(), copy.toStdString(),
                          std::filesystem::copy_options::recursive);
    SetProgramDir(copy + QLatin1Char('/'));
    const int removedInCopy = RemoveListedScratchFiles();
    const std::string copyList = List();
    const QString moved = program + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(program, moved));
    SetProgramDir(moved + QLatin1Char('/'));
    const bool originalKeptByCopy = leftIn(moved);
    const int removedInMoved = RemoveListedScratchFiles();
    const bool movedLeft = leftIn(moved);
    ASSERT_TRUE(QDir().rename(moved, program));
    SetProgramDir(program + QLatin1Char('/'));
    std::filesystem::remove_all(copy.toStdString());

    EXPECT_EQ(removedInCopy, 1);
    EXPECT_FALSE(leftIn(copy));
    EXPECT_EQ(copyList, "");
    EXPECT_TRUE(originalKeptByCopy);
    EXPECT_EQ(removedInMoved, 1);
    EXPECT_FALSE(movedLeft);
    EXPECT_EQ(List(), "");
}

// A program folder whose Data folder is a symbolic link, copied with the link (cp -a): both share
// one list. A killed writer's line in the original's lottery folder is bound to the original: the
// copy's clean-up leaves it (and the file) as it is, and the original's removes its file. A line of
// the earlier form, without the program folder's stamp, is the reading program folder's.
TEST_F(ScratchFileListTest, AProgramFolderSharingItsLinkedDataFolderCleansItsOwnLinesOnly) {
    const QString program = dir.path().chopped(1);
    const LinkedDataCopy linked(program);
    ASSERT_TRUE(linked.linked());
    KilledWriter(dir.file(QStringLiteral("Lotto 649/Current_Set.ini")));
    const std::string listed = List();
    const std::string line = listed.substr(0, listed.find('\t'));
    const QString left = program + QLatin1Char('/') + QString::fromStdString(line.substr(2));
    ASSERT_TRUE(QFileInfo::exists(left)) << listed;
    const QString copy = linked.copy();
    // The copy has a leftover of its own, listed in the earlier form.
    const std::string earlier = "./Lotto 649/.Current_Set.ini.tmp-Ea12Rl";
    WriteBytes(copy + QStringLiteral("/Lotto 649/.Current_Set.ini.tmp-Ea12Rl"), "left by an earlier version");
    WriteBytes(QString::fromStdString(ScratchFileListPath()), listed + earlier + "\n");

    SetProgramDir(copy + QLatin1Char('/'));
    const int removedInCopy = RemoveListedScratchFiles();
    const std::string copyList = List();
    const bool copysOwnLeft =
        QFileInfo::exists(copy + QStringLiteral("/Lotto 649/.Current_Set.ini.tmp-Ea12Rl"));
    SetProgramDir(program + QLatin1Char('/'));
    const bool keptByCopy = QFileInfo::exists(left);
    const int removedInOriginal = RemoveListedScratchFiles();
    const bool originalLeft = QFileInfo::exists(left);
    const std::string originalList = List();

    EXPECT_EQ(removedInCopy, 1);
    EXPECT_FALSE(copysOwnLeft);
    EXPECT_EQ(copyList, listed) << "the original's line, as it was";
    EXPECT_TRUE(keptByCopy);
    EXPECT_EQ(removedInOriginal, 1);
    EXPECT_FALSE(originalLeft);
    EXPECT_EQ(originalList, "");
}

// A relative line that leads out of the program folder ("./../"), with this program folder's stamp
// or without, is no line of a writer's: it goes, and the file it leads to is never touched.
TEST_F(ScratchFileListTest, ALineLeadingOutOfTheProgramFolderTouchesNothing) {
    const std::string outside = Elsewhere(".notes.txt.tmp-Ab12Cd");
    WriteBytes(QString::fromStdString(outside), "the user's");
    const std::string up =
        "./" + std::filesystem::relative(std::filesystem::canonical(outside),
                                         std::filesystem::canonical(dir.path().toStdString()))
                   .string();
    ASSERT_TRUE(up.starts_with("./../")) << up;
    std::string stamp;
    for (const std::string& field : StampFields(ThisProgramStamp()))
        stamp += "\t" + field;
    WriteBytes(QString::fromStdString(ScratchFileListPath()), up + "\n" + up + stamp + "\n");
    EXPECT_EQ(RemoveListedScratchFiles(), 0);
    EXPECT_EQ(ReadBytes(QString::fromStdString(outside)), "the user's");
    EXPECT_EQ(List(), "");
}

// Only lines a writer could have written are acted on: a line with a NUL or another control
// character, a relative line, or one whose last name is not of the writers' pattern is dropped
// without its file being touched, and so is a line whose file can never be removed.
TEST_F(ScratchFileListTest, LinesNotOfAWritersMakingOrThatCanNeverBeRemovedGoAndTouchNothing) {
    const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
    const QString relative = elsewhere.filePath(QStringLiteral(".rel.txt.tmp-abcdef"));
    const QString tabbed = elsewhere.filePath(QStringLiteral(".t\tb.tmp-abcdef"));
    const QString stuck = elsewhere.filePath(QStringLiteral("stuck/.a.txt.tmp-abcdef"));
    const QString linked = elsewhere.filePath(QStringLiteral(".link.txt.tmp-abcdef"));
    for (const QString& file : {notes, relative, tabbed, stuck})
        WriteBytes(file, "the user's");
    ASSERT_EQ(::symlink(notes.toLocal8Bit().constData(), linked.toLocal8Bit().constData()), 0);
    const std::string stuckFolder = Elsewhere("stuck");
    if (!SetImmutable(stuckFolder, true))
        GTEST_SKIP() << kNoImmutableFiles;
    const std::string tooLong = Elsewhere("") + std::string(300, 'x') + "/.a.txt.tmp-abcdef";
    const std::string lines[] = {
        notes.toStdString() + std::string(1, '\0') + "/.a.tmp-abcdef", // the name checked, the file cut short
        ".rel.txt.tmp-abcdef",                                         // resolved against the working folder
        tabbed.toStdString(),
        notes.toStdString(),
        tooLong,
        stuck.toStdString(), // its folder cannot be changed: the file can never be removed
        linked.toStdString(),
    };
    std::string list;
    for (const std::string& line : lines)
        list += line + "\n";
    WriteBytes(QString::fromStdString(ScratchFileListPath()), list);
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    EXPECT_EQ(RemoveListedScratchFiles(), 0);
    QDir::setCurrent(before);
    SetImmutable(stuckFolder, false);
    for (const QString& file : {notes, relative, tabbed, stuck})
        EXPECT_EQ(ReadBytes(file), "the user's") << file.toStdString();
    EXPECT_EQ(QFileInfo(linked).symLinkTarget(), notes);
    EXPECT_EQ(List(), "") << "every line goes";
}

// Random and hostile lines against a tree of the user's files, folders and symbolic links, some of
// them named like scratch files: the clean-up removes listed scratch files that no writer holds,
// and never touches anything else.
TEST_F(ScratchFileListTest, RandomAndHostileLinesTouchNoUserFile) {
    const QString tree = elsewhere.filePath(QStringLiteral("tree/"));
    const QStringList userFiles{tree + "a.txt",
                                tree + "sub/b.txt",
                                tree + "sub/.b.txt",
                                tree + ".c.txt.tmp-abcde",
                                tree + ".d.tmp-abcdef/inside.txt",
                                tree + "e.txt.tmp-abcdef"};
    for (const QString& file : userFiles)
        WriteBytes(file, "the user's " + file.toStdString());
    const std::map<QString, QString> links{{tree + ".l.txt.tmp-abcdef", tree + "a.txt"},
                                           {tree + "linkdir", tree + "sub"},
                                           {tree + "sub/.up.tmp-abcdef", tree + "a.txt"},
                                           {tree + ".dl.tmp-abcdef", tree + ".d.tmp-abcdef"}};
    for (const auto& [link, target] : links)
        ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    const QStringList scratch{tree + ".s1.txt.tmp-Ab12Cd", tree + "sub/.s2.txt.tmp-Zz9Zz9"};
    for (const QString& file : scratch)
        WriteBytes(file, "a killed writer's");
    SafeFileWriter living((tree + "sub/b.txt").toStdString());
    ASSERT_TRUE(living.ok());

    std::vector<std::string> pieces{
        "/",     "//",   ".",        "..",    "../",           std::string(1, '\0'), "\t",
        "\r",    "\x7f", "\xc3\xa9", ".tmp-", ".a.tmp-abcdef", "tmp-abcdef",         std::string(300, 'n'),
        "a.txt", "sub",  "linkdir"};
    for (const QString& entry : userFiles + scratch) {
        pieces.push_back(entry.toStdString());
        pieces.push_back(entry.mid(tree.size()).toStdString()); // relative to the working folder
    }
    for (const auto& link : links)
        pieces.push_back(link.first.toStdString());
    std::mt19937 random(2026);
    std::string list = living.temporaryPath() + "\n";
    for (const QString& file : scratch)
        list += file.toStdString() + "\n";
    for (int line = 0; line < 4000; ++line) {
        std::string text;
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
            text += pieces[random() % pieces.size()];
        if (random() % 3 == 0)
            text.insert(random() % (text.size() + 1), 1, static_cast<char>(random() % 256));
        list += text + "\n";
    }
    WriteBytes(QString::fromStdString(ScratchFileListPath()), list);
    const QString before = QDir::currentPath();
    QDir::setCurrent(tree);
    RemoveListedScratchFiles();
    QDir::setCurrent(before);

    for (const QString& file : userFiles)
        EXPECT_EQ(ReadBytes(file), "the user's " + file.toStdString()) << file.toStdString();
    for (const auto& [link, target] : links)
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << link.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(living.temporaryPath())));
    EXPECT_EQ(List(), living.temporaryPath() + "\n") << "only the living writer's line stays";
    for (const QString& file : scratch)
        EXPECT_FALSE(QFileInfo::exists(file)) << "listed, so removed: " << file.toStdString();
}

// A scratch file that a journal still names, a damaged one set aside included, may be the only
// copy of an old file: neither the clean-up of the list nor that of a rewrite takes it.
TEST_F(ScratchFileListTest, AScratchFileAJournalNamesIsNeverCleanedUp) {
    const std::string old = Elsewhere(".check2.txt.tmp-Ab12Cd");
    const std::string other = Elsewhere(".check2.txt.tmp-Zz9Zz9");
    WriteBytes(QString::fromStdString(old), "the only copy of the old file");
    WriteBytes(QString::fromStdString(other), "a leftover");
    WriteBytes(QString::fromStdString(ScratchFileListPath()), old + "\n" + other + "\n");
    // What is left of a journal cut short and set aside: its names still count.
    const std::string fields =
        std::string("file set 2\0file\0", 16) + Elsewhere("check2.txt") + '\0' + old + '\0';
    WriteBytes(dir.file(QStringLiteral("Data/FileSet-Ab12Cd.journal.damaged")), fields);

    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_EQ(List(), old + "\n");
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Elsewhere("check2.txt")), 0);
    EXPECT_EQ(ReadBytes(QString::fromStdString(old)), "the only copy of the old file");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(other)));
}

// A library's private scratch folder (".<name>.parts-XXXXXX") that a kill left: the listed empty
// folder goes; a held one stays with its line; one with a file in it, an unlisted one and a folder
// of another pattern are kept.
TEST_F(ScratchFileListTest, TheCleanRemovesAListedEmptyScratchFolderThatNoWriterHolds) {
    EXPECT_EQ(ScratchFolderPrefix("/d/" + std::string(240, 'w') + ".xlsx"),
              "." + std::string(200, 'w') + ".parts-")
        << "shortened as a scratch file's name";
    const QString left = elsewhere.filePath(QStringLiteral(".book.xlsx.parts-Ab12Cd"));
    const QString held = elsewhere.filePath(QStringLiteral(".book.xlsx.parts-Held01"));
    const QString full = elsewhere.filePath(QStringLiteral(".book.xlsx.parts-Full01"));
    const QString unlisted = elsewhere.filePath(QStringLiteral(".book.xlsx.parts-Unl001"));
    const QString other = elsewhere.filePath(QStringLiteral("book.parts"));
    for (const QString& folder : {left, held, full, unlisted, other})
        ASSERT_TRUE(QDir().mkpath(folder));
    WriteBytes(full + QStringLiteral("/part"), "kept");
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    for (const QString& folder : {left, held, full, other})
        ASSERT_TRUE(AddToScratchList(folder.toStdString()));

    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo(held).isDir());
    EXPECT_EQ(ReadBytes(full + QStringLiteral("/part")), "kept");
    EXPECT_TRUE(QFileInfo(unlisted).isDir());
    EXPECT_TRUE(QFileInfo(other).isDir());
    EXPECT_EQ(List(), held.toStdString() + "\n") << "only the held folder's line stays";

    ::close(holder);
    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_FALSE(QFileInfo::exists(held));
    EXPECT_EQ(List(), "");
}
