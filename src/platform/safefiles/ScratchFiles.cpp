#include "ScratchFiles.h"

#include "DiskThere.h"
#include "FileIdentity.h"
#include "JournalFolder.h"
#include "ProgramStamp.h"
#include "TemporaryFile.h"
#include "WriteTarget.h"
#include "platform/Paths.h"
#include "platform/ReadOnlyFile.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kRandomPart = 6; // mkstemp's XXXXXX

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

constexpr std::string_view kFileMark = ".tmp-";
constexpr std::string_view kFolderMark = ".parts-";

// ".<name><mark>XXXXXX" for a name of at least one character.
bool IsAnyScratchName(const std::string& name, std::string_view mark) {
    if (name.size() < 2 + mark.size() + kRandomPart || name[0] != '.')
        return false;
    const std::size_t at = name.size() - kRandomPart - mark.size();
    return IsTemporaryName(name.substr(at), std::string(mark));
}

// ".<name>.tmp-XXXXXX" for a name of at least one character.
bool IsAnyTemporaryName(const std::string& name) {
    return IsAnyScratchName(name, kFileMark);
}

// The target's name, shortened so that a scratch name made of it stays within a file name's limit.
std::string ScratchNamePrefix(const std::string& target, std::string_view mark) {
    std::string prefix(1, '.');
    prefix += NameOf(target).substr(0, 200);
    prefix += mark;
    return prefix;
}

} // namespace

std::string ScratchPrefix(const std::string& target) {
    return ScratchNamePrefix(target, kFileMark);
}

std::string ScratchFolderPrefix(const std::string& target) {
    return ScratchNamePrefix(target, kFolderMark);
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

namespace {

// What became of a scratch file the clean-up was asked to remove.
enum class Cleaned {
    Removed, // it was a leftover, and is gone
    Held,    // a living writer holds it, or, without locks, may
    Passing, // it could not be looked at for a passing reason
    Never,   // it is gone, is not a regular file, or cannot be removed
};

// A scratch file or folder whose lock was refused (error): a living writer holds it. Without locks
// (ENOLCK and the like) a leftover cannot be told from a held one: it is kept, and so is its line,
// until it is gone.
Cleaned LockRefused(int error) {
    return error == EWOULDBLOCK || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? Cleaned::Held
                                                                                             : Cleaned::Never;
}

// Removes the scratch file name of the folder open as folderFd when it is a regular file that no
// living writer holds. A symbolic link, a folder or a device is never opened, and the name removed
// is the one in that very folder, whatever happens to the path that led there.
// A scratch folder (".<name>.parts-XXXXXX") the same way: removed when it is empty and no living
// writer holds it; whatever is in it is kept.
Cleaned RemoveUnheldFolderAt(int folderFd, const std::string& name, const struct stat& named) {
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return IsPassingError(errno) ? Cleaned::Passing : Cleaned::Never;
    Cleaned result = Cleaned::Never;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !SameFile(held, named))
        result = Cleaned::Passing;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        result = LockRefused(errno);
    else if (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) == 0)
        result = Cleaned::Removed;
    ::close(fd);
    return result;
}

Cleaned RemoveUnheldAt(int folderFd, const std::string& name) {
    struct stat named {};
    if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return IsPassingError(errno) ? Cleaned::Passing : Cleaned::Never;
    if (S_ISDIR(named.st_mode) && IsAnyScratchName(name, kFolderMark))
        return RemoveUnheldFolderAt(folderFd, name, named);
    if (!S_ISREG(named.st_mode))
        return Cleaned::Never;
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return IsPassingError(errno) ? Cleaned::Passing : Cleaned::Never;
    Cleaned result = Cleaned::Never;
    struct stat held {};
    struct stat now {};
    // A living writer holds the lock on its file; a killed one no longer does.
    if (::fstat(fd, &held) != 0 || !SameFile(held, named))
        result = Cleaned::Passing; // replaced between the two looks
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        result = LockRefused(errno);
    else if (::fstatat(folderFd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, now) &&
             ::unlinkat(folderFd, name.c_str(), 0) == 0)
        result = Cleaned::Removed;
    ::close(fd);
    return result;
}

// The scratch-file list --------------------------------------------------------------------------

