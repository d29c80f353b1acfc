#pragma once

// Building blocks shared by the measure files.

#include <algorithm>
#include <bitset>
#include <cstddef>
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

// Counts distinct non-negative values. Values of lottery numbers and their differences fit the
// bitset on the stack; larger ones, which only an odd drawing text can give, go to a list.
class DistinctCounter {
public:
    void Add(long long v) {
        if (v >= 0 && v < kSmall)
            small_.set(static_cast<std::size_t>(v));
        else
            large_.push_back(v);
    }
    long long Count() {
        std::sort(large_.begin(), large_.end());
        auto last = std::unique(large_.begin(), large_.end());
        return static_cast<long long>(small_.count()) + (last - large_.begin());
    }

private:
    static constexpr long long kSmall = 1024;
    std::bitset<kSmall> small_;
    std::vector<long long> large_;
};

// The distance between two numbers, in 64 bits so that no pair of ints overflows.
inline long long Distance(int a, int b) {
    long long d = static_cast<long long>(a) - b;
    return d < 0 ? -d : d;
}

} // namespace measure_detail
