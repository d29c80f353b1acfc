/*
 * Checks the measures, functions that reduce a selection of numbers to one integer, against worked
 * values. Measures with a common call form sit in a table by name, and Check looks up each row's
 * measure there and compares its result; two tests walk the whole table instead. Measures that
 * take a second list, such as an earlier drawing or a number set, are called directly with tables
 * of their own. The cases fix the edges: empty and single-number selections, repeats, unsorted
 * order, numbers outside 1 to 99 and sums beyond the range of int.
 */
#include "filtering/BaseMeasures.h"
#include "filtering/DigitMeasures.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using MeasureFn = std::function<long long(Selection)>;

// Every measure by name; those that need the highest number use 49 unless a case says otherwise.
const std::map<std::string, MeasureFn>& Measures() {
    // Built once on the first call and then shared, so the returned reference stays valid for the
    // whole run. The lambdas bind the extra argument, such as the highest number or a run length,
    // so that entries share one signature. A new entry also needs a value in the SingleNumber
    // table and must give 0 for an empty selection.
    static const std::map<std::string, MeasureFn> measures = {
        {"Odd", MeasureOddCount},
        {"Even", MeasureEvenCount},
        {"High", [](Selection s) { return MeasureHighCount(s, 49); }},
        {"Low", [](Selection s) { return MeasureLowCount(s, 49); }},
        {"Prime", MeasurePrimeCount},
        {"NumberSum", MeasureNumberSum},
        {"HighSum", [](Selection s) { return MeasureHighNumbersSum(s, 49); }},
        {"LowSum", [](Selection s) { return MeasureLowNumbersSum(s, 49); }},
        {"OddSum", MeasureOddNumbersSum},
        {"EvenSum", MeasureEvenNumbersSum},
        {"PrimeSum", MeasurePrimeSum},
        {"Average", MeasureAverageValue},
        {"UnitSum", MeasureUnitNumberSum},
        {"UnitDifferent", MeasureUnitDifferentNumbers},
        {"Successive", MeasureSuccessive},
        {"SuccessiveGroups", MeasureSuccessiveGroups},
        {"OddSuccessive", MeasureOddSuccessive},
        {"EvenSuccessive", MeasureEvenSuccessive},
        {"Successive2", [](Selection s) { return MeasureSuccessiveExactly(s, 2); }},
        {"Successive3", [](Selection s) { return MeasureSuccessiveExactly(s, 3); }},
        {"Successive4", [](Selection s) { return MeasureSuccessiveExactly(s, 4); }},
        {"Successive5", [](Selection s) { return MeasureSuccessiveExactly(s, 5); }},
        {"Minimum", MeasureMinimumNumber},
        {"Maximum", MeasureMaximumNumber},
        {"FirstLast", MeasureFirstLastDistance},
        {"MaxDistance", MeasureMaxDistance},
        {"AverageDistance", MeasureAverageDistance},
        {"DifferentDistance", MeasureDifferentDistance},
        {"AC", MeasureAC},
        {"SumParity", MeasureSumParity},
        {"UnitGroups", MeasureUnitNumberGroupCount},
        {"DecadeGroups", MeasureDecadeGroupCount},
        {"Decades", MeasureDifferentDecadeCount},
        {"HighUnits", MeasureHighUnitsCount},
        {"OddUnits", MeasureOddUnitsCount},
        {"Lowest4Units", MeasureLowest4UnitsCount},
        {"PairedUnits", MeasureSuccessivePairedUnitsCount},
        {"OddAndEvenUnits", MeasurePairsCountOddAndEvenUnits},
        {"InterChangeable", [](Selection s) { return MeasureInterChangeableUnitsCount(s, 49); }},
        {"Count123", MeasureCountFor123Units},
        {"EvenUnits", MeasureEvenUnitsCount},
        {"EvenOnly", MeasurePairsCountEvenUnitsOnly},
        {"Pairs123", MeasurePairsCountFor123Units},
        {"EndUnitsRun", MeasureSuccessiveEndUnits},
        {"OddOnly", MeasurePairsCountOddUnitsOnly},
        {"Digit0", [](Selection s) { return MeasureUnitsDigitCount(s, 0); }},
        {"Digit1", [](Selection s) { return MeasureUnitsDigitCount(s, 1); }},
        {"Digit2", [](Selection s) { return MeasureUnitsDigitCount(s, 2); }},
        {"RootSum", MeasureRootSum},
        {"DigitSum", MeasureDigitSum},
    };
    return measures;
}

