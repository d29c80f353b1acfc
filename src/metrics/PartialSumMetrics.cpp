// Sums over parts of each drawing's selection, digit sums, the count of set members and the number
// at the first position.

#include "filtering/DigitMeasures.h"
#include "metrics/DrawingMetrics.h"

ValueTexts CalcHighNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return MeasureDrawings(drawings, positions,
                           [maxNumber](Selection s) { return MeasureHighNumbersSum(s, maxNumber); });
}

ValueTexts CalcLowNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions, int maxNumber) {
    return MeasureDrawings(drawings, positions,
                           [maxNumber](Selection s) { return MeasureLowNumbersSum(s, maxNumber); });
}

ValueTexts CalcOddNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureOddNumbersSum);
}

ValueTexts CalcEvenNumbersSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureEvenNumbersSum);
}

ValueTexts CalcPrimeSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasurePrimeSum);
}

ValueTexts CalcRootSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureRootSum);
}

ValueTexts CalcFirstAndSecondUnitSum(const DrawingTexts& drawings, const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions, MeasureDigitSum);
}

ValueTexts CalcNumbersInSet(const DrawingTexts& drawings, const std::vector<int>& numberSet,
                            const MetricPositions& positions) {
    return MeasureDrawings(drawings, positions,
                           [&numberSet](Selection s) { return MeasureNumbersInSet(s, numberSet); });
}

ValueTexts CalcPosition(const DrawingTexts& drawings, const MetricPositions& positions) {
    ValueTexts values;
    // A drawing that has none of the positions has no number to show; it is left out rather than
    // ending the whole analysis.
    for (const auto& selection : SelectDrawings(drawings, positions))
        if (!selection.empty())
            values.push_back(std::to_string(selection.front()));
    return values;
}
