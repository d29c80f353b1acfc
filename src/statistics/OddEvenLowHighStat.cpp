/*
 * Splits each drawing by a predicate in one pass, building both classes' texts, counts and sums
 * along with the pattern, so that the two pages differ only in the predicate and digits they hand
 * to the shared template.
 */
#include "statistics/OddEvenLowHighStat.h"

#include "data/LotteryState.h"
#include "statistics/PageFields.h"

#include <string>

namespace {

// As an odd-even split, the drawing 3 8 11 gives "03 11 ", "08 ", 2, 1, 14, 8 and "101".
template <class InFirst>
StatisticFields SplitInTwo(const DrawingSelections& drawings, InFirst inFirst, char firstDigit,
                           char secondDigit) {
    StatisticFields fields(7);
    for (const auto& drawing : drawings) {
        QString first, second, pattern;
        int firstCount = 0, secondCount = 0;
        long long firstSum = 0, secondSum = 0;
        for (int n : drawing) {
            if (inFirst(n)) {
                AppendNumberText(first, n);
                first += QLatin1Char(' ');
                ++firstCount;
                firstSum += n;
                pattern += QLatin1Char(firstDigit);
            } else {
                AppendNumberText(second, n);
                second += QLatin1Char(' ');
                ++secondCount;
                secondSum += n;
                pattern += QLatin1Char(secondDigit);
            }
        }
        AddText(fields, first.isEmpty() ? QStringLiteral("0") : first);
        AddText(fields, second.isEmpty() ? QStringLiteral("0") : second);
        for (long long value :
             {static_cast<long long>(firstCount), static_cast<long long>(secondCount), firstSum, secondSum})
            fields.Add(std::to_string(value));
        AddText(fields, pattern);
        fields.EndRow();
    }
    return fields;
}

} // namespace

StatisticFields CalcOddEvenStat(const StatisticInput& input) {
    // Comparing with 0 rather than 1 also takes negative odd numbers, whose remainder is -1.
    return SplitInTwo(
        input.selections, [](int n) { return n % 2 != 0; }, '1', '0');
}

StatisticFields CalcLowHighStat(const StatisticInput& input) {
    // The middle number of an odd maxNumber falls to the high class: 49 gives a border of 25, so 1
    // to 24 are low and 25 to 49 high.
    const int border = input.maxNumber / 2 + 1;
    return SplitInTwo(
        input.selections, [border](int n) { return n < border; }, '0', '1');
}