// The vector owns the numbers and is passed as a Selection only for the length of the measure's
// call.
struct Case {
    const char* measure;
    std::vector<int> selection;
    long long expected;
};

// Returns void because ASSERT_NE needs that. An unknown name ends this helper before the end
// iterator is used, so the later rows of that table are skipped, while the calling test goes on
// after the call.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto it = Measures().find(c.measure);
        ASSERT_NE(it, Measures().end()) << c.measure;
        EXPECT_EQ(it->second(c.selection), c.expected)
            << c.measure << " of " << ::testing::PrintToString(c.selection);
    }
}

// AC fits the number of different pairwise differences minus (count - 1). With no numbers that is
// 0 - (0 - 1) = 1, the one result here that is not zero.
TEST(Measures, EmptySelectionGivesZeroButOneForAC) {
    for (const auto& [name, measure] : Measures())
        EXPECT_EQ(measure(Selection()), name == "AC" ? 1 : 0) << name;
}

// Shows which measures treat one number as a result and which need two: runs and distances give 0.
// Both digits of 12 lie in the ranges of Lowest4Units and Count123, giving 2 each, and
// InterChangeable counts it because 21 is still within 49.
TEST(Measures, SingleNumber) {
    // The single number 12 (digits 1 and 2, decade 1), with 49 as the highest number.
    const std::map<std::string, long long> expected = {
        {"Odd", 0},
        {"Even", 1},
        {"High", 0},
        {"Low", 1},
        {"Prime", 0},
        {"NumberSum", 12},
        {"HighSum", 0},
        {"LowSum", 12},
        {"OddSum", 0},
        {"EvenSum", 12},
        {"PrimeSum", 0},
        {"Average", 12},
        {"UnitSum", 2},
        {"UnitDifferent", 1},
        {"Successive", 0},
        {"SuccessiveGroups", 0},
        {"OddSuccessive", 0},
        {"EvenSuccessive", 0},
        {"Successive2", 0},
        {"Successive3", 0},
        {"Successive4", 0},
        {"Successive5", 0},
        {"Minimum", 12},
        {"Maximum", 12},
        {"FirstLast", 0},
        {"MaxDistance", 0},
        {"AverageDistance", 0},
        {"DifferentDistance", 0},
        {"AC", 0},
        {"SumParity", 0},
        {"UnitGroups", 1},
        {"DecadeGroups", 1},
        {"Decades", 1},
        {"HighUnits", 0},
        {"OddUnits", 1},
        {"Lowest4Units", 2},
        {"PairedUnits", 0},
        {"OddAndEvenUnits", 1},
        {"InterChangeable", 1},
        {"Count123", 2},
        {"EvenUnits", 1},
        {"EvenOnly", 0},
        {"Pairs123", 1},
        {"EndUnitsRun", 0},
        {"OddOnly", 0},
        {"Digit0", 0},
        {"Digit1", 1},
        {"Digit2", 1},
        {"RootSum", 3},
        {"DigitSum", 3},
    };
    // Equal sizes, together with the at() below finding each measure's name, prove that both
    // tables hold the same names. An entry left over in the expected values would otherwise go
    // unnoticed.
    ASSERT_EQ(expected.size(), Measures().size());
    for (const auto& [name, measure] : Measures())
        EXPECT_EQ(measure(std::vector<int>{12}), expected.at(name)) << name;
}

