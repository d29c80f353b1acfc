/*
 * Cuts a ranking by position, walking forward for hot and warm and backward for cold.
 */
#include "conditions/HotColdSplit.h"

#include <algorithm>

HotColdSplit SplitHotCold(const std::vector<int>& ranking, int maxNumber) {
    HotColdSplit split;
    const int size = std::min(maxNumber, static_cast<int>(ranking.size()));
    const int c = std::max(0, maxNumber / 3);
    for (int i = 0; i < size; ++i) {
        if (i < c)
            split.hot.push_back(ranking[static_cast<size_t>(i)]);
        else if (i < size - c)
            split.warm.push_back(ranking[static_cast<size_t>(i)]);
    }
    // The bound keeps a short ranking from listing a number twice: maxNumber 9 with 4 ranked gives
    // c = 3, three hot and one cold.
    for (int i = size - 1; i >= std::max(c, size - c); --i)
        split.cold.push_back(ranking[static_cast<size_t>(i)]);
    return split;
}
