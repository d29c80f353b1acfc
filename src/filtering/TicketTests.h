#pragma once

// The per-ticket tests of the filter kinds measured on a ticket's selection (the ticket's numbers at
// the filter's positions, see SelectByPositions): each computes its measure and holds when the
// measure equals one of the accepted values. An empty list of accepted values never holds.
//
// maxNumber is the highest number of the current lottery; lastDrawn the numbers of the drawing
// chosen as the last drawn, in the order they stand in that drawing.

#include "filtering/BaseMeasures.h"

#include <span>

using AcceptedValues = std::span<const int>;

// Whether the measure m is one of the accepted values.
bool AcceptsValue(AcceptedValues values, long long m);

bool TestOddCount(Selection s, AcceptedValues values);
bool TestEvenCount(Selection s, AcceptedValues values);
bool TestHighCount(Selection s, AcceptedValues values, int maxNumber);
bool TestLowCount(Selection s, AcceptedValues values, int maxNumber);
bool TestPrimeCount(Selection s, AcceptedValues values);
bool TestNumberSum(Selection s, AcceptedValues values);
bool TestHighNumbersSum(Selection s, AcceptedValues values, int maxNumber);
bool TestLowNumbersSum(Selection s, AcceptedValues values, int maxNumber);
bool TestOddNumbersSum(Selection s, AcceptedValues values);
bool TestEvenNumbersSum(Selection s, AcceptedValues values);
bool TestPrimeSum(Selection s, AcceptedValues values);
bool TestAverageValue(Selection s, AcceptedValues values);
bool TestUnitNumberSum(Selection s, AcceptedValues values);
bool TestUnitDifferentNumbers(Selection s, AcceptedValues values);
bool TestSuccessive(Selection s, AcceptedValues values);
bool TestSuccessiveGroups(Selection s, AcceptedValues values);
bool TestOddSuccessive(Selection s, AcceptedValues values);
bool TestEvenSuccessive(Selection s, AcceptedValues values);
bool TestSuccessiveExactly(Selection s, AcceptedValues values, int n);
bool TestMinimumNumber(Selection s, AcceptedValues values);
bool TestMaximumNumber(Selection s, AcceptedValues values);
bool TestFirstLastDistance(Selection s, AcceptedValues values);
bool TestMaxDistance(Selection s, AcceptedValues values);
bool TestAverageDistance(Selection s, AcceptedValues values);
bool TestDifferentDistance(Selection s, AcceptedValues values);
bool TestAC(Selection s, AcceptedValues values);
bool TestSameLastDrawn(Selection s, AcceptedValues values, std::span<const int> positions,
                       std::span<const int> lastDrawn);

bool TestSumParity(Selection s, AcceptedValues values);
bool TestUnitNumberGroupCount(Selection s, AcceptedValues values);
bool TestDecadeGroupCount(Selection s, AcceptedValues values);
bool TestDifferentDecadeCount(Selection s, AcceptedValues values);
bool TestSameEndUnitsWithLastDrawn(Selection s, AcceptedValues values, std::span<const int> positions,
                                   std::span<const int> lastDrawn);
bool TestHighUnitsCount(Selection s, AcceptedValues values);
bool TestOddUnitsCount(Selection s, AcceptedValues values);
bool TestLowest4UnitsCount(Selection s, AcceptedValues values);
bool TestSuccessivePairedUnitsCount(Selection s, AcceptedValues values);
bool TestPairsCountOddAndEvenUnits(Selection s, AcceptedValues values);
bool TestInterChangeableUnitsCount(Selection s, AcceptedValues values, int maxNumber);
bool TestCountFor123Units(Selection s, AcceptedValues values);
bool TestEvenUnitsCount(Selection s, AcceptedValues values);
bool TestPairsCountEvenUnitsOnly(Selection s, AcceptedValues values);
bool TestPairsCountFor123Units(Selection s, AcceptedValues values);
bool TestSuccessiveEndUnits(Selection s, AcceptedValues values);
bool TestPairsCountOddUnitsOnly(Selection s, AcceptedValues values);
bool TestUnitsDigitCount(Selection s, AcceptedValues values, int digit);
bool TestRootSum(Selection s, AcceptedValues values);
bool TestDigitSum(Selection s, AcceptedValues values);
