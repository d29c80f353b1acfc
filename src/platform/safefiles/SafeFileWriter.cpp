#include "SafeFileWriter.h"

#include "FileIdentity.h"
#include "ScratchFiles.h"
#include "WriteTarget.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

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

ReplaceHook& TheReplaceHook() {
    static ReplaceHook hook;
    return hook;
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
    const std::string prefix = AbsolutePath(FolderOf(target_) + "/" + ScratchPrefix(target_));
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

void SafeFileWriter::writeThrough(const char* data, std::size_t size) {
    // A large piece is digested on a thread of its own while this one writes it, so that the digest
    // adds no time to the write. A small one (or when no thread can be had) is digested a slice at a
    // time just before the slice is written, while it is in the processor's cache.
    constexpr std::size_t kSlice = std::size_t(128) << 10;
    constexpr std::size_t kBesideFrom = std::size_t(1) << 20;
    std::thread digest;
    if (size >= kBesideFrom) {
        try {
            digest = std::thread([this, data, size] { content_.add(data, size); });
        } catch (const std::system_error&) {
        }
    }
    const bool sliceBySlice = !digest.joinable();
    for (std::size_t done = 0; ok_ && done < size;) {
        const std::size_t slice = std::min(kSlice, size - done);
        if (sliceBySlice)
            content_.add(data + done, slice);
        if (!WriteAll(fd_, data + done, slice))
            fail(errno);
        done += slice;
    }
    if (digest.joinable())
        digest.join();
    flushed_ += size;
}

void SafeFileWriter::flushBuffer() {
    writeThrough(buffer_.data(), used_);
    used_ = 0;
}

void SafeFileWriter::writeSlow(const char* data, std::size_t size) {
    flushBuffer();
    if (size >= buffer_.size()) {
        writeThrough(data, size);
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
    if (ok_) {
        // A library that wrote the file by its name: its bytes are read once for the digest.
        struct stat st {};
        if (::lstat(temp_.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) == flushed_)
            digest_ = content_.value();
        else
            digest_ = DigestOfFile(temp_);
        return true;
    }
    discard();
    errno = error_;
    return false;
}

bool SafeFileWriter::commit() {
    if (!finish())
        return false;
    const bool userProtected = IsReadOnlyFile(target_); // a file the user protected is not replaced
    // While the temporary file is still held, so that no clean-up the hook makes takes it.
    std::function<void()> inPlace;
    if (hooked_ && TheReplaceHook() && !userProtected) {
        ReplaceGoAhead go = TheReplaceHook()(target_, this);
        if (go.refused != 0)
            fail(go.refused); // its record could not be written first: the target stays as it is
        inPlace = std::move(go.inPlace);
    }
    if (::close(fd_) != 0)
        fail(errno);
    fd_ = -1;
    if (ok_ && userProtected)
        fail(EACCES);
    if (ok_ && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        forgetTemporary();
        if (inPlace)
            inPlace();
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

void SetReplaceHook(ReplaceHook hook) {
    TheReplaceHook() = std::move(hook);
}

bool RemoveFileSafely(const std::string& path) {
    ReplaceGoAhead go;
    if (TheReplaceHook())
        go = TheReplaceHook()(path, nullptr);
    if (go.refused != 0) {
        errno = go.refused;
        return false;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return false;
    if (go.inPlace)
        go.inPlace();
    return true;
}

namespace {

bool WriteWhole(SafeFileWriter& writer, std::string_view bytes) {
    writer.write(bytes);
    const bool written = writer.commit();
    errno = writer.error();
    return written;
}

} // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    return WriteWhole(writer, bytes);
}

bool WriteFileUnhooked(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    writer.hooked_ = false;
    return WriteWhole(writer, bytes);
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

bool SyncFoldersOf(const std::vector<std::string>& files) {
    std::set<std::string> folders;
    for (const std::string& file : files)
        folders.insert(FolderOf(file));
    bool synced = true;
    for (const std::string& folder : folders)
        synced = SyncFolder(folder) && synced;
    return synced;
}
