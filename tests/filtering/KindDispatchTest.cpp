// Choosing each record's test by its kind and counting the records a ticket passes.
#include "filtering/KindDispatch.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Positions and Values drive the test of such a record. Hold decides whether a match or a miss
// counts as a pass.
TFilters_Structure Base(int kind, std::vector<int> positions, std::vector<int> values, bool hold = true) {
    TFilters_Structure r;
    r.Condition_Tag = kind;
    r.Condition_Type = 1;
    r.Positions = std::move(positions);
    r.Values = std::move(values);
    r.Hold = hold;
    return r;
}

// The list is the chosen drawing. Kind 21 counts the ticket's numbers found in it: 5 and 9 out of
// 5, 9, 21 give 2.
const FilterContext Lotto49{49, {1, 5, 9, 20, 33}};

// Each row gives the exact number a kind must compute from the selected positions. Kind 16, for
// example, takes largest less smallest, 30 - 5 = 25, and kind 6 with positions 3 and 1 adds 12 +
// 30 = 42.
TEST(KindDispatch, EveryMeasuredKindIsTestedWithItsMeasure) {
    struct Case {
        int kind;
        std::vector<int> ticket;
        std::vector<int> positions;
        int measure;
    } cases[] = {
        {1, {3, 8, 11, 20, 31}, {1, 2, 3, 4, 5}, 3},
        {3, {24, 25}, {1, 2}, 1},
        {7, {1, 2, 4}, {1, 2, 3}, 2},
        {10, {5, 6, 7, 1}, {1, 2, 3, 4}, 3},
        {15, {30, 5, 12}, {1, 2, 3}, 30},
        {16, {30, 5, 12}, {1, 2, 3}, 25},
        {20, {1, 2, 4, 8, 16, 32}, {1, 2, 3, 4, 5, 6}, 10},
        {21, {5, 9, 21, 22, 40}, {1, 2, 3}, 2},
        {41, {1, 2}, {1, 2}, 1},
        {42, {10, 21, 32, 45, 59}, {1, 2, 3, 4, 5}, 3},
        {43, {5, 15, 35, 47}, {1, 2, 3, 4}, 2},
        {44, {5, 8, 15}, {1, 2, 3}, 2},
        {45, {11, 22, 33}, {1, 2, 3}, 1}, // the chosen drawing has 1 5 9 there: unit 1 shared
        {46, {6, 16, 25}, {1, 2, 3}, 2},
        {47, {13, 31, 5}, {1, 2, 3}, 3},
        {48, {10, 21, 34}, {1, 2, 3}, 4},
        {49, {12, 23}, {1, 2}, 1},
        {50, {7, 12, 8, 13}, {1, 2, 3, 4}, 2},
        {51, {12, 15, 11, 40, 4, 5}, {1, 2, 3, 4, 5, 6}, 3},
        {52, {12, 33, 7}, {1, 2, 3}, 4},
        {53, {22, 24, 40}, {1, 2, 3}, 2},
        {54, {2, 20, 80, 21, 9}, {1, 2, 3, 4, 5}, 3},
        {55, {12, 23, 3, 41}, {1, 2, 3, 4}, 2},
        {56, {3, 4, 5, 7, 8}, {1, 2, 3, 4, 5}, 3},
        {57, {11, 13, 3, 31}, {1, 2, 3, 4}, 3},
        {58, {5, 10, 20}, {1, 2, 3}, 3},
        {59, {11}, {1}, 2},
        {61, {13, 33, 30}, {1, 2, 3}, 4},
        {62, {4, 14, 44}, {1, 2, 3}, 4},
        {67, {9, 19, 99}, {1, 2, 3}, 4},
        {68, {75, 76, 77, 78, 79, 80}, {1, 2, 3, 4, 5, 6}, 15},
        {69, {7, 15, 80}, {1, 2, 3}, 21},
        {6, {30, 5, 12}, {3, 1}, 42},        // positions in their own order
        {6, {30, 5, 12}, {0, -1, 4, 3}, 12}, // positions outside the ticket are passed over
        {14, {30, 5, 12}, {}, 0},            // no positions: the empty selection
    };
    for (const Case& c : cases) {
        // Offset 0 accepts the measure itself and has to pass; offset 1 accepts just the next
        // number and has to fail. Together they keep a test that passes everything from going
        // unnoticed.
        for (int offset : {0, 1}) {
            std::vector<TFilters_Structure> records = {Base(c.kind, c.positions, {c.measure + offset})};
            TicketEvaluator evaluator(records, Lotto49);
            // Evaluate adds to this outside list, whereas EvaluateTicket adds to PassCount in the
            // records. Both start at zero for each offset, so each must end at the expected 1 or
            // 0.
            std::vector<std::int64_t> counts(1, 0);
            const int expected = offset == 0 ? 1 : 0;
            EXPECT_EQ(evaluator.Evaluate(c.ticket, counts), expected) << "kind " << c.kind;
            EXPECT_EQ(EvaluateTicket(c.ticket, records, Lotto49), expected) << "kind " << c.kind;
            EXPECT_EQ(records[0].PassCount, expected) << "kind " << c.kind;
            EXPECT_EQ(counts[0], expected) << "kind " << c.kind;
        }
    }
}