// The scratch names that a journal of a set of files still names, some of them perhaps the only
// copy of an old file: no clean-up takes them. Read once, on the first name asked about.
class JournalNames {
public:
    bool has(const std::string& folder, const std::string& name) {
        if (!named_)
            named_ = PathsNamedByJournals();
        return !named_->empty() && named_->contains(RealPathOf(folder + "/" + name));
    }

private:
    std::optional<std::set<std::string>> named_;
};

std::string NativeProgramDir() {
    return QFile::encodeName(ProgramDir()).toStdString();
}

} // namespace

bool IsPassingError(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == EINTR || error == EAGAIN;
}

bool IsListedFolder(const std::string& folder) {
    const std::string program = NativeProgramDir();
    if (program.empty())
        return false; // no program folder (yet): nowhere to keep a list
    const std::string here = RealPathOf(folder, LastName::Followed);
    return here.empty() || here != RealJournalFolder();
}

std::string NewScratchPath(const std::string& target) {
    return FolderOf(target) + "/" + ScratchPrefix(target) + RandomNamePart();
}

bool IsScratchPathOf(const std::string& path, const std::string& target) {
    return FolderOf(path) == FolderOf(target) && IsTemporaryName(NameOf(path), ScratchPrefix(target));
}

namespace {

// A line of the list as it is stored: a file in the program folder relative to it, followed by a
// tab and the stamp of the program folder (ProgramStamp's fields, joined by tabs).
std::string StoredListLine(const std::string& line, const ProgramStamp& here) {
    std::string stored = StoredJournalPath(line, here.folder);
    if (line.starts_with('/') && stored.starts_with("./"))
        for (const std::string& field : StampFields(here))
            stored.append(1, '\t').append(field);
    return stored;
}

// Reads a stored line in place, made absolute when it names a file of this program folder; false
// when it is another program folder's (WrittenHere), left as it is. One that leads out of the
// program folder is no line of a writer's, left as read (and so is one without a stamp that could
// be read, a tab in it). A relative line without a stamp, as earlier versions wrote it, is this
// program folder's.
bool ReadListLine(std::string& line, const ProgramStamp& here) {
    if (!line.starts_with("./"))
        return true;
    std::string relative = line;
    if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
        std::vector<std::string> fields; // the folder last, whatever it holds
        std::size_t start = tab + 1;
        for (std::size_t next;
             fields.size() + 1 < kStampFields && (next = line.find('\t', start)) != std::string::npos;
             start = next + 1)
            fields.push_back(line.substr(start, next - start));
        fields.push_back(line.substr(start));
        ProgramStamp writer;
        if (!ParseStamp(fields, 0, writer))
            return true;
        if (!WrittenHere(writer, here))
            return false;
        relative = line.substr(0, tab);
    }
    if (std::string restored = RestoredJournalPath(relative, here.folder); IsPlainAbsolutePath(restored))
        line = std::move(restored);
    return true;
}

} // namespace

// The list is replaced through a rename, so a holder of the lock checks that its file is still the
// named one.
bool EditScratchList(const std::function<void(std::vector<std::string>&)>& edit) {
    const std::string path = ScratchFileListPath();
    if (path.empty())
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never waited on: a FIFO or device in its place is not a list.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            errno = EINVAL;
            return false;
        }
        ::flock(fd, LOCK_EX); // a file system without locks: the list is used unlocked
        if (!StillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        std::string bytes;
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                bytes.append(chunk, static_cast<std::size_t>(n));
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        // A file in the program folder is named relative to it, as a journal names it, so that a
        // moved or copied program folder names its own files, never those of the folder it came
        // from, and bound to the program folder that wrote it, as a journal is: the lines of
        // another program folder sharing this Data folder are kept as they are, out of the edit.
        // The edit sees every other line as an absolute path.
        const ProgramStamp here = ThisProgramStamp();
        std::vector<std::string> lines;
        std::string others;
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                break; // a line cut short by a kill
            if (end > start) {
                std::string line = bytes.substr(start, end - start);
                if (!ReadListLine(line, here))
                    others.append(line).append(1, '\n');
                else
                    lines.push_back(std::move(line));
            }
            start = end + 1;
        }
        const std::vector<std::string> before = lines;
        edit(lines);
        bool written = true;
        if (lines != before) {
            // A power cut keeps what reached the disk: a line goes only once its file's removal or
            // rename is on disk (the folder synced), and a file is made only once the list that
            // names it is on disk (the list and its folder synced), so that no scratch file is ever
            // left that no line names.
            std::vector<std::string> dropped;
            for (const std::string& line : before)
                if (std::find(lines.begin(), lines.end(), line) == lines.end())
                    dropped.push_back(line);
            SyncFoldersOf(dropped); // a folder that is gone or cannot be synced keeps nothing of it
            const bool added = std::any_of(lines.begin(), lines.end(), [&before](const std::string& line) {
                return std::find(before.begin(), before.end(), line) == before.end();
            });
            std::string text = others;
            for (const std::string& line : lines)
                text += StoredListLine(line, here) + '\n';
            written = WriteFileUnhooked(path, text) && (!added || SyncFolder(FolderOf(path)));
        }
        const int error = errno;
        ::close(fd);
        errno = error;
        return written;
    }
    return false;
}

