#pragma once

#include <cstdint>
#include <vector>

// Sets of at most 32 numbers are bit masks: bit i stands for number i + 1.
using Mask = std::uint32_t;

constexpr int kMaxPoints = 30;

// C(n, r) for n up to 32; 0 when r > n.
std::int64_t Binomial(int n, int r);

// The colex rank of a set: the sets of one size numbered 0, 1, ... in increasing mask order.
inline std::int64_t RankOf(Mask set) {
    std::int64_t rank = 0;
    for (int i = 1; set != 0; ++i, set &= set - 1)
        rank += Binomial(__builtin_ctz(set), i);
    return rank;
}

// The next larger mask with the same number of bits (Gosper's hack), so iterating from the
// smallest r-set walks the r-sets of an n-set in rank order.
inline Mask NextSameSize(Mask set) {
    const Mask low = set & (~set + 1);
    const Mask ripple = set + low;
    return ripple | (((set ^ ripple) >> 2) / low);
}

inline Mask LowestSet(int r) {
    return r >= 32 ? ~Mask(0) : (Mask(1) << r) - 1;
}

// The set with every number i replaced by i + shift modulo v (0 <= shift < v).
inline Mask Shifted(Mask set, int shift, int v) {
    return shift == 0 ? set : ((set << shift) | (set >> (v - shift))) & LowestSet(v);
}

// Every r-subset of the set's members, as masks.
std::vector<Mask> SubsetsOf(Mask set, int r);

// The members of a set, ascending (0-based).
std::vector<int> Members(Mask set);

// The Schönheim lower bound on the size of a covering of the t-sets of v numbers by k-sets.
std::int64_t SchoenheimBound(int v, int k, int t);
