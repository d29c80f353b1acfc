/*
 * Maps a whole file read-only and keeps its address, length and open flag in step. Opening drops
 * any earlier mapping first, and closing resets all three, so it may be repeated.
 */
#include "MappedFile.h"

#include "RegularFile.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

bool MappedFile::open(const std::string& path) {
    close();
    int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file skips it and still counts as open.
    if (size_ > 0) {
        void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            size_ = 0;
            return false;
        }
        ::madvise(p, size_, MADV_SEQUENTIAL);
        data_ = static_cast<const char*>(p);
    }
    ::close(fd);
    open_ = true;
    return true;
}

void MappedFile::close() {
    if (data_ != nullptr)
        ::munmap(const_cast<char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    open_ = false;
}

void MappedFile::prefault(std::uint64_t offset, std::uint64_t size) const {
#ifdef MADV_POPULATE_READ
    // Keeps the unsigned subtraction from wrapping: with size_ 10000, offset 8192 and size 4096,
    // 1808 bytes are advised.
    if (offset < size_)
        ::madvise(const_cast<char*>(data_ + offset), static_cast<std::size_t>(std::min(size, size_ - offset)),
                  MADV_POPULATE_READ);
#else
    (void)offset;
    (void)size;
#endif
}
