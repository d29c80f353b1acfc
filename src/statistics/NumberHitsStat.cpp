/*
 * Tallies the selections into a table with one entry per number, sorts that table and prints its
 * leading entries twice in one pass, as hit lines and as the hot-to-cold sequence.
 */
#include "statistics/NumberHitsStat.h"

#include "data/LotteryState.h"
#include "tickets/NumberHits.h"

#include <algorithm>

std::string CalcNumberHitsStat(const StatisticInput& input) {
    HitTable hits;
    // A negative maxNumber lists nothing and one above the table size lists the whole table, so
    // the loop that reads the entries stays inside it.
    const int listed = std::clamp(input.maxNumber, 0, static_cast<int>(hits.size()));
    for (int k = 0; k < static_cast<int>(hits.size()); ++k)
        hits[static_cast<size_t>(k)] = {0, k + 1};
    for (const auto& drawing : input.selections)
        for (int n : drawing)
            if (n >= 1 && n <= static_cast<int>(hits.size()))
                ++hits[static_cast<size_t>(n - 1)].Hits;
    SortHitsDescending(hits.data(), static_cast<int>(hits.size()));

    QStringList lines;
    // Four more lines surround the numbers: two headings, the blank line and the sequence.
    lines.reserve(listed + 4);
    lines.push_back(QStringLiteral("Numbers  Hits"));
    QString order;
    for (int k = 0; k < listed; ++k) {
        const QString number = NumberText(hits[static_cast<size_t>(k)].Number);
        lines.push_back(QLatin1Char(' ') + number + QString(11, QLatin1Char(' ')) +
                        QString::number(hits[static_cast<size_t>(k)].Hits));
        order += number + QLatin1Char(' ');
    }
    lines.push_back(QString());
    lines.push_back(QStringLiteral("Numbers from hot to cold Sort:"));
    lines.push_back(order);
    return lines.join(QLatin1Char('\n')).toStdString();
}
