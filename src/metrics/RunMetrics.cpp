// Runs among the selected numbers of each drawing, and among their unit digits.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

ValueTexts CalcSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureSuccessive);
}

ValueTexts CalcSuccessiveGroups(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureSuccessiveGroups);
}

ValueTexts CalcOddSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureOddSuccessive);
}

ValueTexts CalcEvenSuccessive(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureEvenSuccessive);
}

ValueTexts CalcSuccessiveN(const DrawingTexts& drawings, const MetricPositions& positions, int n) {
    return MeasureDrawings(drawings, positions, [n](Selection s) { return MeasureSuccessiveExactly(s, n); });
}

ValueTexts CalcSuccessiveEndUnits(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureSuccessiveEndUnits);
}
