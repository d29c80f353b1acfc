#include "statistics/NumberHitsStat.h"

#include "data/LotteryState.h"
#include "tickets/NumberHits.h"

#include <algorithm>

NumberHitsReport CalcNumberHitsStat(const SelectedDrawings& drawings, int maxNumber) {
    HitTable hits;
    const int listed = std::clamp(maxNumber, 0, static_cast<int>(hits.size()));
    for (int k = 0; k < static_cast<int>(hits.size()); ++k)
        hits[static_cast<size_t>(k)] = {0, k + 1};
    for (const auto& drawing : drawings)
        for (int n : drawing)
            if (n >= 1 && n <= listed)
                ++hits[static_cast<size_t>(n - 1)].Hits;
    SortHitsDescending(hits.data(), listed);

    NumberHitsReport report;
    report.drawings = static_cast<int>(drawings.size());
    report.lines.reserve(listed + 4);
    report.lines.push_back(QStringLiteral("Numbers  Hits"));
    QString order;
    for (int k = 0; k < listed; ++k) {
        const QString number = NumberText(hits[static_cast<size_t>(k)].Number);
        report.lines.push_back(QLatin1Char(' ') + number + QString(11, QLatin1Char(' ')) +
                               QString::number(hits[static_cast<size_t>(k)].Hits));
        order += number + QLatin1Char(' ');
    }
    report.lines.push_back(QString());
    report.lines.push_back(QStringLiteral("Numbers from hot to cold Sort:"));
    report.lines.push_back(order);
    return report;
}
