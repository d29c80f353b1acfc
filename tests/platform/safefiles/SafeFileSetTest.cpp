// Several files replaced together: none is in place before all are whole, and a failure at any of
// them replaces none.
#include "platform/FolderEntries.h"
#include "support/FileCalls.h"
#include "support/FileFaults.h"
#include "support/QuietFork.h"
#include "support/TestProgramDir.h"

#include "platform/safefiles/Recovery.h"
#include "platform/safefiles/SafeFileSet.h"
#include "platform/safefiles/ScratchFiles.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SetFile {
    const char* name;
    std::string old, next; // old: "" for a file that does not exist yet
};

class SafeFileSetTest : public ::testing::Test {
protected:
    TestProgramDir dir{false};
    // The set's files lie in a folder the user chose, beside the program folder's Data folder,
    // which holds the scratch-file list and the set's journal.
    const QString plays = dir.file(QStringLiteral("plays/"));
    std::vector<SetFile> files{{"week1/Tickets.Txt", "old tickets", "new tickets"},
                               {"week1/new.txt", "", "a file the set adds"},
                               {"week1.prj", "[old]\r\n", "[new]\r\n"}};

    SafeFileSetTest() { WriteBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt")), ""); }
    std::string Target(const SetFile& file) const { return (plays + QLatin1String(file.name)).toStdString(); }
    void WriteOld() {
        for (const SetFile& file : files)
            if (!file.old.empty())
                WriteBytes(plays + QLatin1String(file.name), file.old);
    }
    // The files as they are before the set (old) or after it (next).
    std::map<QString, QByteArray> Picture(std::string SetFile::*bytes) const {
        std::map<QString, QByteArray> picture;
        for (const SetFile& file : files)
            if (!(file.*bytes).empty()) {
                picture[QStringLiteral("week1")] = "<folder>";
                picture[QLatin1String(file.name)] = QByteArray::fromStdString(file.*bytes);
            }
        return picture;
    }
    // Commits the set in a child process that is killed at its kill-th rename (and makes no hard
    // links when links is false, as on FAT); the child's wait status.
    int CommitInAChild(int kill, bool links) const {
        const pid_t child = ForkAlone();
        if (child == 0) {
            RefuseLinks(!links);
            KillAtRename(kill);
            SafeFileSet set;
            for (const SetFile& file : files)
                set.add(Target(file)).write(file.next);
            ::_exit(set.commit().empty() ? 0 : 3);
        }
        int status = 0;
        if (child < 0)
            ADD_FAILURE() << "no child process";
        else
            EXPECT_EQ(::waitpid(child, &status, 0), child);
        return status;
    }
    // What the next start does with the files kills left; the notice of the sets it could not
    // settle.
    static std::string NextStart() { return RecoverFilesAtStart(); }
    // The program folder's Data folder holds nothing of the set.
    void ExpectNoScratchInData() const {
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Data"))),
                  std::vector<std::string>{"ScratchFiles.txt"});
        EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt"))), "");
    }
};

} // namespace

TEST_F(SafeFileSetTest, NoFileIsInPlaceBeforeAllAreWholeThenAllAre) {
    WriteOld();
    SafeFileSet set;
    for (const SetFile& file : files) {
        SafeFileWriter& writer = set.add(Target(file));
        writer.write(file.next);
        ASSERT_TRUE(writer.finish()) << file.name;
        // Whole on disk beside its target, which is still the old one.
        EXPECT_EQ(ReadBytes(QString::fromStdString(writer.temporaryPath())), file.next) << file.name;
    }
    for (const SetFile& file : files)
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(Target(file))), !file.old.empty()) << file.name;
    EXPECT_EQ(ReadBytes(plays + QStringLiteral("week1/Tickets.Txt")), "old tickets");

    EXPECT_EQ(set.commit(), "");
    EXPECT_EQ(set.error(), 0);
    EXPECT_EQ(FolderPicture(plays), Picture(&SetFile::next));
    ExpectNoScratchInData();
}