// 1 is not a prime, so {1, 2, 9, 11} counts 2 and 11 and sums them to 13. The unit digits of {7,
// 27, 30} are 7, 7 and 0: their sum 14 takes the repeat twice, their number of different digits is
// 2. For the five-number selection the low part 5 + 24 = 29 and the high part 25 + 38 + 49 = 112
// add up to the whole sum of 141, as do the odd 79 and the even 62.
TEST(Measures, CountsSumsAndAverages) {
    Check({
        {"High", {24, 25}, 1},
        {"Low", {24, 25}, 1},
        {"HighSum", {24, 25}, 25},
        {"LowSum", {24, 25}, 24},
        {"Prime", {1, 2, 9, 11}, 2},
        {"PrimeSum", {1, 2, 9, 11}, 13},
        {"UnitSum", {7, 27, 30}, 14},
        {"UnitDifferent", {7, 27, 30}, 2},
        {"Average", {1, 2, 4}, 2},  // 7 / 3, fraction dropped
        {"Average", {16, 0, 0}, 5}, // 0 counts as a number
        {"Even", {0, 5}, 1},        // 0 is even
        {"Low", {0, 50}, 1},        // 0 is low, a number above the highest is high
        {"High", {0, 50}, 1},
        {"NumberSum", {5, 24, 25, 38, 49}, 141},
        {"OddSum", {5, 24, 25, 38, 49}, 79},
        {"EvenSum", {5, 24, 25, 38, 49}, 62},
        {"HighSum", {5, 24, 25, 38, 49}, 112},
        {"LowSum", {5, 24, 25, 38, 49}, 29},
        {"NumberSum", {INT_MAX, INT_MAX}, 4294967294LL}, // no overflow
    });
}

// The last low number is the highest number divided by 2 with the fraction dropped: 49 gives 24,
// 80 gives 40, and both 1 and 0 give 0.
TEST(Measures, HighAndLowSplitAtHalfTheHighestNumber) {
    const struct {
        int maxNumber;
        int lastLow;
    } splits[] = {{49, 24}, {45, 22}, {55, 27}, {80, 40}, {1, 0}, {0, 0}};
    for (const auto& split : splits) {
        // The pair straddles the border, so each count must be exactly 1. The counts alone would
        // also fit if the two sides were swapped; the sums below show which number went to which
        // side.
        const std::vector<int> pair = {split.lastLow, split.lastLow + 1};
        EXPECT_EQ(MeasureLowCount(pair, split.maxNumber), 1) << split.maxNumber;
        EXPECT_EQ(MeasureHighCount(pair, split.maxNumber), 1) << split.maxNumber;
        EXPECT_EQ(MeasureLowNumbersSum(pair, split.maxNumber), split.lastLow) << split.maxNumber;
        EXPECT_EQ(MeasureHighNumbersSum(pair, split.maxNumber), split.lastLow + 1) << split.maxNumber;
    }
}

