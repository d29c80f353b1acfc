#include "statistics/OddEvenLowHighStat.h"

#include "data/LotteryState.h"

namespace {

template <class InFirst>
PageFieldRows SplitInTwo(const SelectedDrawings& drawings, InFirst inFirst, char firstDigit,
                         char secondDigit) {
    PageFieldRows rows;
    rows.reserve(drawings.size());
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
        rows.push_back({first.isEmpty() ? QStringLiteral("0") : first,
                        second.isEmpty() ? QStringLiteral("0") : second, QString::number(firstCount),
                        QString::number(secondCount), QString::number(firstSum), QString::number(secondSum),
                        pattern});
    }
    return rows;
}

} // namespace

PageFieldRows CalcOddEvenStat(const SelectedDrawings& drawings) {
    return SplitInTwo(
        drawings, [](int n) { return n % 2 != 0; }, '1', '0');
}

PageFieldRows CalcLowHighStat(const SelectedDrawings& drawings, int maxNumber) {
    const int border = maxNumber / 2 + 1;
    return SplitInTwo(
        drawings, [border](int n) { return n < border; }, '0', '1');
}
