/*
 * Wraps the streaming XXH3 64-bit hash, and feeds it a file in pieces of 1 MiB so that the file's
 * size does not decide the memory used.
 */
#include "ContentDigest.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#define XXH_INLINE_ALL
#include <xxhash.h>

struct ContentDigest::State {
    XXH3_state_t xxh;
};

ContentDigest::ContentDigest() : state_(std::make_unique<State>()) {
    XXH3_64bits_reset(&state_->xxh);
}

// Defined here because unique_ptr can delete State only where its type is complete.
ContentDigest::~ContentDigest() = default;

void ContentDigest::add(const char* data, std::size_t size) {
    XXH3_64bits_update(&state_->xxh, data, size);
}

std::uint64_t ContentDigest::value() const {
    return XXH3_64bits_digest(&state_->xxh);
}

std::optional<std::uint64_t> DigestOfFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a writer when path is a named pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ContentDigest digest;
    std::unique_ptr<char[]> chunk(new char[1 << 20]);
    ssize_t n = 0;
    // A read broken off by a signal is tried again; 0 ends the file, and another error leaves n
    // negative, so no digest of a part is returned.
    while ((n = ::read(fd, chunk.get(), 1 << 20)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            digest.add(chunk.get(), static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0)
        return std::nullopt;
    return digest.value();
}
