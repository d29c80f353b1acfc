#pragma once

// Measures of a selection: the numbers of one ticket or one past drawing at a filter's positions,
// in the order of the positions (never sorted). Each turns the selection into one integer. The
// filtering run measures every ticket and the drawing metrics every past drawing with these same
// functions, so a condition taken from past drawings applies unchanged to tickets.
//
// Every measure is defined for every selection, the empty one and a single number included; none
// allocates for selections of lottery numbers (0 to 99), none divides by zero. Sums are taken in
// 64 bits, so no text of a drawing can make them overflow.
//
// Low and high: with half = maxNumber / 2 (integer division) a number is low when it is at most
// half and high when it is at least half + 1.

#include <span>

using Selection = std::span<const int>;

long long MeasureOddCount(Selection s);
long long MeasureEvenCount(Selection s);
long long MeasureHighCount(Selection s, int maxNumber);
long long MeasureLowCount(Selection s, int maxNumber);
long long MeasurePrimeCount(Selection s);

long long MeasureNumberSum(Selection s);
long long MeasureHighNumbersSum(Selection s, int maxNumber);
long long MeasureLowNumbersSum(Selection s, int maxNumber);
long long MeasureOddNumbersSum(Selection s);
long long MeasureEvenNumbersSum(Selection s);
long long MeasurePrimeSum(Selection s);
// The sum divided by the count, fraction dropped; 0 for an empty selection.
long long MeasureAverageValue(Selection s);

// The unit digit of a number below 10 is the number itself (see NumberDigits.h).
long long MeasureUnitNumberSum(Selection s);
long long MeasureUnitDifferentNumbers(Selection s);

// Runs: maximal stretches of two or more neighbours of the selection, taken in its own order, in
// which each number after the first is linked to the one before it: consecutive (one more), both
// odd, or both even. A lone number is no run.
long long MeasureSuccessive(Selection s);               // longest consecutive run, 0 when none
long long MeasureSuccessiveGroups(Selection s);         // number of consecutive runs
long long MeasureOddSuccessive(Selection s);            // longest run of odd numbers, 0 when none
long long MeasureEvenSuccessive(Selection s);           // longest run of even numbers, 0 when none
long long MeasureSuccessiveExactly(Selection s, int n); // consecutive runs of exactly n numbers

// Extremes and distances. A gap is the absolute difference of two neighbours in selection order.
long long MeasureMinimumNumber(Selection s);     // 0 for an empty selection
long long MeasureMaximumNumber(Selection s);     // 0 for an empty selection
long long MeasureFirstLastDistance(Selection s); // largest minus smallest, 0 for an empty selection
long long MeasureMaxDistance(Selection s);       // largest gap, 0 below two numbers
long long MeasureAverageDistance(Selection s);   // sum of gaps / their count, 0 below two numbers
long long MeasureDifferentDistance(Selection s); // distinct gaps, 0 below two numbers
// D - (k - 1), D the distinct absolute differences over all pairs of the k numbers: 0 for one
// number, 1 for an empty selection.
long long MeasureAC(Selection s);

// How many entries of earlier occur anywhere in later: an entry that earlier holds twice counts
// twice, a repeat in later adds nothing.
long long MeasureSameNumbers(Selection earlier, Selection later);
// The same with earlier taken as the numbers of lastDrawn at positions (positions outside it
// skipped), without building that selection.
long long MeasureSameLastDrawn(Selection s, std::span<const int> lastDrawn, std::span<const int> positions);

// How many entries of numberSet stand in the selection; each entry counts at most once, and an
// entry the set holds twice counts twice.
long long MeasureNumbersInSet(Selection s, std::span<const int> numberSet);
