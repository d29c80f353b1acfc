#include "SafeFileSet.h"

#include "FileIdentity.h"
#include "FileSetJournal.h"
#include "FolderMark.h"
#include "JournalFolder.h"
#include "ScratchFiles.h"
#include "SettleFiles.h"
#include "SettleNotices.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the journals of this process's sets, and the settling of waiting ones, from another
// thread's (a save in the background).
std::mutex& JournalsMutex() {
    static std::mutex mutex;
    return mutex;
}

// The journals of the sets of this process that are renaming or holding their files; read and
// changed under JournalsMutex.
std::set<std::string>& LiveJournals() {
    static std::set<std::string> journals;
    return journals;
}

// A target as a journal names it: its real path.
std::string JournalTarget(const std::string& path) {
    const std::string real = RealPathOf(path);
    return real.empty() ? AbsolutePath(path) : real;
}

// The journal names target: the same path, in the very folder it recorded (not another stick at its
// place).
bool Names(const FileSetJournal::File& file, const std::set<std::string>& targets) {
    return targets.contains(file.target) && FolderReach(file) == Reach::There;
}

// The waiting journals, other than own and those of this process's sets at work, that name one of
// targets (read under JournalsMutex), this program folder's and those of another program folder
// sharing the Data folder: a shared file's save keeps that folder's decision too.
std::vector<std::string> WaitingJournalsNaming(const std::set<std::string>& targets, const std::string& own) {
    std::vector<std::string> naming;
    for (const std::string& path : FileSetJournalPaths()) {
        FileSetJournal waiting;
        if (path == own || LiveJournals().contains(path))
            continue;
        if (const JournalRead read = ReadFileSetJournal(path, waiting);
            (read == JournalRead::Read || read == JournalRead::Foreign) &&
            std::any_of(waiting.files.begin(), waiting.files.end(),
                        [&targets](const FileSetJournal::File& file) { return Names(file, targets); }))
            naming.push_back(path);
    }
    return naming;
}

// The new file of a single save, as a journal that takes it in records it.
FileIdentity NewFileOf(const SafeFileWriter* made) {
    struct stat st {};
    if (!made || ::lstat(made->temporaryPath().c_str(), &st) != 0)
        return {}; // removed
    FileIdentity id = FileIdentity::Of(st);
    id.digest = made->digest();
    return id;
}

// A file cannot be renamed over a folder.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder and the folders above it that do not exist, outermost first.
std::vector<std::string> MissingFolders(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::vector<std::string> missing;
    struct stat st {};
    while (!folder.empty() && ::stat(folder.c_str(), &st) != 0 && errno == ENOENT) {
        missing.insert(missing.begin(), folder);
        const auto slash = folder.find_last_of('/');
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    }
    return missing;
}

std::set<std::string> TargetsOf(const FileSetJournal& journal) {
    std::set<std::string> targets;
    for (const FileSetJournal::File& file : journal.files)
        targets.insert(file.target);
    return targets;
}

} // namespace

SafeFileSet::~SafeFileSet() {
    keepNew();
    abandon();
}

