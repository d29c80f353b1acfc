#pragma once

#include <array>
#include <vector>

// The numbers 1 to 80 (the highest number of any lottery) ordered by how often they stand at the
// given 1-based positions of the drawings, the most frequent first, and the first maxNumber of that
// order (maxNumber taken as 0 to 80). Equal counts keep ascending order, so numbers never drawn
// follow in ascending order. While every drawn number is at most maxNumber the ranking holds each
// of 1 to maxNumber once; a number above maxNumber that a history holds from a time when the
// lottery drew higher numbers is ranked by its count like any other, and so can push one of the
// least drawn out. A value outside 1 to 80 is not counted. A position given twice counts its
// number twice; a position a drawing does not have adds nothing for that drawing.
std::vector<int> RankNumbersByFrequency(const std::vector<std::vector<int>>& drawings,
                                        const std::vector<int>& positions, int maxNumber);

// The same ranking from counts already taken: counts[k] is how often the number k + 1 was drawn.
// Callers that slide a window over the drawings keep the counts running and rank them here.
using NumberCounts = std::array<int, 80>;
std::vector<int> RankNumbersByCounts(const NumberCounts& counts, int maxNumber);
