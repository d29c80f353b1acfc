// Extremes, distances, the AC value and the repeats from one drawing to the next.

#include "metrics/DrawingMetrics.h"

ValueTexts CalcMinimumNumber(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureMinimumNumber);
}

ValueTexts CalcMaximumNumber(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureMaximumNumber);
}

ValueTexts CalcFirstLastDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureFirstLastDistance);
}

ValueTexts CalcMaxDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureMaxDistance);
}

ValueTexts CalcAverageDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureAverageDistance);
}

ValueTexts CalcDifferentDistance(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureDifferentDistance);
}

ValueTexts CalcAC(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureAC);
}

ValueTexts CalcSameLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawingPairs(drawings, positions, MeasureSameNumbers);
}
