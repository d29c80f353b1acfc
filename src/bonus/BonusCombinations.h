#pragma once

// Bonus combinations: the groups of k bonus numbers that are appended to the tickets, taken from
// a list of candidate bonus numbers.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// Subset sizes the builder supports; any other size gives no combination.
constexpr int kMinBonusPerTicket = 1;
constexpr int kMaxBonusPerTicket = 14;

// The candidates of a bonus-number text: blanks and control characters at both ends are removed,
// the rest is read as a number list (order and repeats kept). A bad item raises EConvertError.
std::vector<int> ReadBonusCandidates(const QString& text);

// How many combinations BuildBonusCombinations makes of n candidates taken k at a time: C(n, k)
// for k in 1..14 and n >= k, otherwise 0. UINT64_MAX stands for anything larger.
std::uint64_t BonusCombinationCount(std::uint64_t n, int k);

// Empties the list, then appends every k-element subset of the candidates' positions as the
// candidates' values, in candidate order; the subsets come in lexicographic order of positions
// (the last position changes fastest). Values are neither sorted nor de-duplicated: 3 1 2 with
// k = 2 gives (3 1) (3 2) (1 2), and 5 5 6 gives (5 5) (5 6) (5 6). With fewer candidates than k,
// or k outside 1..14, the list stays empty. The caller bounds the count (BonusCombinationCount).
void BuildBonusCombinations(std::span<const int> candidates, int k, std::vector<std::vector<int>>& list);
