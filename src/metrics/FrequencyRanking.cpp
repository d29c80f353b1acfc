#include "FrequencyRanking.h"

#include "tickets/NumberHits.h"

#include <algorithm>

std::vector<int> RankNumbersByFrequency(const std::vector<std::vector<int>>& drawings,
                                        const std::vector<int>& positions, int maxNumber) {
    HitTable tally;
    const int count = std::clamp(maxNumber, 0, static_cast<int>(tally.size()));
    for (int k = 0; k < static_cast<int>(tally.size()); ++k)
        tally[static_cast<std::size_t>(k)] = {0, k + 1};

    for (const auto& drawing : drawings)
        for (int p : positions) {
            if (p < 1 || static_cast<std::size_t>(p) > drawing.size())
                continue;
            const int x = drawing[static_cast<std::size_t>(p - 1)];
            if (x >= 1 && x <= count)
                ++tally[static_cast<std::size_t>(x - 1)].Hits;
        }

    // Only the numbers 1 to count take part, so none above the highest number can push one out.
    SortHitsDescending(tally.data(), count);
    std::vector<int> ranking;
    ranking.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        ranking.push_back(tally[static_cast<std::size_t>(k)].Number);
    return ranking;
}
