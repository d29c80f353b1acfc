// Settling a set's files at the next start, planned and checked without killing a process: the
// states a kill leaves are laid out by hand, with the journal the set would have written.
#include "platform/FolderEntries.h"
#include "support/FileCalls.h"
#include "support/FileFaults.h"
#include "support/LinkedDataCopy.h"
#include "support/QuietFork.h"
#include "support/TestProgramDir.h"

#include "platform/Paths.h"

#include "platform/safefiles/DiskThere.h"
#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/FileSetJournal.h"
#include "platform/safefiles/FolderMark.h"
#include "platform/safefiles/JournalFolder.h"
#include "platform/safefiles/Recovery.h"
#include "platform/safefiles/SafeFileSet.h"
#include "platform/safefiles/ScratchFiles.h"
#include "platform/safefiles/SettleFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How far the set had gone with one of its files when it was killed.
enum class Stage {
    Waiting, // its new file whole beside the target, the old one with its second name
    In,      // its new file renamed in, the old one under its second name
};

class SettleFilesTest : public ::testing::Test {
protected:
    TestProgramDir dir{false, 1};
    // A folder of the program's own (a lottery's), always there while the program runs from it.
    const std::string folder = dir.file(QStringLiteral("plays")).toStdString();
    // A project's folder beside the program folder, known by the mark its save wrote there.
    const std::string project = dir.outside().toStdString() + "plays";
    const std::vector<std::string> names{"Tickets.Txt", "Filters_Data.mdb", "week1.prj"};

    SettleFilesTest() {
        WriteBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt")), "");
        WriteBytes(QString::fromStdString(folder + "/x"), "");
        ::unlink((folder + "/x").c_str());
    }
    ~SettleFilesTest() override { RefuseRenameOnto({}, 0); }

    static std::string Old(std::size_t i) { return "old file " + std::to_string(i); }
    static std::string New(std::size_t i) { return "new file " + std::to_string(i); }
    static FileIdentity IdentityOf(const std::string& path, bool digested) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        FileIdentity id = FileIdentity::Of(st);
        if (digested)
            id.digest = DigestOfFile(path);
        return id;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        WriteBytes(QString::fromStdString(path), bytes);
    }
    static std::string Read(const std::string& path) { return ReadBytes(QString::fromStdString(path)); }

    // Lays the files out as a set killed at stages leaves them, and returns its journal.
    // (In the folder in when given.)
    FileSetJournal LayOut(const std::vector<Stage>& stages, const std::string& in = {}) {
        const std::string& where = in.empty() ? folder : in;
        FileSetJournal journal;
        // As the save marks a folder before its first step, but one of the program's own.
        FolderMark mark;
        if (!IsProgramsOwnFolder(RealPathOf(where, LastName::Followed))) {
            EXPECT_TRUE(MarkFolder(where, NewSaveId(), mark)) << where;
        }
        for (std::size_t i = 0; i < stages.size(); ++i) {
            FileSetJournal::File file;
            file.target = where + "/" + names[i];
            file.temporary = where + "/" + ScratchPrefix(file.target) + "TEMP0" + std::to_string(i);
            file.backup = where + "/" + ScratchPrefix(file.target) + "BACK0" + std::to_string(i);
            file.old = FileSetJournal::OldFile::Linked;
            Write(file.target, Old(i));
            file.oldFile = IdentityOf(file.target, false);
            EXPECT_EQ(::link(file.target.c_str(), file.backup.c_str()), 0);
            Write(file.temporary, New(i));
            file.made = IdentityOf(file.temporary, true);
            file.folderDisk = DiskOf(where);
            file.folderMark = mark;
            if (stages[i] == Stage::In) {
                EXPECT_EQ(::rename(file.temporary.c_str(), file.target.c_str()), 0);
            }
            journal.files.push_back(file);
        }
        return journal;
    }
    std::string Journal(const FileSetJournal& journal) {
        const std::string path = NewFileSetJournalPath();
        EXPECT_TRUE(WriteFileSetJournal(path, journal));
        return path;
    }
    // The journal says the file's folder lay on another disk than the one there now: a folder at
    // its place is another folder (another mark).
    static void OnAnotherDisk(FileSetJournal::File& file) {
        file.made.device ^= 0x5A5A;
        file.folderDisk.device ^= 0x5A5A;
        file.folderDisk.system ^= 0x5A5A;
        if (file.folderMark.known())
            file.folderMark.folder = "AnotherFolder001";
    }
    // A save of the set's files into in, killed once its first new file is in place (in a child
    // process), after the old files were written there: true when its journal waits.
    bool CutSave(const std::string& in) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            Write(in + "/" + names[i], Old(i));
        const pid_t child = ForkAlone();
        if (child == 0) {
            AfterRenameOnto(in + "/" + names[0], [] { ::kill(::getpid(), SIGKILL); });
            SafeFileSet set;
            for (std::size_t i = 0; i < names.size(); ++i)
                set.add(in + "/" + names[i]).write(New(i));
            const std::string failed = set.commit();
            if (!failed.empty())
                std::fprintf(stderr, "%s: %s\n", failed.c_str(), std::strerror(set.error()));
            ::_exit(failed.empty() ? 0 : 3);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
        return WIFSIGNALED(status) && FileSetJournalPaths().size() == 1;
    }
    // A program folder sharing its Data folder with a copy of it made after a cut save (killed: a
    // real save killed, else laid out by hand).
    void CopySharingTheDataFolder(bool killed);
    // The set's files as they stand in the folder (the test's own when none is given), "-" for one
    // that is not there.
    std::vector<std::string> Contents(const std::string& in = {}) const {
        const std::string at = in.empty() ? folder : in;
        std::vector<std::string> contents;
        for (const std::string& name : names)
            contents.push_back(
                QFileInfo::exists(QString::fromStdString(at + "/" + name)) ? Read(at + "/" + name) : "-");
        return contents;
    }
    // What the next start does with the files kills left (recorded: whether the record a set awaits
    // is in the database, as the program's own start looks it up; nothing: it cannot be told).
    static std::string NextStart(std::optional<bool> recorded = std::nullopt) {
        return RecoverFilesAtStart([recorded](const std::string&) { return recorded; });
    }
    // The next start (the record a set awaits: recorded) says nothing and leaves every old file in
    // place, no journal and no scratch file.
    void ExpectTheNextStartWhollyOld(const std::string& what, std::optional<bool> recorded = std::nullopt) {
        EXPECT_EQ(NextStart(recorded), "") << what;
        EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)})) << what;
        EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
                  (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}))
            << what;
    }
};

// Fails the n-th step of a settle (counted from 1), as a refused rename, removal or sync would.
class FailingActions : public SettleActions {
public:
    explicit FailingActions(int failAt) : left_(failAt) {}
    bool rename(const std::string& from, const std::string& to) override {
        return !failsNow() && SettleActions::rename(from, to);
    }
    bool unlink(const std::string& path) override { return !failsNow() && SettleActions::unlink(path); }
    bool removeFolder(const std::string& path) override {
        return !failsNow() && SettleActions::removeFolder(path);
    }
    bool syncFolder(const std::string& folder) override {
        return !failsNow() && SettleActions::syncFolder(folder);
    }
    int taken = 0;

private:
    bool failsNow() {
        ++taken;
        if (--left_ != 0)
            return false;
        errno = EIO;
        return true;
    }
    int left_;
};

} // namespace

