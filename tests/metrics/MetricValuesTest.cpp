/*
 * Pins the exact values of the drawing metrics with small drawings whose results can be worked out
 * by hand. Most rows name a metric and go through Check, which finds the function in the shared
 * table and compares the whole list of result texts. Where the highest number, the set, the run
 * length or the digit has to vary, the tests call the metric directly, because the table fixes
 * those arguments.
 */
#include "MetricTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call of a metric and its full result. Positions count from 1, and the expected values are
// compared as text, so "07" would not match "7".
struct Case {
    const char* metric;
    DrawingTexts drawings;
    MetricPositions positions;
    ValueTexts expected;
};

const MetricPositions k1To6 = {1, 2, 3, 4, 5, 6};

// An unknown name ends this call and skips the cases after it, but the assertion returns only from
// Check: the test that called it goes on with its next statement.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto it = AllMetrics().find(c.metric);
        ASSERT_NE(it, AllMetrics().end()) << c.metric;
        EXPECT_EQ(it->second(c.drawings, c.positions), c.expected)
            << c.metric << " of " << ::testing::PrintToString(c.drawings) << " at "
            << ::testing::PrintToString(c.positions);
    }
}

// Averages drop the fraction: 166 / 6 gives 27 and 16 / 3 gives 5. The digit sum adds end digits
// only, 3 + 1 + 4 + 5 + 1 + 2 = 16, and the 1 that occurs twice there leaves five different
// digits. 1 is not a prime.
TEST(Metrics, CountsAndSums) {
    Check({
        {"CalcOdd", {"03 11 24 35 41 52"}, k1To6, {"4"}},
        {"CalcEven", {"03 11 24 35 41 52"}, k1To6, {"2"}},
        {"CalcPrime", {"03 11 24 35 41 52"}, k1To6, {"3"}},
        {"CalcNumberSum", {"03 11 24 35 41 52"}, k1To6, {"166"}},
        {"CalcAverageValue", {"03 11 24 35 41 52"}, k1To6, {"27"}},
        {"CalcUnitNumberSum", {"03 11 24 35 41 52"}, k1To6, {"16"}},
        {"CalcUnitNumberDifferentNumbers", {"03 11 24 35 41 52"}, k1To6, {"5"}},
        {"CalcPrime", {"1 2"}, {1, 2}, {"1"}},
        {"CalcAverageValue", {"1 2", "5 5 6"}, {1, 2, 3}, {"1", "5"}},
        {"CalcUnitNumberSum", {"10 20 30", "5 15 25"}, {1, 2, 3}, {"0", "15"}},
        {"CalcUnitNumberDifferentNumbers", {"10 20 30", "5 15 25", "3 13 31"}, {1, 2, 3}, {"1", "1", "2"}},
        {"CalcOdd", {"05 12"}, {1, 1}, {"2"}},
        {"CalcNumberSum", {"05 12"}, {1, 1}, {"10"}},
        {"CalcUnitNumberDifferentNumbers", {"05 12"}, {1, 1}, {"1"}},
        {"CalcEven", {"00"}, {1}, {"1"}},
        {"CalcLow", {"00"}, {1}, {"1"}},
        {"CalcPrime", {"00"}, {1}, {"0"}},
        {"CalcAverageValue", {"", "07"}, {1}, {"0", "7"}},
    });
}

// The low half ends at the highest number divided by two without the fraction: 55 gives 27, so 24
// is low and 35 is high; 45 gives 22 and 49 gives 24.
TEST(Metrics, HighAndLowFollowTheHighestNumberGiven) {
    const DrawingTexts drawing = {"03 11 24 35 41 52"};
    EXPECT_EQ(CalcHigh(drawing, k1To6, 55), ValueTexts{"3"});
    EXPECT_EQ(CalcLow(drawing, k1To6, 55), ValueTexts{"3"});
    const struct {
        int maxNumber;
        const char* lastLow;
        const char* firstHigh;
    } splits[] = {{80, "40", "41"}, {45, "22", "23"}, {49, "24", "25"}};
    for (const auto& s : splits) {
        // The two numbers on either side of the split stand in one drawing, so a split that is off
        // by one changes the counts and the sums.
        const DrawingTexts pair = {std::string(s.lastLow) + " " + s.firstHigh};
        EXPECT_EQ(CalcHigh(pair, {1, 2}, s.maxNumber), ValueTexts{"1"}) << s.maxNumber;
        EXPECT_EQ(CalcLow(pair, {2}, s.maxNumber), ValueTexts{"0"}) << s.maxNumber;
        EXPECT_EQ(CalcLowNumbersSum(pair, {1, 2}, s.maxNumber), ValueTexts{s.lastLow}) << s.maxNumber;
        EXPECT_EQ(CalcHighNumbersSum(pair, {1, 2}, s.maxNumber), ValueTexts{s.firstHigh}) << s.maxNumber;
    }
    EXPECT_EQ(CalcHigh({"60"}, {1}, 49), ValueTexts{"1"}); // above the highest number counts as high
    EXPECT_EQ(CalcHighNumbersSum({"60"}, {1}, 49), ValueTexts{"60"});
}

