/*
 * Decides whether a ticket passes a filter by turning one measured number into a yes or no. Each
 * Test function hands the selection, with a further parameter where its measure needs one, to a
 * Measure function and gives the result to AcceptsValue, so the comparison rule stands in one
 * place. Nothing is kept between calls, so the tests can run in any order. The spans only view the
 * caller's numbers, which must stay alive until the call returns.
 */
#include "TicketTests.h"

#include "filtering/DigitMeasures.h"

#include <algorithm>

// Compares for equality, stopping at the first match, so the list needs no order and duplicates do
// no harm. With {2, 3}, m = 3 matches at the second value and m = 4 fails. Each int is widened to
// long long for the comparison, so a large m is not cut down to an int that happens to match.
bool AcceptsValue(AcceptedValues values, long long m) {
    return std::any_of(values.begin(), values.end(), [m](int v) { return v == m; });
}

bool TestOddCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureOddCount(s));
}
bool TestEvenCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureEvenCount(s));
}
bool TestHighCount(Selection s, AcceptedValues v, int maxNumber) {
    return AcceptsValue(v, MeasureHighCount(s, maxNumber));
}
bool TestLowCount(Selection s, AcceptedValues v, int maxNumber) {
    return AcceptsValue(v, MeasureLowCount(s, maxNumber));
}
bool TestPrimeCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePrimeCount(s));
}
// The accepted values are single values, not the ends of a range: with {90, 110} a sum of 100
// fails. A range has to be listed number by number.
bool TestNumberSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureNumberSum(s));
}
bool TestHighNumbersSum(Selection s, AcceptedValues v, int maxNumber) {
    return AcceptsValue(v, MeasureHighNumbersSum(s, maxNumber));
}
bool TestLowNumbersSum(Selection s, AcceptedValues v, int maxNumber) {
    return AcceptsValue(v, MeasureLowNumbersSum(s, maxNumber));
}
bool TestOddNumbersSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureOddNumbersSum(s));
}
bool TestEvenNumbersSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureEvenNumbersSum(s));
}
bool TestPrimeSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePrimeSum(s));
}
// AcceptsValue takes a long long, so the mean is matched as a whole number.
bool TestAverageValue(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureAverageValue(s));
}
bool TestUnitNumberSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureUnitNumberSum(s));
}
bool TestUnitDifferentNumbers(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureUnitDifferentNumbers(s));
}
bool TestSuccessive(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureSuccessive(s));
}
bool TestSuccessiveGroups(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureSuccessiveGroups(s));
}
bool TestOddSuccessive(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureOddSuccessive(s));
}
bool TestEvenSuccessive(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureEvenSuccessive(s));
}
// n belongs to the measure and v to its result. With n = 3 and v = {0, 1} the test holds when
// MeasureSuccessiveExactly(s, 3) gives 0 or 1.
bool TestSuccessiveExactly(Selection s, AcceptedValues v, int n) {
    return AcceptsValue(v, MeasureSuccessiveExactly(s, n));
}
bool TestMinimumNumber(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureMinimumNumber(s));
}
bool TestMaximumNumber(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureMaximumNumber(s));
}
bool TestFirstLastDistance(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureFirstLastDistance(s));
}
bool TestMaxDistance(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureMaxDistance(s));
}
bool TestAverageDistance(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureAverageDistance(s));
}
bool TestDifferentDistance(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureDifferentDistance(s));
}
bool TestAC(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureAC(s));
}
// The measure takes lastDrawn before positions, the reverse of this function's order. Both are
// spans of int, so swapping them would still compile and give wrong matches. s is already cut to
// the positions, whereas lastDrawn comes whole, with the positions beside it.
bool TestSameLastDrawn(Selection s, AcceptedValues v, std::span<const int> positions,
                       std::span<const int> lastDrawn) {
    return AcceptsValue(v, MeasureSameLastDrawn(s, lastDrawn, positions));
}

// The parity is matched as a number like every other measure, so v must hold the codes that
// MeasureSumParity returns.
bool TestSumParity(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureSumParity(s));
}
bool TestUnitNumberGroupCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureUnitNumberGroupCount(s));
}
bool TestDecadeGroupCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureDecadeGroupCount(s));
}
bool TestDifferentDecadeCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureDifferentDecadeCount(s));
}
// The last two arguments change places on the way to the measure, as in TestSameLastDrawn.
bool TestSameEndUnitsWithLastDrawn(Selection s, AcceptedValues v, std::span<const int> positions,
                                   std::span<const int> lastDrawn) {
    return AcceptsValue(v, MeasureSameEndUnitsWithLastDrawn(s, lastDrawn, positions));
}
bool TestHighUnitsCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureHighUnitsCount(s));
}
bool TestOddUnitsCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureOddUnitsCount(s));
}
bool TestLowest4UnitsCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureLowest4UnitsCount(s));
}
bool TestSuccessivePairedUnitsCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureSuccessivePairedUnitsCount(s));
}
bool TestPairsCountOddAndEvenUnits(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePairsCountOddAndEvenUnits(s));
}
bool TestInterChangeableUnitsCount(Selection s, AcceptedValues v, int maxNumber) {
    return AcceptsValue(v, MeasureInterChangeableUnitsCount(s, maxNumber));
}
bool TestCountFor123Units(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureCountFor123Units(s));
}
bool TestEvenUnitsCount(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureEvenUnitsCount(s));
}
bool TestPairsCountEvenUnitsOnly(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePairsCountEvenUnitsOnly(s));
}
bool TestPairsCountFor123Units(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePairsCountFor123Units(s));
}
bool TestSuccessiveEndUnits(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureSuccessiveEndUnits(s));
}
bool TestPairsCountOddUnitsOnly(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasurePairsCountOddUnitsOnly(s));
}
// digit selects what is measured, while v lists the accepted results: digit = 7 with v = {0, 2}
// accepts a result of 0 or 2, not the digits 0 and 2.
bool TestUnitsDigitCount(Selection s, AcceptedValues v, int digit) {
    return AcceptsValue(v, MeasureUnitsDigitCount(s, digit));
}
bool TestRootSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureRootSum(s));
}
bool TestDigitSum(Selection s, AcceptedValues v) {
    return AcceptsValue(v, MeasureDigitSum(s));
}
