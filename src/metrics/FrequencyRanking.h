#pragma once

#include <array>
#include <vector>

// The numbers 1 to maxNumber ordered by how often they stand at the given 1-based positions of the
// drawings, the most frequent first; equal counts keep ascending order, so numbers never drawn
// follow in ascending order. Every number from 1 to maxNumber appears exactly once: a drawn number
// outside 1 to maxNumber is not counted and never enters the ranking. A position given twice counts
// its number twice; a position a drawing does not have adds nothing for that drawing. maxNumber is
// taken as at most 80, the highest number of any lottery.
std::vector<int> RankNumbersByFrequency(const std::vector<std::vector<int>>& drawings,
                                        const std::vector<int>& positions, int maxNumber);

// The same ranking from counts already taken: counts[k] is how often the number k + 1 was drawn.
// Callers that slide a window over the drawings keep the counts running and rank them here.
using NumberCounts = std::array<int, 80>;
std::vector<int> RankNumbersByCounts(const NumberCounts& counts, int maxNumber);
