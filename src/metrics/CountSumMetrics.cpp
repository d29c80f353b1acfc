// Counts, sums and the mean of each drawing's selected numbers.

#include "metrics/DrawingMetrics.h"

ValueTexts CalcOdd(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureOddCount);
}

ValueTexts CalcEven(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureEvenCount);
}

ValueTexts CalcHigh(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return MeasureDrawings(drawings, positions,
                           [maxNumber](Selection s) { return MeasureHighCount(s, maxNumber); });
}

ValueTexts CalcLow(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return MeasureDrawings(drawings, positions,
                           [maxNumber](Selection s) { return MeasureLowCount(s, maxNumber); });
}

ValueTexts CalcPrime(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePrimeCount);
}

ValueTexts CalcNumberSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureNumberSum);
}

ValueTexts CalcAverageValue(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureAverageValue);
}

ValueTexts CalcUnitNumberSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureUnitNumberSum);
}

ValueTexts CalcUnitNumberDifferentNumbers(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureUnitDifferentNumbers);
}
