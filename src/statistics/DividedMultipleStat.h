#pragma once

#include "statistics/PageFields.h"

// The Divided and Multiple pages: per drawing, how its numbers spread over classes. Field 2 is the
// class counts joined without separator ("1055" for 10, 5 and 5); the counts follow one a field.

// Per row, fields 2 to divisor + 2: the pattern, then the count of every remainder 0 to
// divisor - 1 of the drawing's numbers. A divisor below 1 gives rows without fields.
PageFieldRows CalcDividedStat(const SelectedDrawings& drawings, int divisor);

// Per row, fields 2 to 7: the pattern, then the counts of the multiple groups of 7, 5, 3, the even
// group and the rest (MultipleGroupOf). A number outside 1 to maxNumber is in no group.
PageFieldRows CalcMultipleStat(const SelectedDrawings& drawings, int maxNumber);
