#pragma once

#include "statistics/StatisticPage.h"

// The Odd-Even and Low-High pages: each drawing's numbers at the marked positions split into two
// classes, in position order. Per row, fields 2 to 8: the first class's numbers, the second
// class's numbers (each number two-digit and followed by one blank; "0" for a class without
// numbers), the two counts, the two sums and the pattern (one digit per number, no separator;
// empty without numbers).

// Odd first (pattern "1"), even second (pattern "0").
StatisticFields CalcOddEvenStat(const StatisticInput& input);

// Low first (below maxNumber / 2 + 1, pattern "0"), high second (pattern "1").
StatisticFields CalcLowHighStat(const StatisticInput& input);
