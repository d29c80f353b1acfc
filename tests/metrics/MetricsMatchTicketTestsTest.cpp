// A condition taken from past drawings must mean the same on tickets: for every kind, the value a
// metric gives a real drawing is exactly the value the ticket test of that kind accepts when the
// drawing's numbers are tested as a ticket.

#include "conditions/ConditionDefaults.h"
#include "data/DrawingsFile.h"
#include "filtering/Selection.h"
#include "filtering/TicketTests.h"
#include "metrics/DrawingMetrics.h"
#include "platform/StrToInt.h"
#include "support/DrawingsRead.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Metric = std::function<ValueTexts(const DrawingTexts&, const MetricPositions&)>;
using Test = std::function<bool(Selection, AcceptedValues)>;

// One row of the table pairs a metric with the ticket test that must agree with it. The name
// serves the failure messages alone, so a wrong pairing shows up as a failed comparison under that
// name.
struct Kind {
    const char* name;
    Metric metric;
    Test test;
};

// Binds 49 as the third argument, so that a metric which also needs the highest number fits the
// two-argument Metric type. The lambda keeps its own copy of f, because it outlives this call
// inside the static table.
template <class F> Metric WithMax(F f) {
    return [f](const DrawingTexts& d, const MetricPositions& p) { return f(d, p, 49); };
}
// The same adapter for ticket tests. Both sides must be bound to the same 49, or a metric and its
// test would split the numbers differently and disagree for a reason that has nothing to do with
// either.
template <class F> Test TestWithMax(F f) {
    return [f](Selection s, AcceptedValues v) { return f(s, v, 49); };
}

// Built on the first call and kept for the whole run, so the reference stays valid and each loop
// sees the same rows. A kind whose functions take an extra argument is wrapped in a lambda on both
// sides with the same value, such as 2 for "Successive 2" or 7 for "Units (7) number count";
// differing values would compare two different conditions.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Odd", CalcOdd, TestOddCount},
        {"Even", CalcEven, TestEvenCount},
        {"High", WithMax(CalcHigh), TestWithMax(TestHighCount)},
        {"Low", WithMax(CalcLow), TestWithMax(TestLowCount)},
        {"Prime", CalcPrime, TestPrimeCount},
        {"Number Sum", CalcNumberSum, TestNumberSum},
        {"Average Value", CalcAverageValue, TestAverageValue},
        {"Unit Number Sum", CalcUnitNumberSum, TestUnitNumberSum},
        {"Unit Different", CalcUnitNumberDifferentNumbers, TestUnitDifferentNumbers},
        {"Successive", CalcSuccessive, TestSuccessive},
        {"Successive Groups", CalcSuccessiveGroups, TestSuccessiveGroups},
        {"Odd Successive", CalcOddSuccessive, TestOddSuccessive},
        {"Even Successive", CalcEvenSuccessive, TestEvenSuccessive},
        {"Successive 2",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcSuccessiveN(d, p, 2); },
         [](Selection s, AcceptedValues v) { return TestSuccessiveExactly(s, v, 2); }},
        {"Successive 3",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcSuccessiveN(d, p, 3); },
         [](Selection s, AcceptedValues v) { return TestSuccessiveExactly(s, v, 3); }},
        {"Minimum Number", CalcMinimumNumber, TestMinimumNumber},
        {"Maximum Number", CalcMaximumNumber, TestMaximumNumber},
        {"First-Last Distance", CalcFirstLastDistance, TestFirstLastDistance},
        {"Max Distance", CalcMaxDistance, TestMaxDistance},
        {"Average Distance", CalcAverageDistance, TestAverageDistance},
        {"Different Distance", CalcDifferentDistance, TestDifferentDistance},
        {"AC", CalcAC, TestAC},
        {"High Numbers Sum", WithMax(CalcHighNumbersSum), TestWithMax(TestHighNumbersSum)},
        {"Low Numbers Sum", WithMax(CalcLowNumbersSum), TestWithMax(TestLowNumbersSum)},
        {"Odd Numbers Sum", CalcOddNumbersSum, TestOddNumbersSum},
        {"Even Numbers Sum", CalcEvenNumbersSum, TestEvenNumbersSum},
        {"Prime Sum", CalcPrimeSum, TestPrimeSum},
        {"Sum Value Even Odd", CalcSumValueEvenOdd, TestSumParity},
        {"Unit Number Group Count", CalcUnitNumberGroupCount, TestUnitNumberGroupCount},
        {"Decade Group Count", CalcDecadeGroupCount, TestDecadeGroupCount},
        {"Different Decade Count", CalcDifferentDecadeCount, TestDifferentDecadeCount},
        {"High Units Count", CalcHighUnitsCount, TestHighUnitsCount},
        {"Odd Units Count", CalcOddUnitsCount, TestOddUnitsCount},
        {"Lowest 4 Units Count", CalcLowest4UnitsCount, TestLowest4UnitsCount},
        {"Successive Paired Units Count", CalcSuccessivePairedUnitsCount, TestSuccessivePairedUnitsCount},
        {"Pairs Count Odd and Even Units", CalcPairsCountOddAndEvenUnits, TestPairsCountOddAndEvenUnits},
        {"InterChangeable Units Count", WithMax(CalcInterChangeableUnitsCount),
         TestWithMax(TestInterChangeableUnitsCount)},
        {"Count for 1 2 3 Units", CalcCountFor123Units, TestCountFor123Units},
        {"Even Units Count", CalcEvenUnitsCount, TestEvenUnitsCount},
        {"Pairs Count Even Units Only", CalcPairsCountEvenUnitsOnly, TestPairsCountEvenUnitsOnly},
        {"Pairs Count for 1 2 3 Units", CalcPairsCountFor123Units, TestPairsCountFor123Units},
        {"Successive End Units", CalcSuccessiveEndUnits, TestSuccessiveEndUnits},
        {"Pairs Count Odd units Only", CalcPairsCountOddUnitsOnly, TestPairsCountOddUnitsOnly},
        {"Units (0) number count",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcUnitsNumberCount(d, p, 0); },
         [](Selection s, AcceptedValues v) { return TestUnitsDigitCount(s, v, 0); }},
        {"Units (7) number count",
         [](const DrawingTexts& d, const MetricPositions& p) { return CalcUnitsNumberCount(d, p, 7); },
         [](Selection s, AcceptedValues v) { return TestUnitsDigitCount(s, v, 7); }},
        {"Root Sum", CalcRootSum, TestRootSum},
        {"First and Second Unit Sum", CalcFirstAndSecondUnitSum, TestDigitSum},
    };
    return kinds;
}