// The gaps follow the order of the drawing, while first to last means smallest to largest. 30 4 17
// has the gaps 26 and 13: the largest is 26, the average 39 / 2 is cut to 19, and first to last is
// 30 - 4 = 26.
TEST(Metrics, ExtremesDistancesAndRepeats) {
    const DrawingTexts drawings = {"1 2 3 4 5 6", "3 11 12 25 40 41", "30 4 17", "5 9", "12"};
    // The CalcAC values equal the number of different gaps between any two numbers, less one below
    // the count of numbers: 3 11 12 25 40 41 has 13 different gaps, and 13 - 5 = 8.
    Check({
        {"CalcMinimumNumber", drawings, k1To6, {"1", "3", "4", "5", "12"}},
        {"CalcMaximumNumber", drawings, k1To6, {"6", "41", "30", "9", "12"}},
        {"CalcFirstLastDistance", drawings, k1To6, {"5", "38", "26", "4", "0"}},
        {"CalcMaxDistance", drawings, k1To6, {"1", "15", "26", "4", "0"}},
        {"CalcAverageDistance", drawings, k1To6, {"1", "7", "19", "4", "0"}},
        {"CalcDifferentDistance", drawings, k1To6, {"1", "4", "2", "1", "0"}},
        {"CalcAC", drawings, k1To6, {"0", "8", "0", "0", "0"}},
        {"CalcSameLastDrawn", {"3 11 12 25 40 41", "11 12 13 30 40 45", "1 2 3 4 5 6"}, k1To6, {"3", "0"}},
        {"CalcSameLastDrawn", {"3 11 12 25 40 41"}, k1To6, {}},
        {"CalcSameLastDrawn", {"5 10 15 20 25 30", "1 2 3 5 6 7"}, {1, 2, 3}, {"0"}}, // 5 comes back at 4
        {"CalcSameLastDrawn", {"5 5 7", "7 5 1"}, {1, 2}, {"2"}},
        {"CalcSameLastDrawn", {"5 10", ""}, {1, 2}, {"0"}},
        {"CalcMinimumNumber", {"", "7"}, {1}, {"0", "7"}},
        {"CalcFirstLastDistance", {""}, {1}, {"0"}},
    });
}

// CalcSuccessive gives the length of the longest run, and a number standing alone counts 0. Runs
// follow the order of the positions, so 7 8 9 read at 3, 2, 1 has none. The end digit metric
// differs: 32 21 10, with falling digits, still gives 3, but 9 followed by 0 does not go on.
TEST(Metrics, Runs) {
    Check({
        {"CalcSuccessive",
         {"5 6 7 8 9 10", "1 2 4 5 7 8", "3 4 5 9 10", "7 7 8", "12 5 33 6"},
         k1To6,
         {"6", "2", "3", "2", "0"}},
        {"CalcSuccessiveGroups", {"5 6 7 8 9 10", "1 2 4 5 7 8", "3 4 5 9 10"}, k1To6, {"1", "3", "2"}},
        {"CalcSuccessiveN", {"5 6 7 8 9 10", "1 2 4 5 7 8", "3 4 5 9 10"}, k1To6, {"0", "3", "1"}},
        {"CalcOddSuccessive", {"5 6 7 8 9 10", "7 7 8", "3 9 21"}, k1To6, {"0", "2", "3"}},
        {"CalcEvenSuccessive", {"5 6 7 8 9 10", "2 10 4 7 8"}, k1To6, {"0", "3"}},
        {"CalcSuccessiveEndUnits",
         {"5 6 7 8 9 10", "19 20", "3 13 24", "32 21 10", "5"},
         k1To6,
         {"5", "0", "2", "3", "0"}},
        {"CalcSuccessive", {"7 8 9"}, {1, 2, 3}, {"3"}},
        {"CalcSuccessive", {"7 8 9"}, {3, 2, 1}, {"0"}},
        {"CalcSuccessive", {"19 20"}, {1, 2}, {"2"}},
    });
    // The runs here are 3 4 5 and 9 10. Only a run of exactly n counts, so n = 2 finds 9 10 but
    // not the 3 4 inside the longer run.
    const DrawingTexts drawings = {"3 4 5 9 10"};
    const struct {
        int n;
        const char* runs;
    } exactly[] = {{2, "1"}, {3, "1"}, {4, "0"}, {5, "0"}, {1, "0"}, {0, "0"}, {-1, "0"}};
    for (const auto& e : exactly)
        EXPECT_EQ(CalcSuccessiveN(drawings, k1To6, e.n), ValueTexts{e.runs}) << e.n;
}

