#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A digest of a file's content, built as its bytes are written (a fast 64-bit hash, the same
// however the bytes are cut into pieces). It tells a file apart from another of the same size
// where the file's disk and number cannot (another disk, a copied tree, a disk mounted anew).
class ContentDigest {
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest&) = delete;
    ContentDigest& operator=(const ContentDigest&) = delete;
    void add(const char* data, std::size_t size);
    std::uint64_t value() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
// The digest of the regular file at path, read whole (a symbolic link is not followed); nothing
// when it cannot be read.
std::optional<std::uint64_t> DigestOfFile(const std::string& path);
