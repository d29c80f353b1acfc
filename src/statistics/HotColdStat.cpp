#include "statistics/HotColdStat.h"

#include "conditions/HotColdSplit.h"
#include "conditions/NumberGroups.h"
#include "metrics/FrequencyRanking.h"

#include <algorithm>

namespace {

constexpr size_t kWindow = 20; // drawings a row is judged on
const QString kZero = QStringLiteral("0");

// Adds step to the count of every number of the drawing that can be ranked.
void Tally(NumberCounts& counts, const std::vector<int>& drawing, int step) {
    for (int n : drawing)
        if (n >= 1 && n <= static_cast<int>(counts.size()))
            counts[static_cast<size_t>(n - 1)] += step;
}

} // namespace

HotColdStat CalcHotColdStat(const SelectedDrawings& drawings, int maxNumber) {
    HotColdStat stat;
    stat.rows.reserve(drawings.size());
    NumberCounts counts{}; // over the drawings before row j, at most kWindow of them
    // Group of every number in the current split: 0 hot, 1 cold, 2 warm, -1 none.
    std::vector<int> groupOf(static_cast<size_t>(std::max(maxNumber, 0) + 1), -1);
    for (size_t j = 0; j <= drawings.size(); ++j) {
        if (j >= 1)
            Tally(counts, drawings[j - 1], 1);
        if (j > kWindow)
            Tally(counts, drawings[j - kWindow - 1], -1);
        if (j < 2) {
            if (j < drawings.size())
                stat.rows.push_back({kZero, kZero, kZero, kZero, kZero, kZero});
            continue;
        }
        const HotColdSplit split = SplitHotCold(RankNumbersByCounts(counts, maxNumber), maxNumber);
        QStringList fields{NumberListText(split.hot), NumberListText(split.cold), NumberListText(split.warm)};
        if (j == drawings.size()) {
            stat.nextDrawing = fields + QStringList{kZero, kZero, kZero};
            break;
        }
        std::fill(groupOf.begin(), groupOf.end(), -1);
        for (int n : split.hot)
            groupOf[static_cast<size_t>(n)] = 0;
        for (int n : split.cold)
            groupOf[static_cast<size_t>(n)] = 1;
        for (int n : split.warm)
            groupOf[static_cast<size_t>(n)] = 2;
        int inGroup[3] = {0, 0, 0};
        for (int n : drawings[j])
            if (n >= 1 && n <= maxNumber && groupOf[static_cast<size_t>(n)] >= 0)
                ++inGroup[groupOf[static_cast<size_t>(n)]];
        for (int count : inGroup)
            fields.push_back(QString::number(count));
        stat.rows.push_back(std::move(fields));
    }
    return stat;
}