// Successive is the length of the longest run in which each number is one above the one before it,
// and 0 if no run reaches two numbers. SuccessiveGroups is the number of such runs. {1, 2, 3, 5,
// 6, 8, 9, 10, 11, 12} splits into runs of 3, 2 and 5, so the longest is 5, there are 3 groups,
// and the exact lengths 2, 3 and 5 match once each while 4 matches none. Parity runs only need
// neighbours of the same parity: {1, 3, 5, 6, 7, 9} is broken by 6 and gives 3.
TEST(Measures, Runs) {
    Check({
        {"Successive", {10, 9, 8}, 0},
        {"SuccessiveGroups", {10, 9, 8}, 0},
        {"OddSuccessive", {1, 3, 5, 6, 7, 9}, 3},
        {"EvenSuccessive", {1, 3, 5, 6, 7, 9}, 0},
        {"Successive", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 5},
        {"SuccessiveGroups", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 3},
        {"Successive2", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 1},
        {"Successive3", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 1},
        {"Successive4", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 0},
        {"Successive5", {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}, 1},
        {"Successive", {5, 6, 7, 8, 9, 10}, 6},
        {"Successive5", {5, 6, 7, 8, 9, 10}, 0}, // a run of 6 is no run of exactly 5
        {"OddSuccessive", {5, 6, 7, 8, 9, 10}, 0},
        {"EvenSuccessive", {5, 6, 7, 8, 9, 10}, 0},
        {"Successive", {1, 2, 4, 5, 7, 8}, 2},
        {"SuccessiveGroups", {1, 2, 4, 5, 7, 8}, 3},
        {"Successive2", {1, 2, 4, 5, 7, 8}, 3},
        {"Successive", {3, 4, 5, 9, 10}, 3},
        {"Successive2", {3, 4, 5, 9, 10}, 1},
        {"Successive3", {3, 4, 5, 9, 10}, 1},
        {"Successive", {7, 7, 8}, 2},    // a repeat is no link
        {"OddSuccessive", {7, 7, 8}, 2}, // but 7 and 7 are both odd
        {"Successive", {9, 8, 7}, 0},    // the selection's own order counts
        {"Successive", {12, 5, 33, 6}, 0},
        {"OddSuccessive", {3, 9, 21}, 3}, // no difference test for parity runs
        {"EvenSuccessive", {2, 10, 4, 7, 8}, 3},
        {"Successive", {INT_MAX - 1, INT_MAX}, 2},
        {"Successive", {INT_MAX, INT_MIN}, 0}, // no wrap at the largest int
    });
    // A length below 2 matches no run, and a negative one must not be taken for its positive
    // value: the selection does hold a run of 3.
    EXPECT_EQ(MeasureSuccessiveExactly(std::vector<int>{1, 2, 3}, 1), 0);
    EXPECT_EQ(MeasureSuccessiveExactly(std::vector<int>{1, 2, 3}, -3), 0);
}

// Distances are taken between neighbours in the selection's own order, without sign. {30, 5, 12}
// has 25 and 7, so the largest is 25, where sorted numbers would give 18. {30, 4, 17} has 26 and
// 13, and 39 / 2 gives 19. AC takes each pair instead: {3, 11, 12, 25, 40, 41} has 13 different
// differences, less 5 makes 8. The span from INT_MIN to INT_MAX does not fit an int, so the
// subtraction has to be done in a wider type.
TEST(Measures, ExtremesAndDistances) {
    Check({
        {"Minimum", {30, 5, 12}, 5},
        {"Maximum", {30, 5, 12}, 30},
        {"FirstLast", {30, 5, 12}, 25}, // largest minus smallest, not last minus first
        {"MaxDistance", {30, 5, 12}, 25},
        {"DifferentDistance", {30, 5, 12}, 2},
        {"AverageDistance", {1, 2, 4}, 1},
        {"MaxDistance", {3, 11, 12, 25, 40, 41}, 15},
        {"AverageDistance", {3, 11, 12, 25, 40, 41}, 7}, // 38 / 5
        {"DifferentDistance", {3, 11, 12, 25, 40, 41}, 4},
        {"AC", {3, 11, 12, 25, 40, 41}, 8},
        {"AC", {1, 2, 3, 4, 5, 6}, 0},
        {"AC", {1, 2, 4, 8, 16, 32}, 10},
        {"AC", {30, 4, 17}, 0},
        {"AC", {7, 7}, 0}, // the difference 0 counts like any other
        {"AverageDistance", {30, 4, 17}, 19},
        {"MaxDistance", {5, 9}, 4},
        {"AverageDistance", {5, 9}, 4},
        {"AC", {5, 9}, 0},
        {"FirstLast", {INT_MIN, INT_MAX}, 4294967295LL},
        {"DifferentDistance", {0, 5000, 0, 9000}, 2}, // gaps beyond the small range
        {"AC", {0, 5000, 10000}, 0},
    });
}

