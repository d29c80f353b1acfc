/*
 * Checks the per-ticket filter tests, each of which measures a selection of numbers and holds when
 * that measure is among the accepted values. A table pairs every test with its measure of the
 * selection 1 to 6, and lambdas bind the extra arguments some tests take, so that all can be
 * called alike. Two tests walk the whole table, one with the full selection and one with an empty
 * one, so a new row is covered by both. The last test looks closely at the comparison with an
 * earlier drawing, where the filter's positions matter as well as the selection.
 */
#include "filtering/TicketTests.h"
#include "filtering/Selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TestFn = std::function<bool(Selection, AcceptedValues)>;

// One row of the table. The name labels failures and also picks out the AC row, whose measure of
// an empty selection differs, so renaming that row breaks the empty-selection test.
struct Kind {
    const char* name;
    TestFn test;
    long long measureOf1To6; // the measure of the selection 1 2 3 4 5 6
};

// Every per-ticket test, with the highest number 49, the last drawn numbers 2 3 10 20 30 40 and the
// positions 1 to 6 where a test needs them.
const std::vector<int> kLastDrawn = {2, 3, 10, 20, 30, 40};
// The lambdas below pass these positions even when the selection is empty, so the tests comparing
// with the last drawing must still measure 0 then.
const std::vector<int> kPositions = {1, 2, 3, 4, 5, 6};

// Built on the first call and shared afterwards. The measures are worked out by hand: the odd
// numbers 1 3 5 give a count of 3 and a sum of 9, the primes 2 3 5 a sum of 10, and the average 21
// / 6 = 3.5 is expected as 3, its fraction dropped.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Odd", TestOddCount, 3},
        {"Even", TestEvenCount, 3},
        {"High", [](Selection s, AcceptedValues v) { return TestHighCount(s, v, 49); }, 0},
        {"Low", [](Selection s, AcceptedValues v) { return TestLowCount(s, v, 49); }, 6},
        {"Prime", TestPrimeCount, 3},
        {"NumberSum", TestNumberSum, 21},
        {"HighSum", [](Selection s, AcceptedValues v) { return TestHighNumbersSum(s, v, 49); }, 0},
        {"LowSum", [](Selection s, AcceptedValues v) { return TestLowNumbersSum(s, v, 49); }, 21},
        {"OddSum", TestOddNumbersSum, 9},
        {"EvenSum", TestEvenNumbersSum, 12},
        {"PrimeSum", TestPrimeSum, 10},
        {"Average", TestAverageValue, 3},
        {"UnitSum", TestUnitNumberSum, 21},
        {"UnitDifferent", TestUnitDifferentNumbers, 6},
        {"Successive", TestSuccessive, 6},
        {"SuccessiveGroups", TestSuccessiveGroups, 1},
        {"OddSuccessive", TestOddSuccessive, 0},
        {"EvenSuccessive", TestEvenSuccessive, 0},
        {"Successive6", [](Selection s, AcceptedValues v) { return TestSuccessiveExactly(s, v, 6); }, 1},
        {"Minimum", TestMinimumNumber, 1},
        {"Maximum", TestMaximumNumber, 6},
        {"FirstLast", TestFirstLastDistance, 5},
        {"MaxDistance", TestMaxDistance, 1},
        {"AverageDistance", TestAverageDistance, 1},
        {"DifferentDistance", TestDifferentDistance, 1},
        {"AC", TestAC, 0},
        {"SameLastDrawn",
         [](Selection s, AcceptedValues v) { return TestSameLastDrawn(s, v, kPositions, kLastDrawn); }, 2},
        {"SumParity", TestSumParity, 1},
        {"UnitGroups", TestUnitNumberGroupCount, 1},
        {"DecadeGroups", TestDecadeGroupCount, 1},
        {"Decades", TestDifferentDecadeCount, 1},
        {"SameEndUnits",
         [](Selection s, AcceptedValues v) {
             return TestSameEndUnitsWithLastDrawn(s, v, kPositions, kLastDrawn);
         },
         2},
        {"HighUnits", TestHighUnitsCount, 1},
        {"OddUnits", TestOddUnitsCount, 3},
        {"Lowest4Units", TestLowest4UnitsCount, 4},
        {"PairedUnits", TestSuccessivePairedUnitsCount, 5},
        {"OddAndEvenUnits", TestPairsCountOddAndEvenUnits, 3},
        {"InterChangeable",
         [](Selection s, AcceptedValues v) { return TestInterChangeableUnitsCount(s, v, 49); }, 4},
        {"Count123", TestCountFor123Units, 3},
        {"EvenUnits", TestEvenUnitsCount, 3},
        {"EvenOnly", TestPairsCountEvenUnitsOnly, 3},
        {"Pairs123", TestPairsCountFor123Units, 0},
        {"EndUnitsRun", TestSuccessiveEndUnits, 6},
        {"OddOnly", TestPairsCountOddUnitsOnly, 0},
        {"Digit0", [](Selection s, AcceptedValues v) { return TestUnitsDigitCount(s, v, 0); }, 6},
        {"Digit4", [](Selection s, AcceptedValues v) { return TestUnitsDigitCount(s, v, 4); }, 1},
        {"RootSum", TestRootSum, 3},
        {"DigitSum", TestDigitSum, 21},
    };
    return kinds;
}

