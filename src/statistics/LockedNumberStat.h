#pragma once

#include "statistics/StatisticPage.h"

// The Locked Number page: for every number of the lottery, its companions by how often they were
// drawn with it.

// How many drawings hold both X and Y, for X and Y in 1 to maxNumber: count(X, Y). A drawing that
// holds X adds 1 to Y once per occurrence of Y other than X; numbers outside 1 to maxNumber are
// passed over. Every drawing is read once.
class CompanionTable {
public:
    explicit CompanionTable(int maxNumber);
    int maxNumber() const { return maxNumber_; }
    int count(int x, int y) const { return counts_[Index(x, y)]; }
    void add(const std::vector<int>& drawing);

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(maxNumber_ + 1) + static_cast<size_t>(y);
    }
    int maxNumber_;
    std::vector<int> counts_;
};

CompanionTable CountCompanions(const DrawingSelections& drawings, int maxNumber);

// Whole rows in place of the range's, one per number X = 1 to maxNumber, fields 0 to 5: X
// two-digit, then the numbers drawn with X at the marked positions never, once, twice, three times,
// and four times or more, each a list text (two-digit, single blanks, ascending); a class without
// members leaves its field without a value.
StatisticFields CalcLockedNumberStat(const StatisticInput& input);