// Positions count from 1. The sets cover the plain first six, a set that is out of order, and one
// that repeats position 2 and reaches the seventh number, so that both sides must treat order and
// repeats alike.
const MetricPositions kPositionSets[] = {{1, 2, 3, 4, 5, 6}, {6, 1, 3}, {2, 2, 7}};

// Computes each metric for all drawings in one call, then feeds every value back to the matching
// ticket test with the same drawing's numbers picked by the same positions.
TEST(MetricsMatchTicketTests, EveryKindOnRealDrawings) {
    const QList<DrawingLine> drawings = Lotto649Drawings();
    // Fixes the number of drawings, since an empty or short list would let the loops below pass
    // without comparing much.
    ASSERT_EQ(drawings.size(), 3622);
    const auto texts = LastDrawingTexts(drawings, 0);
    const auto numbers = NumbersOf(drawings);
    for (const auto& positions : kPositionSets)
        for (const Kind& kind : Kinds()) {
            const ValueTexts values = kind.metric(texts, positions);
            // Values and drawings are matched by index, so the sizes must agree before numbers[i]
            // is read.
            ASSERT_EQ(values.size(), numbers.size()) << kind.name;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const auto selection = SelectByPositions(numbers[i], positions);
                // Metrics give text while the ticket tests take integers; a value that is not a
                // whole number would raise here instead of being rounded into a match.
                const int m = StrToInt(values[i]);
                // ASSERT ends the test at the first mismatch, where a wrong kind could otherwise
                // print thousands of failures.
                ASSERT_TRUE(kind.test(selection, std::vector<int>{m})) << kind.name << " drawing " << i;
                // Acceptance alone would also pass for a test that says yes to everything. With a
                // value of 3 the test must accept {3} and refuse {2, 4}, which pins the result to
                // exactly 3 and catches a shift by one.
                ASSERT_FALSE(kind.test(selection, std::vector<int>{m - 1, m + 1}))
                    << kind.name << " drawing " << i;
            }
        }
}

// The two kinds that compare with the drawing before: the earlier drawing plays the last drawn one.
TEST(MetricsMatchTicketTests, KindsComparedWithThePreviousDrawing) {
    const QList<DrawingLine> drawings = Lotto649Drawings();
    const auto texts = LastDrawingTexts(drawings, 0);
    const auto numbers = NumbersOf(drawings);
    for (const auto& positions : kPositionSets) {
        // The first drawing has none before it, so these lists are one shorter than the drawings:
        // same[j] belongs to drawing j + 1 compared with drawing j. With 3622 drawings there are
        // 3621 values.
        const ValueTexts same = CalcSameLastDrawn(texts, positions);
        const ValueTexts ends = CalcSameEndUnitsWithLastDrawn(texts, positions);
        ASSERT_EQ(same.size(), numbers.size() - 1);
        ASSERT_EQ(ends.size(), numbers.size() - 1);
        // Written as j + 1 < size rather than j < size - 1, because the unsigned subtraction would
        // wrap round to a huge bound on an empty list.
        for (std::size_t j = 0; j + 1 < numbers.size(); ++j) {
            // The later drawing plays the ticket and numbers[j] the last drawn one; swapping them
            // would test the relation backwards.
            const auto selection = SelectByPositions(numbers[j + 1], positions);
            const std::vector<int> m = {StrToInt(same[j])};
            const std::vector<int> e = {StrToInt(ends[j])};
            ASSERT_TRUE(TestSameLastDrawn(selection, m, positions, numbers[j])) << j;
            // One more than the true value must be refused, so that a test accepting any count
            // cannot pass.
            ASSERT_FALSE(TestSameLastDrawn(selection, {std::vector<int>{m[0] + 1}}, positions, numbers[j]))
                << j;
            ASSERT_TRUE(TestSameEndUnitsWithLastDrawn(selection, e, positions, numbers[j])) << j;
            ASSERT_FALSE(
                TestSameEndUnitsWithLastDrawn(selection, std::vector<int>{e[0] + 1}, positions, numbers[j]))
                << j;
        }
    }
}

} // namespace
