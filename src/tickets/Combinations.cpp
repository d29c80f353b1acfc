#include "Combinations.h"

#include <limits>

std::int64_t CountCombinations(int n, int k) {
    if (k < 0 || n < k)
        return 0;
    if (n - k < k)
        k = n - k;
    // After step i the value is C(n - k + i, i), a whole number, so each division is exact; the
    // 128-bit product cannot overflow while the value itself fits in 64 bits.
    constexpr unsigned __int128 Limit = std::numeric_limits<std::int64_t>::max();
    unsigned __int128 value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
        if (value > Limit)
            return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(value);
}
