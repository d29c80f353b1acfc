/*
 * Counts how often each number stands at the chosen positions, then sorts a table of counts and
 * numbers and returns its leading numbers. Callers with counts of their own enter at the second
 * step.
 */
#include "FrequencyRanking.h"

#include "tickets/NumberHits.h"

#include <algorithm>

std::vector<int> RankNumbersByFrequency(const std::vector<std::vector<int>>& drawings,
                                        const std::vector<int>& positions, int maxNumber) {
    NumberCounts counts{};
    for (const auto& drawing : drawings)
        for (int p : positions) {
            // Positions are 1-based: position 3 reads drawing[2], and in a drawing of two numbers
            // it is passed over.
            if (p < 1 || static_cast<std::size_t>(p) > drawing.size())
                continue;
            const int x = drawing[static_cast<std::size_t>(p - 1)];
            if (x >= 1 && x <= static_cast<int>(counts.size()))
                ++counts[static_cast<std::size_t>(x - 1)];
        }
    return RankNumbersByCounts(counts, maxNumber);
}

std::vector<int> RankNumbersByCounts(const NumberCounts& counts, int maxNumber) {
    HitTable tally;
    // Keeps the cut inside the table: a maxNumber of -5 gives an empty ranking.
    const int count = std::clamp(maxNumber, 0, static_cast<int>(tally.size()));
    for (int k = 0; k < static_cast<int>(tally.size()); ++k)
        tally[static_cast<std::size_t>(k)] = {counts[static_cast<std::size_t>(k)], k + 1};

    SortHitsDescending(tally.data(), static_cast<int>(tally.size()));
    std::vector<int> ranking;
    ranking.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        ranking.push_back(tally[static_cast<std::size_t>(k)].Number);
    return ranking;
}