TEST(KindDispatch, KindsWithoutATestNeverPassWhateverTheirHold) {
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    // A false Hold normally turns a miss into a pass, but a kind without a test has no result to
    // turn round, so it stays at no pass. The values 0 to 6 are all accepted, so a miss cannot be
    // put down to a narrow list.
    for (int kind : {-1, 0, 40, 70, 108, 109}) {
        for (bool hold : {true, false}) {
            std::vector<TFilters_Structure> records = {Base(kind, {1, 2, 3}, {0, 1, 2, 3, 4, 5, 6}, hold)};
            EXPECT_EQ(EvaluateTicket(ticket, records, Lotto49), 0) << kind;
            EXPECT_EQ(records[0].PassCount, 0) << kind;
            EXPECT_FALSE(TestFilterRecord(records[0], ticket, Lotto49)) << kind;
        }
    }
}

TEST(KindDispatch, HoldFalsePassesTheTicketsForWhichTheTestFails) {
    const std::vector<int> odd3 = {3, 8, 11, 20, 31};
    const std::vector<int> odd1 = {3, 8, 10, 20, 30};
    // The ticket odd3 has three odd numbers: the first record matches but is inverted, and the
    // second wants one, so neither passes. The ticket odd1 has just the 3: the first record misses
    // and thus passes, and the second matches, which makes 2.
    std::vector<TFilters_Structure> records = {Base(1, {1, 2, 3, 4, 5}, {3}, false),
                                               Base(1, {1, 2, 3, 4, 5}, {1}, true)};
    EXPECT_EQ(EvaluateTicket(odd3, records, Lotto49), 0);
    EXPECT_EQ(EvaluateTicket(odd1, records, Lotto49), 2);
    EXPECT_EQ(records[0].PassCount, 1);
    EXPECT_EQ(records[1].PassCount, 1);
}

// Row kinds ignore the record's Positions and select through RowPositions instead, so they must be
// handed the full ticket.
TEST(KindDispatch, RowKindsGetTheWholeTicketAndTheirRows) {
    const std::vector<int> ticket = {5, 12, 23, 34, 45};
    TFilters_Structure counts; // kind 22: Odd over 1-5 is 3
    counts.Condition_Tag = 22;
    counts.SubKinds = {1};
    counts.RowPositions = {{1, 2, 3, 4, 5}};
    counts.RowValues = {{3}};
    counts.RowLogic = {LogicAndCode};
    counts.Positions = {9};     // not used by row kinds
    TFilters_Structure history; // kind 38: the ticket itself was drawn
    history.Condition_Tag = 38;
    history.RowSets = {{5, 12, 23, 34, 45}};
    history.Positions = {1, 2, 3, 4, 5};
    // The ticket shares all 5 numbers with the drawing, and 5 is a listed count. For this kind a
    // listed count rejects the ticket.
    history.RowValues = {{5}};
    TFilters_Structure digits; // kind 31, caption and type of no importance
    digits.Condition_Tag = 31;
    digits.Condition_Type = 2;
    // Of this set the ticket holds just the 5, so the count is 1, as RowValues asks.
    digits.RowSets = {{5, 10, 15, 20}};
    digits.RowPositions = {{1, 2, 3, 4, 5}};
    digits.RowValues = {{1}};
    digits.RowLogic = {LogicAndCode};
    std::vector<TFilters_Structure> records = {counts, history, digits};
    EXPECT_TRUE(TestFilterRecord(records[0], ticket, Lotto49));
    EXPECT_FALSE(TestFilterRecord(records[1], ticket, Lotto49));
    EXPECT_TRUE(TestFilterRecord(records[2], ticket, Lotto49));
    EXPECT_EQ(EvaluateTicket(ticket, records, Lotto49), 2);
}

// The prepared evaluation of a run gives the plain dispatch's answers on every kind, every sort
// of positions and of accepted values.
TEST(KindDispatch, PreparedEvaluationAgreesWithThePlainDispatch) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<TFilters_Structure> records;
    // The range reaches past the known kinds on both sides, and 73 kinds with 4 variants each make
    // 292 records.
    for (int kind = -1; kind <= 71; ++kind) {
        for (int variant = 0; variant < 4; ++variant) {
            std::vector<int> positions;
            if (variant == 0) {
                // The limit is drawn anew at each check, so the list is always 1, 2, 3 and so on,
                // with at least one and at most eight entries.
                for (int p = 1; p <= pick(1, 8); ++p)
                    positions.push_back(p);
            } else {
                // These lists may be empty, unsorted, repeat a position or point outside the
                // ticket.
                for (int i = pick(0, 8); i > 0; --i)
                    positions.push_back(pick(-1, 9));
            }
            std::vector<int> values;
            for (int i = pick(0, 6); i > 0; --i)
                values.push_back(pick(0, 12));
            // Accepted values may also be negative or far above any measure, and the prepared form
            // must cope with them like the plain one.
            if (variant == 3)
                values.insert(values.end(), {-3, 4095, 4096, 5000, 100000});
            records.push_back(Base(kind, positions, values, pick(0, 1) == 1));
        }
    }
    const FilterContext context{49, {7, 14, 21, 28, 35, 42}};
    TicketEvaluator evaluator(records, context);
    std::vector<std::int64_t> counts(records.size(), 0);
    for (int t = 0; t < 3000; ++t) {
        std::vector<int> ticket;
        // Tickets may be empty, unsorted or contain a number twice.
        for (int i = pick(0, 8); i > 0; --i)
            ticket.push_back(pick(1, 49));
        ASSERT_EQ(evaluator.Evaluate(ticket, counts), EvaluateTicket(ticket, records, context))
            << ::testing::PrintToString(ticket);
    }
    // The sum per ticket could agree by chance when one record wrongly passes and another wrongly
    // fails; the totals per record reveal that.
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(counts[i], records[i].PassCount) << "record " << i << " kind " << records[i].Condition_Tag;
}

} // namespace
