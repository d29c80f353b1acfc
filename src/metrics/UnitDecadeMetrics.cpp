// Sum parity, unit-digit and decade groups and counts, and the unit digits shared by neighbouring
// drawings.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

ValueTexts CalcSumValueEvenOdd(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureSumParity);
}

ValueTexts CalcUnitNumberGroupCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureUnitNumberGroupCount);
}

ValueTexts CalcDecadeGroupCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureDecadeGroupCount);
}

ValueTexts CalcDifferentDecadeCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureDifferentDecadeCount);
}

ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawingPairs(drawings, positions, MeasureSameEndUnits);
}

ValueTexts CalcHighUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureHighUnitsCount);
}

ValueTexts CalcOddUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureOddUnitsCount);
}

ValueTexts CalcLowest4UnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureLowest4UnitsCount);
}
