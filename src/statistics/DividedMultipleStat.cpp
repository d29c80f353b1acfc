/*
 * Both pages work the same way: one vector of class counts is zeroed for a drawing, filled from
 * its numbers and passed to AddPatternAndCounts, which writes the fields and closes the row. A row
 * is closed for each drawing, even when nothing was counted, so the rows stay in step with the
 * selections.
 */
#include "statistics/DividedMultipleStat.h"

#include "conditions/NumberGroups.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Adds the pattern and the counts to the row being filled and completes it.
void AddPatternAndCounts(StatisticFields& fields, const std::vector<int>& counts) {
    // A count of ten or more takes two characters, so 10 and 5 read the same as 1, 0 and 5; the
    // separate fields carry the exact counts.
    std::string pattern;
    for (int count : counts)
        pattern += std::to_string(count);
    fields.Add(pattern);
    for (int count : counts)
        fields.Add(std::to_string(count));
    fields.EndRow();
}

} // namespace

StatisticFields CalcDividedStat(const StatisticInput& input) {
    const int divisor = input.divisor;
    StatisticFields fields(kDividedFields);
    // The pattern takes one of the eleven fields, leaving room for ten remainders. The test also
    // keeps a zero divisor away from the % below.
    if (divisor < 1 || divisor > kDividedFields - 1) {
        for (std::size_t r = 0; r < input.selections.size(); ++r)
            fields.EndRow();
        return fields;
    }
    std::vector<int> counts(static_cast<size_t>(divisor));
    for (const auto& drawing : input.selections) {
        std::fill(counts.begin(), counts.end(), 0);
        // In C++ a negative n gives a negative remainder: for -1 and divisor 3, -1 + 3 = 2 is a
        // valid index.
        for (int n : drawing)
            ++counts[static_cast<size_t>((n % divisor + divisor) % divisor)];
        AddPatternAndCounts(fields, counts);
    }
    return fields;
}

StatisticFields CalcMultipleStat(const StatisticInput& input) {
    const int maxNumber = input.maxNumber;
    // The column of every number's group, built once.
    std::vector<int> columnOf(static_cast<size_t>(std::max(maxNumber, 0) + 1), -1);
    // Element 0 keeps its -1 and is not read, as the tally below takes numbers from 1 up.
    for (int n = 1; n <= maxNumber; ++n)
        columnOf[static_cast<size_t>(n)] = static_cast<int>(std::distance(
            std::begin(MultipleGroups),
            std::find(std::begin(MultipleGroups), std::end(MultipleGroups), MultipleGroupOf(n))));
    StatisticFields fields(1 + static_cast<int>(std::size(MultipleGroups)));
    std::vector<int> counts(std::size(MultipleGroups));
    for (const auto& drawing : input.selections) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : drawing)
            if (n >= 1 && n <= maxNumber)
                ++counts[static_cast<size_t>(columnOf[static_cast<size_t>(n)])];
        AddPatternAndCounts(fields, counts);
    }
    return fields;
}
