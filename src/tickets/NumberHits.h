#pragma once

#include <array>
#include <cstdint>
#include <string>

// How often one number occurs.
struct HitPair {
    std::int32_t Hits;
    std::int32_t Number;
};

using HitTable = std::array<HitPair, 80>;

// Counts every occurrence of the numbers 1 to 80 in the tickets of the store (other values are
// passed over) and orders the table with SortHitsDescending. Pair i starts as (0, i + 1), so a
// missing, empty or unreadable store leaves the table at zero in ascending number order. With
// ignoreLast the last number of each ticket is not counted. Raises nothing.
void CountNumberHits(const std::string& path, HitTable& hits, bool ignoreLast = false);

// Orders the first count pairs by Hits, largest first; pairs with equal Hits keep their order.
void SortHitsDescending(HitPair* pairs, int count);
