#include "SafeFileWriter.h"

#include "Paths.h"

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
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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

// Six random letters and digits, as mkstemp would choose them.
std::string RandomPart() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string part(kRandomPart, 'X');
    for (char& c : part)
        c = kChars[pick(random)];
    return part;
}

// The scratch-file list --------------------------------------------------------------------------

std::string NativeProgramDir() {
    return QFile::encodeName(ProgramDir()).toStdString();
}

// True for the program folder and its Data folder, which start-up cleans by their names alone.
bool IsProgramsOwnFolder(const std::string& folder) {
    const std::string program = NativeProgramDir();
    if (program.empty())
        return true; // no program folder (yet): nowhere to keep a list
    std::error_code ec;
    const auto canonical = [&ec](const std::string& path) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    };
    const auto here = canonical(folder);
    return here == canonical(program) || here == canonical(program + "Data");
}

// Reads the list under its lock, lets edit change the lines, and writes it back when they changed.
// The list is replaced through a rename, so a holder of the lock checks that its file is still the
// named one. False when the list could not be read or written.
bool EditScratchList(const std::function<void(std::vector<std::string>&)>& edit) {
    const std::string path = ScratchFileListPath();
    if (path.empty())
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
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
        ::close(fd);
        return written;
    }
    return false;
}

void AddToScratchList(const std::string& file) {
    EditScratchList([&](std::vector<std::string>& lines) { lines.push_back(file); });
}

void DropFromScratchList(const std::string& file) {
    EditScratchList([&](std::vector<std::string>& lines) { std::erase(lines, file); });
}

// Creates and locks a new temporary file; listed says whether it is to be named in the scratch-file
// list first. A cleaner may take a file between its creation and the lock (it then removes it);
// another one is made. On a file system without locks the file is used unlocked. -1 with errno set
// when no file can be made.
int CreateLockedTemporary(std::string& path, const std::string& prefix, bool listed) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix + RandomPart();
        if (listed)
            AddToScratchList(path); // a list that cannot be written does not stop the writer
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
    RemoveLeftoverTemporaryFiles(target_);
    std::string path;
    const std::string folder = FolderOf(target_);
    listed_ = target_ != ScratchFileListPath() && !IsProgramsOwnFolder(folder);
    fd_ = CreateLockedTemporary(path, folder + "/" + TemporaryPrefix(target_), listed_);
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
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporary(name))
            continue;
        const std::string path = folder + "/" + name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // A living writer holds the lock on its file; a killed one no longer does.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, path) && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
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

int RemoveListedScratchFiles() {
    int removed = 0;
    EditScratchList([&](std::vector<std::string>& lines) {
        std::erase_if(lines, [&](const std::string& path) {
            if (!IsAnyTemporaryName(NameOf(path)))
                return true;
            const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
            struct stat st {};
            bool drop = false;
            // A living writer holds the lock on its file; a killed one no longer does.
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                drop = true;
                if (StillNamed(fd, path) && ::unlink(path.c_str()) == 0)
                    ++removed;
            } else if (!S_ISREG(st.st_mode)) {
                drop = true;
            }
            ::close(fd);
            return drop;
        });
    });
    return removed;
}