// The count goes over the earlier selection and asks for each entry whether the later one holds
// it. The two arguments therefore cannot be exchanged: {5, 5} against {5} gives 2, the reverse
// gives 1.
TEST(Measures, SameNumbersCountsEveryEntryOfTheEarlierSelection) {
    const struct {
        std::vector<int> earlier, later;
        long long expected;
    } cases[] = {
        {{3, 11, 12, 25, 40, 41}, {11, 12, 13, 30, 40, 45}, 3},
        {{11, 12, 13, 30, 40, 45}, {1, 2, 3, 4, 5, 6}, 0},
        {{5, 5}, {5}, 2}, // an earlier entry given twice counts twice
        {{5}, {5, 5}, 1}, // a repeat in the later selection adds nothing
        {{}, {1, 2}, 0},
        {{1, 2}, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasureSameNumbers(c.earlier, c.later), c.expected);
}

// The positions pick from the drawing as well as from the ticket, and the two picks are then
// compared as sets of numbers. In the first case the ticket gives 5, 9, 21 and the drawing gives
// 1, 5, 9, so 2 numbers agree; 20 and 33 stay out although they were drawn.
TEST(Measures, SameLastDrawnTakesTheDrawnNumbersAtTheFilterPositions) {
    const struct {
        std::vector<int> lastDrawn, ticket, positions;
        long long expected;
    } cases[] = {
        {{1, 5, 9, 20, 33}, {5, 9, 21, 22, 40}, {1, 2, 3}, 2},
        {{}, {5, 9, 21, 22, 40}, {1, 2, 3}, 0},
        {{1, 5, 9, 20, 33}, {5, 9, 21, 22, 40}, {}, 0},
        {{1, 5, 9, 20, 33}, {1, 2, 3, 20, 33, 7}, {4, 5, 6}, 2}, // position 6 is beyond the drawing
        {{1, 5, 9, 20, 33}, {9, 2, 1}, {1, 3}, 2},               // position plays no part
    };
    for (const auto& c : cases) {
        std::vector<int> selection;
        // Positions count from 1, hence the p - 1 below. A position past the end of the ticket is
        // skipped, so the selection can be shorter than the position list.
        for (int p : c.positions)
            if (p >= 1 && p <= static_cast<int>(c.ticket.size()))
                selection.push_back(c.ticket[static_cast<std::size_t>(p - 1)]);
        // The selection is already reduced to the positions, while the drawing is passed whole and
        // has the positions applied inside the measure.
        EXPECT_EQ(MeasureSameLastDrawn(selection, c.lastDrawn, c.positions), c.expected);
    }
}

// Here the count goes over the set and asks whether the selection holds each entry. That is why
// {5, 20} with the set {5, 5} gives 2, but {5, 5} with the set {5} gives 1.
TEST(Measures, NumbersInSet) {
    const struct {
        std::vector<int> selection, numberSet;
        long long expected;
    } cases[] = {
        {{5, 20}, {5, 5}, 2}, // an entry the set holds twice counts twice
        {{5, 5}, {5}, 1},     // a number selected twice counts once per entry
        {{3, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
        {{3, 10, 11}, {}, 0},
        {{}, {3}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasureNumbersInSet(c.selection, c.numberSet), c.expected);
}

// Numbers are mostly read as two digits, so 5 is 05. This makes 7 a mix of even 0 and odd 7 for
// OddAndEvenUnits, gives {5, 10, 20} three zeros for Digit0, and keeps 3 out of OddOnly. Digit0
// counts zeros, but EvenUnits and Lowest4Units leave them out: {22, 24, 40} has the even digits 2
// and 4, and {5, 10} has only the 1 within 1 to 4.
TEST(Measures, DigitsOfEveryKind) {
    // UnitGroups joins neighbouring unit digits: 0, 1, 2, 5, 9 form 0-2, 5 and 9, so 3.
    // EndUnitsRun takes the longest such group whatever the order, so {32, 21, 10} gives 3,
    // whereas PairedUnits depends on the order. InterChangeable swaps the digits and needs a
    // different number within the highest: of {12, 15, 11, 40, 4, 5} only 12, 40 and 4 pass.
    // RootSum adds the digits of the number sum once: {10, 20, 30, 40, 49} sums to 149 and gives
    // 14, not 5.
    Check({
        {"SumParity", {1, 2}, 1},
        {"SumParity", {1, 3}, 0},
        {"SumParity", {7, 7}, 0},
        {"UnitGroups", {10, 21, 32, 45, 59}, 3},
        {"UnitGroups", {3, 14, 25, 39, 40}, 3},
        {"UnitGroups", {19, 20}, 2}, // 9 and 0 are no neighbours
        {"UnitGroups", {10, 21}, 1},
        {"UnitGroups", {5, 15}, 1},
        {"UnitGroups", {7, 7}, 1},
        {"DecadeGroups", {5, 15, 35, 47}, 2},
        {"DecadeGroups", {1, 9, 12, 25, 38, 47}, 1},
        {"DecadeGroups", {5, 25, 45}, 3},
        {"DecadeGroups", {10, 80}, 2},
        {"DecadeGroups", {0, 15}, 1},
        {"Decades", {5, 8, 15}, 2},
        {"Decades", {5, 25, 45}, 3},
        {"Decades", {5, 123}, 1}, // a number above 99 has no decade
        {"HighUnits", {6, 16, 25}, 2},
        {"HighUnits", {6, 16, 26, 5, 10}, 3},
        {"HighUnits", {60}, 0},
        {"HighUnits", {16, 16}, 2},
        {"OddUnits", {13, 31, 5}, 3},
        {"OddUnits", {13, 35, 57}, 4},
        {"OddUnits", {19, 91}, 2},
        {"OddUnits", {2, 4}, 0},
        {"OddUnits", {7, 7}, 1},
        {"Lowest4Units", {10, 21, 34}, 4},
        {"Lowest4Units", {5, 10}, 1},
        {"Lowest4Units", {40, 4}, 1},
        {"Lowest4Units", {56, 78, 90}, 0},
        {"PairedUnits", {12, 23}, 1},
        {"PairedUnits", {23, 12}, 0},
        {"PairedUnits", {19, 20}, 0},
        {"PairedUnits", {13, 24, 35}, 2},
        {"PairedUnits", {13, 13, 24}, 1},
        {"PairedUnits", {10, 21}, 1},
        {"PairedUnits", {5, 16}, 1},
        {"OddAndEvenUnits", {7, 12, 8, 13}, 2},
        {"OddAndEvenUnits", {7, 8, 10, 11, 12, 22}, 3},
        {"InterChangeable", {12, 15, 11, 40, 4, 5}, 3},
        {"InterChangeable", {30}, 1},
        {"InterChangeable", {123}, 1}, // read as 12, swapped 21
        {"Count123", {12, 33, 7}, 4},
        {"Count123", {11, 23, 3, 40}, 5},
        {"Count123", {3, 3}, 2},
        {"Count123", {123}, 2},
        {"EvenUnits", {22, 24, 40}, 2},
        {"EvenUnits", {2, 12, 22}, 1},
        {"EvenUnits", {20, 48, 6}, 4},
        {"EvenUnits", {10, 30, 50}, 0},
        {"EvenOnly", {2, 20, 80, 21, 9}, 3},
        {"EvenOnly", {2, 11, 24, 35, 47, 80}, 3},
        {"EvenOnly", {0, 10, 30, 224}, 0},
        {"EvenOnly", {82, 84, 86, 88, 22, 22}, 6},
        {"Pairs123", {12, 23, 3, 41}, 2},
        {"Pairs123", {3, 10, 13, 31, 34, 41}, 2},
        {"Pairs123", {123}, 1},
        {"EndUnitsRun", {3, 14, 25, 37, 48}, 3},
        {"EndUnitsRun", {1, 13, 25}, 0},
        {"EndUnitsRun", {8, 9, 10}, 2},
        {"EndUnitsRun", {19, 20}, 0},
        {"EndUnitsRun", {3, 13, 24}, 2},
        {"EndUnitsRun", {32, 21, 10}, 3},
        {"EndUnitsRun", {5, 6, 7, 8, 9, 10}, 5},
        {"OddOnly", {11, 13, 3, 31}, 3},
        {"OddOnly", {2, 11, 24, 35, 47, 80}, 2},
        {"OddOnly", {91, 99, 135, 1}, 2},
        {"Digit0", {5, 10, 20}, 3},
        {"Digit0", {5, 10, 20, 25}, 3},
        {"Digit1", {11}, 2},
        {"Digit1", {1}, 1},
        {"Digit1", {1, 10, 11}, 4},
        {"RootSum", {75, 76, 77, 78, 79, 80}, 15},
        {"RootSum", {10, 20, 30, 40, 49}, 14},
        {"RootSum", {50, 50}, 1},
        {"RootSum", {1, 2, 3}, 6},
        {"RootSum", {5, 24, 25, 38, 49}, 6},
        {"DigitSum", {7, 15, 80}, 21},
        {"DigitSum", {7, 15, 38}, 24},
        {"DigitSum", {10, 20, 30}, 6},
        {"DigitSum", {149}, 14}, // every digit of a longer number
        {"DigitSum", {5, 24, 25, 38, 49}, 42},
    });
    EXPECT_EQ(MeasureInterChangeableUnitsCount(std::vector<int>{15, 8, 9}, 80), 2); // 51, 80 count; 90 not
    // 5 holds the digit once and 55 twice, which makes 3.
    EXPECT_EQ(MeasureUnitsDigitCount(std::vector<int>{5, 55}, 5), 3);
    // The last digit of a three-digit number is not counted.
    EXPECT_EQ(MeasureUnitsDigitCount(std::vector<int>{123}, 3), 0);
    // 10 and -1 are no digits and match nothing, even though the selection holds the number 10.
    EXPECT_EQ(MeasureUnitsDigitCount(std::vector<int>{5, 10}, 10), 0);
    EXPECT_EQ(MeasureUnitsDigitCount(std::vector<int>{5, 10}, -1), 0);
}

// A shared unit digit counts once, however many numbers end in it: 21 and 31 against 1 give 1.
TEST(Measures, SameEndUnits) {
    EXPECT_EQ(MeasureSameEndUnits(std::vector<int>{1, 12, 23}, std::vector<int>{11, 34, 45}), 1);
    EXPECT_EQ(MeasureSameEndUnits(std::vector<int>{21, 31}, std::vector<int>{1}), 1);
    // The drawn numbers end in 1, 2 and 0, and the selection in 1, 2 and 3, so two digits are
    // shared.
    EXPECT_EQ(MeasureSameEndUnitsWithLastDrawn(std::vector<int>{11, 22, 33}, std::vector<int>{21, 42, 50},
                                               std::vector<int>{1, 2, 3}),
              2);
    EXPECT_EQ(MeasureSameEndUnitsWithLastDrawn(std::vector<int>{11, 22, 33}, std::vector<int>{},
                                               std::vector<int>{1, 2, 3}),
              0);
    // Positions 0 and 9 lie outside the drawing and are ignored. Position 3 picks 50, whose 0
    // matches none of the selection's unit digits.
    EXPECT_EQ(MeasureSameEndUnitsWithLastDrawn(std::vector<int>{11, 22, 33}, std::vector<int>{21, 42, 50},
                                               std::vector<int>{0, 3, 9}),
              0);
}

// The digit tables hold exactly the numbers from 1 to 99 of even digits only, of odd digits only.
TEST(Measures, DigitTablesFollowTheirRule) {
    // Runs well past both ends of the table, so that a lookup with a negative or a three-digit
    // number is tried too.
    for (int n = -5; n <= 300; ++n) {
        const int tens = n / 10;
        const int unit = n % 10;
        // Without the range test the rule would let in 0, 220 (tens 22, unit 0) and 135 (tens 13,
        // unit 5), which the tables do not hold. A one-digit number has tens 0, so 8 passes as
        // even only, but 7 does not pass as odd only.
        const bool inRange = n >= 1 && n <= 99;
        EXPECT_EQ(MeasurePairsCountEvenUnitsOnly(std::vector<int>{n}),
                  inRange && tens % 2 == 0 && unit % 2 == 0)
            << n;
        EXPECT_EQ(MeasurePairsCountOddUnitsOnly(std::vector<int>{n}),
                  inRange && tens % 2 == 1 && unit % 2 == 1)
            << n;
    }
}

} // namespace
