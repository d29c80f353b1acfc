#include "FrequencyRanking.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kHighestNumber = 80;

struct Tally {
    int hits = 0;
    int number = 0;
};

} // namespace

std::vector<int> RankNumbersByFrequency(const std::vector<std::vector<int>>& drawings,
                                        const std::vector<int>& positions, int maxNumber) {
    const int count = std::clamp(maxNumber, 0, kHighestNumber);
    std::array<Tally, kHighestNumber> tally{};
    for (int k = 0; k < count; ++k)
        tally[static_cast<std::size_t>(k)].number = k + 1;

    for (const auto& drawing : drawings)
        for (int p : positions) {
            if (p < 1 || static_cast<std::size_t>(p) > drawing.size())
                continue;
            const int x = drawing[static_cast<std::size_t>(p - 1)];
            if (x >= 1 && x <= count)
                ++tally[static_cast<std::size_t>(x - 1)].hits;
        }

    const auto end = tally.begin() + count;
    std::stable_sort(tally.begin(), end, [](const Tally& a, const Tally& b) { return a.hits > b.hits; });
    std::vector<int> ranking;
    ranking.reserve(static_cast<std::size_t>(count));
    for (auto it = tally.begin(); it != end; ++it)
        ranking.push_back(it->number);
    return ranking;
}
