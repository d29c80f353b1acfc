#include "SafeFileSet.h"

#include "FileSetJournal.h"
#include "ScratchFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

SafeFileSet::~SafeFileSet() {
    keepNew();
    abandon();
}

bool SafeFileSet::makeFolder(const std::string& folder) {
    const std::vector<std::string> missing = MissingFolders(folder);
    if (!missing.empty()) {
        // Each folder is named in the journal before it is made, so that the next start can
        // remove it after a kill; a journal that cannot be written only loses that.
        madeFolders_.insert(madeFolders_.end(), missing.begin(), missing.end());
        if (journal_.empty())
            journal_ = NewFileSetJournalPath();
        if (!journal_.empty() && !WriteFileSetJournal(journal_, {madeFolders_, {}}))
            journal_.clear();
        for (const std::string& path : missing)
            if (::mkdir(path.c_str(), 0777) != 0) {
                const int error = errno;
                // What was not made is not the set's to remove.
                madeFolders_.erase(std::find(madeFolders_.begin(), madeFolders_.end(), path),
                                   madeFolders_.end());
                error_ = errno = error;
                return false;
            }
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

std::string SafeFileSet::commit() {
    if (committed_)
        return std::string();
    std::string failed;
    for (const auto& writer : writers_) {
        if (!writer->finish())
            error_ = writer->error();
        else if (IsFolder(writer->targetPath()))
            error_ = EISDIR;
        else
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

void SafeFileSet::settleHeld(bool undo) {
    if (!held_)
        return;
    SettleFiles(*held_, undo);
    std::vector<std::string> targets;
    for (const FileSetJournal::File& file : held_->files)
        targets.push_back(file.target);
    SyncFoldersOf(targets);
    for (const int fd : heldFds_)
        ::close(fd);
    heldFds_.clear();
    held_.reset();
    committed_ = !undo;
    abandon();
}

std::string SafeFileSet::replaceTargets() {
    FileSetJournal journal{madeFolders_, {}};
    std::vector<std::string> targets;
    std::vector<std::string> backups; // those to list
    for (const auto& writer : writers_) {
        if (writer->listed_)
            unlist_.push_back(writer->temporaryPath());
        struct stat made {};
        struct stat old {};
        ::fstat(writer->fd_, &made);
        FileSetJournal::File file{
            AbsolutePath(writer->targetPath()), writer->temporaryPath(), made.st_ino, {}, 0};
        if (::lstat(file.target.c_str(), &old) == 0) {
            file.backup = NewScratchPath(file.target);
            file.oldId = old.st_ino;
            if (IsListedFolder(FolderOf(file.target)))
                backups.push_back(file.backup);
        }
        journal.files.push_back(file);
        targets.push_back(file.target);
    }
    // The old files keep a second name until every new one is in place. The names are listed
    // before they are made, in one edit of the list. Where no second name can be made, the old
    // file is moved to it just before its new one is renamed in.
    if (!backups.empty())
        EditScratchList([&backups](std::vector<std::string>& lines) {
            lines.insert(lines.end(), backups.begin(), backups.end());
        });
    unlist_.insert(unlist_.end(), backups.begin(), backups.end());
    std::vector<bool> moved;
    for (const FileSetJournal::File& file : journal.files)
        moved.push_back(!file.backup.empty() && ::link(file.target.c_str(), file.backup.c_str()) != 0);
    SyncFoldersOf(targets);
    if (journal_.empty())
        journal_ = NewFileSetJournalPath();
    if (!journal_.empty() && !WriteFileSetJournal(journal_, journal)) {
        error_ = errno;
        const std::string failed = journal_;
        journal_.clear();
        SettleFiles(journal);
        return failed;
    }

    // The renames, together: nothing is written or synced between them.
    std::size_t done = 0;
    for (; done < journal.files.size(); ++done) {
        const FileSetJournal::File& file = journal.files[done];
        if ((moved[done] && std::rename(file.target.c_str(), file.backup.c_str()) != 0) ||
            std::rename(file.temporary.c_str(), file.target.c_str()) != 0)
            break;
    }
    if (done < journal.files.size())
        error_ = errno;
    SyncFoldersOf(targets);
    if (holdOld_ && done == journal.files.size()) {
        // The old files stay under their second names, listed and journalled, until settled.
        for (const FileSetJournal::File& file : journal.files)
            if (!file.backup.empty())
                if (const int fd = ::open(file.backup.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
                    ::flock(fd, LOCK_EX | LOCK_NB);
                    heldFds_.push_back(fd);
                }
        held_ = std::move(journal);
    } else {
        // Every new file in place: the old ones' second names go. Otherwise the old files go back.
        SettleFiles(journal);
        SyncFoldersOf(targets);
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
    std::vector<std::string> unlisted = std::move(unlist_);
    unlist_.clear();
    if (!unlisted.empty())
        EditScratchList([&unlisted](std::vector<std::string>& lines) {
            std::erase_if(lines, [&unlisted](const std::string& line) {
                return std::find(unlisted.begin(), unlisted.end(), line) != unlisted.end();
            });
        });
    if (!committed_)
        RemoveMadeFolders(madeFolders_);
    madeFolders_.clear();
    if (!journal_.empty())
        ::unlink(journal_.c_str());
    journal_.clear();
}

void RecoverInterruptedFileSets() {
    for (const std::string& path : FileSetJournalPaths()) {
        if (const auto journal = ReadFileSetJournal(path)) {
            if (!SettleFiles(*journal))
                RemoveMadeFolders(journal->folders);
        } else if (errno != EINVAL) {
            continue; // not read: left for the next start
        }
        ::unlink(path.c_str());
    }
}