// A commit that holds the old files: a later step that fails puts every old file back (and
// removes the file that had none); a success keeps the new ones. No second name is left.
TEST_F(SafeFileSetTest, AHeldCommitPutsEveryOldFileBackOrKeepsTheNewOnes) {
    for (const bool fails : {true, false}) {
        WriteOld();
        {
            SafeFileSet set;
            for (const SetFile& file : files)
                set.add(Target(file)).write(file.next);
            ASSERT_EQ(set.commitHoldingOldFiles(), "") << fails;
            EXPECT_EQ(ReadBytes(plays + QStringLiteral("week1/Tickets.Txt")), "new tickets") << fails;
            if (fails)
                set.putOldBack();
        }
        EXPECT_EQ(FolderPicture(plays), Picture(fails ? &SetFile::old : &SetFile::next)) << fails;
        ExpectNoScratchInData();
        QDir(plays).removeRecursively();
    }
}

TEST_F(SafeFileSetTest, AFailureAtAnyFileReplacesNoneAndLeavesNoTemporaryFile) {
    enum Fault { FolderMissing, FolderInItsPlace, TooLarge };
    for (Fault fault : {FolderMissing, FolderInItsPlace, TooLarge}) {
        for (std::size_t failing = 0; failing < files.size(); ++failing) {
            QDir(plays).removeRecursively();
            WriteOld();
            std::vector<std::string> targets;
            for (const SetFile& file : files)
                targets.push_back(Target(file));
            std::string next = files[failing].next;
            if (fault == FolderMissing)
                targets[failing] = (plays + QStringLiteral("missing/file")).toStdString();
            if (fault == FolderInItsPlace) {
                QFile::remove(QString::fromStdString(targets[failing]));
                WriteBytes(QString::fromStdString(targets[failing]) + QStringLiteral("/inside"), "kept");
            }
            if (fault == TooLarge)
                next.assign(64 * 1024, 'x');
            const auto before = FolderPicture(plays);

            std::string failed;
            int error = 0;
            {
                FileSizeLimit limit(16 * 1024);
                SafeFileSet set;
                for (std::size_t i = 0; i < files.size(); ++i)
                    set.add(targets[i]).write(i == failing ? next : files[i].next);
                failed = set.commit();
                error = set.error();
                EXPECT_EQ(FolderPicture(plays), before) << "while the set lives";
            }
            EXPECT_EQ(failed, targets[failing]) << fault << " at " << failing;
            EXPECT_EQ(error, fault == FolderMissing ? ENOENT
                             : fault == TooLarge    ? EFBIG
                                                    : EISDIR)
                << fault << " at " << failing;
            EXPECT_EQ(FolderPicture(plays), before) << fault << " at " << failing;
            ExpectNoScratchInData();
        }
    }
}

TEST_F(SafeFileSetTest, AFinishedWriterThatIsNotCommittedLeavesTheTargetAsItWas) {
    WriteOld();
    const auto before = FolderPicture(plays);
    {
        SafeFileWriter writer(Target(files[0]));
        writer.write("never in place");
        ASSERT_TRUE(writer.finish());
    }
    EXPECT_EQ(FolderPicture(plays), before);
}

