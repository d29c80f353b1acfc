// Runs among the selected numbers of each drawing, and among their unit digits.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

// The metrics here come in pairs. The Selected form measures selections that the caller has
// already made, so one SelectDrawings result can serve several metrics; the form of the same name
// outside Selected takes the drawing texts.
ValueTexts Selected::CalcSuccessive(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureSuccessive);
}

// Makes the selections and hands them to the Selected form, so both forms share one measure and
// cannot drift apart. A change of the measure belongs in the Selected form.
ValueTexts CalcSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSuccessive(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcSuccessiveGroups(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureSuccessiveGroups);
}

ValueTexts CalcSuccessiveGroups(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSuccessiveGroups(SelectDrawings(drawings, positions));
}

// The selections are passed on whole: the restriction to odd numbers is left to the measure, so
// callers need not filter first.
ValueTexts Selected::CalcOddSuccessive(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureOddSuccessive);
}

ValueTexts CalcOddSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcOddSuccessive(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcEvenSuccessive(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureEvenSuccessive);
}

ValueTexts CalcEvenSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcEvenSuccessive(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcSuccessiveN(const DrawingSelections& selections, int n) {
    // MeasureSelections hands its measure a selection and nothing else, so the lambda carries n
    // along as a copy.
    return MeasureSelections(selections, [n](Selection s) { return MeasureSuccessiveExactly(s, n); });
}

ValueTexts CalcSuccessiveN(const DrawingTexts& drawings, const MetricPositions& positions, int n) {
    return Selected::CalcSuccessiveN(SelectDrawings(drawings, positions), n);
}

// Takes the full numbers like the other metrics; going down to their unit digits is left to the
// measure.
ValueTexts Selected::CalcSuccessiveEndUnits(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureSuccessiveEndUnits);
}

ValueTexts CalcSuccessiveEndUnits(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSuccessiveEndUnits(SelectDrawings(drawings, positions));
}
