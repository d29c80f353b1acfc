#pragma once

#include "statistics/StatisticPage.h"

#include <QString>

// The Range page: the numbers 1 to maxNumber cut into d runs of consecutive numbers and, per
// drawing, how many of its numbers fall into each run.

// One run, low to high inclusive; an empty run has high below low.
struct RangeRun {
    int low = 1;
    int high = 0;
    bool operator==(const RangeRun&) const = default;
};

// With q = maxNumber / d: runs 1 to d - 1 hold q numbers each, run d the rest up to maxNumber.
// When d exceeds maxNumber the first d - 1 runs are empty and run d holds every number.
std::vector<RangeRun> RangeRuns(int maxNumber, int d);

// The number of runs chosen in the "Range:" box; a text that is not a number gives 3.
int RangeRunCount(const QString& text);

// A run's column title: its smallest and largest number, two-digit, joined by "-" ("01-09"); an
// empty run has no title (a null text), so its column keeps the title it has.
QString RangeRunTitle(const RangeRun& run);

// Value fields of the page's table: one per run of the largest choice.
constexpr int kRangeRunFields = 15;

// Per row, fields 2 to d + 1 (d = input.rangeCount): the count of the drawing's numbers at the
// marked positions in each run, in run order; the other fields stay empty. A number outside 1 to
// maxNumber counts in no run; a number given twice counts twice.
StatisticFields CalcRangeStat(const StatisticInput& input);
