#include "statistics/DividedMultipleStat.h"

#include "conditions/NumberGroups.h"

#include <algorithm>
#include <iterator>

namespace {

QStringList PatternAndCounts(const std::vector<int>& counts) {
    QStringList fields;
    fields.reserve(static_cast<qsizetype>(counts.size() + 1));
    QString pattern;
    for (int count : counts) {
        fields.push_back(QString::number(count));
        pattern += fields.back();
    }
    fields.prepend(pattern);
    return fields;
}

} // namespace

PageFieldRows CalcDividedStat(const SelectedDrawings& drawings, int divisor) {
    PageFieldRows rows;
    rows.reserve(drawings.size());
    if (divisor < 1) {
        rows.resize(drawings.size());
        return rows;
    }
    std::vector<int> counts(static_cast<size_t>(divisor));
    for (const auto& drawing : drawings) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : drawing)
            ++counts[static_cast<size_t>((n % divisor + divisor) % divisor)];
        rows.push_back(PatternAndCounts(counts));
    }
    return rows;
}

PageFieldRows CalcMultipleStat(const SelectedDrawings& drawings, int maxNumber) {
    // The column of every number's group, built once.
    std::vector<int> columnOf(static_cast<size_t>(std::max(maxNumber, 0) + 1), -1);
    for (int n = 1; n <= maxNumber; ++n)
        columnOf[static_cast<size_t>(n)] = static_cast<int>(std::distance(
            std::begin(MultipleGroups),
            std::find(std::begin(MultipleGroups), std::end(MultipleGroups), MultipleGroupOf(n))));
    PageFieldRows rows;
    rows.reserve(drawings.size());
    std::vector<int> counts(std::size(MultipleGroups));
    for (const auto& drawing : drawings) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int n : drawing)
            if (n >= 1 && n <= maxNumber)
                ++counts[static_cast<size_t>(columnOf[static_cast<size_t>(n)])];
        rows.push_back(PatternAndCounts(counts));
    }
    return rows;
}
