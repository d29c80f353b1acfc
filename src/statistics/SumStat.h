#pragma once

#include "statistics/StatisticPage.h"

// The Sum page. Per row, fields 2 to 10 over the drawing's numbers at the marked positions: their
// sum, the sum of the high numbers (maxNumber / 2 + 1 and up), of the low ones, of the odd, the
// even and the prime ones, of their unit digits, the digit sum of the total (taken once: 199 gives
// 19) and the sum of the digits of every number. A sum nothing adds to is "0".
StatisticFields CalcSumStat(const StatisticInput& input);
