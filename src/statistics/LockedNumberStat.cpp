/*
 * Builds a square table of how often two numbers were drawn together, then reads it row by row to
 * sort the companions of a number into classes. CountCompanions must have gone through the whole
 * range before the first row is written, since any drawing can still change any pair.
 */
#include "statistics/LockedNumberStat.h"

#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"
#include "statistics/PageFields.h"

#include <algorithm>
#include <array>

// One more than maxNumber on both sides lets numbers serve as indexes directly. maxNumber_ is
// declared before counts_, so it is already set when the size is calculated.
CompanionTable::CompanionTable(int maxNumber)
    : maxNumber_(std::max(maxNumber, 0)),
      counts_(static_cast<size_t>(maxNumber_ + 1) * static_cast<size_t>(maxNumber_ + 1)) {}

// The table need not be symmetric: a drawing of 3, 7 and 7 adds 2 to count(3, 7) but 1 to count(7,
// 3), as the second 7 is passed over as X.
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

CompanionTable CountCompanions(const DrawingSelections& drawings, int maxNumber) {
    CompanionTable table(maxNumber);
    for (const auto& drawing : drawings)
        table.add(drawing);
    return table;
}

StatisticFields CalcLockedNumberStat(const StatisticInput& input) {
    const CompanionTable table = CountCompanions(input.selections, input.maxNumber);
    StatisticFields fields(6, true);
    std::array<std::vector<int>, 5> classes;
    for (int x = 1; x <= table.maxNumber(); ++x) {
        for (auto& members : classes)
            members.clear();
        // Running y upward keeps the lists ascending without a sort. The count is the class index,
        // capped at 4, so a pair drawn together 6 times goes to the last class.
        for (int y = 1; y <= table.maxNumber(); ++y)
            if (y != x)
                classes[static_cast<size_t>(std::min(table.count(x, y), 4))].push_back(y);
        AddText(fields, NumberText(x));
        for (const auto& members : classes)
            AddText(fields, NumberListText(members));
        fields.EndRow();
    }
    return fields;
}
