/*
 * Cuts the numbers into runs, turns the runs into a lookup table from number to run and tallies
 * each drawing through that table, so a number costs one lookup however many runs there are.
 */
#include "statistics/RangeStat.h"

#include "data/LotteryState.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <string>

std::vector<RangeRun> RangeRuns(int maxNumber, int d) {
    std::vector<RangeRun> runs;
    if (d < 1)
        return runs;
    // The last run takes the remainder: 49 numbers in 5 runs give q = 9, so the runs are 1-9,
    // 10-18, 19-27, 28-36 and 37-49.
    const int q = maxNumber / d;
    for (int k = 1; k < d; ++k)
        runs.push_back({(k - 1) * q + 1, k * q});
    runs.push_back({(d - 1) * q + 1, maxNumber});
    return runs;
}

int RangeRunCount(const QString& text) {
    return StrToIntDef(text.toStdString(), 3);
}

QString RangeRunTitle(const RangeRun& run) {
    if (run.high < run.low)
        return {};
    return NumberText(run.low) + QLatin1Char('-') + NumberText(run.high);
}

StatisticFields CalcRangeStat(const StatisticInput& input) {
    const std::vector<RangeRun> runs =
        RangeRuns(input.maxNumber, std::min(input.rangeCount, kRangeRunFields));
    // The run of every number, or -1; the runs follow each other, so the last one ends highest.
    const int highest = runs.empty() ? 0 : runs.back().high;
    // Index 0 exists only so that numbers can index directly; it stays -1. The inner maximum keeps
    // the size at 1 or more for a negative maxNumber.
    std::vector<int> runOf(static_cast<size_t>(std::max(highest, 0) + 1), -1);
    for (size_t k = 0; k < runs.size(); ++k)
        for (int n = std::max(runs[k].low, 1); n <= runs[k].high; ++n)
            runOf[static_cast<size_t>(n)] = static_cast<int>(k);

    StatisticFields fields(kRangeRunFields);
    std::vector<int> counts(runs.size());
    for (const auto& drawing : input.selections) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : drawing)
            if (n >= 1 && n <= highest && runOf[static_cast<size_t>(n)] >= 0)
                ++counts[static_cast<size_t>(runOf[static_cast<size_t>(n)])];
        for (int count : counts)
            fields.Add(std::to_string(count));
        // With fewer runs than fields, EndRow supplies the empty fields that complete the row.
        fields.EndRow();
    }
    return fields;
}
