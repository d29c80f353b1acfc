#pragma once

#include "statistics/StatisticPage.h"

// The Divided and Multiple pages: per drawing, how its numbers at the marked positions spread over classes.
// Field 2 is the class counts joined without separator ("1055" for 10, 5 and 5); the counts follow one a
// field.

// Value fields of the Divided page's table: the pattern and one count per remainder of the
// largest divisor.
constexpr int kDividedFields = 11;

// Per row, fields 2 to N + 2 (N = input.divisor, 1 to 10): the pattern, then the count of every
// remainder 0 to N - 1 of the drawing's numbers; the other fields stay empty. Another divisor
// leaves every field empty.
StatisticFields CalcDividedStat(const StatisticInput& input);

// Per row, fields 2 to 7: the pattern, then the counts of the multiple groups of 7, 5, 3, the even
// group and the rest (MultipleGroupOf). A number outside 1 to maxNumber is in no group.
StatisticFields CalcMultipleStat(const StatisticInput& input);
