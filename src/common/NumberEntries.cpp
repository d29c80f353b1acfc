/*
 * Filters, de-duplicates and splits typed number entries and words their refusal, keeping no state
 * between calls. The list functions leave their input as it is and keep the order of what they
 * return.
 */
#include "NumberEntries.h"

#include "platform/Trim.h"

#include <algorithm>
#include <iterator>

std::optional<int> FirstBelowPool(const std::vector<int>& numbers) {
    const auto below = std::find_if(numbers.begin(), numbers.end(), [](int n) { return n < 1; });
    if (below == numbers.end())
        return std::nullopt;
    return *below;
}

std::vector<int> NumbersUpTo(const std::vector<int>& numbers, int maxNumber) {
    std::vector<int> kept;
    kept.reserve(numbers.size());
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(kept),
                 [maxNumber](int n) { return n <= maxNumber; });
    return kept;
}

QString OutsidePoolMessage(const QString& item, int maxNumber) {
    return QStringLiteral("'%1' is not a number from 1 to %2!").arg(item).arg(maxNumber);
}

std::vector<int> FirstOccurrences(const std::vector<int>& numbers) {
    std::vector<int> unique;
    // A linear search keeps the typed order without sorting: 5, 3, 5 gives 5, 3.
    for (int n : numbers)
        if (std::find(unique.begin(), unique.end(), n) == unique.end())
            unique.push_back(n);
    return unique;
}

QStringList SplitArrangeEntries(const QString& text) {
    // The added blank ends the last entry, so indexOf finds a blank on each pass: "7  12" yields
    // "7", leaves "12 ", then yields "12" and leaves nothing.
    QString rest = Trim(text) + QLatin1Char(' ');
    QStringList entries;
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        entries << rest.left(blank);
        rest = TrimLeft(rest.mid(blank + 1));
    }
    return entries;
}