// The plan alone: what a start decides from what the files show, and that it touches nothing.
TEST_F(SettleFilesTest, ThePlanFollowsWhatTheFilesShow) {
    using enum Stage;
    struct Case {
        const char* name;
        std::vector<Stage> stages;
        // What happened to the files after the kill, and what the journal recorded of them.
        std::function<void(FileSetJournal&)> since;
        Settled outcome;
    };
    // The disk the journal recorded for the set's folders, as another one at their place: a second
    // stick of the same label mounted there under the same device number, its folder of the same
    // name a backup copy of the project (sameSystem: the very disk, mounted under another number).
    // The folder is known by its mark: found there under another number, or on a disk whose file
    // system's id is another, it is the very folder.
    const auto recordedDisk = [this](bool sameSystem) {
        return [this, sameSystem](FileSetJournal& journal) {
            for (FileSetJournal::File& file : journal.files) {
                file.folderDisk.device ^= 0x5A5A;
                file.folderDisk.system ^= 1;
                if (sameSystem)
                    continue;
                file.folderMark.folder = "AnotherFolder001";
                ::unlink(file.target.c_str());
                Write(file.target, "backup copy");
            }
        };
    };
    // Another folder at the place of the set's: one with no mark (another stick, a folder made
    // anew), or a copy of it made before the save (its mark without the save's id).
    const auto markThere = [this](const std::string& text) {
        return [this, text](FileSetJournal&) {
            ::unlink((project + "/" + kFolderMarkName).c_str());
            if (!text.empty())
                Write(project + "/" + kFolderMarkName, text);
        };
    };
    // A target replaced by another file of the old one's size and modification time, on its disk.
    const auto sameSizeAndTime = [this](std::size_t i) {
        return [this, i](FileSetJournal& journal) {
            const FileSetJournal::File& file = journal.files[i];
            ::unlink(file.target.c_str());
            std::string bytes = Old(i);
            bytes[0] = 'O';
            Write(file.target, bytes);
            const struct timespec times[2] = {{file.oldFile.seconds, file.oldFile.nanoseconds},
                                              {file.oldFile.seconds, file.oldFile.nanoseconds}};
            ASSERT_EQ(::utimensat(AT_FDCWD, file.target.c_str(), times, 0), 0);
        };
    };
    // The file under a name of the i-th file (its target unless told) replaced by another one.
    const auto rewrite = [this](std::size_t i, const std::string& bytes,
                                std::string FileSetJournal::File::*name = &FileSetJournal::File::target) {
        return [this, i, bytes, name](const FileSetJournal& journal) {
            ::unlink((journal.files[i].*name).c_str());
            Write(journal.files[i].*name, bytes);
        };
    };
    const std::vector<Case> cases{
        {"every new file in", {In, In, In}, {}, Settled::KeptNew},
        {"cut after the first rename", {In, Waiting, Waiting}, {}, Settled::PutBack},
        {"cut before any rename", {Waiting, Waiting, Waiting}, {}, Settled::PutBack},
        // A later save wrote files of the very same sizes under the same names.
        {"replaced since by files of equal size", {In, In, In}, rewrite(0, "NEW FILE 0"), Settled::Unproven},
        {"put-back target replaced since",
         {In, Waiting, Waiting},
         rewrite(0, "NEW FILE 0"),
         Settled::Unproven},
        // A copy of the tree, or a disk mounted anew: new numbers, the same content.
        {"copied with the same content", {In, In, In}, rewrite(0, New(0)), Settled::KeptNew},
        // What lies under the set's own scratch names is proven before it is renamed or removed.
        {"an old file's second name replaced since",
         {In, Waiting, Waiting},
         rewrite(0, "another file", &FileSetJournal::File::backup),
         Settled::Unproven},
        {"a temporary replaced since by a file of equal size",
         {In, Waiting, Waiting},
         rewrite(1, "NEW FILE 1", &FileSetJournal::File::temporary),
         Settled::Unproven},
        {"kept new, a second name replaced since",
         {In, In, In},
         rewrite(2, "another file", &FileSetJournal::File::backup),
         Settled::Unproven},
        {"files deleted, their folder there",
         {In, Waiting, Waiting},
         [](const FileSetJournal& journal) {
             for (const FileSetJournal::File& file : journal.files)
                 for (const std::string& path : {file.target, file.temporary, file.backup})
                     ::unlink(path.c_str());
         },
         Settled::Deleted},
        {"their folder deleted",
         {In, Waiting, Waiting},
         [this](const FileSetJournal&) { std::filesystem::remove_all(project); },
         Settled::Deleted},
        {"their folder renamed",
         {In, Waiting, Waiting},
         [this](const FileSetJournal&) { std::filesystem::rename(project, project + " moved"); },
         Settled::Deleted},
        {"their folder renamed, the project file beside it there",
         {In, Waiting, Waiting},
         [this](FileSetJournal& journal) {
             FileSetJournal::File& beside = journal.files[2];
             ASSERT_TRUE(MarkFolder(FolderOf(project), beside.folderMark.save, beside.folderMark));
             for (std::string* name : {&beside.target, &beside.temporary, &beside.backup}) {
                 const std::string there = FolderOf(project) + "/" + NameOf(*name);
                 std::filesystem::rename(*name, there);
                 *name = there;
             }
             std::filesystem::rename(project, project + " moved");
         },
         Settled::Deleted},
        {"another disk at the folder's place",
         {In, Waiting, Waiting},
         recordedDisk(false),
         Settled::Unreachable},
        {"another disk at the place of a set kept new",
         {In, In, In},
         recordedDisk(false),
         Settled::Unreachable},
        {"the same disk under another number", {In, Waiting, Waiting}, recordedDisk(true), Settled::PutBack},
        {"another folder at its place, no mark", {In, Waiting, Waiting}, markThere(""), Settled::Unreachable},
        {"a copy of its folder made before the save",
         {In, Waiting, Waiting},
         [&markThere](FileSetJournal& journal) {
             markThere(journal.files[0].folderMark.folder + "\nAnEarlierSave001\n")(journal);
         },
         Settled::Unreachable},
        {"a copy of its folder made after the save began (its mark whole)",
         {In, Waiting, Waiting},
         [&markThere](FileSetJournal& journal) {
             markThere(journal.files[0].folderMark.folder + "\nAnEarlierSave001\n" +
                       journal.files[0].folderMark.save + "\n")(journal);
         },
         Settled::PutBack},
        {"recorded by an earlier version (no folder's disk)",
         {In, Waiting, Waiting},
         [](FileSetJournal& journal) {
             for (FileSetJournal::File& file : journal.files) {
                 file.folderDisk = {};
                 file.folderMark = {};
             }
         },
         Settled::PutBack},
        // Only the same file (disk and number) keeps its size and time by itself.
        {"a target that holds the old file replaced by one of its size and time",
         {In, Waiting, Waiting},
         sameSizeAndTime(1),
         Settled::Unproven},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(project);
        std::filesystem::remove_all(project + " moved");
        std::filesystem::create_directories(project);
        FileSetJournal journal = LayOut(c.stages, project);
        if (c.since)
            c.since(journal);
        const bool there = std::filesystem::exists(project);
        const std::vector<std::string> before =
            there ? FolderEntries(QString::fromStdString(project)) : std::vector<std::string>{};
        const SettlePlan plan = PlanSettle(journal);
        EXPECT_EQ(plan.outcome, c.outcome) << c.name;
        if (plan.outcome != Settled::KeptNew && plan.outcome != Settled::PutBack) {
            EXPECT_TRUE(plan.steps.empty()) << c.name;
        }
        if (there) {
            EXPECT_EQ(FolderEntries(QString::fromStdString(project)), before) << c.name << ": touched";
        }
    }
}

// A put-back after a cut in the middle: exactly these steps, the old file over the new one first.
TEST_F(SettleFilesTest, APutBackRenamesTheOldFilesBackAndRemovesTheRest) {
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting});
    const SettlePlan plan = PlanSettle(journal);
    const auto& a = journal.files[0];
    const auto& b = journal.files[1];
    EXPECT_EQ(plan.steps, (std::vector<SettleStep>{{SettleStep::Unlink, b.backup, {}},
                                                   {SettleStep::Unlink, b.temporary, {}},
                                                   {SettleStep::Rename, a.backup, a.target}}));
    EXPECT_EQ(plan.folders, std::vector<std::string>{folder});
}

// Each step of a settle refused in turn, the folder's sync included: the start keeps the journal
// and every old file it did not put back, says which files may be mixed and where the old ones
// lie, and a later start finishes the work.
TEST_F(SettleFilesTest, EachStepRefusedInTurnKeepsTheJournalAndTheOldFiles) {
    for (int failAt = 1;; ++failAt) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::Waiting});
        const std::string path = Journal(journal);
        FailingActions actions(failAt);
        SettleFailure failure;
        const Settled settled = SettleFiles(journal, path, {}, &actions, &failure);
        if (settled == Settled::PutBack) {
            EXPECT_EQ(actions.taken, failAt - 1) << "every step was refused once";
            ::unlink(path.c_str());
            break;
        }
        ASSERT_EQ(settled, Settled::Failed) << failAt;
        EXPECT_EQ(failure.error, EIO) << failAt;
        EXPECT_FALSE(failure.step.empty()) << failAt;
        // Not one old file is lost: each is in place or under its second name.
        for (std::size_t i = 0; i < journal.files.size(); ++i) {
            const bool inPlace = Read(journal.files[i].target) == Old(i);
            const bool kept = QFileInfo::exists(QString::fromStdString(journal.files[i].backup)) &&
                              Read(journal.files[i].backup) == Old(i);
            EXPECT_TRUE(inPlace || kept) << failAt << " " << i;
        }
        // The next start, whose clean-up leaves the old files alone, puts them all back.
        ExpectTheNextStartWhollyOld(std::to_string(failAt));
    }
}

// At start-up, a rename that puts an old file back is refused (a stick gone read-only): the start
// says which files may be mixed and where the old file lies, keeps the journal, and its own
// clean-up of scratch files leaves that old file; the next start puts it back.
TEST_F(SettleFilesTest, ARefusedPutBackAtStartUpIsToldAndTriedAgain) {
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting});
    const std::string path = Journal(journal);
    EditScratchList([&](std::vector<std::string>& lines) {
        for (const auto& file : journal.files)
            lines.push_back(file.backup);
    });
    RefuseRenameOnto(journal.files[0].target, EIO);
    const std::string notice = NextStart();
    EXPECT_NE(notice.find("These files may be a mix of old and new ones:\n" + journal.files[0].target),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("The old files lie in:\n" + journal.files[0].backup), std::string::npos) << notice;
    EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path});
    EXPECT_EQ(Read(journal.files[0].backup), Old(0));

    RefuseRenameOnto({}, 0);
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// A journal whose files the user deleted: set aside with one notice, never asked about again, be
// it the files alone (their folder there, empty) or the project as a whole (its folder gone, the
// folder that held it there on the files' disk). An empty folder on another disk than the files'
// (where a stick is mounted at times), a folder gone whose folder above is on another disk (the
// folder a stick is mounted under), or a project deleted beside a folder of the set on such a
// disk, is waited on: that disk may be absent.
TEST_F(SettleFilesTest, DeletedFilesAreToldOnceAnAbsentDiskIsWaitedFor) {
    enum Where {
        FolderThere,
        OtherDisk,
        FolderGone,
        FolderGoneFromOtherDisk,
        GoneBesideOtherDisk,
        ProjectGone
    };
    for (const Where where :
         {FolderThere, OtherDisk, FolderGone, FolderGoneFromOtherDisk, GoneBesideOtherDisk, ProjectGone}) {
        std::filesystem::remove_all(project);
        std::filesystem::create_directories(project);
        FileSetJournal journal = LayOut({Stage::In, Stage::Waiting}, project);
        for (FileSetJournal::File& file : journal.files) {
            for (const std::string& path : {file.target, file.temporary, file.backup})
                ::unlink(path.c_str());
            if (where == OtherDisk || where == FolderGoneFromOtherDisk)
                OnAnotherDisk(file);
        }
        if (where == GoneBesideOtherDisk) {
            // The second file was on a stick, mounted under the program's folder, now out.
            FileSetJournal::File& file = journal.files[1];
            file.target = dir.file(QStringLiteral("stick/plays/")).toStdString() + names[1];
            file.temporary = FolderOf(file.target) + "/" + ScratchPrefix(file.target) + "TEMP01";
            file.backup = FolderOf(file.target) + "/" + ScratchPrefix(file.target) + "BACK01";
            OnAnotherDisk(file);
        }
        std::string projectScratch;
        if (where == ProjectGone) {
            // The project file beside its folder, deleted with it; the scratch file of its new
            // content, hidden, is left.
            FileSetJournal::File& file = journal.files[0];
            file.target = FolderOf(project) + "/week1.prj";
            ASSERT_TRUE(MarkFolder(FolderOf(project), file.folderMark.save, file.folderMark));
            file.temporary = FolderOf(file.target) + "/" + ScratchPrefix(file.target) + "TEMP00";
            file.backup = FolderOf(file.target) + "/" + ScratchPrefix(file.target) + "BACK00";
            Write(file.temporary, New(0));
            projectScratch = file.temporary;
        }
        const bool wanted = where == FolderThere || where == FolderGone || where == ProjectGone;
        if (where == FolderThere || where == OtherDisk)
            ASSERT_EQ(FolderEntries(QString::fromStdString(project)),
                      std::vector<std::string>{kFolderMarkName});
        else
            ASSERT_TRUE(std::filesystem::remove_all(project));
        const std::string path = Journal(journal);
        const std::string notice = NextStart();
        if (!wanted) {
            EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << where << ": " << notice;
            EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << where;
            EXPECT_NE(NextStart().find("cannot be reached now"), std::string::npos)
                << where << ": still waited on";
            ::unlink(path.c_str());
        } else {
            EXPECT_NE(notice.find("Its files have been deleted"), std::string::npos)
                << where << ": " << notice;
            EXPECT_TRUE(FileSetJournalPaths().empty()) << where;
            EXPECT_EQ(NextStart(), "") << where;
        }
        if (!projectScratch.empty()) {
            EXPECT_EQ(Read(projectScratch), New(0)) << "kept, as its set-aside journal names it";
        }
    }
}

