#pragma once

#include <cstdint>

// C(n, k): the number of ways to choose k of n numbers; 0 when n < k or k < 0, 1 when k is 0.
// Exact wherever the result fits in 64 bits (every n up to 80 with k up to 16, C(80, 16) =
// 26,958,221,130,508,525 included); a result beyond that range gives INT64_MAX.
std::int64_t CountCombinations(int n, int k);
