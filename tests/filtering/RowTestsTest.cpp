// The tests of the filters made of condition rows.
#include "filtering/RowTests.h"

#include <gtest/gtest.h>

namespace {

using Lists = std::vector<std::vector<int>>;
const LogicList And = {LogicAndCode};
const LogicList Or = {LogicOrCode};
const std::vector<int> OneToFive = {1, 2, 3, 4, 5};

TEST(AdvancedTests, CountRowsCombineThroughTheRowLogic) {
    // Odd over 1-5 accepts 2 or 3 (the ticket has 3: holds); Prime accepts 0 or 1 (it has 3: fails).
    const std::vector<int> ticket = {3, 8, 11, 20, 31};
    const std::vector<int> subKinds = {1, 5};
    const Lists positions = {OneToFive, OneToFive};
    const Lists values = {{2, 3}, {0, 1}};
    struct Case {
        LogicList logic;
        bool holds;
    } cases[] = {{And, false}, {Or, true}, {{1}, true}, {{2}, false}, {{0, 2}, false}, {{}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TestAdvancedCounts(ticket, subKinds, positions, values, c.logic, 49), c.holds)
            << ::testing::PrintToString(c.logic);
}

TEST(AdvancedTests, EachRowMeasuresItsOwnSelection) {
    struct Case {
        int kind;
        std::vector<int> ticket;
        int subKind;
        std::vector<int> positions;
        int measure;
    } cases[] = {
        {24, {4, 5, 9, 10, 11}, 5, OneToFive, 1},           // Successive 2: the run 4 5
        {24, {4, 5, 9, 10, 11}, 6, OneToFive, 1},           // Successive 3: the run 9 10 11
        {24, {4, 5, 9, 10, 11}, 1, OneToFive, 3},           // Successive
        {24, {4, 5, 9, 10, 11}, 2, OneToFive, 2},           // Successive Groups
        {24, {4, 5, 9, 10, 11}, 7, OneToFive, 0},           // Successive 4
        {24, {4, 5, 9, 10, 11}, 8, OneToFive, 0},           // Successive 5
        {24, {4, 5, 9, 10, 11}, 1, {2, 1}, 0},              // reversed positions: 5 then 4, no run
        {24, {1, 3, 5, 6, 7, 9}, 3, {1, 2, 3, 4, 5, 6}, 3}, // Odd Successive
        {22, {7, 8, 9, 10, 11}, 1, {1, 1}, 2},              // a position twice selects its number twice
        {22, {7, 8, 9, 10, 11}, 1, {1, 9}, 1},              // a position beyond the ticket is passed over
        {22, {24, 25}, 3, {1, 2}, 1},                       // High with 49
        {22, {24, 25}, 4, {1, 2}, 1},                       // Low with 49
        {22, {1, 2, 9, 11}, 5, {1, 2, 3, 4}, 2},            // Prime
        {23, {24, 25}, 2, {1, 2}, 25},                      // High Numbers Sum
        {23, {24, 25}, 3, {1, 2}, 24},                      // Low Numbers Sum
        {23, {1, 2, 9, 11}, 6, {1, 2, 3, 4}, 13},           // Prime Sum
        {23, {7, 27, 30}, 7, {1, 2, 3}, 14},                // The Unit Number Sum
        {23, {7, 27, 30}, 4, {1, 2, 3}, 34},                // Odd Numbers Sum
        {23, {7, 27, 30}, 5, {1, 2, 3}, 30},                // Even Numbers Sum
        {23, {7, 27, 30}, 1, {}, 0},                        // no positions: the empty selection
    };
    for (const Case& c : cases) {
        for (int offset : {0, 1}) {
            const Lists positions = {c.positions};
            const Lists values = {{c.measure + offset}};
            const bool holds =
                c.kind == 22
                    ? TestAdvancedCounts(c.ticket, std::vector<int>{c.subKind}, positions, values, And, 49)
                : c.kind == 23
                    ? TestAdvancedSums(c.ticket, std::vector<int>{c.subKind}, positions, values, And, 49)
                    : TestAdvancedSuccessive(c.ticket, std::vector<int>{c.subKind}, positions, values, And);
            EXPECT_EQ(holds, offset == 0)
                << "kind " << c.kind << " sub-kind " << c.subKind << " measure " << c.measure + offset;
        }
    }
}

TEST(AdvancedTests, RowsWithoutValuesOrRowsNeverHoldAndMissingEntriesReadAsEmpty) {
    const std::vector<int> ticket = {1, 2, 3};
    EXPECT_FALSE(TestAdvancedCounts(ticket, std::vector<int>{1}, Lists{{1}}, Lists{{}}, And, 49));
    EXPECT_TRUE(TestAdvancedCounts(ticket, std::vector<int>{}, Lists{}, Lists{}, And, 49));
    EXPECT_FALSE(TestAdvancedCounts(ticket, std::vector<int>{}, Lists{}, Lists{}, Or, 49));
    EXPECT_TRUE(TestAdvancedCounts(ticket, std::vector<int>{}, Lists{}, Lists{}, {0}, 49));
    EXPECT_FALSE(TestAdvancedCounts(ticket, std::vector<int>{}, Lists{}, Lists{}, {}, 49));
    // Sub-kinds without positions or values of their own: measured on nothing, accepting nothing.
    EXPECT_FALSE(TestAdvancedSums(ticket, std::vector<int>{1, 2}, Lists{}, Lists{}, Or, 49));
    EXPECT_TRUE(TestAdvancedSums(ticket, std::vector<int>{1, 2}, Lists{}, Lists{}, {0}, 49));
    // Three rows with the logic (3) or (1 2).
    const std::vector<int> subKinds = {1, 1, 1};
    const Lists positions = {{1}, {2}, {3}};
    const Lists allHold = {{1}, {0}, {1}};
    const Lists twoHold = {{1}, {0}, {0}};
    EXPECT_TRUE(TestAdvancedCounts(ticket, subKinds, positions, allHold, {3}, 49));
    EXPECT_FALSE(TestAdvancedCounts(ticket, subKinds, positions, twoHold, {3}, 49));
    EXPECT_TRUE(TestAdvancedCounts(ticket, subKinds, positions, twoHold, {1, 2}, 49));
    EXPECT_FALSE(TestAdvancedCounts(ticket, subKinds, positions, allHold, {1, 2}, 49));
}

TEST(RowChecks, HitCountsAndLockedKeys) {
    struct Case {
        std::vector<int> selected;
        std::vector<int> set;
        std::vector<int> counts;
        bool groupHits;
        bool containsAll;
    } cases[] = {
        {{1, 2, 3}, {2, 3, 9}, {2}, true, false},
        {{1, 2, 3}, {2, 2}, {2}, true, true}, // an entry listed twice counts twice
        {{2, 2, 3}, {2}, {1}, true, true},    // a number selected twice counts once
        {{1, 2, 3}, {}, {0}, true, true},     // the empty set: no hits, contained
        {{1, 2, 3}, {1}, {}, false, true},    // no accepted count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountGroupHits(c.selected, c.set, c.counts), c.groupHits)
            << ::testing::PrintToString(c.set);
        EXPECT_EQ(ContainsAllNumbers(c.selected, c.set), c.containsAll) << ::testing::PrintToString(c.set);
    }
    using V = std::vector<int>;
    EXPECT_TRUE(CountLockedGroupHits(V{4, 5}, 7, V{4, 5}, V{0}));  // key absent: holds
    EXPECT_TRUE(CountLockedGroupHits(V{7, 5}, 7, V{5, 6}, V{1}));  // key present, count accepted
    EXPECT_FALSE(CountLockedGroupHits(V{7, 5}, 7, V{5, 6}, V{2})); // key present, count refused
}

TEST(GroupTests, RowsOfSetsCombineThroughTheRowLogic) {
    const std::vector<int> ticket = {5, 12, 23, 34, 45};
    // Hot and cold rows: hot numbers 5 12 40 (2 hits), cold numbers 1 2 3 (0 hits).
    const Lists sets = {{5, 12, 40}, {1, 2, 3}};
    const Lists positions = {OneToFive, OneToFive};
    struct Case {
        Lists counts;
        LogicList logic;
        bool holds;
    } cases[] = {
        {{{2}, {0}}, And, true},    {{{2}, {1}}, And, false}, {{{2}, {1}}, Or, true},
        {{{1}, {1}}, Or, false},    {{{1}, {1}}, {0}, true},  {{{2}, {0}}, {1, 2}, true},
        {{{2}, {9}}, {1, 2}, true}, {{{2}, {0}}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestNumberGroups(ticket, sets, positions, c.counts, c.logic), c.holds)
            << ::testing::PrintToString(c.counts) << " " << ::testing::PrintToString(c.logic);
    EXPECT_TRUE(TestNumberGroups(ticket, Lists{}, Lists{}, Lists{}, And));
    EXPECT_FALSE(TestNumberGroups(ticket, Lists{}, Lists{}, Lists{}, Or));
    // A range written high to low is empty: it holds exactly when 0 is accepted.
    EXPECT_TRUE(TestNumberGroups(ticket, Lists{{}}, Lists{OneToFive}, Lists{{0}}, And));
    EXPECT_FALSE(TestNumberGroups(ticket, Lists{{}}, Lists{OneToFive}, Lists{{1}}, And));
    // Rows whose positions or counts are missing read them as empty.
    EXPECT_FALSE(TestNumberGroups(ticket, Lists{{5}}, Lists{}, Lists{}, And));
}

TEST(GroupTests, MustContainAndLockedRowsLookAtTheirOwnPositions) {
    const std::vector<int> ticket = {5, 12, 23, 34, 45};
    EXPECT_TRUE(TestMustContain(ticket, Lists{{5}}, Lists{{1, 9}}, And));
    EXPECT_FALSE(TestMustContain(ticket, Lists{{5, 23}}, Lists{{1, 2}}, And));
    EXPECT_TRUE(TestMustContain(ticket, Lists{{}}, Lists{{1}}, And));
    // The key 23 stands at position 3: without position 3 the row holds whatever the set.
    EXPECT_TRUE(TestLockedNumbers(ticket, std::vector<int>{23}, Lists{{1, 2}}, Lists{{40}}, Lists{{1}}, And));
    EXPECT_FALSE(
        TestLockedNumbers(ticket, std::vector<int>{23}, Lists{{1, 2, 3}}, Lists{{40}}, Lists{{1}}, And));
    EXPECT_TRUE(
        TestLockedNumbers(ticket, std::vector<int>{23}, Lists{{1, 2, 3}}, Lists{{5, 40}}, Lists{{1}}, And));
    // Rows counted by their keys; a missing set reads as empty.
    EXPECT_TRUE(TestLockedNumbers(ticket, std::vector<int>{5}, Lists{{1}}, Lists{}, Lists{{0}}, And));
}

TEST(GroupTests, HistoryComparesPositionByPosition) {
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    const Lists drawings = {{1, 2, 3, 40, 41, 42}, {6, 5, 4, 3, 2, 1}};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6};
    struct Case {
        Lists drawings;
        std::vector<int> positions;
        Lists counts;
        bool holds;
    } cases[] = {
        {drawings, all, {{3}}, false},          // the first drawing shares positions 1 to 3
        {drawings, all, {{4, 5, 6}}, true},     // no drawing shares 4 or more
        {drawings, {4, 5, 6}, {{0}}, false},    // both share nothing at 4 to 6
        {drawings, {1, 1, 9, 0}, {{2}}, false}, // a position twice counts twice; 9 and 0 add nothing
        {{}, all, {{0}}, true},                 // no drawings
        {drawings, all, {{}}, true},            // no counts
        {drawings, {}, {{0}}, false},           // no positions: every drawing shares 0
        {drawings, all, {}, true},              // no counts list at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestHistoryDrawings(ticket, c.drawings, c.positions, c.counts), c.holds)
            << ::testing::PrintToString(c.positions) << " " << ::testing::PrintToString(c.counts);
}

} // namespace
