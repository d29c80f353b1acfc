// Counts over the decimal digits of each drawing's selected numbers, and the numbers made of even
// or of odd digits only.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

ValueTexts CalcSuccessivePairedUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureSuccessivePairedUnitsCount);
}

ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePairsCountOddAndEvenUnits);
}

ValueTexts CalcInterChangeableUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions,
                                         int maxNumber) {
    return MeasureDrawings(drawings, positions, [maxNumber](Selection s) {
        return MeasureInterChangeableUnitsCount(s, maxNumber);
    });
}

ValueTexts CalcCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureCountFor123Units);
}

ValueTexts CalcEvenUnitsCount(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureEvenUnitsCount);
}

ValueTexts CalcPairsCountFor123Units(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePairsCountFor123Units);
}

ValueTexts CalcUnitsNumberCount(const DrawingTexts& drawings, const MetricPositions& positions, int digit) {
    return MeasureDrawings(drawings, positions,
                           [digit](Selection s) { return MeasureUnitsDigitCount(s, digit); });
}

ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePairsCountEvenUnitsOnly);
}

ValueTexts CalcPairsCountOddUnitsOnly(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePairsCountOddUnitsOnly);
}
