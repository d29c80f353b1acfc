// Counts over the decimal digits of each drawing's selected numbers, and the numbers made of even
// or of odd digits only.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

// The measures here are also those of the ticket tests, so a value shown for a drawing and the
// value a filter compares come from the same calculation. Changing a measure changes both.
ValueTexts Selected::CalcSuccessivePairedUnitsCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureSuccessivePairedUnitsCount);
}

ValueTexts CalcSuccessivePairedUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSuccessivePairedUnitsCount(SelectDrawings(drawings, positions));
}

// Mixed, even-only and odd-only pairs each have a measure of their own; none of the three is
// derived here from the other two.
ValueTexts Selected::CalcPairsCountOddAndEvenUnits(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasurePairsCountOddAndEvenUnits);
}

ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcPairsCountOddAndEvenUnits(SelectDrawings(drawings, positions));
}

// maxNumber is bound by a lambda, since this measure needs it besides the selection.
ValueTexts Selected::CalcInterChangeableUnitsCount(const DrawingSelections& selections, int maxNumber) {
    return MeasureSelections(
        selections, [maxNumber](Selection s) { return MeasureInterChangeableUnitsCount(s, maxNumber); });
}

// Takes the same maxNumber as the Selected variant and passes it on unchanged, after selecting.
ValueTexts CalcInterChangeableUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions,
                                         int maxNumber) {
    return Selected::CalcInterChangeableUnitsCount(SelectDrawings(drawings, positions), maxNumber);
}

ValueTexts Selected::CalcCountFor123Units(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureCountFor123Units);
}

ValueTexts CalcCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcCountFor123Units(SelectDrawings(drawings, positions));
}

// Not the same metric as CalcEven, which uses MeasureEvenCount; the two are not interchangeable.
ValueTexts Selected::CalcEvenUnitsCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureEvenUnitsCount);
}

ValueTexts CalcEvenUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcEvenUnitsCount(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcPairsCountFor123Units(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasurePairsCountFor123Units);
}

ValueTexts CalcPairsCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcPairsCountFor123Units(SelectDrawings(drawings, positions));
}

// Captures the digit by copy and applies it to every selection of the call, so one call answers
// for one digit: digit = 3 gives the results of MeasureUnitsDigitCount(s, 3).
ValueTexts Selected::CalcUnitsNumberCount(const DrawingSelections& selections, int digit) {
    return MeasureSelections(selections, [digit](Selection s) { return MeasureUnitsDigitCount(s, digit); });
}

// Selects anew at each call. A caller going through the digits 0 to 9 would select ten times this
// way, but only once by keeping the selections and calling the Selected variant for each digit.
ValueTexts CalcUnitsNumberCount(const DrawingTexts& drawings, const MetricPositions& positions, int digit) {
    return Selected::CalcUnitsNumberCount(SelectDrawings(drawings, positions), digit);
}

ValueTexts Selected::CalcPairsCountEvenUnitsOnly(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasurePairsCountEvenUnitsOnly);
}

ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcPairsCountEvenUnitsOnly(SelectDrawings(drawings, positions));
}

// The odd counterpart of CalcPairsCountEvenUnitsOnly, with the same selections but a separate
// measure, so a change to one rule has to be made in the other as well if they are to stay alike.
ValueTexts Selected::CalcPairsCountOddUnitsOnly(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasurePairsCountOddUnitsOnly);
}

ValueTexts CalcPairsCountOddUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcPairsCountOddUnitsOnly(SelectDrawings(drawings, positions));
}