// A cut save's project folder renamed by the user before the next start, the project file beside
// it: it is told as deleted or moved, with the hidden files the save left named so that the user can
// find them: those in the folder it is now in (told), the old files and the new ones not in place, a
// new file put in place named no more, and the new project file's, which lies beside it. Nothing is
// touched, and the journal is set aside. A folder moved away is told with every name it may hold.
TEST_F(SettleFilesTest, ARenamedProjectFolderIsToldWithTheHiddenFilesItHolds) {
    for (const bool beside : {true, false}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileSetJournal journal = LayOut({Stage::In, Stage::Waiting});
        // The project file, in the folder that holds the project's folder, its new one not renamed in.
        FileSetJournal project =
            LayOut({Stage::In, Stage::In, Stage::Waiting}, dir.path().chopped(1).toStdString());
        journal.files.push_back(project.files[2]);
        for (std::size_t i = 0; i < 2; ++i)
            ::unlink(project.files[i].target.c_str()), ::unlink(project.files[i].backup.c_str());
        const std::string path = Journal(journal);
        const std::string moved =
            beside ? folder + " renamed" : dir.file(QStringLiteral("away")).toStdString();
        if (!beside)
            std::filesystem::create_directories(moved);
        std::filesystem::rename(folder, beside ? moved : moved + "/plays");
        const std::string now = beside ? moved : moved + "/plays";
        const auto before = FolderPicture(QString::fromStdString(now));
        const std::string notice = NextStart();
        EXPECT_NE(notice.find("Some of its files have been deleted or moved (their disk is there)"),
                  std::string::npos)
            << notice;
        EXPECT_NE(notice.find("If you moved the folder " + folder +
                              (beside ? " (it is now " + moved + ")" : "") +
                              ", its files may be a mix of old and new ones"),
                  std::string::npos)
            << notice;
        std::string old = "\nThe old files:";
        std::string made = "\nThe new ones, where not in place:";
        for (std::size_t i = 0; i < 2; ++i) {
            const FileSetJournal::File& file = journal.files[i];
            old += "\n" + NameOf(file.backup) + " (the old " + NameOf(file.target) + ")";
            if (i > 0 || !beside)
                made += "\n" + NameOf(file.temporary) + " (a new " + NameOf(file.target) + ")";
        }
        made += "\n" + journal.files[2].temporary + " (a new week1.prj)";
        EXPECT_NE(notice.find(old + made), std::string::npos) << notice;
        EXPECT_EQ(FolderPicture(QString::fromStdString(now)), before);
        EXPECT_TRUE(FileSetJournalPaths().empty());
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path + ".unsettled")));
        EXPECT_EQ(NextStart(), "");
        EXPECT_EQ(FolderPicture(QString::fromStdString(now)), before) << "no clean-up takes them";
        std::filesystem::remove_all(moved);
        for (const FileSetJournal::File& file : project.files)
            for (const std::string& name : {file.target, file.temporary, file.backup})
                ::unlink(name.c_str());
        std::filesystem::remove(path + ".unsettled");
    }
}