// A test holds exactly when its measure is among the accepted values, whatever else they hold and
// in whatever order; an empty list never holds.
TEST(TicketTests, HoldExactlyWhenTheMeasureIsAccepted) {
    const std::vector<int> selection = {1, 2, 3, 4, 5, 6};
    for (const Kind& kind : Kinds()) {
        const int m = static_cast<int>(kind.measureOf1To6);
        EXPECT_TRUE(kind.test(selection, std::vector<int>{m})) << kind.name;
        // The measure stands behind a foreign value and is repeated; for a measure of 3 the list
        // is 10 3 3. A test that looked only at the first entry, or relied on sorted values, would
        // fail here.
        EXPECT_TRUE(kind.test(selection, std::vector<int>{m + 7, m, m})) << kind.name;
        // Both neighbours of the measure are accepted but not the measure itself, so a result off
        // by one in either direction is caught. For a measure of 0 the list is 1 and -1.
        EXPECT_FALSE(kind.test(selection, std::vector<int>{m + 1, m - 1})) << kind.name;
        EXPECT_FALSE(kind.test(selection, std::vector<int>{})) << kind.name;
    }
}

// A filter whose positions all lie outside the ticket measures an empty selection: 0 for every
// kind but AC (1); no test fails or reads outside the selection.
TEST(TicketTests, EmptySelectionFromPositionsOutsideTheTicket) {
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    // Positions count from 1, so 0 and 7 lie just beyond the two ends of a ticket of six numbers.
    const std::vector<int> outside = {0, 7, -1};
    const std::vector<int> selection = SelectByPositions(ticket, outside);
    // The expectations below are only right for an empty selection, so the test stops here if any
    // number got through.
    ASSERT_TRUE(selection.empty());
    for (const Kind& kind : Kinds()) {
        // The name is a plain character pointer; making it a string compares the text and not the
        // addresses.
        const int m = std::string(kind.name) == "AC" ? 1 : 0;
        EXPECT_TRUE(kind.test(selection, std::vector<int>{m})) << kind.name;
        EXPECT_FALSE(kind.test(selection, std::vector<int>{m + 1})) << kind.name;
    }
}

TEST(TicketTests, SameLastDrawnReadsTheDrawingAtTheFilterPositions) {
    const std::vector<int> lastDrawn = {1, 5, 9, 20, 33};
    const std::vector<int> ticket = {5, 9, 21, 22, 40};
    const struct {
        std::vector<int> positions;
        int m;
    } cases[] = {{{1, 2, 3}, 2}, {{}, 0}, {{4, 5, 6}, 0}, {{2, 3}, 1}};
    for (const auto& c : cases) {
        const auto selection = SelectByPositions(ticket, c.positions);
        EXPECT_TRUE(TestSameLastDrawn(selection, std::vector<int>{c.m}, c.positions, lastDrawn));
        EXPECT_FALSE(TestSameLastDrawn(selection, std::vector<int>{c.m + 1}, c.positions, lastDrawn));
        // An empty drawing has nothing at the filter's positions, so the measure is 0 whatever the
        // ticket holds.
        EXPECT_TRUE(TestSameLastDrawn(selection, std::vector<int>{0}, c.positions, std::vector<int>{}));
    }
}

} // namespace
