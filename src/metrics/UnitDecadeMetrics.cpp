// Sum parity, unit-digit and decade groups and counts, and the unit digits shared by neighbouring
// drawings.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

// Like the other Selected forms below, this works on selections already made, and the same
// SelectDrawings result can be passed to several of them in turn.
ValueTexts Selected::CalcSumValueEvenOdd(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureSumParity);
}

// Selects anew on each call. Code that needs several of these metrics for the same drawings and
// positions does the selecting once by calling SelectDrawings itself and then the Selected forms.
ValueTexts CalcSumValueEvenOdd(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSumValueEvenOdd(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcUnitNumberGroupCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureUnitNumberGroupCount);
}

ValueTexts CalcUnitNumberGroupCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcUnitNumberGroupCount(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcDecadeGroupCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureDecadeGroupCount);
}

ValueTexts CalcDecadeGroupCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcDecadeGroupCount(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcDifferentDecadeCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureDifferentDecadeCount);
}

ValueTexts CalcDifferentDecadeCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcDifferentDecadeCount(SelectDrawings(drawings, positions));
}

// The one metric in this group that goes through MeasureSelectionPairs: units shared with a
// neighbouring drawing cannot be told from a single selection. The order of the selections
// therefore matters here, and they must be passed in the order of the drawings.
ValueTexts Selected::CalcSameEndUnitsWithLastDrawn(const DrawingSelections& selections) {
    return MeasureSelectionPairs(selections, MeasureSameEndUnits);
}

// The selections are made for the whole list before pairs are formed, so both drawings of a pair
// are cut down to the same positions.
ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSameEndUnitsWithLastDrawn(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcHighUnitsCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureHighUnitsCount);
}

ValueTexts CalcHighUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcHighUnitsCount(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcOddUnitsCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureOddUnitsCount);
}

ValueTexts CalcOddUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcOddUnitsCount(SelectDrawings(drawings, positions));
}

// What counts as lowest is settled inside the measure; unlike CalcSuccessiveN, this takes no
// parameter by which a caller could set the limit.
ValueTexts Selected::CalcLowest4UnitsCount(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureLowest4UnitsCount);
}

ValueTexts CalcLowest4UnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcLowest4UnitsCount(SelectDrawings(drawings, positions));
}
