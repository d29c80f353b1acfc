#pragma once

#include <cstdint>

// A small fixed generator (splitmix64), so that a seed gives the same designs on every machine
// and with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number in 0..n-1 (n > 0).
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
    }

    // A number in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};
