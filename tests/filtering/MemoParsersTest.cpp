// Reading the condition memos of the advanced, set and drawing filters.
#include "filtering/AdvancedMemo.h"
#include "filtering/GroupMemo.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Lists = std::vector<std::vector<int>>;
const LogicList And = {LogicAndCode};
const LogicList Or = {LogicOrCode};
const std::vector<int> OneToFive = {1, 2, 3, 4, 5};

// One result type for the different memo formats. A parser fills only the lists its format has and
// the rest must stay empty, which the comparison of all members checks as well. In the locked rows
// subKinds holds the keys.
struct Rows {
    std::vector<int> subKinds;
    Lists sets;
    Lists positions;
    Lists values;
    LogicList logic;
    bool operator==(const Rows&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of Rows.
void PrintTo(const Rows& r, std::ostream* os) {
    *os << "subKinds " << ::testing::PrintToString(r.subKinds) << " sets " << ::testing::PrintToString(r.sets)
        << " positions " << ::testing::PrintToString(r.positions) << " values "
        << ::testing::PrintToString(r.values) << " logic " << ::testing::PrintToString(r.logic);
}

// nullopt: the memo must be refused.
struct Case {
    const char* memo;
    std::optional<Rows> rows;
};

// The tail is "$", a flag digit and the logic text. With flag 0 the text is not used and the
// result is AND, so "$0OR" and "$0and" both pass. With flag 1 the text is decoded: "$11-2" is flag
// 1 with the text "1-2" and gives {1, 2}, "$1" has an empty text and gives AND, and "$1and" is
// refused.
TEST(AdvancedMemo, ReadsRowsOfTheKindsNamesAndTheLogicTail) {
    const char* twoRows = "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0 1]|";
    const Lists sameRows = {OneToFive, OneToFive};
    const Lists values = {{2, 3}, {0, 1}};
    const std::string rows(twoRows);
    struct Tail {
        std::string memo;
        std::optional<Rows> rows;
    } cases[] = {
        {rows + "$1AND", Rows{{1, 5}, {}, sameRows, values, And}},
        {rows + "$0OR", Rows{{1, 5}, {}, sameRows, values, And}},
        {rows + "$1OR", Rows{{1, 5}, {}, sameRows, values, Or}},
        {rows + "$1", Rows{{1, 5}, {}, sameRows, values, And}},
        {rows + "$11-2", Rows{{1, 5}, {}, sameRows, values, {1, 2}}},
        {rows + "$0and", Rows{{1, 5}, {}, sameRows, values, And}},
        {rows + "$1and", std::nullopt},
        {rows + "$xAND", std::nullopt},
        {rows, std::nullopt}, // no tail: the flag is missing
        {"|" + rows + "$1AND", Rows{{1, 5}, {}, sameRows, values, And}},
        {"Odd[null][0-2]|$1AND", Rows{{1}, {}, {{}}, {{0, 1, 2}}, And}},
        {"Odd[ 1 2 \r][ 3 ]|$1AND", Rows{{1}, {}, {{1, 2}}, {{3}}, And}},
        {"Odd[1  2][3]|$1AND", std::nullopt},
        {"Odd[1][a]|$1AND", std::nullopt},
        {"odd[1][1]|$1AND", std::nullopt},
        {" Odd[1][1]|$1AND", std::nullopt},
        {"Odd[1][1]|junk|$1AND", std::nullopt},
        // No rows: the tail after its "|" decodes its logic; the tail alone, as a dialog writes it
        // for an empty row list, reads its flag from the character after "$" and the flag digit.
        {"|$1AND", Rows{{}, {}, {}, {}, And}},
        {"|$1OR", Rows{{}, {}, {}, {}, Or}},
        {"$1AND", std::nullopt},
        {"$1OR", std::nullopt},
        {"$0OR", std::nullopt},
        {"$0AND", std::nullopt},
        {"$12", Rows{{}, {}, {}, {}, And}},
        {"", Rows{}},
    };
    for (const Tail& c : cases) {
        Rows got;
        // The format has no number sets, so got.sets is not passed and must still be empty when
        // the rows are compared.
        auto parse = [&] {
            ParseAdvancedMemo(22, c.memo, got.subKinds, got.positions, got.values, got.logic);
        };
        // For a refused memo only the throw is checked, not its type nor what the output lists
        // hold afterwards.
        if (!c.rows) {
            EXPECT_ANY_THROW(parse()) << c.memo;
            continue;
        }
        EXPECT_NO_THROW(parse()) << c.memo;
        EXPECT_EQ(got, *c.rows) << c.memo;
    }
}

// The sub kind number has a meaning only together with the kind: 5 is "Prime" under kind 22 but
// "Successive 2" under kind 24. A name belonging to another kind is refused, as "Odd" is under 23
// and 25.
TEST(AdvancedMemo, EachKindKnowsOnlyItsOwnRowNames) {
    struct NameCase {
        int kind;
        const char* memo;
        std::vector<int> subKinds; // empty: refused
    } cases[] = {
        {22, "Even[1 ][0]|High[1 ][0]|Low[1 ][0]|$1AND", {2, 3, 4}},
        {23, "Number Sum[1 ][0]|The Unit Number Sum[1 ][0]|Prime Sum[1 ][0]|$1AND", {1, 7, 6}},
        {24, "Successive 2[1 ][0]|Even Successive[1 ][0]|Successive 5[1 ][0]|$1AND", {5, 4, 8}},
        {23, "Odd[1 ][0]|Prime[1 ][0]|$1AND", {}},
        {24, "Successive Groups[1 ][0]|Odd[1 ][0]|$1AND", {}},
        {25, "Odd[1 ][0]|$1AND", {}},
    };
    for (const NameCase& c : cases) {
        std::vector<int> subKinds;
        Lists positions, values;
        LogicList logic;
        auto parse = [&] { ParseAdvancedMemo(c.kind, c.memo, subKinds, positions, values, logic); };
        if (c.subKinds.empty()) {
            EXPECT_ANY_THROW(parse()) << c.kind << " " << c.memo;
            continue;
        }
        // Comparing the lists makes no sense after a throw, so a failure here leaves the test and
        // the later cases do not run.
        ASSERT_NO_THROW(parse()) << c.memo;
        EXPECT_EQ(subKinds, c.subKinds) << c.memo;
        EXPECT_EQ(positions.size(), subKinds.size()) << c.memo;
    }
}

// Each row is a number set followed by its positions and its counts in brackets. Blanks around the
// bracket contents are dropped, and a downward range such as "10-01" gives an empty set, not an
// error. Without a "|" before it, a lone tail has its flag read one character later: "$1AND" meets
// the letter A and "$1" meets nothing, so both are refused, while "$12" reads 2 and ends in AND.
TEST(GroupMemo, ReadsNumberSetsPositionsCountsAndTheLogicTail) {
    const Case cases[] = {
        {"01-10[1 2 3 4 5 6 ][1 2]|$1AND",
         Rows{{}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {{1, 2, 3, 4, 5, 6}}, {{1, 2}}, And}},
        {"10-01[1 ][0]|$1AND", Rows{{}, {{}}, {{1}}, {{0}}, And}},
        {"5 7[ 1 2 ][ 0 ]|$1OR", Rows{{}, {{5, 7}}, {{1, 2}}, {{0}}, Or}},
        {"1 2 3[1 2 ][1]|4 5[1 2 ][0]|$1AND",
         Rows{{}, {{1, 2, 3}, {4, 5}}, {{1, 2}, {1, 2}}, {{1}, {0}}, And}},
        {"1 2[1 ][1]|$0OR", Rows{{}, {{1, 2}}, {{1}}, {{1}}, And}},
        {"1 2[1 ][1]|$1", Rows{{}, {{1, 2}}, {{1}}, {{1}}, And}},
        {"1 2[1 ][1]|$11 2", Rows{{}, {{1, 2}}, {{1}}, {{1}}, {1, 2}}},
        {"|1 2[1 ][1]|$1AND", Rows{{}, {{1, 2}}, {{1}}, {{1}}, And}},
        {"|$1AND", Rows{{}, {}, {}, {}, And}},
        {"$1AND", std::nullopt},
        {"$1OR", std::nullopt},
        {"$1", std::nullopt},
        {"$12", Rows{{}, {}, {}, {}, And}},
        {"", Rows{}},
        {"1 2[1 ][1]|$11 2 ", std::nullopt}, // the logic list ends in a blank
        {"1 2 [1 ][1]|$1AND", std::nullopt}, // the numbers part is not trimmed
        {"1[1 ][1]|2|$1AND", std::nullopt},  // a row without brackets
        {"1[1 ][1]|", std::nullopt},         // no tail
        {"1[1 ][1]|$AND", std::nullopt},     // no flag
        {"1[1 ][x]|$1AND", std::nullopt},
    };
    for (const Case& c : cases) {
        Rows got;
        auto parse = [&] { ParseGroupMemo(c.memo, got.sets, got.positions, got.values, got.logic); };
        if (!c.rows) {
            EXPECT_ANY_THROW(parse()) << c.memo;
            continue;
        }
        EXPECT_NO_THROW(parse()) << c.memo;
        EXPECT_EQ(got, *c.rows) << c.memo;
    }
}

// These rows have one bracket only. The parser gets no list for counts, so the expected values are
// empty throughout, and "null" stands for an empty number set.
TEST(GroupMemo, MustContainRowsHaveNoCounts) {
    const Case cases[] = {
        {"5 7[1 2 3 ]|9[4 ]|$1OR", Rows{{}, {{5, 7}, {9}}, {{1, 2, 3}, {4}}, {}, Or}},
        {"null[1 ]|$1AND", Rows{{}, {{}}, {{1}}, {}, And}},
        {"|$1AND", Rows{{}, {}, {}, {}, And}},
        {"$1AND", std::nullopt},
        {"5 7[1 2 3 ]|", std::nullopt},
    };
    for (const Case& c : cases) {
        Rows got;
        auto parse = [&] { ParseMustContainMemo(c.memo, got.sets, got.positions, got.logic); };
        if (!c.rows) {
            EXPECT_ANY_THROW(parse()) << c.memo;
            continue;
        }
        EXPECT_NO_THROW(parse()) << c.memo;
        EXPECT_EQ(got, *c.rows) << c.memo;
    }
}

// The key before the first bracket must be a number with no blank before it, and a missing key is
// refused. Blanks inside the brackets are dropped as in the other formats.
TEST(GroupMemo, LockedRowsCarryAKey) {
    const Case cases[] = {
        {"7[1 2 3][1 2 ][0 1]|$1OR", Rows{{7}, {{1, 2, 3}}, {{1, 2}}, {{0, 1}}, Or}},
        {"7[ 1 2 ][1 ][0]|12[3][2 ][1]|$1AND", Rows{{7, 12}, {{1, 2}, {3}}, {{1}, {2}}, {{0}, {1}}, And}},
        {"[1 2][1 ][0]|$1AND", std::nullopt},
        {"x[1 2][1 ][0]|$1AND", std::nullopt},
        {" 7[1 2][1 ][0]|$1AND", std::nullopt},
    };
    for (const Case& c : cases) {
        Rows got;
        auto parse = [&] {
            ParseLockedNumbersMemo(c.memo, got.subKinds, got.sets, got.positions, got.values, got.logic);
        };
        if (!c.rows) {
            EXPECT_ANY_THROW(parse()) << c.memo;
            continue;
        }
        EXPECT_NO_THROW(parse()) << c.memo;
        EXPECT_EQ(got, *c.rows) << c.memo;
    }
}

// Parts are separated by "|", and the last one holds the positions and the counts with "&" between
// them. Without "&" that whole part is read as counts, so "1 2 3|4 5 6" has one drawing, no
// positions and the counts 4, 5, 6. An empty memo still gives one empty count list.
TEST(GroupMemo, HistoryMemoListsDrawingsThenPositionsAndCounts) {
    struct HistoryCase {
        const char* memo;
        Lists drawings;
        std::vector<int> positions;
        Lists counts;
    } cases[] = {
        {"1 2 3 4 5 6|7 8 9 10 11 12|1 2 3 4 5 6&3 4",
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
         {1, 2, 3, 4, 5, 6},
         {{3, 4}}},
        {" 1 2 3 |1 2&", {{1, 2, 3}}, {1, 2}, {{}}},
        {"1 2 3|4 5 6", {{1, 2, 3}}, {}, {{4, 5, 6}}},
        {"", {}, {}, {{}}},
    };
    for (const HistoryCase& c : cases) {
        Lists drawings, counts;
        // Starts with a stale entry to show that the parser replaces the positions: two of the
        // cases expect none.
        std::vector<int> positions = {9};
        ASSERT_NO_THROW(ParseHistoryDrawingsMemo(c.memo, drawings, positions, counts)) << c.memo;
        EXPECT_EQ(drawings, c.drawings) << c.memo;
        EXPECT_EQ(positions, c.positions) << c.memo;
        EXPECT_EQ(counts, c.counts) << c.memo;
    }
    Lists drawings, counts;
    std::vector<int> positions;
    // A trailing blank is dropped from a drawing but refused in the counts.
    EXPECT_ANY_THROW(ParseHistoryDrawingsMemo("1 2|1 2&3 ", drawings, positions, counts));
}

} // namespace