// A program folder whose Data folder is a symbolic link, copied with the link (cp -a) after a cut
// save of files in it: the copy's start leaves the original's journal alone (its "./" paths are the
// original's files, not the copy's) and touches none of its own files, but says that its copies of
// them may be a mix of old and new ones, where their old ones lie and what to do; the original's
// start then puts every old file back.
TEST_F(SettleFilesTest, AProgramFolderCopiedWithItsLinkedDataFolderLeavesTheOriginalsJournal) {
    Journal(LayOut({Stage::In, Stage::In, Stage::Waiting}));
    const QString program = dir.path().chopped(1);
    const LinkedDataCopy linked(program);
    ASSERT_TRUE(linked.linked());
    const QString copy = linked.copy();
    const auto copied = FolderPicture(copy + QStringLiteral("/plays"));
    SetProgramDir(copy + QLatin1Char('/'));
    const std::string copyNotice = NextStart();
    const auto copyAfter = FolderPicture(copy + QStringLiteral("/plays"));
    const std::vector<std::string> waiting = FileSetJournalPaths();
    SetProgramDir(program + QLatin1Char('/'));
    const std::string notice = NextStart();

    const std::string from = RealPathOf(program.toStdString());
    const std::string plays = RealPathOf(copy.toStdString()) + "/plays/";
    EXPECT_EQ(copyNotice,
              "This program folder was copied from " + from +
                  " while a save of several files there was under way or cut short, so its copies of those "
                  "files may be a mix of old and new ones. The program leaves them as they are here. To have "
                  "whole files, start the program in " +
                  from +
                  " first, which settles that save, then copy the folder again; or load your project here "
                  "again.\nThese files may be a mix of old and new ones:\n" +
                  plays + "Tickets.Txt\n" + plays + "Filters_Data.mdb\n" + plays +
                  "week1.prj\nThe old files lie in:\n" + plays + ".Tickets.Txt.tmp-BACK00\n" + plays +
                  ".Filters_Data.mdb.tmp-BACK01\n" + plays + ".week1.prj.tmp-BACK02");
    EXPECT_EQ(copyAfter, copied) << "the copy's files untouched";
    EXPECT_EQ(waiting.size(), 1u) << "the original's journal waits for it";
    EXPECT_EQ(notice, "");
    EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
              (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
}

// A cut save on a stick; then another stick, whose folder of the same name holds a backup copy of
// the project, is mounted at the same place: the start waits for the first stick and touches
// nothing, and the start that finds it back puts the old files back. The sticks are two file
// systems in memory, mounted in turn at the folder's place (root only).
TEST_F(SettleFilesTest, AnotherDiskAtTheFoldersPlaceIsWaitedForUntilItsOwnIsBack) {
    const std::string stick = dir.file(QStringLiteral("media/stick")).toStdString();
    const std::string first = dir.file(QStringLiteral("first")).toStdString();
    const std::string second = dir.file(QStringLiteral("second")).toStdString();
    for (const std::string& place : {stick, first, second})
        std::filesystem::create_directories(place);
    if (::mount("first", first.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting a file system in memory needs root";
    ASSERT_EQ(::mount("second", second.c_str(), "tmpfs", 0, "size=1m"), 0);
    const auto plug = [&stick](const std::string& which) {
        ::umount2(stick.c_str(), MNT_DETACH);
        return ::mount(which.c_str(), stick.c_str(), nullptr, MS_BIND, nullptr) == 0;
    };
    ASSERT_TRUE(plug(first));
    std::filesystem::remove_all(folder);
    const std::string plays = stick + "/plays";
    std::filesystem::create_directories(plays);
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting}, plays);
    Journal(journal);
    const auto cut = FolderPicture(QString::fromStdString(plays));
    ASSERT_TRUE(plug(second));
    std::filesystem::create_directories(plays);
    for (const std::string& name : names)
        Write(plays + "/" + name, "backup copy of " + name);
    const auto backup = FolderPicture(QString::fromStdString(plays));
    const std::string notice = NextStart();
    const auto backupAfter = FolderPicture(QString::fromStdString(plays));
    const std::size_t waiting = FileSetJournalPaths().size();
    ASSERT_TRUE(plug(first));
    const auto cutAfter = FolderPicture(QString::fromStdString(plays));
    const std::string back = NextStart();
    std::vector<std::string> now;
    for (const std::string& name : names)
        now.push_back(Read(plays + "/" + name));
    const std::vector<std::string> entries = FolderEntries(QString::fromStdString(plays));
    for (const std::string& place : {stick, first, second})
        ::umount2(place.c_str(), MNT_DETACH);

    EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("replaced since"), std::string::npos) << notice;
    EXPECT_EQ(backupAfter, backup) << "the second stick untouched";
    EXPECT_EQ(waiting, 1u);
    EXPECT_EQ(cutAfter, cut);
    EXPECT_EQ(back, "");
    EXPECT_EQ(now, (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_EQ(entries,
              (std::vector<std::string>{kFolderMarkName, "Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// After a killed load, the program folder is moved (or reached through another mount): the journal
// names the program's own files relative to it, so the next start finds them and puts every old
// file back, and the start after it has nothing to say.
TEST_F(SettleFilesTest, AProgramFolderMovedAfterAKilledLoadIsSettledWhole) {
    FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::Waiting});
    journal.awaited = "record7";
    const std::string path = Journal(journal);
    EXPECT_EQ(PathsNamedIn(path).front(), journal.files.front().target);
    const QString program = dir.path().chopped(1);
    const QString moved = program + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(program, moved));
    SetProgramDir(moved + "/");
    const std::string notice = NextStart(false);
    const std::string movedFolder = QFile::encodeName(moved).toStdString() + "/plays";
    std::vector<std::string> now;
    for (const std::string& name : names)
        now.push_back(Read(movedFolder + "/" + name));
    const bool none = FileSetJournalPaths().empty();
    const std::string again = NextStart(false);
    ASSERT_TRUE(QDir().rename(moved, program));
    SetProgramDir(program + "/");
    EXPECT_EQ(notice, "");
    EXPECT_EQ(now, (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(none);
    EXPECT_EQ(again, "");
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
              (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
}

// After a killed load, a program folder whose Data folder is a link to a folder beside it is moved
// with that folder (as a restore onto a new disk lays both out again, the link made anew): the
// journal names the files in the Data folder relative to the folder it lies in, so the next start
// finds them there and puts every old file back.
TEST_F(SettleFilesTest, AProgramFolderMovedWithItsLinkedDataFolderIsSettledWhole) {
    const QString program = dir.path().chopped(1);
    const LinkedDataCopy linked(program);
    ASSERT_TRUE(linked.linked());
    const std::string data = RealJournalFolder();
    FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::Waiting}, data);
    journal.awaited = "record7";
    Journal(journal);
    const QString moved = program + QStringLiteral("-moved");
    const QString movedData = moved + QStringLiteral("-data");
    const auto move = [&](const QString& from, const QString& fromData, const QString& to,
                          const QString& toData) {
        return QFile::remove(from + QStringLiteral("/Data")) && QDir().rename(from, to) &&
               QDir().rename(fromData, toData) && QFile::link(toData, to + QStringLiteral("/Data"));
    };
    ASSERT_TRUE(move(program, program + QStringLiteral("-data"), moved, movedData));
    SetProgramDir(moved + QLatin1Char('/'));
    const std::string notice = NextStart(false);
    const std::vector<std::string> now = Contents(movedData.toStdString());
    const bool none = FileSetJournalPaths().empty();
    const std::string again = NextStart(false);
    ASSERT_TRUE(move(moved, movedData, program, program + QStringLiteral("-data")));
    SetProgramDir(program + QLatin1Char('/'));
    EXPECT_EQ(notice, "");
    EXPECT_EQ(now, (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(none);
    EXPECT_EQ(again, "");
}

// Two cut saves of one project: a save of all the files a waiting journal names takes them out of
// it once they are in place, with the copies it kept of them, so that no start acts on them again
// with the older journal.
TEST_F(SettleFilesTest, ASaveOfAllItsFilesEndsAWaitingJournal) {
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting});
    Journal(journal);
    {
        SafeFileSet set;
        for (const std::string& name : names)
            set.add(folder + "/" + name).write("third " + name);
        ASSERT_EQ(set.commit(), "");
        EXPECT_EQ(set.notSettled(), "");
    }
    EXPECT_TRUE(FileSetJournalPaths().empty());
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(),
              (std::vector<std::string>{"third Tickets.Txt", "third Filters_Data.mdb", "third week1.prj"}));
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
              (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
}

// A waiting journal (a load whose record could not be looked up, or whose put-back is decided) of
// files a later save replaces in part: once that save's files are in place and their names on disk,
// the save takes only its own files out of it, with the copies it kept of them that are proven its
// own (a file found under a second name that is not the old one stays). The journal keeps waiting,
// with its decision, for its other files, and the next start settles them.
//
// A waiting journal that cannot be rewritten (its sync refused for want of room, its rename refused)
// keeps every copy it names, and the save keeps its own journal, settled: the next start takes the
// save's files out of the older journal first, then settles the older one's other files.
TEST_F(SettleFilesTest, ALaterSaveTakesOnlyItsOwnFilesOutOfAWaitingJournal) {
    enum Case { Awaited, PutBackDecided, FolderUnsynced, RewriteUnsynced, RewriteNotRenamed };
    for (const Case which : {Awaited, PutBackDecided, FolderUnsynced, RewriteUnsynced, RewriteNotRenamed}) {
        const std::string what = std::to_string(which);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& left : FileSetJournalPaths())
            ::unlink(left.c_str()); // those a case before left waiting
        FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::In});
        if (which == PutBackDecided)
            journal.decision = FileSetJournal::Decision::PutBack;
        else
            journal.awaited = "record7";
        const std::string path = Journal(journal);
        const std::string before = Read(path);
        // The second name of file 1 holds another file than the old one (replaced since).
        ::unlink(journal.files[1].backup.c_str());
        Write(journal.files[1].backup, "not the old file");
        if (which == FolderUnsynced)
            // The folder's sync after the renames fails.
            AfterRenameOnto(journal.files[0].target, [this] {
                RefuseSyncs([this](const std::string& synced) { return synced == folder ? EIO : 0; });
            });
        const bool refused = which == RewriteUnsynced || which == RewriteNotRenamed;
        if (which == RewriteUnsynced)
            // Once the save's files are in place, the disk of the waiting journal is full.
            AfterRenameOnto(journal.files[1].target, [&path] {
                RefuseSyncs([&path](const std::string& synced) {
                    return synced.find(NameOf(path)) != std::string::npos ? ENOSPC : 0;
                });
            });
        if (which == RewriteNotRenamed)
            RefuseRenameOnto(path, EIO);
        {
            SafeFileSet set;
            for (std::size_t i = 0; i < 2; ++i)
                set.add(folder + "/" + names[i]).write("third " + names[i]);
            EXPECT_EQ(set.commit(), "") << what;
            EXPECT_EQ(set.notSettled(), "") << what;
        }
        AfterRenameOnto({}, nullptr);
        RefuseSyncs(nullptr);
        RefuseRenameOnto({}, 0);
        EXPECT_TRUE(ReadJournalFolder().retired.empty()) << what;
        ASSERT_EQ(FileSetJournalPaths().size(), which == FolderUnsynced || refused ? 2u : 1u) << what;
        EXPECT_EQ(Read(journal.files[1].backup), "not the old file") << what << ": not its own";
        EXPECT_EQ(Read(journal.files[2].backup), Old(2)) << what;
        if (refused) {
            // Nothing the waiting journal names has gone: the copy of the file the save replaced is
            // there for the next start, which settles the save's journal first.
            EXPECT_EQ(Read(path), before) << what;
            EXPECT_EQ(Read(journal.files[0].backup), Old(0)) << what;
            EXPECT_EQ(NextStart(false), "") << what;
            EXPECT_EQ(Contents(),
                      (std::vector<std::string>{"third Tickets.Txt", "third Filters_Data.mdb", Old(2)}))
                << what;
            EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(journal.files[0].backup))) << what;
            continue;
        }
        if (which == FolderUnsynced) {
            // The save's renames may not be on disk: the waiting journal is as it was, and the next
            // start settles the save's journal first.
            EXPECT_EQ(Read(path), before) << what;
            EXPECT_EQ(Read(journal.files[0].backup), Old(0)) << what;
            continue;
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(journal.files[0].backup))) << what;
        FileSetJournal left;
        ASSERT_EQ(ReadFileSetJournal(path, left), JournalRead::Read) << what;
        ASSERT_EQ(left.files.size(), 1u) << what;
        EXPECT_EQ(left.files[0].target, journal.files[2].target) << what;
        EXPECT_EQ(left.decision, journal.decision) << what;
        EXPECT_EQ(left.awaited, journal.awaited) << what;
        if (which == Awaited) {
            // Whether the load was finished cannot be told yet: it waits for its other file alone.
            const std::string notice = NextStart();
            EXPECT_NE(notice.find("cannot be told now"), std::string::npos) << notice;
            EXPECT_NE(notice.find(journal.files[2].target), std::string::npos) << notice;
            EXPECT_EQ(notice.find(journal.files[0].target), std::string::npos) << notice;
        }
        EXPECT_EQ(NextStart(false), "") << what;
        EXPECT_EQ(Contents(),
                  (std::vector<std::string>{"third Tickets.Txt", "third Filters_Data.mdb", Old(2)}))
            << what;
        EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
    }
}

// A cut load's journal waits (its record cannot be looked up from a save). A later load of the same
// files that fails puts its own old files back and leaves that journal as it was; one killed before
// it lets its old files go does too: the next start settles the later one first, then the waiting
// one, and the work before the cut load is back whole. Only a later load whose files are all in
// place retires it: the copies it kept go with it, and nothing is told.
TEST_F(SettleFilesTest, AWaitingJournalIsRetiredOnlyByASaveWhoseFilesAreInPlace) {
    enum Later { Fails, Killed, InPlace };
    for (const Later later : {Fails, Killed, InPlace}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::In});
        journal.awaited = "record7";
        const std::string path = Journal(journal);
        const auto load = [this](SafeFileSet& set) {
            for (const std::string& name : names)
                set.add(folder + "/" + name).write("third " + name);
            set.awaitRecord();
            return set.commitHoldingOldFiles();
        };
        if (later == Killed) {
            const pid_t child = ForkAlone();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SafeFileSet set;
                if (!load(set).empty())
                    ::_exit(2);
                ::kill(::getpid(), SIGKILL);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
        } else {
            SafeFileSet set;
            ASSERT_EQ(load(set), "") << later;
            if (later == Fails)
                set.putOldBack();
            else
                set.keepNew();
            EXPECT_EQ(set.notSettled(), "") << later;
        }
        EXPECT_TRUE(ReadJournalFolder().retired.empty()) << later;
        if (later == InPlace) {
            EXPECT_TRUE(FileSetJournalPaths().empty()) << later;
            EXPECT_EQ(NextStart(), "") << later;
            EXPECT_EQ(Contents(), (std::vector<std::string>{"third Tickets.Txt", "third Filters_Data.mdb",
                                                            "third week1.prj"}));
            EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
                      (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
            continue;
        }
        if (later == Fails) {
            EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << "as it was";
            EXPECT_EQ(Contents(), (std::vector<std::string>{New(0), New(1), New(2)})) << later;
        }
        ExpectTheNextStartWhollyOld(std::to_string(later), false);
    }
}

