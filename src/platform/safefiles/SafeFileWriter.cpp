#include "SafeFileWriter.h"

#include "FileIdentity.h"
#include "ScratchFiles.h"
#include "TemporaryFile.h"
#include "WriteTarget.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

ReplaceHook& TheReplaceHook() {
    static ReplaceHook hook;
    return hook;
}

} // namespace

SafeFileWriter::SafeFileWriter(std::string targetPath, std::size_t bufferSize)
    : target_(std::move(targetPath)), buffer_(std::max<std::size_t>(bufferSize, 4096)) {
    if (!ResolveWriteTarget(target_)) {
        fail(errno); // not a file: nothing is opened
        return;
    }
    std::string path;
    // The list names a file by its absolute path, and holds no line end or other control character.
    const std::string prefix = AbsolutePath(FolderOf(target_) + "/" + ScratchPrefix(target_));
    const bool listedFolder = IsListedFolder(FolderOf(prefix));
    listed_ =
        target_ != ScratchFileListPath() && prefix[0] == '/' && !HasControlCharacter(prefix) && listedFolder;
    // A listed folder's leftovers go by the list alone (a start's clean-up): a hidden file there of
    // the target's pattern that the list does not name is none of this program folder's making.
    if (!listedFolder)
        RemoveLeftoverTemporaryFiles(target_);
    TemporaryListing listing;
    if (listed_)
        listing = {AddToScratchList, DropFromScratchList};
    fd_ = CreateLockedTemporary(path, prefix, listing, listError_);
    if (fd_ < 0) {
        listed_ = false;
        fail(errno);
    } else {
        temp_ = path;
        ok_ = true;
        KeepPermissions(fd_, target_);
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
    if (TheReplaceHook() && !userProtected) {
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

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    writer.write(bytes);
    const bool written = writer.commit();
    errno = writer.error();
    return written;
}