namespace {

// Removes the files of folder whose names pass isTemporary and that no living writer holds.
template <class IsTemporary>
int RemoveUnheldTemporaryFiles(const std::string& folder, IsTemporary isTemporary) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    JournalNames kept;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (isTemporary(name) && !kept.has(folder, name) &&
            RemoveUnheldAt(::dirfd(dir), name) == Cleaned::Removed)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// A line a writer could have put in the list: an absolute path without control characters whose
// last name is of the writers' pattern, of a file or of a folder.
bool IsScratchListLine(const std::string& line) {
    return !line.empty() && line[0] == '/' && !HasControlCharacter(line) &&
           (IsAnyTemporaryName(NameOf(line)) || IsAnyScratchName(NameOf(line), kFolderMark));
}

} // namespace

int RemoveLeftoverTemporaryFiles(const std::string& targetPath) {
    const std::string prefix = ScratchPrefix(targetPath);
    return RemoveUnheldTemporaryFiles(FolderOf(targetPath),
                                      [&](const std::string& name) { return IsTemporaryName(name, prefix); });
}

int RemoveLeftoverTemporaryFilesIn(const std::string& folder) {
    return RemoveUnheldTemporaryFiles(folder, IsAnyTemporaryName);
}

std::string ScratchFileListPath() {
    const std::string data = JournalFolder();
    return data.empty() ? std::string() : data + "/ScratchFiles.txt";
}

int RemoveListedScratchFiles(const std::string& onlyIn) {
    int removed = 0;
    JournalNames kept;
    EditScratchList([&](std::vector<std::string>& lines) {
        // A line is kept only while its file may still be removed later: a living writer holds it,
        // its folder cannot be reached now (a stick that is out), or it could not be looked at for
        // a passing reason. Any other line goes, and a line that
        // is not of the writers' own making goes without its file being looked at.
        std::erase_if(lines, [&](const std::string& path) {
            if (!onlyIn.empty() && FolderOf(RealPathOf(path)) != onlyIn)
                return false;
            if (!IsScratchListLine(path))
                return true;
            if (kept.has(FolderOf(path), NameOf(path)))
                return false; // kept, with its line, while a journal names it
            const int folder = ::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            // A folder that cannot be opened may be reached at a later start: a passing error, or
            // its disk is away (a stick that is out).
            if (folder < 0)
                return !IsPassingError(errno) && ReachFolder(FolderOf(path), {}) != Reach::Away;
            const Cleaned cleaned = RemoveUnheldAt(folder, NameOf(path));
            ::close(folder);
            removed += cleaned == Cleaned::Removed;
            return cleaned != Cleaned::Held && cleaned != Cleaned::Passing;
        });
    });
    return removed;
}

bool WriteFileUnhooked(const std::string& path, std::string_view bytes) {
    std::string target = path;
    if (!ResolveWriteTarget(target))
        return false;
    RemoveLeftoverTemporaryFiles(target);
    std::string temp;
    int listError = 0;
    const int fd = CreateLockedTemporary(temp, AbsolutePath(FolderOf(target) + "/" + ScratchPrefix(target)),
                                         {}, listError);
    if (fd < 0)
        return false;
    KeepPermissions(fd, target);
    bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    if (written && IsReadOnlyFile(target)) {
        written = false;
        error = EACCES;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temp.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        errno = error != 0 ? error : EIO;
    }
    return written;
}

bool AddToScratchList(const std::string& file) {
    return EditScratchList([&](std::vector<std::string>& lines) { lines.push_back(file); });
}

void DropFromScratchList(const std::string& file) {
    EditScratchList([&](std::vector<std::string>& lines) { std::erase(lines, file); });
}