// A rename refused after others: every file already replaced goes back before commit() returns,
// and nothing of the set is left.
TEST_F(SafeFileSetTest, ARenameRefusedAfterOthersPutsEveryReplacedFileBack) {
    const struct {
        const char* name;
        int refused; // the file whose rename is refused (1, 2, 3); 0: the old .prj made immutable
    } cases[] = {{"the last rename refused", 3}, {"the second refused", 2}, {"an immutable .prj", 0}};
    // The immutable case comes last: where files cannot be made immutable, the test skips there.
    for (const auto& c : cases) {
        QDir(plays).removeRecursively();
        WriteOld();
        const std::string prj = Target(files.back());
        if (c.refused == 0 && !SetImmutable(prj, true))
            GTEST_SKIP() << kNoImmutableFiles;
        const auto before = FolderPicture(plays);
        std::string failed;
        int error = 0;
        {
            SafeFileSet set;
            for (const SetFile& file : files)
                set.add(Target(file)).write(file.next);
            if (c.refused > 0)
                RefuseRenameOnto(Target(files[static_cast<std::size_t>(c.refused) - 1]), EIO);
            failed = set.commit();
            error = set.error();
            RefuseRenameOnto("", 0);
        }
        SetImmutable(prj, false);
        EXPECT_EQ(failed, c.refused > 0 ? Target(files[static_cast<std::size_t>(c.refused) - 1]) : prj)
            << c.name;
        EXPECT_EQ(error, c.refused > 0 ? EIO : EPERM) << c.name;
        EXPECT_EQ(FolderPicture(plays), before) << c.name;
        ExpectNoScratchInData();
    }
}

// The renames follow each other with nothing between them, each new file is synced once, and the
// old files stay under a second name until the last new one is in place.
TEST_F(SafeFileSetTest, TheRenamesAreMadeTogetherAfterEverythingElse) {
    WriteOld();
    SafeFileSet set;
    std::vector<std::string> temporaries;
    for (const SetFile& file : files) {
        SafeFileWriter& writer = set.add(Target(file));
        writer.write(file.next);
        temporaries.push_back(writer.temporaryPath());
    }
    LogFileCalls(true);
    ASSERT_EQ(set.commit(), "");
    const std::vector<std::string> log = FileCallLog();
    LogFileCalls(false);

    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto rename =
            std::find(log.begin(), log.end(), "rename " + temporaries[i] + " " + Target(files[i]));
        ASSERT_NE(rename, log.end()) << files[i].name;
        at.push_back(static_cast<std::size_t>(rename - log.begin()));
        EXPECT_EQ(std::count(log.begin(), log.end(), "fsync " + temporaries[i]), 1) << files[i].name;
    }
    EXPECT_EQ(at.back() - at.front(), files.size() - 1) << "nothing between the renames";
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(FolderPicture(plays), Picture(&SetFile::next));
    ExpectNoScratchInData();
}

// The folders of the targets are synced once the second names are made (before the first rename)
// and again once the renames are made, so that a power cut finds them as the journal says.
TEST_F(SafeFileSetTest, TheTargetsFoldersAreSyncedBeforeAndAfterTheRenames) {
    WriteOld();
    SafeFileSet set;
    for (const SetFile& file : files)
        set.add(Target(file)).write(file.next);
    LogFileCalls(true);
    ASSERT_EQ(set.commit(), "");
    const std::vector<std::string> log = FileCallLog();
    LogFileCalls(false);
    const auto first = std::find_if(log.begin(), log.end(), [this](const std::string& call) {
        return call.starts_with("rename ") && call.ends_with(" " + Target(files.front()));
    });
    const auto last = std::find_if(log.rbegin(), log.rend(), [this](const std::string& call) {
                          return call.ends_with(" " + Target(files.back()));
                      }).base();
    ASSERT_NE(first, log.end());
    for (const std::string& folder :
         {QDir::cleanPath(plays).toStdString(), QDir::cleanPath(plays + "week1").toStdString()}) {
        EXPECT_NE(std::find(log.begin(), first, "fsync " + folder), first) << folder << ": before";
        EXPECT_NE(std::find(last, log.end(), "fsync " + folder), log.end()) << folder << ": after";
    }
}

