#include "NumberEntries.h"

#include "platform/Trim.h"

#include <algorithm>

std::optional<int> FirstOutsidePool(const std::vector<int>& numbers, int maxNumber) {
    const auto outside =
        std::find_if(numbers.begin(), numbers.end(), [maxNumber](int n) { return n < 1 || n > maxNumber; });
    if (outside == numbers.end())
        return std::nullopt;
    return *outside;
}

QString OutsidePoolMessage(const QString& item, int maxNumber) {
    return QStringLiteral("'%1' is not a number from 1 to %2!").arg(item).arg(maxNumber);
}

std::vector<int> FirstOccurrences(const std::vector<int>& numbers) {
    std::vector<int> unique;
    for (int n : numbers)
        if (std::find(unique.begin(), unique.end(), n) == unique.end())
            unique.push_back(n);
    return unique;
}

QStringList SplitArrangeEntries(const QString& text) {
    QString rest = Trim(text) + QLatin1Char(' ');
    QStringList entries;
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        entries << rest.left(blank);
        rest = TrimLeft(rest.mid(blank + 1));
    }
    return entries;
}
