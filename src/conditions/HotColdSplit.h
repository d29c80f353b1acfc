#pragma once

#include <vector>

// The hot, warm and cold numbers of a frequency ranking (RankNumbersByFrequency: maxNumber
// numbers, the most frequent first). With c = maxNumber / 3: hot is the first c numbers of
// the ranking, most frequent first; cold the last c, least frequent first; warm the numbers between
// them in rank order. The Drawings Filter dialog shows hot and cold, the Hot-Cold statistics page
// all three.
struct HotColdSplit {
    std::vector<int> hot;
    std::vector<int> warm;
    std::vector<int> cold;
};
HotColdSplit SplitHotCold(const std::vector<int>& ranking, int maxNumber);
