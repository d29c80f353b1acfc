// Extremes, distances, the AC value and the repeats from one drawing to the next.

#include "metrics/DrawingMetrics.h"

// Looks at the selected numbers only, so the result is the extreme of the chosen positions and not
// of the whole drawing.
ValueTexts Selected::CalcMinimumNumber(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureMinimumNumber);
}

ValueTexts CalcMinimumNumber(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcMinimumNumber(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcMaximumNumber(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureMaximumNumber);
}

ValueTexts CalcMaximumNumber(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcMaximumNumber(SelectDrawings(drawings, positions));
}

// A distance is measured within one selection; leaving out a position can therefore change it, as
// the numbers beside the gap become neighbours.
ValueTexts Selected::CalcFirstLastDistance(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureFirstLastDistance);
}

ValueTexts CalcFirstLastDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcFirstLastDistance(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcMaxDistance(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureMaxDistance);
}

ValueTexts CalcMaxDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcMaxDistance(SelectDrawings(drawings, positions));
}

// Uses the measure that TestAverageDistance compares with its accepted values, so texts and filter
// agree on how the average becomes a number.
ValueTexts Selected::CalcAverageDistance(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureAverageDistance);
}

ValueTexts CalcAverageDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcAverageDistance(SelectDrawings(drawings, positions));
}

ValueTexts Selected::CalcDifferentDistance(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureDifferentDistance);
}

ValueTexts CalcDifferentDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcDifferentDistance(SelectDrawings(drawings, positions));
}

// Each drawing's value depends on its own selection alone, unlike that of CalcSameLastDrawn below.
ValueTexts Selected::CalcAC(const DrawingSelections& selections) {
    return MeasureSelections(selections, MeasureAC);
}

ValueTexts CalcAC(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcAC(SelectDrawings(drawings, positions));
}

// The one metric here that compares drawings: MeasureSelectionPairs takes the place of
// MeasureSelections, and the order of the selections matters because it decides which drawings are
// paired. TestSameLastDrawn goes through a different measure, MeasureSameLastDrawn, so a change to
// the matching rule may be needed in both.
ValueTexts Selected::CalcSameLastDrawn(const DrawingSelections& selections) {
    return MeasureSelectionPairs(selections, MeasureSameNumbers);
}

// The positions are applied to all drawings before any are paired, so both sides of a comparison
// are cut to the same positions.
ValueTexts CalcSameLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions) {
    return Selected::CalcSameLastDrawn(SelectDrawings(drawings, positions));
}
