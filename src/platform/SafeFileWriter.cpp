#include "SafeFileWriter.h"

#include "FileSetJournal.h"
#include "Paths.h"
#include "ReadOnlyFile.h"
#include "ScratchFiles.h"
#include "WriteTarget.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (ec || here.empty())
        return path;
    const std::string folder = FolderOf(path);
    return (here == "/" ? here : here + "/") + (folder == "." ? NameOf(path) : path);
}

namespace {

constexpr std::size_t kRandomPart = 6; // mkstemp's XXXXXX

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// ".<name>.tmp-XXXXXX" for a name of at least one character.
bool IsAnyTemporaryName(const std::string& name) {
    constexpr std::string_view kMark = ".tmp-";
    if (name.size() < 2 + kMark.size() + kRandomPart || name[0] != '.')
        return false;
    const std::size_t mark = name.size() - kRandomPart - kMark.size();
    return IsTemporaryName(name.substr(mark), std::string(kMark));
}

// ".<name>.tmp-": the name is shortened so that the whole stays within a file name's limit.
std::string TemporaryPrefix(const std::string& target) {
    std::string prefix(1, '.');
    prefix += NameOf(target).substr(0, 200);
    prefix += ".tmp-";
    return prefix;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the file open as fd is still the one named path.
bool StillNamed(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(held, named);
}

// Six random letters and digits, as mkstemp would choose them, drawn from the system at every call:
// a generator kept in memory would be copied into a forked child, which would then draw the same
// names as its parent.
} // namespace

std::string RandomNamePart() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kCount = sizeof kChars - 1;
    constexpr unsigned kFair = 256 / kCount * kCount; // bytes from here on would favour some letters
    std::string part;
    while (part.size() < kRandomPart) {
        unsigned char bytes[16];
        const ssize_t got = ::getrandom(bytes, sizeof bytes, 0);
        if (got < 0 && errno != EINTR) {
            std::random_device device; // reads the system's random source anew
            part += kChars[device() % kCount];
        }
        for (ssize_t i = 0; i < got && part.size() < kRandomPart; ++i)
            if (bytes[i] < kFair)
                part += kChars[bytes[i] % kCount];
    }
    return part;
}

namespace {

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// What became of a scratch file the clean-up was asked to remove.
enum class Cleaned {
    Removed, // it was a leftover, and is gone
    Held,    // a living writer holds it
    Passing, // it could not be looked at for a passing reason
    Never,   // it is gone, is not a regular file, or cannot be removed
};

// Removes the scratch file name of the folder open as folderFd when it is a regular file that no
// living writer holds. A symbolic link, a folder or a device is never opened, and the name removed
// is the one in that very folder, whatever happens to the path that led there.
Cleaned RemoveUnheldAt(int folderFd, const std::string& name) {
    struct stat named {};
    if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return IsPassingError(errno) ? Cleaned::Passing : Cleaned::Never;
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
        result = errno == EWOULDBLOCK ? Cleaned::Held : Cleaned::Never;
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
        if (named_->empty())
            return false;
        const std::string path = folder + "/" + name;
        return named_->contains(path) || named_->contains(RealPathOf(path));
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
    std::error_code ec;
    const auto canonical = [&ec](const std::string& path) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    };
    const auto here = canonical(folder);
    return here != canonical(program) && here != canonical(program + "Data");
}

std::string NewScratchPath(const std::string& target) {
    return FolderOf(target) + "/" + TemporaryPrefix(target) + RandomNamePart();
}

bool IsScratchPathOf(const std::string& path, const std::string& target) {
    return FolderOf(path) == FolderOf(target) && IsTemporaryName(NameOf(path), TemporaryPrefix(target));
}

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
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                break; // a line cut short by a kill
            if (end > start)
                lines.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        const std::vector<std::string> before = lines;
        edit(lines);
        bool written = true;
        if (lines != before) {
            std::string text;
            for (const std::string& line : lines)
                text += line + '\n';
            written = WriteFileSafely(path, text);
        }
        const int error = errno;
        ::close(fd);
        errno = error;
        return written;
    }
    return false;
}

