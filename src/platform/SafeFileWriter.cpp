#include "SafeFileWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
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

// Creates and locks a new temporary file. A cleaner may take a file between its creation and
// the lock (it then removes it); another one is made. On a file system without locks the file
// is used unlocked.
int CreateLockedTemporary(std::string& path, const std::string& pattern) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = pattern;
        int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 ? StillNamed(fd, path) : errno != EWOULDBLOCK)
            return fd;
        ::close(fd);
    }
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
    fd_ = CreateLockedTemporary(path, FolderOf(target_) + "/" + TemporaryPrefix(target_) + "XXXXXX");
    if (fd_ >= 0) {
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

void SafeFileWriter::flushBuffer() {
    if (ok_ && used_ > 0 && !WriteAll(fd_, buffer_.data(), used_))
        ok_ = false;
    flushed_ += used_;
    used_ = 0;
}

void SafeFileWriter::writeSlow(const char* data, std::size_t size) {
    flushBuffer();
    if (size >= buffer_.size()) {
        if (ok_ && !WriteAll(fd_, data, size))
            ok_ = false;
        flushed_ += size;
    } else {
        std::copy(data, data + size, buffer_.data());
        used_ = size;
    }
}

bool SafeFileWriter::finish() {
    if (fd_ < 0)
        return false;
    flushBuffer();
    if (ok_ && ::fsync(fd_) == 0)
        return true;
    discard();
    return false;
}

bool SafeFileWriter::commit() {
    if (!finish())
        return false;
    const bool good = ::close(fd_) == 0;
    fd_ = -1;
    if (good && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        temp_.clear();
        return true;
    }
    discard();
    return false;
}

void SafeFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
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
    return RemoveUnheldTemporaryFiles(folder, [](const std::string& name) {
        // ".<name>.tmp-XXXXXX" for a name of at least one character.
        constexpr std::string_view kMark = ".tmp-";
        if (name.size() < 2 + kMark.size() + kRandomPart || name[0] != '.')
            return false;
        const std::size_t mark = name.size() - kRandomPart - kMark.size();
        return IsTemporaryName(name.substr(mark), std::string(kMark));
    });
}

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}