// The root sum adds the digits of the total once and does not reduce further: 149 gives 14, not 5.
// The other digit sum takes each number by itself: 7 15 38 gives 7 + 6 + 11 = 24.
TEST(Metrics, PartialAndDigitSums) {
    const DrawingTexts drawing = {"5 24 25 38 49"};
    const MetricPositions all = {1, 2, 3, 4, 5};
    EXPECT_EQ(CalcHighNumbersSum(drawing, all, 49), ValueTexts{"112"});
    EXPECT_EQ(CalcLowNumbersSum(drawing, all, 49), ValueTexts{"29"});
    Check({
        {"CalcOddNumbersSum", drawing, all, {"79"}},
        {"CalcEvenNumbersSum", drawing, all, {"62"}},
        {"CalcPrimeSum", drawing, all, {"5"}},
        {"CalcRootSum", drawing, all, {"6"}},
        {"CalcFirstAndSecondUnitSum", drawing, all, {"42"}},
        {"CalcPosition", drawing, all, {"5"}},
        {"CalcPrimeSum", {"1 2 9 11"}, all, {"13"}},
        {"CalcRootSum", {"10 20 30 40 49", "50 50", "1 2 3", "149"}, all, {"14", "1", "6", "14"}},
        {"CalcFirstAndSecondUnitSum", {"7 15 38", "10 20 30", "9", "149"}, all, {"24", "6", "9", "14"}},
    });
}

// The count goes over the entries of the set, not over the selected numbers: a 5 listed twice in
// the set counts twice, but a 5 selected twice counts once.
TEST(Metrics, NumbersInSet) {
    const struct {
        DrawingTexts drawings;
        std::vector<int> numberSet;
        MetricPositions positions;
        ValueTexts expected;
    } cases[] = {
        {{"05 12"}, {5, 5}, {1, 2}, {"2"}},
        {{"05 12"}, {5}, {1, 1}, {"1"}},
        {{"03 10 11"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3}, {"2"}},
        {{"03 10 11", "04 05"}, {}, {1, 2, 3}, {"0", "0"}},
        {{"03 10 11"}, {11}, {1, 2}, {"0"}}, // 11 stands at a position not given
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcNumbersInSet(c.drawings, c.numberSet, c.positions), c.expected);
}

