// Counts, sums and the mean of each drawing's selected numbers.

#include "metrics/DrawingMetrics.h"

// Works on selections made beforehand, so a caller that needs several metrics of the same drawings
// and positions can select once and reuse the result. The measure is passed by its bare name,
// which works while MeasureOddCount has a single overload.
ValueTexts Selected::CalcOdd(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureOddCount);
}

// Makes the selections itself, then leaves the measuring to the Selected variant, so both ways in
// give the same texts. The other pairs below follow this pattern.
ValueTexts CalcOdd(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcOdd(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcEven(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureEvenCount);
}

ValueTexts CalcEven(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcEven(SelectDrawings(drawings, positions));
}

// The lambda carries maxNumber along, because MeasureSelections hands its measure nothing but a
// selection.
ValueTexts Selected::CalcHigh(const DrawingSelections& selections, int maxNumber) {
    return MeasureSelections(selections, [maxNumber](Selection s) { return MeasureHighCount(s, maxNumber); });
}

ValueTexts CalcHigh(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return Selected::CalcHigh(SelectDrawings(drawings, positions), maxNumber);
}

ValueTexts Selected::CalcLow(const DrawingSelections& selections, int maxNumber) {
    return MeasureSelections(selections, [maxNumber](Selection s) { return MeasureLowCount(s, maxNumber); });
}

// maxNumber affects the measuring alone; the selection depends only on the drawings and positions.
ValueTexts CalcLow(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return Selected::CalcLow(SelectDrawings(drawings, positions), maxNumber);
}

ValueTexts Selected::CalcPrime(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasurePrimeCount);
}

ValueTexts CalcPrime(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcPrime(SelectDrawings(drawings, positions));
}

// TestNumberSum uses the same measure, so a change to MeasureNumberSum alters these texts and the
// filter's verdicts together.
ValueTexts Selected::CalcNumberSum(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureNumberSum);
}

ValueTexts CalcNumberSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcNumberSum(SelectDrawings(drawings, positions));
}

// Shares MeasureAverageValue with TestAverageValue, so any rounding done in the measure applies to
// both.
ValueTexts Selected::CalcAverageValue(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureAverageValue);
}

ValueTexts CalcAverageValue(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcAverageValue(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcUnitNumberSum(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureUnitNumberSum);
}

ValueTexts CalcUnitNumberSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcUnitNumberSum(SelectDrawings(drawings, positions));
}

// The measure's name is shorter than this function's; its counterpart among the ticket tests is
// TestUnitDifferentNumbers.
ValueTexts Selected::CalcUnitNumberDifferentNumbers(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureUnitDifferentNumbers);
}

ValueTexts CalcUnitNumberDifferentNumbers(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcUnitNumberDifferentNumbers(SelectDrawings(drawings, positions));
}
