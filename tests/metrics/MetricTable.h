/*
 * Gives the metric functions one common signature and a lookup by name, so that a test can loop
 * over all of them or pick one from a table row. Functions that already take drawings and
 * positions go in directly; those with a further argument are wrapped in a lambda that fixes it. A
 * test that needs another value for that argument has to call the function itself. The pair check
 * below sorts out the metrics whose result is one value shorter.
 */
#pragma once

// Every drawing metric by name, for table-driven tests. Metrics that need the highest number use
// 49; the set count uses the set 1 to 10, the run count N = 2 and the digit count the digit 1.

#include "metrics/DrawingMetrics.h"

#include <functional>
#include <map>
#include <string>

using MetricFn = std::function<ValueTexts(const DrawingTexts&, const MetricPositions&)>;

// The map is built once, on the first call, and the reference stays valid until the program ends.
// Loops over it run in alphabetical order of the names, not in the order written here. A name
// entered twice would keep only its first function, without an error.
inline const std::map<std::string, MetricFn>& AllMetrics() {
    static const std::map<std::string, MetricFn> metrics = {
        {"CalcOdd", CalcOdd},
        {"CalcEven", CalcEven},
        {"CalcHigh", [](const DrawingTexts& d, const MetricPositions& p) { return CalcHigh(d, p, 49); }},
        {"CalcLow", [](const DrawingTexts& d, const MetricPositions& p) { return CalcLow(d, p, 49); }},
        {"CalcPrime", CalcPrime},
        {"CalcNumberSum", CalcNumberSum},
        {"CalcAverageValue", CalcAverageValue},
        {"CalcUnitNumberSum", CalcUnitNumberSum},
        {"CalcUnitNumberDifferentNumbers", CalcUnitNumberDifferentNumbers},
        {"CalcSuccessive", CalcSuccessive},
        {"CalcSuccessiveGroups", CalcSuccessiveGroups},
        {"CalcOddSuccessive", CalcOddSuccessive},
        {"CalcEvenSuccessive", CalcEvenSuccessive},
        {"CalcSuccessiveN",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcSuccessiveN(d, p, 2); }},
        {"CalcSuccessiveEndUnits", CalcSuccessiveEndUnits},
        {"CalcMinimumNumber", CalcMinimumNumber},
        {"CalcMaximumNumber", CalcMaximumNumber},
        {"CalcFirstLastDistance", CalcFirstLastDistance},
        {"CalcMaxDistance", CalcMaxDistance},
        {"CalcAverageDistance", CalcAverageDistance},
        {"CalcDifferentDistance", CalcDifferentDistance},
        {"CalcAC", CalcAC},
        {"CalcSameLastDrawn", CalcSameLastDrawn},
        {"CalcHighNumbersSum",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcHighNumbersSum(d, p, 49); }},
        {"CalcLowNumbersSum",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcLowNumbersSum(d, p, 49); }},
        {"CalcOddNumbersSum", CalcOddNumbersSum},
        {"CalcEvenNumbersSum", CalcEvenNumbersSum},
        {"CalcPrimeSum", CalcPrimeSum},
        {"CalcNumbersInSet",
         [](const DrawingTexts& d, const MetricPositions& p) {
             // The set is the second argument here and the positions are the third, unlike the
             // other wrapped metrics, where the extra value comes last.
             return CalcNumbersInSet(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, p);
         }},
        {"CalcPosition", CalcPosition},
        {"CalcRootSum", CalcRootSum},
        {"CalcFirstAndSecondUnitSum", CalcFirstAndSecondUnitSum},
        {"CalcSumValueEvenOdd", CalcSumValueEvenOdd},
        {"CalcUnitNumberGroupCount", CalcUnitNumberGroupCount},
        {"CalcDecadeGroupCount", CalcDecadeGroupCount},
        {"CalcDifferentDecadeCount", CalcDifferentDecadeCount},
        {"CalcSameEndUnitsWithLastDrawn", CalcSameEndUnitsWithLastDrawn},
        {"CalcHighUnitsCount", CalcHighUnitsCount},
        {"CalcOddUnitsCount", CalcOddUnitsCount},
        {"CalcLowest4UnitsCount", CalcLowest4UnitsCount},
        {"CalcSuccessivePairedUnitsCount", CalcSuccessivePairedUnitsCount},
        {"CalcPairsCountOddAndEvenUnits", CalcPairsCountOddAndEvenUnits},
        {"CalcInterChangeableUnitsCount",
         [](const DrawingTexts& d, const MetricPositions& p) {
             // The limit changes results: 15 turned round is 51, which is above 49, so it counts 0
             // here but 1 with a limit of 80.
             return CalcInterChangeableUnitsCount(d, p, 49);
         }},
        {"CalcCountFor123Units", CalcCountFor123Units},
        {"CalcEvenUnitsCount", CalcEvenUnitsCount},
        {"CalcPairsCountFor123Units", CalcPairsCountFor123Units},
        {"CalcUnitsNumberCount",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcUnitsNumberCount(d, p, 1); }},
        {"CalcPairsCountEvenUnitsOnly", CalcPairsCountEvenUnitsOnly},
        {"CalcPairsCountOddUnitsOnly", CalcPairsCountOddUnitsOnly},
    };
    return metrics;
}

// The two metrics that compare neighbouring drawings and give one value fewer than the drawings.
inline bool IsPairMetric(const std::string& name) {
    // The names must match the map keys exactly. A new metric that compares neighbouring drawings
    // has to be added here as well, or the tests that expect one value for each drawing will fail
    // on it.
    return name == "CalcSameLastDrawn" || name == "CalcSameEndUnitsWithLastDrawn";
}