// Positions are tried in the order given: 3 before 1 takes 17, and 7 falls back to 1 in a drawing
// of six. As drawings can drop out, a value's index need not be its drawing's index.
TEST(Metrics, PositionTakesTheFirstPositionTheDrawingHas) {
    const struct {
        DrawingTexts drawings;
        MetricPositions positions;
        ValueTexts expected;
    } cases[] = {
        {{"4 9 17 30 41"}, {3, 1}, {"17"}},
        {{"4 9 17 30 41 45"}, {7, 1}, {"4"}},
        // A drawing without a selected number is left out instead of ending the analysis.
        {{"4 9", "", "null", "7"}, {1}, {"4", "7"}},
        {{"4 9", "7"}, {2}, {"9"}},
        {{"4 9", "7"}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcPosition(c.drawings, c.positions), c.expected);
}

// Groups join neighbouring decades: 5 25 45 makes three, 1 9 12 25 38 47 only one.
// CalcHighUnitsCount counts numbers by their end digit, so 60 adds nothing and a 16 selected twice
// adds 2. CalcOddUnitsCount counts different digits in either place: 13 35 57 holds 1, 3, 5 and 7,
// which gives 4.
TEST(Metrics, UnitDigitsAndDecades) {
    Check({
        {"CalcSumValueEvenOdd", {"1 2", "2 4", "7", "7 7"}, {1, 2}, {"1", "0", "1", "0"}},
        {"CalcUnitNumberGroupCount",
         {"3 14 25 39 40", "9 10", "10 21", "5 15", "10 21 32", "123"},
         k1To6,
         {"3", "2", "1", "1", "1", "1"}},
        {"CalcDecadeGroupCount",
         {"1 9 12 25 38 47", "5 25 45", "10 80", "0 15", "123"},
         k1To6,
         {"1", "3", "2", "1", "0"}},
        {"CalcDifferentDecadeCount", {"5 25 45", "1 9", "5 123"}, k1To6, {"3", "1", "1"}},
        {"CalcSameEndUnitsWithLastDrawn", {"1 12 23", "11 34 45"}, k1To6, {"1"}},
        {"CalcSameEndUnitsWithLastDrawn", {"21 31", "1"}, k1To6, {"1"}},
        {"CalcSameEndUnitsWithLastDrawn", {"1 12 23", "11 34 45", "3 5"}, k1To6, {"1", "1"}},
        {"CalcSameEndUnitsWithLastDrawn", {"1 12 23"}, k1To6, {}},
        {"CalcSameEndUnitsWithLastDrawn", {"123", "2"}, k1To6, {"1"}},
        {"CalcHighUnitsCount", {"6 16 26 5 10", "9", "60", "123"}, k1To6, {"3", "1", "0", "0"}},
        {"CalcHighUnitsCount", {"16"}, {1, 1}, {"2"}},
        {"CalcOddUnitsCount", {"13 35 57", "11", "2 4", "19 91", "123"}, k1To6, {"4", "1", "0", "2", "1"}},
        {"CalcLowest4UnitsCount",
         {"12 34", "5 10", "40 4", "56 78 90", "123"},
         k1To6,
         {"4", "1", "1", "0", "2"}},
        {"CalcUnitNumberGroupCount", {"7"}, {1, 1}, {"1"}},
        {"CalcOddUnitsCount", {"7"}, {1, 1}, {"1"}},
    });
}

// A successive pair raises both digits by one, as 13 to 24 or 5 to 16, where 5 is read as 05.
// CalcCountFor123Units counts every occurrence, but CalcEvenUnitsCount counts different digits and
// leaves out 0: 20 48 6 gives 4.
TEST(Metrics, DigitCounts) {
    Check({
        {"CalcSuccessivePairedUnitsCount",
         {"13 24 35", "35 24 13", "13 13 24", "19 20", "10 21", "5 16", "7"},
         k1To6,
         {"2", "0", "1", "0", "1", "1", "0"}},
        {"CalcPairsCountOddAndEvenUnits", {"7 8 10 11 12 22"}, k1To6, {"3"}},
        {"CalcInterChangeableUnitsCount",
         {"12", "15", "11", "30", "4", "5", "123"},
         {1},
         {"1", "0", "0", "1", "1", "0", "1"}},
        {"CalcCountFor123Units", {"11 23 3 40", "123"}, k1To6, {"5", "2"}},
        {"CalcCountFor123Units", {"3"}, {1, 1}, {"2"}},
        {"CalcEvenUnitsCount", {"2 12 22", "20 48 6", "10 30 50"}, k1To6, {"1", "4", "0"}},
        {"CalcPairsCountFor123Units", {"3 10 13 31 34 41", "123"}, k1To6, {"2", "1"}},
        {"CalcUnitsNumberCount", {"1 10 11", "123"}, k1To6, {"4", "1"}},
    });
    // With 80 as the limit, 15 and 8 count because 51 and 80 are within it; 9 would become 90 and
    // does not.
    EXPECT_EQ(CalcInterChangeableUnitsCount({"15", "8", "9"}, {1}, 80), (ValueTexts{"1", "1", "0"}));
    // Numbers below 10 count with a leading zero, so 5 10 20 25 holds three zeros. A digit
    // argument of 10 matches nothing.
    const struct {
        int digit;
        const char* drawing;
        const char* count;
    } digits[] = {{0, "5 10 20 25", "3"}, {1, "1 10 11", "4"}, {5, "5 55", "3"},
                  {3, "123", "0"},        {0, "", "0"},        {10, "10 20", "0"}};
    for (const auto& d : digits)
        EXPECT_EQ(CalcUnitsNumberCount({d.drawing}, k1To6, d.digit), ValueTexts{d.count}) << d.digit;
}

// Both digits must be of the same kind, and a single digit has 0 in front: 2 counts as an even
// pair, while 1 to 9 never make an odd one. 0 itself and the three-digit numbers count for
// neither.
TEST(Metrics, DigitPatterns) {
    Check({
        {"CalcPairsCountEvenUnitsOnly", {"02 11 24 35 47 80"}, k1To6, {"3"}},
        {"CalcPairsCountOddUnitsOnly", {"02 11 24 35 47 80"}, k1To6, {"2"}},
        {"CalcPairsCountEvenUnitsOnly",
         {"2 4 6 8", "1 3 5 7 9", "0", "20 40 60 80", "10 30 50 70 90"},
         k1To6,
         {"4", "0", "0", "4", "0"}},
        {"CalcPairsCountOddUnitsOnly",
         {"1 3 5 7 9", "0", "91 93 95 97 99", "10 30"},
         k1To6,
         {"0", "0", "5", "0"}},
        {"CalcPairsCountEvenUnitsOnly", {"82 84 86 88", "224", "135"}, k1To6, {"4", "0", "0"}},
        {"CalcPairsCountOddUnitsOnly", {"224", "135"}, k1To6, {"0", "0"}},
        {"CalcPairsCountEvenUnitsOnly", {"22 01"}, {1, 1}, {"2"}},
        {"CalcPairsCountEvenUnitsOnly", {"02 04 06 08 20"}, k1To6, {"5"}},
    });
}

} // namespace
