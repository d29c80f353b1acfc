#include "statistics/LockedNumberStat.h"

#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"

#include <algorithm>
#include <array>

CompanionTable::CompanionTable(int maxNumber)
    : maxNumber_(std::max(maxNumber, 0)),
      counts_(static_cast<size_t>(maxNumber_ + 1) * static_cast<size_t>(maxNumber_ + 1)) {}

void CompanionTable::add(const std::vector<int>& drawing) {
    for (size_t i = 0; i < drawing.size(); ++i) {
        const int x = drawing[i];
        // Each number of the drawing once, at its first occurrence.
        if (x < 1 || x > maxNumber_ ||
            std::find(drawing.begin(), drawing.begin() + static_cast<long>(i), x) !=
                drawing.begin() + static_cast<long>(i))
            continue;
        for (int y : drawing)
            if (y != x && y >= 1 && y <= maxNumber_)
                ++counts_[Index(x, y)];
    }
}

CompanionTable CountCompanions(const SelectedDrawings& drawings, int maxNumber) {
    CompanionTable table(maxNumber);
    for (const auto& drawing : drawings)
        table.add(drawing);
    return table;
}

PageFieldRows CalcLockedNumberStat(const SelectedDrawings& drawings, int maxNumber) {
    const CompanionTable table = CountCompanions(drawings, maxNumber);
    PageFieldRows rows;
    rows.reserve(static_cast<size_t>(table.maxNumber()));
    std::array<std::vector<int>, 5> classes;
    for (int x = 1; x <= table.maxNumber(); ++x) {
        for (auto& members : classes)
            members.clear();
        for (int y = 1; y <= table.maxNumber(); ++y)
            if (y != x)
                classes[static_cast<size_t>(std::min(table.count(x, y), 4))].push_back(y);
        QStringList fields{NumberText(x)};
        for (const auto& members : classes)
            fields.push_back(members.empty() ? QString() : NumberListText(members));
        rows.push_back(std::move(fields));
    }
    return rows;
}
