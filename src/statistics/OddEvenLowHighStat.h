#pragma once

#include "statistics/PageFields.h"

// The Odd-Even and Low-High pages: each drawing's numbers split into two classes, in position
// order. Per row, fields 2 to 8: the first class's numbers, the second class's numbers (each
// number two-digit and followed by one blank; "0" for a class without numbers), the two counts,
// the two sums and the pattern (one digit per number, no separator; empty without numbers).

// Odd first (pattern "1"), even second (pattern "0").
PageFieldRows CalcOddEvenStat(const SelectedDrawings& drawings);

// Low first (below maxNumber / 2 + 1, pattern "0"), high second (pattern "1").
PageFieldRows CalcLowHighStat(const SelectedDrawings& drawings, int maxNumber);
