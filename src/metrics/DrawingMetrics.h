#pragma once

// The drawing metrics: one per filter kind, each giving the kind's value on every past drawing of a
// range (the frame: DrawingMetric.h). They measure exactly as the per-ticket tests of the same kinds
// do, through the same measures. A metric that needs the highest number of the current lottery
// takes it as maxNumber.
//
// Every metric yields an integer text for every drawing, also for an empty or short selection
// (positions outside the drawing, none chosen, or a drawing without numbers): counts and sums give
// 0 there, as do the smallest and largest number, the distances and the average value; AC gives 1
// for an empty selection. CalcPosition alone leaves out a drawing without a selected number.

#include "metrics/DrawingMetric.h"

#include <vector>

using MetricPositions = std::vector<int>;

// Counts and sums.
ValueTexts CalcOdd(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcEven(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcHigh(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber);
ValueTexts CalcLow(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber);
ValueTexts CalcPrime(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcNumberSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcAverageValue(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcUnitNumberSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcUnitNumberDifferentNumbers(const DrawingTexts& drawings, const MetricPositions& positions);

// Extremes, distances and repeats. CalcSameLastDrawn gives one value per pair of neighbouring
// drawings: how many selected numbers of the earlier drawing stand among those of the later.
ValueTexts CalcMinimumNumber(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcMaximumNumber(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcFirstLastDistance(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcMaxDistance(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcAverageDistance(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcDifferentDistance(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcAC(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcSameLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions);

// Runs.
ValueTexts CalcSuccessive(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcSuccessiveGroups(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcOddSuccessive(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcEvenSuccessive(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcSuccessiveN(const DrawingTexts& drawings, const MetricPositions& positions, int n);
ValueTexts CalcSuccessiveEndUnits(const DrawingTexts& drawings, const MetricPositions& positions);

// Partial sums, digit sums, set count and position.
ValueTexts CalcHighNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber);
ValueTexts CalcLowNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber);
ValueTexts CalcOddNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcEvenNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcPrimeSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcRootSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcFirstAndSecondUnitSum(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcNumbersInSet(const DrawingTexts& drawings, const std::vector<int>& numberSet,
                            const MetricPositions& positions);
// The first selected number of each drawing; a drawing without one gives no value, so the list can
// be shorter than the drawings.
ValueTexts CalcPosition(const DrawingTexts& drawings, const MetricPositions& positions);

// Unit digits and decades. CalcSameEndUnitsWithLastDrawn gives one value per pair of neighbouring
// drawings: how many distinct unit digits the two selections share.
ValueTexts CalcSumValueEvenOdd(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcUnitNumberGroupCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcDecadeGroupCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcDifferentDecadeCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcHighUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcOddUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcLowest4UnitsCount(const DrawingTexts& drawings, const MetricPositions& positions);

// Digit counts.
ValueTexts CalcSuccessivePairedUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcInterChangeableUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions,
                                         int maxNumber);
ValueTexts CalcCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcEvenUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcPairsCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcUnitsNumberCount(const DrawingTexts& drawings, const MetricPositions& positions, int digit);

// Digit patterns: numbers made of even digits only, of odd digits only.
ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions);
ValueTexts CalcPairsCountOddUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions);

// The same metrics on drawings already parsed and selected (SelectDrawings): the statistics pages
// parse their range once and hand every metric the selections.
namespace Selected {
ValueTexts CalcOdd(const DrawingSelections& selections);
ValueTexts CalcEven(const DrawingSelections& selections);
ValueTexts CalcHigh(const DrawingSelections& selections, int maxNumber);
ValueTexts CalcLow(const DrawingSelections& selections, int maxNumber);
ValueTexts CalcPrime(const DrawingSelections& selections);
ValueTexts CalcNumberSum(const DrawingSelections& selections);
ValueTexts CalcAverageValue(const DrawingSelections& selections);
ValueTexts CalcUnitNumberSum(const DrawingSelections& selections);
ValueTexts CalcUnitNumberDifferentNumbers(const DrawingSelections& selections);
ValueTexts CalcMinimumNumber(const DrawingSelections& selections);
ValueTexts CalcMaximumNumber(const DrawingSelections& selections);
ValueTexts CalcFirstLastDistance(const DrawingSelections& selections);
ValueTexts CalcMaxDistance(const DrawingSelections& selections);
ValueTexts CalcAverageDistance(const DrawingSelections& selections);
ValueTexts CalcDifferentDistance(const DrawingSelections& selections);
ValueTexts CalcAC(const DrawingSelections& selections);
ValueTexts CalcSameLastDrawn(const DrawingSelections& selections);
ValueTexts CalcSuccessive(const DrawingSelections& selections);
ValueTexts CalcSuccessiveGroups(const DrawingSelections& selections);
ValueTexts CalcOddSuccessive(const DrawingSelections& selections);
ValueTexts CalcEvenSuccessive(const DrawingSelections& selections);
ValueTexts CalcSuccessiveN(const DrawingSelections& selections, int n);
ValueTexts CalcSuccessiveEndUnits(const DrawingSelections& selections);
ValueTexts CalcSumValueEvenOdd(const DrawingSelections& selections);
ValueTexts CalcUnitNumberGroupCount(const DrawingSelections& selections);
ValueTexts CalcDecadeGroupCount(const DrawingSelections& selections);
ValueTexts CalcDifferentDecadeCount(const DrawingSelections& selections);
ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingSelections& selections);
ValueTexts CalcHighUnitsCount(const DrawingSelections& selections);
ValueTexts CalcOddUnitsCount(const DrawingSelections& selections);
ValueTexts CalcLowest4UnitsCount(const DrawingSelections& selections);
ValueTexts CalcSuccessivePairedUnitsCount(const DrawingSelections& selections);
ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingSelections& selections);
ValueTexts CalcInterChangeableUnitsCount(const DrawingSelections& selections, int maxNumber);
ValueTexts CalcCountFor123Units(const DrawingSelections& selections);
ValueTexts CalcEvenUnitsCount(const DrawingSelections& selections);
ValueTexts CalcPairsCountFor123Units(const DrawingSelections& selections);
ValueTexts CalcUnitsNumberCount(const DrawingSelections& selections, int digit);
ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingSelections& selections);
ValueTexts CalcPairsCountOddUnitsOnly(const DrawingSelections& selections);
} // namespace Selected