// A single file saved (Exit writing the working state, Save Tickets File) or removed (Clear All
// Tickets) while a journal that names it waits after a start: nothing is settled while the program
// runs, whether the step that failed at the start would fail again or not, since the program runs
// on the files as they are. The save is taken into the journal, on disk before the file is renamed
// in, and the next start settles the set whole: a decided put-back puts back every file it has not
// put back (a file it had put back keeps the later save), and a load awaiting its record keeps the
// project with what was saved since, or puts the work before it back. A save whose rename is
// refused changes nothing of that.
TEST_F(SettleFilesTest, ASingleSaveWhileAJournalWaitsSettlesNothingAndTheNextStartSettlesTheSetWhole) {
    enum Case { PutBackFailingAgain, PutBackPossibleNow, RecordUnknown, RenameRefused };
    const struct {
        Case which;
        std::size_t saved; // the file saved or removed
        bool removes;
        std::optional<bool> recorded;                    // at the last start
        std::vector<std::string> whileRunning, atTheEnd; // "*": the save
    } rows[] = {
        {PutBackFailingAgain, 1, false, false, {New(0), "*", Old(2)}, {Old(0), "*", Old(2)}},
        {PutBackPossibleNow, 1, false, false, {New(0), "*", Old(2)}, {Old(0), "*", Old(2)}},
        {PutBackPossibleNow, 0, true, false, {"*", Old(1), Old(2)}, {Old(0), Old(1), Old(2)}},
        {RecordUnknown, 0, false, false, {"*", New(1), New(2)}, {Old(0), Old(1), Old(2)}},
        {RecordUnknown, 0, false, true, {"*", New(1), New(2)}, {"*", New(1), New(2)}},
        {RecordUnknown, 2, true, true, {New(0), New(1), "*"}, {New(0), New(1), "*"}},
        {RecordUnknown, 2, true, false, {New(0), New(1), "*"}, {Old(0), Old(1), Old(2)}},
        {RenameRefused, 0, false, false, {New(0), New(1), New(2)}, {Old(0), Old(1), Old(2)}},
    };
    for (const auto& row : rows) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string what = std::to_string(row.which) + " file " + std::to_string(row.saved) +
                                 (row.removes ? " removed" : " saved");
        const bool putBack = row.which == PutBackFailingAgain || row.which == PutBackPossibleNow;
        FileSetJournal journal;
        if (putBack) {
            journal = LayOut({Stage::In, Stage::In, Stage::Waiting});
        } else {
            journal = LayOut({Stage::In, Stage::In, Stage::In});
            journal.awaited = "record7";
        }
        const std::string path = Journal(journal);
        const std::string target = journal.files[row.saved].target;
        if (putBack)
            RefuseRenameOnto(journal.files[0].target, EIO);
        EXPECT_NE(NextStart(), "") << what;
        if (row.which != PutBackFailingAgain)
            RefuseRenameOnto({}, 0);
        ASSERT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << what << ": still waiting";
        if (row.which == RenameRefused)
            RefuseRenameOnto(target, EIO);
        const std::string saved = row.removes ? "-" : "saved by " + what;
        const bool written = row.removes ? RemoveFileSafely(target) : WriteFileSafely(target, saved);
        RefuseRenameOnto({}, 0);
        EXPECT_EQ(written, row.which != RenameRefused) << what;
        const auto expected = [&saved](std::vector<std::string> contents) {
            std::replace(contents.begin(), contents.end(), std::string("*"), saved);
            return contents;
        };
        EXPECT_EQ(Contents(), expected(row.whileRunning)) << what << ": nothing settled under the program";
        EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << what;
        EXPECT_TRUE(ReadJournalFolder().retired.empty()) << what;
        EXPECT_EQ(NextStart(row.recorded), "") << what;
        EXPECT_EQ(Contents(), expected(row.atTheEnd)) << what;
        EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
        std::vector<std::string> entries{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"};
        std::erase_if(entries, [&](const std::string& name) {
            return folder + "/" + name == target && expected(row.atTheEnd)[row.saved] == "-";
        });
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))), entries) << what;
    }
}

// A single save or removal while a journal waits, whose entry cannot be written into that journal
// first (the journal's disk full at its sync, its rename refused): the save does not act and says
// why; its file, the journal and every copy it names stay as they were, and the next start settles
// the set whole, as if the save had never been tried.
TEST_F(SettleFilesTest, ASingleSaveWhoseEntryCannotBeWrittenIntoAWaitingJournalChangesNothing) {
    enum Refusal { SyncFull, RenameRefused };
    for (const Refusal refusal : {SyncFull, RenameRefused})
        for (const bool putBack : {true, false})
            for (const bool removes : {false, true}) {
                const std::string what = std::string(refusal == SyncFull ? "sync full" : "rename refused") +
                                         (putBack ? ", put-back decided" : ", record unknown") +
                                         (removes ? ", removed" : ", saved");
                std::filesystem::remove_all(folder);
                std::filesystem::create_directories(folder);
                FileSetJournal journal = LayOut({Stage::In, Stage::In, putBack ? Stage::Waiting : Stage::In});
                if (!putBack)
                    journal.awaited = "record7";
                const std::string path = Journal(journal);
                if (putBack)
                    RefuseRenameOnto(journal.files[0].target, EIO);
                EXPECT_NE(NextStart(), "") << what;
                RefuseRenameOnto({}, 0);
                ASSERT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << what;
                const std::string before = Read(path);
                const std::vector<std::string> running = Contents();
                const auto folderBefore = FolderPicture(dir.file(QStringLiteral("plays")));
                const int error = refusal == SyncFull ? ENOSPC : EIO;
                if (refusal == SyncFull)
                    RefuseSyncs([&path](const std::string& synced) {
                        return synced.find(NameOf(path)) != std::string::npos ? ENOSPC : 0;
                    });
                else
                    RefuseRenameOnto(path, EIO);
                const std::string target = journal.files[1].target;
                errno = 0;
                const bool written = removes ? RemoveFileSafely(target) : WriteFileSafely(target, "saved");
                const int said = errno;
                RefuseSyncs(nullptr);
                RefuseRenameOnto({}, 0);
                EXPECT_FALSE(written) << what;
                EXPECT_EQ(said, error) << what;
                EXPECT_EQ(Contents(), running) << what;
                EXPECT_EQ(FolderPicture(dir.file(QStringLiteral("plays"))), folderBefore) << what;
                EXPECT_EQ(Read(path), before) << what;
                EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << what;
                EXPECT_EQ(NextStart(false), "") << what;
                EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)})) << what;
                EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
                EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
                          (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}))
                    << what;
            }
}

// Killed at each rename while a load's journal waits for its record: of a single save taken into
// it (the journal's rewrite, then the save's rename) and of a later set's save of two of its files
// (the set's renames, its journal's removal, the waiting journal's rewrite). The next start, by the
// record, settles the load whole: the project with what was saved since, or the work before it,
// never a file of one beside a file of the other, and nothing is left waiting.
TEST_F(SettleFilesTest, KilledAtAnyRenameOfASaveWhileAJournalWaitsTheNextStartSettlesTheSetWhole) {
    int killed = 0;
    for (const bool bySet : {false, true})
        for (const bool recorded : {false, true})
            for (int kill = 1;; ++kill) {
                const std::string what = std::string(bySet ? "set" : "single") +
                                         (recorded ? " kept" : " undone") + ", killed at rename " +
                                         std::to_string(kill);
                std::filesystem::remove_all(folder);
                std::filesystem::create_directories(folder);
                FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::In});
                journal.awaited = "record7";
                Journal(journal);
                ASSERT_NE(NextStart(), "") << what;
                const pid_t child = ForkAlone();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    KillAtRename(kill);
                    if (bySet) {
                        SafeFileSet set;
                        for (std::size_t i = 0; i < 2; ++i)
                            set.add(folder + "/" + names[i]).write("third " + names[i]);
                        ::_exit(set.commit().empty() ? 0 : 2);
                    }
                    ::_exit(WriteFileSafely(journal.files[0].target, "saved") ? 0 : 2);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                    << what << " " << status;
                EXPECT_EQ(NextStart(recorded), "") << what;
                const std::vector<std::string> now = Contents();
                const std::vector<std::string> old{Old(0), Old(1), Old(2)};
                std::vector<std::vector<std::string>> whole;
                if (bySet)
                    // The set's files are the user's newer choice: kept once in place, whatever the
                    // record says of the files it did not save.
                    whole = {recorded ? std::vector<std::string>{New(0), New(1), New(2)} : old,
                             {"third Tickets.Txt", "third Filters_Data.mdb", recorded ? New(2) : Old(2)}};
                else if (recorded)
                    whole = {{New(0), New(1), New(2)}, {"saved", New(1), New(2)}};
                else
                    whole = {old};
                EXPECT_NE(std::find(whole.begin(), whole.end(), now), whole.end())
                    << what << ": " << now[0] << " | " << now[1] << " | " << now[2];
                EXPECT_TRUE(FileSetJournalPaths().empty()) << what;
                EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
                          (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}))
                    << what;
                if (WIFEXITED(status))
                    break;
                ++killed;
                ASSERT_LT(kill, 20);
            }
    EXPECT_GE(killed, 8);
}