namespace {

bool AddToScratchList(const std::string& file) {
    return EditScratchList([&](std::vector<std::string>& lines) { lines.push_back(file); });
}

void DropFromScratchList(const std::string& file) {
    EditScratchList([&](std::vector<std::string>& lines) { std::erase(lines, file); });
}

// Creates and locks a new temporary file; listed says whether it is to be named in the scratch-file
// list first; listError tells why the list could not be written. A cleaner may take a file between its
// creation and the lock (it then removes it); another one is made. On a file system without locks the file is
// used unlocked. -1 with errno set when no file can be made.
int CreateLockedTemporary(std::string& path, const std::string& prefix, bool listed, int& listError) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix + RandomNamePart();
        // A file the list does not name would be left for good by a kill: the writer tells, and
        // a set of files refuses to go on (a single file is written all the same).
        if (listed && !AddToScratchList(path) && listError == 0)
            listError = errno != 0 ? errno : EIO;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 && (::flock(fd, LOCK_EX | LOCK_NB) == 0 ? StillNamed(fd, path) : errno != EWOULDBLOCK))
            return fd;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (listed)
            DropFromScratchList(path);
        if (fd < 0 && error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

SafeFileWriter::SafeFileWriter(std::string targetPath, std::size_t bufferSize)
    : target_(std::move(targetPath)), buffer_(std::max<std::size_t>(bufferSize, 4096)) {
    if (!ResolveWriteTarget(target_)) {
        fail(errno); // not a file: nothing is opened
        return;
    }
    RemoveLeftoverTemporaryFiles(target_);
    std::string path;
    // The list names a file by its absolute path, and holds no line end or other control character.
    const std::string prefix = AbsolutePath(FolderOf(target_) + "/" + TemporaryPrefix(target_));
    listed_ = target_ != ScratchFileListPath() && prefix[0] == '/' && !HasControlCharacter(prefix) &&
              IsListedFolder(FolderOf(prefix));
    fd_ = CreateLockedTemporary(path, prefix, listed_, listError_);
    if (fd_ < 0) {
        listed_ = false;
        fail(errno);
    } else {
        temp_ = path;
        ok_ = true;
        // Keep the permissions an ordinary new file would get.
        mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st {};
        if (::stat(target_.c_str(), &st) == 0)
            ::fchmod(fd_, st.st_mode & 07777);
        else
            ::fchmod(fd_, 0666 & ~mask);
    }
}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

void SafeFileWriter::fail(int error) {
    if (error_ == 0)
        error_ = error != 0 ? error : EIO;
    ok_ = false;
}

void SafeFileWriter::forgetTemporary() {
    if (listed_)
        DropFromScratchList(temp_);
    listed_ = false;
    temp_.clear();
}

void SafeFileWriter::flushBuffer() {
    if (ok_ && used_ > 0 && !WriteAll(fd_, buffer_.data(), used_))
        fail(errno);
    flushed_ += used_;
    used_ = 0;
}

void SafeFileWriter::writeSlow(const char* data, std::size_t size) {
    flushBuffer();
    if (size >= buffer_.size()) {
        if (ok_ && !WriteAll(fd_, data, size))
            fail(errno);
        flushed_ += size;
    } else {
        std::copy(data, data + size, buffer_.data());
        used_ = size;
    }
}

bool SafeFileWriter::finish() {
    if (fd_ < 0) {
        errno = error_;
        return false;
    }
    flushBuffer();
    if (ok_ && ::fsync(fd_) != 0)
        fail(errno);
    if (ok_)
        return true;
    discard();
    errno = error_;
    return false;
}

bool SafeFileWriter::commit() {
    if (!finish())
        return false;
    if (::close(fd_) != 0)
        fail(errno);
    fd_ = -1;
    if (ok_ && IsReadOnlyFile(target_))
        fail(EACCES); // a file the user protected is not replaced
    if (ok_ && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        forgetTemporary();
        return true;
    }
    if (ok_)
        fail(errno);
    discard();
    errno = error_;
    return false;
}

void SafeFileWriter::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    temp_.clear();
    listed_ = false;
    ok_ = false;
}

void SafeFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        forgetTemporary();
    }
    ok_ = false;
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
// last name is of the writers' pattern.
bool IsScratchListLine(const std::string& line) {
    return !line.empty() && line[0] == '/' && !HasControlCharacter(line) && IsAnyTemporaryName(NameOf(line));
}

} // namespace

int RemoveLeftoverTemporaryFiles(const std::string& targetPath) {
    const std::string prefix = TemporaryPrefix(targetPath);
    return RemoveUnheldTemporaryFiles(FolderOf(targetPath),
                                      [&](const std::string& name) { return IsTemporaryName(name, prefix); });
}

int RemoveLeftoverTemporaryFilesIn(const std::string& folder) {
    return RemoveUnheldTemporaryFiles(folder, IsAnyTemporaryName);
}

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
    bool written = false;
    int error = 0;
    {
        SafeFileWriter writer(path);
        writer.write(bytes);
        written = writer.commit();
        error = writer.error();
    }
    errno = error;
    return written;
}

std::string ScratchFileListPath() {
    const std::string program = NativeProgramDir();
    return program.empty() ? std::string() : program + "Data/ScratchFiles.txt";
}

int RemoveListedScratchFiles(const std::string& onlyIn) {
    int removed = 0;
    JournalNames kept;
    EditScratchList([&](std::vector<std::string>& lines) {
        // A line is kept only while its file may still be removed later: a living writer holds it,
        // or it could not be looked at for a passing reason. Any other line goes, and a line that
        // is not of the writers' own making goes without its file being looked at.
        std::erase_if(lines, [&](const std::string& path) {
            if (!onlyIn.empty() && FolderOf(path) != onlyIn &&
                RealPathOf(path) != onlyIn + "/" + NameOf(path))
                return false;
            if (!IsScratchListLine(path))
                return true;
            if (kept.has(FolderOf(path), NameOf(path)))
                return false; // kept, with its line, while a journal names it
            const int folder = ::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0)
                return !IsPassingError(errno);
            const Cleaned cleaned = RemoveUnheldAt(folder, NameOf(path));
            ::close(folder);
            removed += cleaned == Cleaned::Removed;
            return cleaned != Cleaned::Held && cleaned != Cleaned::Passing;
        });
    });
    return removed;
}
