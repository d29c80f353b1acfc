#include "RandomName.h"

#include <cerrno>
#include <random>
#include <sys/random.h>

// As mkstemp would choose them, drawn from the system at every call: a generator kept in memory
// would be copied into a forked child, which would then draw the same names as its parent.
std::string RandomNamePart(std::size_t length) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kCount = sizeof kChars - 1;
    constexpr unsigned kFair = 256 / kCount * kCount; // bytes from here on would favour some letters
    std::string part;
    while (part.size() < length) {
        unsigned char bytes[16];
        const ssize_t got = ::getrandom(bytes, sizeof bytes, 0);
        if (got < 0 && errno != EINTR) {
            std::random_device device; // reads the system's random source anew
            part += kChars[device() % kCount];
        }
        for (ssize_t i = 0; i < got && part.size() < length; ++i)
            if (bytes[i] < kFair)
                part += kChars[bytes[i] % kCount];
    }
    return part;
}