// The start's steps, one at a time: the waiting journals read newest first, then settled in that
// order, a later save's files kept new taken out of an older journal that names them, which then
// settles the file it keeps, as its record says, in the same start.
TEST_F(SettleFilesTest, TheStartReadsNewestFirstAndALaterSetsFilesLeaveTheOlderJournal) {
    FileSetJournal older = LayOut({Stage::In, Stage::In, Stage::In});
    older.awaited = "record7";
    const std::string olderPath = Journal(older);
    // A later save of two of the files, killed once its files were in place, before it let its
    // old files go.
    const pid_t child = ForkAlone();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeFileSet set;
        for (std::size_t i = 0; i < 2; ++i)
            set.add(folder + "/" + names[i]).write("third " + names[i]);
        if (!set.commitHoldingOldFiles().empty())
            ::_exit(2);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    StartNotices notices;
    std::vector<WaitingJournal> journals = ReadWaitingJournals(notices);
    ASSERT_EQ(journals.size(), 2u);
    EXPECT_EQ(journals[1].path, olderPath) << "the newest first";
    const std::vector<JournalSettled> settled = SettleNewestFirst(
        journals, [](const std::string& record) { return std::optional(record != "record7"); });
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled[0].outcome, Settled::KeptNew);
    EXPECT_EQ(settled[1].outcome, Settled::PutBack);
    ASSERT_EQ(settled[1].journal.files.size(), 1u);
    EXPECT_EQ(settled[1].journal.files[0].target, older.files[2].target);
    EXPECT_TRUE(notices.told.empty());
    EXPECT_TRUE(FileSetJournalPaths().empty());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"third Tickets.Txt", "third Filters_Data.mdb", Old(2)}));
}

// Two cut loads wait for a start that can settle them (their disk was out at the last one), the later
// one over two of the earlier one's files. A single save of the earlier one's third file rewrites its
// journal, which keeps the time it was first written at: the next start still settles the later load first
// (its files back to the earlier load's), then the earlier one, and the work before both is back whole.
TEST_F(SettleFilesTest, AJournalRewrittenWhileItWaitsKeepsItsPlaceAmongTheJournals) {
    FileSetJournal earlier = LayOut({Stage::In, Stage::In, Stage::In});
    earlier.awaited = "record7";
    const std::string earlierPath = Journal(earlier);
    FileSetJournal later;
    later.awaited = "record8";
    for (std::size_t i = 0; i < 2; ++i) {
        FileSetJournal::File file;
        file.target = earlier.files[i].target;
        file.temporary = folder + "/" + ScratchPrefix(file.target) + "TEMP1" + std::to_string(i);
        file.backup = folder + "/" + ScratchPrefix(file.target) + "BACK1" + std::to_string(i);
        file.old = FileSetJournal::OldFile::Linked;
        file.oldFile = IdentityOf(file.target, false);
        ASSERT_EQ(::link(file.target.c_str(), file.backup.c_str()), 0);
        Write(file.temporary, "later " + std::to_string(i));
        file.made = IdentityOf(file.temporary, true);
        file.folderDisk = DiskOf(folder);
        ASSERT_EQ(::rename(file.temporary.c_str(), file.target.c_str()), 0);
        later.files.push_back(file);
    }
    Journal(later);
    FileSetJournal read;
    ASSERT_EQ(ReadFileSetJournal(earlierPath, read), JournalRead::Read);
    const long long written = read.written;

    // As after a start that could not reach them (their stick was out), now back while the program
    // runs: saves are taken into them.
    InstallWaitingJournalHook();
    ASSERT_EQ(FileSetJournalPaths().size(), 2u);
    ASSERT_TRUE(WriteFileSafely(earlier.files[2].target, "saved"));
    ASSERT_EQ(ReadFileSetJournal(earlierPath, read), JournalRead::Read);
    EXPECT_EQ(read.files[2].savedSince.size(), 1u);
    EXPECT_EQ(read.written, written) << "its first time kept";

    EXPECT_EQ(NextStart(false), "");
    EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("plays"))),
              (std::vector<std::string>{"Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
}

// The journals of this process's own sets at work are no single save's to touch: a file of a load
// holding its old files saved meanwhile leaves its journal as it is.
TEST_F(SettleFilesTest, ASingleSaveLeavesTheJournalOfASetAtWorkAlone) {
    for (std::size_t i = 0; i < names.size(); ++i)
        Write(folder + "/" + names[i], Old(i));
    SafeFileSet set;
    for (std::size_t i = 0; i < names.size(); ++i)
        set.add(folder + "/" + names[i]).write(New(i));
    set.awaitRecord();
    ASSERT_EQ(set.commitHoldingOldFiles(), "");
    ASSERT_EQ(FileSetJournalPaths().size(), 1u);
    const std::string path = FileSetJournalPaths().front();
    const std::string before = Read(path);
    ASSERT_TRUE(WriteFileSafely(folder + "/" + names[1], "saved meanwhile"));
    EXPECT_EQ(Read(path), before);
    set.keepNew();
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// A load whose filters fail puts its old files back (putOldBack). Each step of that put-back
// refused in turn (the record of the decision, each rename, the folder's sync), and the process
// killed at each of its renames in turn: the decision is on disk before the first step, so the
// next start finishes it, and the work before the load is back whole. A put-back whose files are
// all back, with only the folder's sync failed, says so.
TEST_F(SettleFilesTest, ALoadsPutBackStoppedAtAnyStepEndsWhollyOldAtTheNextStart) {
    const auto load = [this](SafeFileSet& set) {
        for (std::size_t i = 0; i < names.size(); ++i)
            set.add(folder + "/" + names[i]).write(New(i));
        set.awaitRecord();
        return set.commitHoldingOldFiles();
    };
    const auto lay = [this] {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (std::size_t i = 0; i < names.size(); ++i)
            Write(folder + "/" + names[i], Old(i));
    };
    // Refused: the decision's record, each rename (the last file's first), the folder's sync.
    const std::vector<std::string> refusals{"record", names[2], names[1], names[0], "sync"};
    for (const std::string& refused : refusals) {
        lay();
        {
            SafeFileSet set;
            ASSERT_EQ(load(set), "") << refused;
            if (refused == "record")
                RefuseSyncs([](const std::string& path) {
                    return path.find("FileSet-") != std::string::npos ? EIO : 0;
                });
            else if (refused == "sync")
                RefuseSyncs([this](const std::string& path) { return path == folder ? EIO : 0; });
            else
                RefuseRenameOnto(folder + "/" + refused, EIO);
            set.putOldBack();
            RefuseSyncs(nullptr);
            RefuseRenameOnto({}, 0);
            EXPECT_NE(set.notSettled(), "") << refused;
            if (refused == "sync") {
                EXPECT_TRUE(set.notSettled().starts_with("The old files have been put back, but saving the "
                                                         "changes to the folder " +
                                                         folder))
                    << set.notSettled();
                EXPECT_EQ(set.notSettled().find("may be a mix"), std::string::npos) << set.notSettled();
            }
        }
        ExpectTheNextStartWhollyOld("refused: " + refused, false);
    }
    // Killed: at the rename that puts the decision's record in place, then at each rename after it.
    for (int kill = 1;; ++kill) {
        lay();
        const pid_t child = ForkAlone();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SafeFileSet set;
            if (!load(set).empty())
                ::_exit(2);
            KillAtRename(kill);
            set.putOldBack();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << kill;
        ExpectTheNextStartWhollyOld("killed at rename " + std::to_string(kill), false);
        if (WIFEXITED(status))
            break;
        ASSERT_LT(kill, 20);
    }
}

// The start tells of the journals it sets aside before it sets them aside: a start killed while its
// notice is on screen tells again.
TEST_F(SettleFilesTest, AJournalIsSetAsideOnlyOnceTheUserHasBeenTold) {
    const std::string path = NewFileSetJournalPath();
    Write(path, "not a journal");
    bool toldWhileThere = false;
    const std::string notice = RecoverInterruptedFileSets({}, [&](const std::string& told) {
        toldWhileThere = FileSetJournalPaths() == std::vector<std::string>{path} && !told.empty();
    });
    EXPECT_TRUE(toldWhileThere) << notice;
    EXPECT_NE(notice.find("is damaged"), std::string::npos) << notice;
    EXPECT_TRUE(FileSetJournalPaths().empty());
    EXPECT_NE(notice.find(path + ".damaged"), std::string::npos) << notice;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path + ".damaged")));
}

