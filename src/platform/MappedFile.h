#pragma once

#include <cstdint>
#include <string>

// A read-only memory-mapped view of a whole file, with 64-bit sizes.
// An empty file opens as an empty view (data() is nullptr, size() is 0).
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::string& path) { open(path); }
    ~MappedFile() { close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the file; false when it is missing or cannot be read.
    bool open(const std::string& path);
    void close();
    // Maps the pages of a part of the view in one go, where the system can (a hint: nothing is said
    // when it cannot), so that reading them takes no fault a page at a time. `offset` is a multiple
    // of the page size.
    void prefault(std::uint64_t offset, std::uint64_t size) const;

    bool isOpen() const { return open_; }
    const char* data() const { return data_; }
    std::uint64_t size() const { return size_; }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }

private:
    const char* data_ = nullptr;
    std::uint64_t size_ = 0;
    bool open_ = false;
};
