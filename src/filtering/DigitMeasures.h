#pragma once

// Measures of a selection taken from the decimal digits of its numbers, read by the rules of
// NumberDigits.h: a number below 10 has the tens digit 0 and the unit digit itself. "Distinct"
// measures count each digit or decade once; the other counts count every occurrence, so a number
// standing twice counts twice. Groups are maximal runs of values each one more than the one before
// (9 and 0 are no neighbours). Every measure gives 0 for an empty selection.

#include "filtering/BaseMeasures.h"

#include <array>
#include <span>

// Numbers from 1 to 99 made of even digits only (a number below 10 reads with its tens digit 0).
inline constexpr std::array<int, 24> EvenDigitNumbers = {2,  4,  6,  8,  20, 22, 24, 26, 28, 40, 42, 44,
                                                         46, 48, 60, 62, 64, 66, 68, 80, 82, 84, 86, 88};
// Numbers from 1 to 99 made of odd digits only.
inline constexpr std::array<int, 25> OddDigitNumbers = {11, 13, 15, 17, 19, 31, 33, 35, 37, 39, 51, 53, 55,
                                                        57, 59, 71, 73, 75, 77, 79, 91, 93, 95, 97, 99};

long long MeasureSumParity(Selection s);            // 1 when the sum is odd, else 0
long long MeasureUnitNumberGroupCount(Selection s); // groups of the distinct unit digits
long long MeasureDecadeGroupCount(Selection s);     // groups of the distinct decades
long long MeasureDifferentDecadeCount(Selection s); // distinct decades (numbers above 99 have none)
// Distinct unit digits that earlier and later have in common.
long long MeasureSameEndUnits(Selection earlier, Selection later);
// The same with earlier taken as the numbers of lastDrawn at positions (positions outside it
// skipped).
long long MeasureSameEndUnitsWithLastDrawn(Selection s, std::span<const int> lastDrawn,
                                           std::span<const int> positions);
long long MeasureHighUnitsCount(Selection s);             // numbers whose unit digit is 6 to 9
long long MeasureOddUnitsCount(Selection s);              // distinct odd digits among all digits
long long MeasureLowest4UnitsCount(Selection s);          // distinct digits 1 to 4 among all digits
long long MeasureSuccessivePairedUnitsCount(Selection s); // neighbours whose unit digit steps up by one
long long MeasurePairsCountOddAndEvenUnits(Selection s);  // numbers whose two digits differ in parity
// Numbers of two different digits that, swapped, give at most maxNumber (a number below 10 swaps
// to ten times itself; 30 swaps to 3).
long long MeasureInterChangeableUnitsCount(Selection s, int maxNumber);
long long MeasureCountFor123Units(Selection s);           // occurrences of the digits 1, 2, 3
long long MeasureEvenUnitsCount(Selection s);             // distinct digits 2, 4, 6, 8 (0 never counts)
long long MeasurePairsCountEvenUnitsOnly(Selection s);    // numbers in EvenDigitNumbers
long long MeasurePairsCountFor123Units(Selection s);      // numbers of two digits, each 1, 2 or 3
long long MeasureSuccessiveEndUnits(Selection s);         // longest run of distinct unit digits, 0 when none
long long MeasurePairsCountOddUnitsOnly(Selection s);     // numbers in OddDigitNumbers
long long MeasureUnitsDigitCount(Selection s, int digit); // occurrences of digit among all digits
long long MeasureRootSum(Selection s);                    // digit sum of the sum, taken once (149 gives 14)
long long MeasureDigitSum(Selection s);                   // sum of every decimal digit of every number