bool SafeFileSet::makeFolder(const std::string& folder) {
    const std::vector<std::string> missing = MissingFolders(folder);
    if (!missing.empty()) {
        // Each folder is named in the journal before it is made, and its number recorded once it
        // is, so that the next start can remove it after a kill (only that very folder, and only
        // while empty); a journal that cannot be written only loses that.
        const std::size_t before = madeFolders_.size();
        for (const std::string& path : missing)
            madeFolders_.push_back({AbsolutePath(path), {}});
        if (journal_.empty())
            setJournal(NewFileSetJournalPath());
        const auto writeJournal = [this] {
            if (!journal_.empty() && !WriteFileSetJournal(journal_, {madeFolders_, {}, awaited_}))
                setJournal({});
        };
        writeJournal();
        for (std::size_t i = before; i < madeFolders_.size(); ++i) {
            FileSetJournal::Folder& made = madeFolders_[i];
            struct stat st {};
            if (::mkdir(made.path.c_str(), 0777) != 0) {
                const int error = errno;
                // What was not made is not the set's to remove.
                madeFolders_.resize(i);
                error_ = errno = error;
                return false;
            }
            // Its real path: the folder above it may be reached through a symbolic link.
            if (const std::string real = RealPathOf(made.path); !real.empty())
                made.path = real;
            if (::lstat(made.path.c_str(), &st) == 0)
                made.identity = FileIdentity::Of(st);
        }
        writeJournal();
    }
    struct stat st {};
    const bool exists = ::stat(folder.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return true;
    error_ = errno = exists ? ENOTDIR : errno;
    return false;
}

SafeFileWriter& SafeFileSet::add(const std::string& targetPath) {
    return *writers_.emplace_back(std::make_unique<SafeFileWriter>(targetPath));
}

const std::string& SafeFileSet::awaitRecord() {
    if (awaited_.empty())
        awaited_ = RandomNamePart() + RandomNamePart() + RandomNamePart();
    return awaited_;
}

std::string SafeFileSet::commit() {
    if (committed_)
        return std::string();
    std::string failed;
    for (const auto& writer : writers_) {
        if (!writer->finish())
            error_ = writer->error();
        else if (IsFolder(writer->targetPath()))
            error_ = EISDIR;
        else if (writer->listError() != 0) {
            // A temporary file the scratch-file list does not name: nothing is replaced.
            error_ = writer->listError();
            failed = ScratchFileListPath();
            break;
        } else
            continue;
        failed = writer->targetPath();
        break;
    }
    if (failed.empty())
        failed = replaceTargets();
    committed_ = failed.empty();
    abandon();
    return failed;
}

std::string SafeFileSet::commitHoldingOldFiles() {
    holdOld_ = true;
    return commit();
}

void SafeFileSet::putOldBack() {
    settleHeld(true);
}

void SafeFileSet::keepNew() {
    settleHeld(false);
}

void SafeFileSet::leaveForNextStart() {
    if (!held_)
        return;
    for (const int fd : heldFds_)
        ::close(fd);
    heldFds_.clear();
    held_.reset();
    keepJournal_ = true;
    committed_ = true;
    abandon();
}

bool SafeFileSet::settle(FileSetJournal& journal) {
    SettleFailure failure;
    const Settled settled = SettleFiles(journal, journal_, {}, nullptr, &failure);
    if (settled == Settled::KeptNew || settled == Settled::PutBack)
        return true;
    keepJournal_ = true; // the next start takes it up
    if (error_ == 0)
        error_ = failure.error;
    // New files all in place, their old copies not yet removed: the files are as the save says.
    if (journal.decision != FileSetJournal::Decision::KeepNew)
        notSettled_ = NotSettledNotice(journal, journal_, failure);
    return false;
}

// A journal still waiting for a start (its disk was absent then, a step failed, its record could
// not be looked up) that names a target of this set is never settled while the program runs: the
// program may run on the files it names. Once every file of this set is in place, its files are
// taken out of that journal (TakeOutOfJournal), which keeps waiting for the others: a set that
// fails or is killed before leaves it to the next start, which settles this set's journal, the
// newer, first.
void SafeFileSet::noteWaitingJournals(const std::set<std::string>& targets) {
    const std::lock_guard<std::mutex> lock(JournalsMutex());
    replaced_ = WaitingJournalsNaming(targets, journal_);
}

void SafeFileSet::takeOutOfWaitingJournals(const std::set<std::string>& targets) {
    if (replaced_.empty())
        return;
    const std::lock_guard<std::mutex> lock(JournalsMutex());
    // A waiting journal that cannot be rewritten keeps its copies, and this set its own journal,
    // settled and newer: the next start takes its files out of the older one first.
    for (const std::string& path : replaced_)
        if (!TakeOutOfJournal(path, targets))
            keepJournal_ = keepJournal_ || !journal_.empty();
    replaced_.clear();
}

void InstallWaitingJournalHook() {
    SetReplaceHook([](const std::string& target, const SafeFileWriter* made) -> ReplaceGoAhead {
        // While the program runs, a waiting journal stays for the next start: it settles the set
        // whole, the files saved since among its new ones. What is taken in is on disk before the
        // new file is renamed in; until then the journal's own new file counts too. A save that
        // cannot be written into a journal does not go ahead: the next start would find its file
        // replaced since and could settle the set no more.
        const std::string named = JournalTarget(target);
        const std::lock_guard<std::mutex> lock(JournalsMutex());
        for (const std::string& path : WaitingJournalsNaming({named}, {})) {
            FileSetJournal waiting;
            if (const JournalRead read = ReadFileSetJournal(path, waiting);
                read != JournalRead::Read && read != JournalRead::Foreign)
                continue;
            for (FileSetJournal::File& file : waiting.files)
                if (Names(file, {named}))
                    file.savedSince.push_back(NewFileOf(made));
            if (!WriteFileSetJournal(path, waiting))
                return {errno != 0 ? errno : EIO, {}};
        }
        return {};
    });
}

void SafeFileSet::settleHeld(bool undo) {
    if (!held_)
        return;
    held_->decision = undo ? FileSetJournal::Decision::PutBack : FileSetJournal::Decision::KeepNew;
    const bool settled = settle(*held_);
    for (const int fd : heldFds_)
        ::close(fd);
    heldFds_.clear();
    if (settled && !undo)
        takeOutOfWaitingJournals(TargetsOf(*held_));
    held_.reset();
    committed_ = !undo;
    abandon();
}

// Before any rename, a step that fails lets the old files' second names go again (the targets hold
// the old files); a second name that cannot be removed keeps its line in the scratch-file list, for
// the next start's clean-up.
void SafeFileSet::dropSecondNames(FileSetJournal& journal) {
    journal.decision = FileSetJournal::Decision::PutBack;
    if (SettleFiles(journal, journal_) == Settled::PutBack)
        return;
    keepJournal_ = !journal_.empty(); // what it names is settled by the next start
    for (const FileSetJournal::File& file : journal.files)
        if (LookAt(file.backup).exists)
            std::erase(unlist_, file.backup);
}

std::string SafeFileSet::replaceTargets() {
    FileSetJournal journal{madeFolders_, {}, awaited_};
    std::vector<std::string> targets;
    std::vector<std::string> backups; // those to list
    // The journal names every file on its real path, which the next start checks.
    const auto realTarget = [](const SafeFileWriter& writer) { return JournalTarget(writer.targetPath()); };
    std::set<std::string> named;
    for (const auto& writer : writers_)
        named.insert(realTarget(*writer));
    noteWaitingJournals(named);
    for (const auto& writer : writers_) {
        if (writer->listed_)
            unlist_.push_back(writer->temporaryPath());
        FileSetJournal::File file;
        file.target = realTarget(*writer);
        file.temporary = FolderOf(file.target) + "/" + NameOf(writer->temporaryPath());
        struct stat made {};
        struct stat old {};
        if (::lstat(file.temporary.c_str(), &made) != 0 && ::fstat(writer->fd_, &made) != 0) {
            error_ = errno;
            return writer->targetPath();
        }
        file.made = FileIdentity::Of(made);
        file.made.digest = writer->digest();
        file.folderDisk = DiskOf(FolderOf(file.target));
        if (::lstat(file.target.c_str(), &old) == 0) {
            file.backup = NewScratchPath(file.target);
            file.old = FileSetJournal::OldFile::Linked;
            file.oldFile = FileIdentity::Of(old);
            if (IsListedFolder(FolderOf(file.target)))
                backups.push_back(file.backup);
        }
        journal.files.push_back(file);
        targets.push_back(file.target);
    }
    // Each folder of the set outside the program folder is marked as the one this save works in
    // before its first step, so that its journal knows it wherever its disk comes back, and tells
    // another folder at its place from it.
    const std::string save = NewSaveId();
    std::map<std::string, FolderMark> marks;
    for (FileSetJournal::File& file : journal.files) {
        const std::string folder = FolderOf(file.target);
        if (IsProgramsOwnFolder(folder))
            continue;
        const auto [mark, first] = marks.try_emplace(folder);
        if (first && !MarkFolder(folder, save, mark->second)) {
            error_ = errno != 0 ? errno : EIO;
            return file.target;
        }
        file.folderMark = mark->second;
    }
    // The old files keep a second name until every new one is in place. The names are listed
    // before they are made, in one edit of the list; a list that cannot be written stops the set
    // before anything is replaced. Where no second name can be made, the old file is moved to it
    // just before its new one is renamed in.
    if (!backups.empty() && !EditScratchList([&backups](std::vector<std::string>& lines) {
            lines.insert(lines.end(), backups.begin(), backups.end());
        })) {
        error_ = errno != 0 ? errno : EIO;
        return ScratchFileListPath();
    }
    unlist_.insert(unlist_.end(), backups.begin(), backups.end());
    for (FileSetJournal::File& file : journal.files)
        if (!file.backup.empty() && ::link(file.target.c_str(), file.backup.c_str()) != 0)
            file.old = FileSetJournal::OldFile::Moved;
    // The second names and the temporary files are on disk before the journal that names them
    // (a journal that named a temporary file lost in a power cut would take the old target for
    // the new file renamed in), and the journal before the first rename; a sync that fails stops
    // the set before anything is replaced.
    if (!SyncFoldersOf(targets)) {
        error_ = errno != 0 ? errno : EIO;
        dropSecondNames(journal);
        return writers_.front()->targetPath();
    }
    if (journal_.empty())
        setJournal(NewFileSetJournalPath());
    if (!journal_.empty() && !WriteFileSetJournal(journal_, journal)) {
        error_ = errno != 0 ? errno : EIO;
        const std::string failed = journal_;
        // A journal of folders only, written when they were made, still names them.
        if (madeFolders_.empty()) {
            ::unlink(journal_.c_str());
            setJournal({});
        }
        dropSecondNames(journal);
        return failed;
    }

    // The renames, together: nothing is written or synced between them.
    std::size_t done = 0;
    for (; done < journal.files.size(); ++done) {
        const FileSetJournal::File& file = journal.files[done];
        if ((file.old == FileSetJournal::OldFile::Moved &&
             std::rename(file.target.c_str(), file.backup.c_str()) != 0) ||
            std::rename(file.temporary.c_str(), file.target.c_str()) != 0)
            break;
    }
    if (done < journal.files.size())
        error_ = errno;
    const bool synced = SyncFoldersOf(targets);
    if (!synced && done == journal.files.size() && !holdOld_) {
        // Every new file is in place, but the renames may not be on disk yet: the old files stay
        // under their second names, and the journal, for the next start to settle.
        keepJournal_ = true;
    } else if (holdOld_ && done == journal.files.size()) {
        // The old files stay under their second names, listed and journalled, until settled.
        for (const FileSetJournal::File& file : journal.files)
            if (!file.backup.empty())
                if (const int fd =
                        ::open(file.backup.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
                    fd >= 0) {
                    ::flock(fd, LOCK_EX | LOCK_NB);
                    heldFds_.push_back(fd);
                }
        held_ = std::move(journal);
    } else if (settle(journal) && done == journal.files.size()) {
        // Every new file in place, the old ones' second names gone. (Otherwise the old files went
        // back.)
        takeOutOfWaitingJournals(TargetsOf(journal));
    }
    for (const auto& writer : writers_)
        writer->release();
    return done < writers_.size() ? writers_[done]->targetPath() : std::string();
}

void SafeFileSet::abandon() {
    // What is left of the set's temporary files goes, and their lines with the second names' in
    // one edit of the list, once no old file is held under its second name.
    for (const auto& writer : writers_) {
        if (writer->listed_)
            unlist_.push_back(writer->temporaryPath());
        if (!writer->temporaryPath().empty())
            ::unlink(writer->temporaryPath().c_str());
        writer->release();
    }
    if (held_)
        return;
    // The folders the set made go while they are empty, unless its files wait for the next start.
    // What is left to do is written down first; a folder that cannot be removed keeps the journal
    // for the next start.
    if (!committed_ && !keepJournal_ && !madeFolders_.empty()) {
        FileSetJournal made;
        made.folders = madeFolders_;
        made.awaited = awaited_;
        made.decision = FileSetJournal::Decision::PutBack;
        if (SettleFiles(made, journal_) != Settled::PutBack && !journal_.empty())
            keepJournal_ = true;
    }
    // The lines of its scratch files go, in one edit of the list, unless its journal still names
    // them for the next start.
    std::vector<std::string> unlisted = std::move(unlist_);
    unlist_.clear();
    if (!unlisted.empty() && !keepJournal_)
        EditScratchList([&unlisted](std::vector<std::string>& lines) {
            std::erase_if(lines, [&unlisted](const std::string& line) {
                return std::find(unlisted.begin(), unlisted.end(), line) != unlisted.end();
            });
        });
    madeFolders_.clear();
    if (!journal_.empty() && !keepJournal_)
        ::unlink(journal_.c_str());
    setJournal({});
}

void SafeFileSet::setJournal(const std::string& path) {
    const std::lock_guard<std::mutex> lock(JournalsMutex());
    LiveJournals().erase(journal_);
    journal_ = path;
    if (!journal_.empty())
        LiveJournals().insert(journal_);
}