// On a disk without hard links, the rename of the project file fails and so does the one that
// would put its old file back: the save says where the old file lies and keeps its journal, and
// the next start puts every old file back.
TEST_F(SettleFilesTest, ASaveWhosePutBackFailsSaysSoAndKeepsItsJournal) {
    for (std::size_t i = 0; i < names.size(); ++i)
        Write(folder + "/" + names[i], Old(i));
    const std::string project = folder + "/week1.prj";
    RefuseLinks(true);
    RefuseRenameOnto(project, EIO);
    {
        SafeFileSet set;
        for (std::size_t i = 0; i < names.size(); ++i)
            set.add(folder + "/" + names[i]).write(New(i));
        EXPECT_EQ(set.commit(), project);
        EXPECT_NE(set.notSettled().find("These files may be a mix of old and new ones:"), std::string::npos)
            << set.notSettled();
        const std::size_t old = set.notSettled().find("The old files lie in:\n");
        EXPECT_NE(old, std::string::npos) << set.notSettled();
        EXPECT_NE(set.notSettled().find(folder + "/.week1.prj.tmp-", old), std::string::npos)
            << set.notSettled();
    }
    RefuseLinks(false);
    RefuseRenameOnto({}, 0);
    EXPECT_EQ(FileSetJournalPaths().size(), 1u);
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// A damaged journal of the earlier format naming 200,000 paths (targets and their second names):
// the start sets it aside at once, with a notice of a few names and a count.
TEST_F(SettleFilesTest, AJournalOfManyPathsGivesAShortNotice) {
    constexpr int kPaths = 100000;
    // Under a folder of a fixed name, so that its size does not depend on where the test runs.
    const std::string named = "/plays-of-a-copied-tree";
    std::string bytes("file set 1", sizeof "file set 1");
    for (int i = 0; i < kPaths; ++i) {
        const std::string target = named + "/f" + std::to_string(i);
        bytes += target + '\0';
        bytes += named + "/" + ScratchPrefix(target) + "ABC" + std::to_string(100 + i % 900) + '\0';
    }
    const std::string path = NewFileSetJournalPath();
    Write(path, bytes);
    const std::string notice = RecoverInterruptedFileSets();
    EXPECT_NE(notice.find("earlier version of the program"), std::string::npos);
    EXPECT_NE(notice.find("(and " + std::to_string(kPaths - 5) + " more)"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("The old files lie in"), std::string::npos) << "none of them is there";
    EXPECT_LT(std::count(notice.begin(), notice.end(), '\n'), 20);
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// On a file system without locks, a listed scratch file cannot be told from one a living writer
// holds: its line stays until the file is gone.
TEST_F(SettleFilesTest, WithoutLocksAListedScratchFileKeepsItsLine) {
    const std::string scratch = folder + "/" + ScratchPrefix(folder + "/a.txt") + "LEFT01";
    Write(scratch, "left by a kill");
    ASSERT_TRUE(EditScratchList([&](std::vector<std::string>& lines) { lines.push_back(scratch); }));
    RefuseLocks(true);
    RemoveListedScratchFiles();
    RefuseLocks(false);
    std::vector<std::string> listed;
    EditScratchList([&listed](const std::vector<std::string>& lines) { listed = lines; });
    EXPECT_EQ(listed, std::vector<std::string>{scratch});
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(scratch)));
    EXPECT_EQ(RemoveListedScratchFiles(), 1);
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt"))), "");
}

// A project's folder is known by the mark its save wrote there, not by the disk it lay on: while
// another folder stands at its place (another stick at the same device number, one without the
// mark) the start waits and touches nothing; the very folder back under another device number and
// another file system's id (a FAT stick in another port) is settled.
TEST_F(SettleFilesTest, AProjectsFolderIsKnownByItsMarkWhereverItsDiskComesBack) {
    std::filesystem::create_directories(project);
    FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting}, project);
    for (FileSetJournal::File& file : journal.files) {
        file.folderDisk.device ^= 0x5A5A;
        file.folderDisk.system ^= 0x5A5A;
    }
    const std::string path = Journal(journal);
    const std::string away = project + " out";
    std::filesystem::rename(project, away);
    std::filesystem::create_directories(project);
    for (const std::string& name : names)
        Write(project + "/" + name, "another stick's " + name);
    const auto other = FolderPicture(QString::fromStdString(project));
    const std::string notice = NextStart();
    const auto otherAfter = FolderPicture(QString::fromStdString(project));
    const std::vector<std::string> waiting = FileSetJournalPaths();
    std::filesystem::remove_all(project);
    std::filesystem::rename(away, project);
    const std::string back = NextStart();

    EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << notice;
    EXPECT_EQ(otherAfter, other) << "the other folder untouched";
    EXPECT_EQ(waiting, std::vector<std::string>{path});
    EXPECT_EQ(back, "");
    EXPECT_EQ(Contents(project), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_EQ(FolderEntries(QString::fromStdString(project)),
              (std::vector<std::string>{kFolderMarkName, "Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// While a cut save's journal waits for its stick, a save of the same names into another folder at
// that place (another stick) leaves the journal waiting: its files are not the journal's, which
// settles the first stick's project whole once it is back.
TEST_F(SettleFilesTest, ASaveToAnotherFolderAtTheSamePlaceLeavesAWaitingJournal) {
    std::filesystem::create_directories(project);
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting}, project);
    const std::string path = Journal(journal);
    const std::string away = project + " out";
    std::filesystem::rename(project, away);
    std::filesystem::create_directories(project);
    {
        SafeFileSet set;
        for (const std::string& name : names)
            set.add(project + "/" + name).write("second stick's " + name);
        ASSERT_EQ(set.commit(), "");
    }
    EXPECT_EQ(FileSetJournalPaths(), std::vector<std::string>{path}) << "the first stick's journal waits";
    EXPECT_EQ(Read(project + "/" + names[0]), "second stick's " + names[0]);
    std::filesystem::remove_all(project);
    std::filesystem::rename(away, project);
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(project), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// The folders of the program's own are always there while the program runs from them: a program
// folder restored onto another disk after a cut load (its journal recorded another disk for them)
// is settled whole, and so is one copied onto another file system (a tmpfs) with the original
// removed.
TEST_F(SettleFilesTest, AProgramFolderOnAnotherDiskAfterACutLoadIsSettledWhole) {
    {
        FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::Waiting});
        journal.awaited = "record7";
        for (FileSetJournal::File& file : journal.files)
            OnAnotherDisk(file);
        Journal(journal);
        EXPECT_EQ(NextStart(false), "");
        EXPECT_EQ(Contents(), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
        EXPECT_TRUE(FileSetJournalPaths().empty());
    }
    const std::string shm = "/dev/shm";
    if (DiskOf(shm).device == 0 || DiskOf(shm).device == DiskOf(folder).device)
        GTEST_SKIP() << "no file system in memory beside the test's folder";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FileSetJournal journal = LayOut({Stage::In, Stage::In, Stage::Waiting});
    journal.awaited = "record8";
    Journal(journal);
    const QString program = dir.path().chopped(1);
    const QString moved = QString::fromStdString(shm) + QStringLiteral("/settle-") +
                          QString::fromStdString(RandomNamePart()) + QStringLiteral("/program");
    ASSERT_TRUE(QDir().mkpath(moved));
    ASSERT_EQ(std::system(("cp -a '" + program.toStdString() + "/.' '" + moved.toStdString() + "'").c_str()),
              0);
    const QString aside = program + QStringLiteral("-original");
    ASSERT_TRUE(QDir().rename(program, aside)); // removed from its disk
    SetProgramDir(moved + "/");
    const std::string notice = NextStart(false);
    std::vector<std::string> now;
    for (const std::string& name : names)
        now.push_back(Read(moved.toStdString() + "/plays/" + name));
    const bool none = FileSetJournalPaths().empty();
    const std::string again = NextStart(false);
    std::filesystem::remove_all(FolderOf(moved.toStdString()));
    ASSERT_TRUE(QDir().rename(aside, program));
    SetProgramDir(program + "/");
    EXPECT_EQ(notice, "");
    EXPECT_EQ(now, (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(none);
    EXPECT_EQ(again, "");
}

// A program folder copied with cp -a after a cut load, its Data folder a link shared with the
// original: the copy's start touches nothing of the original's journal, neither the original's files
// nor the copy's own copies of the old files it names (the only old ones the copy has); a save of
// the shared tickets store from the copy is taken into the original's journal, which the original's
// start then settles whole as it decides, not set aside, while the copy's save of a file of its own
// under a name the journal holds is no file of the original's and stays as the copy saved it. The
// cut is laid out by hand (a load that waits for its record), and made by killing a real save of
// the same files once the shared one is in place.
TEST_F(SettleFilesTest, ACopySharingTheDataFolderKeepsItsFilesAndTheOriginalsDecision) {
    CopySharingTheDataFolder(false);
}

TEST_F(SettleFilesTest, ACopySharingTheDataFolderAfterAKilledSaveKeepsItsFilesAndTheOriginalsDecision) {
    CopySharingTheDataFolder(true);
}

void SettleFilesTest::CopySharingTheDataFolder(bool killed) {
    const QString program = dir.path().chopped(1);
    const LinkedDataCopy linked(program);
    ASSERT_TRUE(linked.linked());
    const std::string root = program.toStdString();
    FileSetJournal journal;
    if (!killed) {
        journal = LayOut({Stage::In, Stage::In, Stage::Waiting}, root);
        const FileSetJournal shared = LayOut({Stage::In}, root + "-data");
        journal.files.insert(journal.files.begin(), shared.files.front());
        journal.awaited = "record9";
        Journal(journal);
    } else {
        std::vector<std::string> targets{root + "/Data/Tickets.Txt"};
        for (const std::string& name : names)
            targets.push_back(root + "/" + name);
        for (std::size_t i = 0; i < targets.size(); ++i)
            Write(targets[i], Old(i == 0 ? 0 : i - 1));
        const pid_t child = ForkAlone();
        if (child == 0) {
            AfterRenameOnto(root + "-data/Tickets.Txt", [] { ::kill(::getpid(), SIGKILL); });
            SafeFileSet set;
            for (const std::string& target : targets)
                set.add(target).write("new " + NameOf(target));
            set.commit();
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(FileSetJournalPaths().size(), 1u);
        ASSERT_EQ(ReadFileSetJournal(FileSetJournalPaths().front(), journal), JournalRead::Read);
        ASSERT_EQ(journal.files.size(), 4u);
    }
    // The files of a folder itself, the scratch-file list (which a start may rewrite) left out.
    const auto filesOf = [](const QString& folder) {
        std::map<QString, QByteArray> files;
        for (const auto& [name, bytes] : FolderPicture(folder + QLatin1Char('/')))
            if (!name.contains(QLatin1Char('/')) && name != QLatin1String("ScratchFiles.txt"))
                files[name] = bytes;
        return files;
    };
    const QString copy = linked.copy();
    const auto copied = filesOf(copy);
    const auto original = filesOf(program);
    const auto data = filesOf(program + QStringLiteral("-data"));
    SetProgramDir(copy + QLatin1Char('/'));
    const std::string copyNotice = NextStart(false);
    const auto copyAfter = filesOf(copy);
    const auto originalAfter = filesOf(program);
    const auto dataAfter = filesOf(program + QStringLiteral("-data"));
    const std::vector<std::string> waiting = FileSetJournalPaths();
    EXPECT_TRUE(copied.contains(QString::fromStdString(NameOf(journal.files[1].backup))));
    const bool saved = WriteFileSafely(copy.toStdString() + "/Data/Tickets.Txt", "the copy's tickets");
    const std::string copysOwn = copy.toStdString() + "/" + NameOf(journal.files[3].target);
    const bool savedOwn = WriteFileSafely(copysOwn, "the copy's project");
    SetProgramDir(program + QLatin1Char('/'));
    const std::string notice = NextStart(false);
    // Once the original has settled, its journal is gone: the copy's later start and its next save
    // of a file whose old copy it holds still keep every hidden old file it came with.
    SetProgramDir(copy + QLatin1Char('/'));
    const std::string copyLaterNotice = NextStart(false);
    const bool savedLater =
        WriteFileSafely(copy.toStdString() + "/" + NameOf(journal.files[1].target), "again");
    const auto copyLater = filesOf(copy);
    SetProgramDir(program + QLatin1Char('/'));

    EXPECT_EQ(copyLaterNotice, "");
    EXPECT_TRUE(savedLater);
    for (std::size_t i = 1; i < journal.files.size(); ++i) {
        const QString backup = QString::fromStdString(NameOf(journal.files[i].backup));
        EXPECT_TRUE(copyLater.contains(backup) && copyLater.at(backup) == copied.at(backup))
            << "the copy's hidden old file, kept after the original settled: " << backup.toStdString();
    }
    // The copy is told that its copies of the set's files may be mixed, and where their old ones lie.
    EXPECT_TRUE(copyNotice.starts_with("This program folder was copied from " + RealPathOf(root) + " while"))
        << copyNotice;
    for (std::size_t i = 1; i < journal.files.size(); ++i) {
        const std::string copyRoot = RealPathOf(copy.toStdString());
        EXPECT_NE(copyNotice.find("\n" + copyRoot + "/" + NameOf(journal.files[i].target) + "\n"),
                  std::string::npos)
            << copyNotice;
        EXPECT_NE(copyNotice.find("\n" + copyRoot + "/" + NameOf(journal.files[i].backup)), std::string::npos)
            << copyNotice;
    }
    EXPECT_EQ(copyNotice.find(root + "-data"), std::string::npos) << "the shared file is the original's";
    EXPECT_EQ(copyAfter, copied) << "the copy's hidden old files kept";
    EXPECT_EQ(originalAfter, original) << "the original's files untouched by the copy's start";
    EXPECT_EQ(dataAfter, data) << "the shared files untouched by the copy's start";
    EXPECT_EQ(waiting.size(), 1u) << "the original's journal waits for it";
    EXPECT_TRUE(saved);
    EXPECT_TRUE(savedOwn);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(Read(root + "-data/Tickets.Txt"), Old(0)) << "the original's decision, kept";
    for (std::size_t i = 1; i < journal.files.size(); ++i)
        EXPECT_EQ(Read(journal.files[i].target), Old(i - 1)) << i;
    EXPECT_EQ(Read(copysOwn), "the copy's project") << "the copy's own file, left as it saved it";
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

namespace {

// A FAT stick made of an image file, attached to a loop device and mounted through FUSE (fusefat:
// this kernel may have no FAT of its own); FUSE gives every mount a device number of its own,
// reused by the next one, and no file system id. Root only.
class FatStick {
public:
    FatStick(const std::string& image, const std::string& place) : image_(image), place_(place) {}
    ~FatStick() { unplug(); }
    static bool Possible() {
        return ::geteuid() == 0 && ::access("/dev/fuse", R_OK | W_OK) == 0 &&
               std::system("command -v fusefat >/dev/null && command -v mkfs.vfat >/dev/null && "
                           "command -v losetup >/dev/null") == 0;
    }
    bool make() const {
        return std::system(
                   ("truncate -s 8M '" + image_ + "' && mkfs.vfat -n STICK '" + image_ + "' >/dev/null")
                       .c_str()) == 0;
    }
    bool plug() {
        std::filesystem::create_directories(place_);
        FILE* out = ::popen(("losetup -f --show '" + image_ + "'").c_str(), "r");
        char line[256] = {};
        const bool read = out && std::fgets(line, sizeof line, out) != nullptr;
        if (out)
            ::pclose(out);
        loop_ = read ? std::string(line, std::strcspn(line, "\n")) : std::string();
        return !loop_.empty() &&
               std::system(("fusefat -o rw+ " + loop_ + " '" + place_ + "' >/dev/null 2>&1").c_str()) == 0;
    }
    void unplug() {
        if (loop_.empty())
            return;
        std::system(("umount '" + place_ + "' 2>/dev/null; losetup -d " + loop_).c_str());
        loop_.clear();
    }

private:
    std::string image_, place_, loop_;
};

} // namespace

// A cut save of a project on a FAT stick. Another FAT stick at the same place under the same device
// number, its folder of the same name holding a backup copy of the project, is waited on and left
// untouched; the first stick back under another device number (another port) is the very folder,
// and its old files go back.
TEST_F(SettleFilesTest, AFatStickIsKnownByItsMarkUnderAnyDeviceNumber) {
    if (!FatStick::Possible())
        GTEST_SKIP() << "needs root, FUSE, fusefat, mkfs.vfat and loop devices";
    const std::string media = dir.outside().toStdString() + "media";
    const std::string place = media + "/stick";
    FatStick first(media + "/first.img", place);
    FatStick second(media + "/second.img", place);
    FatStick filler(media + "/filler.img", media + "/filler");
    std::filesystem::create_directories(media);
    ASSERT_TRUE(first.make() && second.make() && filler.make());
    if (!first.plug())
        GTEST_SKIP() << "the FAT image could not be mounted";
    const std::string plays = place + "/plays";
    std::filesystem::create_directories(plays);
    ASSERT_TRUE(CutSave(plays));
    const Disk firstDisk = DiskOf(place);
    first.unplug();

    ASSERT_TRUE(second.plug());
    std::filesystem::create_directories(plays);
    for (const std::string& name : names)
        Write(plays + "/" + name, "backup copy of " + name);
    const bool sameNumber = DiskOf(place).device == firstDisk.device;
    const auto backup = FolderPicture(QString::fromStdString(plays));
    const std::string notice = NextStart();
    const auto backupAfter = FolderPicture(QString::fromStdString(plays));
    const std::size_t waiting = FileSetJournalPaths().size();
    second.unplug();

    ASSERT_TRUE(filler.plug()); // takes the number the first stick had
    ASSERT_TRUE(first.plug());
    const bool otherNumber = DiskOf(place).device != firstDisk.device;
    const std::string back = NextStart();
    std::vector<std::string> now;
    for (const std::string& name : names)
        now.push_back(Read(plays + "/" + name));
    const std::vector<std::string> entries = FolderEntries(QString::fromStdString(plays));
    first.unplug();
    filler.unplug();

    EXPECT_TRUE(sameNumber) << "the second stick under the first one's number";
    EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << notice;
    EXPECT_EQ(backupAfter, backup) << "the second stick untouched";
    EXPECT_EQ(waiting, 1u);
    EXPECT_TRUE(otherNumber) << "the first stick back under another number";
    EXPECT_EQ(back, "");
    EXPECT_EQ(now, (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_EQ(entries,
              (std::vector<std::string>{kFolderMarkName, "Filters_Data.mdb", "Tickets.Txt", "week1.prj"}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// A journal the last version wrote ("file set 4": its folders known by their disk, no mark) is
// read as it was written: its project's old files go back while its folder is on that disk.
TEST_F(SettleFilesTest, AJournalOfTheLastVersionIsReadByItsFoldersDisk) {
    std::filesystem::create_directories(project);
    const FileSetJournal journal = LayOut({Stage::In, Stage::Waiting, Stage::Waiting}, project);
    const std::string path = Journal(journal);
    const std::string bytes = Read(path);
    std::vector<std::string> fields;
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        fields.push_back(bytes.substr(start, end - start));
    ASSERT_EQ(fields.front(), "file set 5");
    fields.front() = "file set 4";
    // A file's fields: "file", two paths, an identity (6), the old file's kind and second name, its
    // identity (6), the folder's disk (2), then the mark (2), which the last version did not write.
    constexpr std::size_t kBeforeMark = 1 + 2 + 6 + 2 + 6 + 2;
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at] == "file")
            fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at + kBeforeMark),
                         fields.begin() + static_cast<std::ptrdiff_t>(at + kBeforeMark + 2));
    std::string old;
    for (const std::string& field : fields)
        old += field + '\0';
    ::unlink(path.c_str());
    Write(path, old);
    FileSetJournal read;
    ASSERT_EQ(ReadFileSetJournal(path, read), JournalRead::Read);
    EXPECT_FALSE(read.files.front().folderMark.known());
    EXPECT_EQ(read.files.front().folderDisk, journal.files.front().folderDisk);
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(project), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());
}

// A real save cut short in a project's folder: another folder put at its place (the same disk) is
// waited on and left untouched, the very folder back is settled; and the project's folder deleted
// from its disk, which is there, is told once and its journal set aside.
TEST_F(SettleFilesTest, ACutSavesFolderIsKnownByTheMarkItWroteAndItsDisk) {
    std::filesystem::create_directories(project);
    ASSERT_TRUE(CutSave(project));
    const std::string away = project + " out";
    std::filesystem::rename(project, away);
    std::filesystem::create_directories(project);
    for (const std::string& name : names)
        Write(project + "/" + name, "another folder's " + name);
    const auto other = FolderPicture(QString::fromStdString(project));
    const std::string notice = NextStart();
    EXPECT_NE(notice.find("cannot be reached now"), std::string::npos) << notice;
    EXPECT_EQ(FolderPicture(QString::fromStdString(project)), other) << "the other folder untouched";
    EXPECT_EQ(FileSetJournalPaths().size(), 1u);
    std::filesystem::remove_all(project);
    std::filesystem::rename(away, project);
    EXPECT_EQ(NextStart(), "");
    EXPECT_EQ(Contents(project), (std::vector<std::string>{Old(0), Old(1), Old(2)}));
    EXPECT_TRUE(FileSetJournalPaths().empty());

    ASSERT_TRUE(CutSave(project));
    std::filesystem::remove_all(project);
    if (!DiskOf(FolderOf(project)).keepsItsOwnId())
        GTEST_SKIP() << "the test's disk keeps no id of its own: a missing folder is waited on";
    EXPECT_NE(NextStart().find("Its files have been deleted or moved"), std::string::npos);
    EXPECT_TRUE(FileSetJournalPaths().empty());
}
