#pragma once

// Building blocks shared by the measure files.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace measure_detail {

// Calls record(length) for every run of the list, in the order found: a maximal stretch of two or
// more neighbours in which linked(previous, next) holds for every neighbouring pair.
template <class Link, class Record> void ScanRuns(std::span<const int> list, Link linked, Record record) {
    std::size_t length = 1;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (linked(list[i - 1], list[i])) {
            ++length;
        } else {
            if (length >= 2)
                record(length);
            length = 1;
        }
    }
    if (length >= 2)
        record(length);
}

// Counts distinct values. Values from 0 to 127 (every lottery number, digit and difference of two
// lottery numbers) go into two words of bits; others, which only an odd drawing text can give, go
// to a list.
class DistinctCounter {
public:
    void Add(long long v) {
        if (v >= 0 && v < 128)
            small_[v >> 6] |= std::uint64_t{1} << (v & 63);
        else
            large_.push_back(v);
    }
    long long Count() {
        long long count = std::popcount(small_[0]) + std::popcount(small_[1]);
        if (!large_.empty()) {
            std::sort(large_.begin(), large_.end());
            count += std::unique(large_.begin(), large_.end()) - large_.begin();
        }
        return count;
    }

private:
    std::uint64_t small_[2] = {0, 0};
    std::vector<long long> large_;
};

// The distance between two numbers, in 64 bits so that no pair of ints overflows.
inline long long Distance(int a, int b) {
    long long d = static_cast<long long>(a) - b;
    return d < 0 ? -d : d;
}

} // namespace measure_detail
