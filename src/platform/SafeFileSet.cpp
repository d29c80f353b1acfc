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
        // Each folder is named in the journal before it is made, and its number recorded once it
        // is, so that the next start can remove it after a kill (only that very folder, and only
        // while empty); a journal that cannot be written only loses that.
        const std::size_t before = madeFolders_.size();
        for (const std::string& path : missing)
            madeFolders_.push_back({AbsolutePath(path), {}});
        if (journal_.empty())
            journal_ = NewFileSetJournalPath();
        const auto writeJournal = [this] {
            if (!journal_.empty() && !WriteFileSetJournal(journal_, {madeFolders_, {}, awaited_}))
                journal_.clear();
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

void SafeFileSet::settle(FileSetJournal& journal) {
    const Settled settled = SettleFiles(journal, journal_);
    if (settled != Settled::KeptNew && settled != Settled::PutBack)
        keepJournal_ = true; // the next start takes it up
    std::vector<std::string> targets;
    for (const FileSetJournal::File& file : journal.files)
        targets.push_back(file.target);
    SyncFoldersOf(targets);
}

void SafeFileSet::settleHeld(bool undo) {
    if (!held_)
        return;
    held_->decision = undo ? FileSetJournal::Decision::PutBack : FileSetJournal::Decision::KeepNew;
    settle(*held_);
    for (const int fd : heldFds_)
        ::close(fd);
    heldFds_.clear();
    held_.reset();
    committed_ = !undo;
    abandon();
}

std::string SafeFileSet::replaceTargets() {
    FileSetJournal journal{madeFolders_, {}, awaited_};
    std::vector<std::string> targets;
    std::vector<std::string> backups; // those to list
    for (const auto& writer : writers_) {
        if (writer->listed_)
            unlist_.push_back(writer->temporaryPath());
        // The journal names every file on its real path, which the next start checks.
        const std::string target = RealPathOf(AbsolutePath(writer->targetPath()));
        FileSetJournal::File file;
        file.target = target.empty() ? AbsolutePath(writer->targetPath()) : target;
        file.temporary = FolderOf(file.target) + "/" + NameOf(writer->temporaryPath());
        struct stat made {};
        struct stat old {};
        if (::lstat(file.temporary.c_str(), &made) != 0 && ::fstat(writer->fd_, &made) != 0) {
            error_ = errno;
            return writer->targetPath();
        }
        file.made = FileIdentity::Of(made);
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
    SyncFoldersOf(targets);
    if (journal_.empty())
        journal_ = NewFileSetJournalPath();
    if (!journal_.empty() && !WriteFileSetJournal(journal_, journal)) {
        error_ = errno;
        const std::string failed = journal_;
        journal_.clear();
        journal.decision = FileSetJournal::Decision::PutBack;
        SettleFiles(journal);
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
    SyncFoldersOf(targets);
    if (holdOld_ && done == journal.files.size()) {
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
    } else {
        // Every new file in place: the old ones' second names go. Otherwise the old files go back.
        settle(journal);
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
    // The folders the set made go while they are empty, unless its files wait for the next start.
    if (!committed_ && !keepJournal_) {
        FileSetJournal made;
        made.folders = madeFolders_;
        made.decision = FileSetJournal::Decision::PutBack;
        SettleFiles(made);
    }
    madeFolders_.clear();
    if (!journal_.empty() && !keepJournal_)
        ::unlink(journal_.c_str());
    journal_.clear();
}

namespace {

// Paths, one a line.
std::string Lines(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += "\n" + path;
    return text;
}

// What the user is told of a set that could not be settled: the files that may be a mix of old and
// new ones, and the old files' second names that are there.
std::string FilesAndOldFiles(const std::vector<std::string>& names) {
    std::vector<std::string> targets;
    std::vector<std::string> old;
    for (const std::string& name : names) {
        struct stat st {};
        const bool scratch = std::any_of(names.begin(), names.end(), [&name](const std::string& target) {
            return IsScratchPathOf(name, target);
        });
        if (!scratch && std::find(targets.begin(), targets.end(), name) == targets.end())
            targets.push_back(name);
        else if (scratch && ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            old.push_back(name);
    }
    std::string text = "These files may be a mix of old and new ones:" + Lines(targets);
    if (!old.empty())
        text += "\nThe old files lie in:" + Lines(old);
    return text;
}

std::vector<std::string> NamesOf(const FileSetJournal& journal) {
    std::vector<std::string> names;
    for (const FileSetJournal::File& file : journal.files) {
        names.push_back(file.target);
        if (!file.backup.empty())
            names.push_back(file.backup);
    }
    return names;
}

} // namespace

std::string
RecoverInterruptedFileSets(const std::function<std::optional<bool>(const std::string&)>& recorded) {
    std::vector<std::string> told;
    // A list that is not a file would stop every save into a folder the user chose.
    const std::string list = ScratchFileListPath();
    struct stat st {};
    if (!list.empty() && ::lstat(list.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const std::string aside = SetAside(list, ".damaged");
        told.push_back(aside.empty() ? "The list of scratch files " + list +
                                           " is not a file and could not be set aside: files cannot be saved "
                                           "into folders you choose until it is removed."
                                     : "The list of scratch files " + list +
                                           " was not a file; it has been set aside as " + aside + ".");
    }
    const std::string cutShort = "A save of several files was cut short. ";
    for (const std::string& path : FileSetJournalPaths()) {
        FileSetJournal journal;
        const JournalRead read = ReadFileSetJournal(path, journal);
        if (read == JournalRead::Gone || read == JournalRead::Passing)
            continue; // left for the next start
        if (read != JournalRead::Read) {
            // Kept, under a name no start reads again; the names in it stay out of every clean-up.
            const std::vector<std::string> names = PathsNamedIn(path);
            const std::string aside = SetAside(path, read == JournalRead::Old ? ".unsettled" : ".damaged");
            told.push_back(
                cutShort + "Its record " + path +
                (read == JournalRead::Old ? " was written by an earlier version of the program"
                                          : " is damaged") +
                ", so nothing was changed by it" +
                (aside.empty() ? std::string(".") : "; it has been set aside as " + aside + ".") +
                (names.empty() ? std::string() : std::string("\n").append(FilesAndOldFiles(names))));
            continue;
        }
        switch (SettleFiles(journal, path, recorded)) {
        case Settled::KeptNew:
        case Settled::PutBack:
            ::unlink(path.c_str());
            break;
        case Settled::Unreachable:
            told.push_back(cutShort + "Its files cannot be reached now (is their disk there?); the program " +
                           "settles them at a start when they are there.\n" +
                           FilesAndOldFiles(NamesOf(journal)));
            break;
        case Settled::Unknown:
            told.push_back(cutShort +
                           "Whether it was finished cannot be told now (the program's database could "
                           "not be read); the program looks again at the next start.\n" +
                           FilesAndOldFiles(NamesOf(journal)));
            break;
        case Settled::Unproven: {
            const std::string aside = SetAside(path, ".unsettled");
            told.push_back(
                cutShort + "Its files are not as it left them, so they were left alone" +
                (aside.empty() ? std::string(".") : "; its record has been set aside as " + aside + ".") +
                "\n" + FilesAndOldFiles(NamesOf(journal)));
            break;
        }
        }
    }
    if (!list.empty())
        SyncFoldersOf({list});
    std::string notice;
    for (const std::string& text : told)
        notice += (notice.empty() ? "" : "\n\n") + text;
    return notice;
}
