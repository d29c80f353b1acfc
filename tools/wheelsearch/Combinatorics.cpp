/*
 * Counts and enumerates sets held as bit masks and bounds covering sizes from below. Binomials
 * come from a table filled once at static initialisation; subsets are walked as packed low bits
 * and then mapped back to the real members.
 */
#include "Combinatorics.h"

#include <array>

namespace {

struct BinomialTable {
    std::array<std::array<std::int64_t, 33>, 33> value{};
    BinomialTable() {
        for (int n = 0; n <= 32; ++n) {
            value[n][0] = 1;
            for (int r = 1; r <= n; ++r)
                value[n][r] = value[n - 1][r - 1] + (r < n ? value[n - 1][r] : 0);
        }
    }
};

const BinomialTable kBinomials;

} // namespace

std::int64_t Binomial(int n, int r) {
    if (r < 0 || n < 0 || r > n)
        return 0;
    return kBinomials.value[n][r];
}

std::vector<int> Members(Mask set) {
    std::vector<int> members;
    for (; set != 0; set &= set - 1)
        members.push_back(__builtin_ctz(set));
    return members;
}

std::vector<Mask> SubsetsOf(Mask set, int r) {
    const std::vector<int> members = Members(set);
    const int n = static_cast<int>(members.size());
    std::vector<Mask> subsets;
    if (r > n)
        return subsets;
    // Answered apart, since NextSameSize(0) would divide by zero.
    if (r == 0)
        return {0};
    const Mask end = Mask(1) << n;
    // Bit i of pick selects the i-th member: for members 1, 4, 6 and r = 2 the picks 011, 101, 110
    // give {1,4}, {1,6}, {4,6}.
    for (Mask pick = LowestSet(r); pick < end; pick = NextSameSize(pick)) {
        Mask subset = 0;
        for (Mask p = pick; p != 0; p &= p - 1)
            subset |= Mask(1) << members[__builtin_ctz(p)];
        subsets.push_back(subset);
    }
    return subsets;
}

std::int64_t SchoenheimBound(int v, int k, int t) {
    // L(v, k, t) = ceil(v / k * L(v - 1, k - 1, t - 1)), L(v, k, 0) = 1.
    if (t == 0)
        return 1;
    const std::int64_t inner = SchoenheimBound(v - 1, k - 1, t - 1);
    // Adding k - 1 makes the integer division round up: v = 7, k = 3, t = 2 has inner = 3 and
    // gives (21 + 2) / 3 = 7.
    return (v * inner + k - 1) / k;
}