// A set killed at any of its renames (or before them, or after) is settled by the next start: the
// old files back whole, or the new ones whole; no scratch file, journal or made folder is left.
TEST_F(SafeFileSetTest, ASetKilledAtAnyRenameIsSettledWholeAtTheNextStart) {
    for (const bool overOld : {true, false}) {
        const std::map<QString, QByteArray> old =
            overOld ? Picture(&SetFile::old) : std::map<QString, QByteArray>{};
        int killedOld = 0;
        int killedNew = 0;
        for (int kill = 1;; ++kill) {
            const std::string what = (overOld ? "over old files, " : "a new folder, ") + std::to_string(kill);
            SCOPED_TRACE(what);
            QDir(plays).removeRecursively();
            QDir().mkpath(plays);
            if (overOld)
                WriteOld();
            const pid_t child = ForkAlone();
            ASSERT_GE(child, 0);
            if (child == 0) {
                KillAtRename(kill);
                SafeFileSet set;
                if (!set.makeFolder((plays + QStringLiteral("week1")).toStdString()))
                    ::_exit(2);
                for (const SetFile& file : files)
                    set.add(Target(file)).write(file.next);
                ::_exit(set.commit().empty() ? 0 : 3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << what;
            const bool notKilled = WIFEXITED(status);

            // Starts killed while they settle the set, at their first or second rename: the next
            // start takes up the work where they left it.
            for (int settleKill = 1; settleKill <= 2; ++settleKill) {
                const pid_t settler = ForkAlone();
                ASSERT_GE(settler, 0);
                if (settler == 0) {
                    KillAtRename(settleKill);
                    NextStart();
                    ::_exit(0);
                }
                ASSERT_EQ(::waitpid(settler, &status, 0), settler);
            }
            NextStart();
            const auto now = FolderPicture(plays);
            if (notKilled) {
                EXPECT_EQ(now, Picture(&SetFile::next)) << what << ": not killed";
                break;
            }
            if (now == old)
                ++killedOld;
            else if (now == Picture(&SetFile::next))
                ++killedNew;
            else
                ADD_FAILURE() << what << ": a mixed set";
            ExpectNoScratchInData();
            ASSERT_LT(kill, 100);
        }
        // The kills landed before, between and after the set's renames.
        EXPECT_GE(killedOld, 3) << overOld;
        EXPECT_GE(killedNew, 1) << overOld;
    }
}

namespace {

// The tree at folder copied and put back in its place: the same paths, new numbers, as a restore
// from a backup or a disk mounted again gives. Second names become files of their own.
void CopyTreeInPlace(const QString& folder) {
    const std::filesystem::path from = QDir::cleanPath(folder).toStdString();
    const std::filesystem::path copy = from.string() + ".copy";
    std::filesystem::copy(from, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(from);
    std::filesystem::rename(copy, from);
}

} // namespace

// Without hard links (FAT, exFAT) each old file is moved aside just before its new one is renamed
// in. Killed at any rename, with or without hard links, and then the tree copied (new numbers),
// the next start leaves the old files or the new ones: never a mix, never an old file lost.
TEST_F(SafeFileSetTest, KilledAtAnyRenameAndCopiedTheSetIsSettledWholeWithOrWithoutHardLinks) {
    const std::map<QString, QByteArray> old = Picture(&SetFile::old);
    for (const bool links : {false, true}) {
        for (const bool copied : {false, true}) {
            if (links && !copied)
                continue; // the plain case, above
            int killedOld = 0;
            int killedNew = 0;
            for (int kill = 1;; ++kill) {
                const std::string what = std::string(links ? "links" : "no links") +
                                         (copied ? ", copied, " : ", ") + std::to_string(kill);
                QDir(plays).removeRecursively();
                WriteOld();
                const int status = CommitInAChild(kill, links);
                ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << what;
                if (copied)
                    CopyTreeInPlace(plays);
                EXPECT_EQ(NextStart(), "") << what;
                const auto now = FolderPicture(plays);
                if (WIFEXITED(status)) {
                    EXPECT_EQ(now, Picture(&SetFile::next)) << what << ": not killed";
                    break;
                }
                if (now == old)
                    ++killedOld;
                else if (now == Picture(&SetFile::next))
                    ++killedNew;
                else
                    ADD_FAILURE() << what << ": a mixed set";
                ExpectNoScratchInData();
                ASSERT_LT(kill, 100);
            }
            EXPECT_GE(killedOld, 3) << links << copied;
            EXPECT_GE(killedNew, 1) << links << copied;
        }
    }
}

// A start while the set's folder is away (its disk not plugged in) touches nothing, keeps the
// journal and the old files' second names, and says where they lie; the start that finds the
// folder back settles the set.
TEST_F(SafeFileSetTest, ASetWhoseFolderIsAwayWaitsForAStartThatFindsItThere) {
    const std::map<QString, QByteArray> old = Picture(&SetFile::old);
    const QString away = dir.file(QStringLiteral("away"));
    int waited = 0;
    for (const bool links : {false, true}) {
        for (int kill = 1;; ++kill) {
            const std::string what = std::string(links ? "links, " : "no links, ") + std::to_string(kill);
            QDir(plays).removeRecursively();
            WriteOld();
            const int status = CommitInAChild(kill, links);
            if (WIFEXITED(status))
                break;
            // Killed before its journal was written or after it was settled: nothing waits.
            if (FileSetJournalPaths().empty())
                continue;
            // The folder is away with its disk: the journal says its folder was on another disk
            // than the folder above it.
            const std::string path = FileSetJournalPaths().front();
            FileSetJournal journal;
            ASSERT_EQ(ReadFileSetJournal(path, journal), JournalRead::Read) << what;
            for (FileSetJournal::File& file : journal.files) {
                file.made.device ^= 0x5A5A;
                file.folderDisk.device ^= 0x5A5A;
                file.folderDisk.system ^= 0x5A5A;
            }
            ASSERT_TRUE(WriteFileSetJournal(path, journal));
            ASSERT_TRUE(QDir().rename(plays, away));
            const std::string notice = NextStart();
            ASSERT_TRUE(QDir().rename(away, plays));
            for (FileSetJournal::File& file : journal.files) {
                file.made.device ^= 0x5A5A;
                file.folderDisk.device ^= 0x5A5A;
                file.folderDisk.system ^= 0x5A5A;
            }
            ASSERT_TRUE(WriteFileSetJournal(path, journal));
            ++waited;
            EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << what << notice;
            EXPECT_NE(notice.find(Target(files[0])), std::string::npos) << what << notice;
            EXPECT_EQ(FileSetJournalPaths().size(), 1u) << what;
            EXPECT_EQ(NextStart(), "") << what;
            const auto now = FolderPicture(plays);
            EXPECT_TRUE(now == old || now == Picture(&SetFile::next)) << what << ": a mixed set";
            ExpectNoScratchInData();
            ASSERT_LT(kill, 100);
        }
    }
    EXPECT_GE(waited, 4);
}

// A scratch-file list that cannot be written, before the set's writers are made or only before
// its commit: the set refuses and replaces nothing, rather than leave scratch files no start finds.
TEST_F(SafeFileSetTest, ASetWhoseScratchListCannotBeWrittenReplacesNothing) {
    const QString list = dir.file(QStringLiteral("Data/ScratchFiles.txt"));
    for (const bool early : {true, false}) {
        QDir(plays).removeRecursively();
        WriteOld();
        QFile::remove(list);
        WriteBytes(list, "");
        const auto before = FolderPicture(plays);
        std::string failed;
        int error = 0;
        {
            SafeFileSet set;
            if (early) {
                QFile::remove(list);
                QDir().mkpath(list);
            }
            for (const SetFile& file : files)
                set.add(Target(file)).write(file.next);
            if (!early) {
                QFile::remove(list);
                QDir().mkpath(list);
            }
            failed = set.commit();
            error = set.error();
        }
        EXPECT_EQ(failed, list.toStdString()) << early;
        EXPECT_NE(error, 0) << early;
        EXPECT_TRUE(FolderPicture(plays) == before) << early;
        QDir(list).removeRecursively();
    }
    WriteBytes(list, "");
}

namespace {

FileIdentity IdentityOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return FileIdentity::Of(st);
}

std::string Fields(std::initializer_list<std::string> fields) {
    std::string bytes;
    for (const std::string& field : fields)
        bytes += field + '\0';
    return bytes;
}

} // namespace

// Journals that are damaged, or that name the user's files and folders, beside those files: the
// start completes, says what it set aside, and nothing of the user's is touched.
TEST_F(SafeFileSetTest, DamagedAndForgedJournalsTouchNothingOfTheUsersAndTheStartCompletes) {
    const QString user = dir.file(QStringLiteral("user/"));
    const std::string doc = (user + QStringLiteral("doc.txt")).toStdString();
    const std::string scratchLike = (user + QStringLiteral(".doc.txt.tmp-Ab12Cd")).toStdString();
    const std::string absent = (user + QStringLiteral(".doc.txt.tmp-QQQQQQ")).toStdString();
    const std::string journal = dir.file(QStringLiteral("Data/FileSet-Tst001.journal")).toStdString();
    const QString list = dir.file(QStringLiteral("Data/ScratchFiles.txt"));
    enum Kind { Bytes, Fifo, Folder, Link, ListFifo };
    struct Case {
        const char* name;
        Kind kind;
        std::function<std::string()> bytes;
    };
    const auto userFile = [&](const std::string& target, const std::string& temporary,
                              const FileIdentity& made, FileSetJournal::OldFile old,
                              const std::string& backup, const FileIdentity& oldFile) {
        FileSetJournal forged;
        forged.files.push_back({target, temporary, made, old, backup, oldFile, {}, {}});
        WriteFileSetJournal(journal, forged);
        return ReadBytes(QString::fromStdString(journal));
    };
    // Forged journals know the numbers of the user's files, not their sizes.
    const auto numbersOf = [](const QString& path) {
        FileIdentity id = IdentityOf(path);
        id.size += 7;
        return id;
    };
    const std::vector<Case> cases{
        {"a user's file as a new file without an old one", Bytes,
         [&] {
             return userFile(doc, absent, numbersOf(QString::fromStdString(doc)),
                             FileSetJournal::OldFile::None, "", {});
         }},
        {"the same through \"..\"", Bytes,
         [&] {
             const std::string through = (plays + QStringLiteral("../user/doc.txt")).toStdString();
             return Fields({"file set 3", "file", through, FolderOf(through) + "/.doc.txt.tmp-QQQQQQ", "1",
                            "2", "3", "4", "5", "", "none", "", "0", "0", "0", "0", "0", "", "end"});
         }},
        {"the same through a symbolic link to its folder", Bytes,
         [&] {
             const std::string link = dir.file(QStringLiteral("link")).toStdString();
             return userFile(link + "/doc.txt", link + "/.doc.txt.tmp-QQQQQQ",
                             IdentityOf(QString::fromStdString(doc)), FileSetJournal::OldFile::None, "", {});
         }},
        {"a user's file of the recorded size under other numbers and time, another file not begun", Bytes,
         [&] {
             FileIdentity sized = IdentityOf(QString::fromStdString(doc));
             sized.device += 1;
             sized.number += 1;
             sized.seconds -= 100;
             FileSetJournal forged;
             forged.files.push_back({doc, absent, sized, FileSetJournal::OldFile::None, "", {}, {}, {}});
             const std::string other = (user + QStringLiteral("other.txt")).toStdString();
             forged.files.push_back({other,
                                     FolderOf(other) + "/.other.txt.tmp-QQQQQQ",
                                     sized,
                                     FileSetJournal::OldFile::None,
                                     "",
                                     {},
                                     {},
                                     {}});
             WriteFileSetJournal(journal, forged);
             return ReadBytes(QString::fromStdString(journal));
         }},
        {"a user's file of the scratch pattern as second name", Bytes,
         [&] {
             return userFile(doc, absent, numbersOf(QString::fromStdString(doc)),
                             FileSetJournal::OldFile::Moved, scratchLike,
                             numbersOf(QString::fromStdString(scratchLike)));
         }},
        {"user's folders as folders the set made", Bytes,
         [&] {
             FileSetJournal forged;
             forged.folders.push_back({(user + QStringLiteral("empty")).toStdString(), {}});
             forged.folders.push_back({(user + QStringLiteral("patterned")).toStdString(),
                                       numbersOf(user + QStringLiteral("patterned"))});
             WriteFileSetJournal(journal, forged);
             return ReadBytes(QString::fromStdString(journal));
         }},
        {"an earlier version's journal naming a user's file by its number", Bytes,
         [&] {
             return Fields({"file set 1", "file", doc, absent,
                            std::to_string(IdentityOf(QString::fromStdString(doc)).number), "", "0", "end"});
         }},
        {"cut short", Bytes,
         [&] {
             const std::string whole = userFile(doc, absent, IdentityOf(QString::fromStdString(doc)),
                                                FileSetJournal::OldFile::None, "", {});
             return whole.substr(0, whole.size() - 5);
         }},
        {"a number above 2^64-1", Bytes,
         [&] {
             return Fields({"file set 3", "file", doc, absent, "1", "18446744073709551616", "3", "4", "5", "",
                            "none", "", "0", "0", "0", "0", "0", "", "end"});
         }},
        {"20 digits in a time", Bytes,
         [&] {
             return Fields({"file set 3", "file", doc, absent, "1", "2", "3", "99999999999999999999", "5", "",
                            "none", "", "0", "0", "0", "0", "0", "", "end"});
         }},
        {"a FIFO", Fifo, {}},
        {"a folder", Folder, {}},
        {"a symbolic link to the user's file", Link, {}},
        {"a FIFO as the scratch-file list", ListFifo, {}},
    };
    for (const Case& c : cases) {
        QDir(user).removeRecursively();
        WriteBytes(QString::fromStdString(doc), "the user's");
        WriteBytes(QString::fromStdString(scratchLike), "the user's too");
        QDir().mkpath(user + QStringLiteral("empty"));
        WriteBytes(user + QStringLiteral("patterned/.a.txt.tmp-Zz9Zz9"), "the user's as well");
        QFile::remove(dir.file(QStringLiteral("link")));
        QFile::link(user, dir.file(QStringLiteral("link")));
        // The journal is written after the user's folders were made.
        ::usleep(20000);
        const auto before = FolderPicture(user);
        for (const QString& name : QDir(dir.file(QStringLiteral("Data")))
                                       .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (name.startsWith(QStringLiteral("FileSet-")) ||
                name.startsWith(QStringLiteral("ScratchFiles"))) {
                QDir(dir.file(QStringLiteral("Data/") + name)).removeRecursively();
                QFile::remove(dir.file(QStringLiteral("Data/") + name));
            }
        WriteBytes(list, "");
        switch (c.kind) {
        case Bytes:
            WriteBytes(QString::fromStdString(journal), c.bytes());
            break;
        case Fifo:
            ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
            break;
        case Folder:
            QDir().mkpath(QString::fromStdString(journal));
            break;
        case Link:
            ASSERT_EQ(::symlink(doc.c_str(), journal.c_str()), 0);
            break;
        case ListFifo:
            QFile::remove(list);
            ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
            break;
        }
        const std::string notice = NextStart();
        EXPECT_TRUE(FolderPicture(user) == before) << c.name;
        // Folders it cannot prove its own are no set to settle: the journal goes without a word.
        if (std::string_view(c.name) != "user's folders as folders the set made") {
            EXPECT_NE(notice.find(c.kind == ListFifo ? list.toStdString() : journal), std::string::npos)
                << c.name << ": " << notice;
        }
        EXPECT_TRUE(FileSetJournalPaths().empty()) << c.name << ": set aside";
        // Set aside, it is told of once: the next start has nothing to say, and it works.
        EXPECT_EQ(NextStart(), "") << c.name;
        QDir().mkpath(dir.file(QStringLiteral("chosen")));
        SafeFileWriter after(dir.file(QStringLiteral("chosen/after.txt")).toStdString());
        EXPECT_TRUE(after.ok() && after.listError() == 0) << c.name;
    }
}
