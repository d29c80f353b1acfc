// Turning a Filters row into the record of a run.
#include "filtering/FilterRecords.h"

#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// The defaults are three valid positions and a hold of "1", so a case spells out these two fields
// just where it depends on them.
FilterRow Row(const char* type, const char* tag, const char* caption, const char* condition, const char* memo,
              const char* positions = "1 2 3", const char* hold = "1") {
    // The braces fill FilterRow by position, and its order is not the parameter order: the
    // condition comes second here but fourth in the parameter list. As the fields are all strings,
    // swapping two of them still compiles and shows up as a wrong record.
    return {QString::fromLatin1(type), QString::fromLatin1(condition), QString::fromLatin1(caption),
            QString::fromLatin1(tag),  QString::fromLatin1(positions), QString::fromLatin1(hold),
            QString::fromLatin1(memo)};
}

// Covers the path of type 1, where the condition text becomes Values, the positions text becomes
// Positions and the hold text becomes a bool.
TEST(FilterRecords, BaseFiltersReadTheirConditionAndPositions) {
    std::vector<TFilters_Structure> records;
    // The range and the single number are unfolded into one list: "20-22 30" gives 20, 21, 22, 30.
    // The argument 6 is the highest position a row may name, which is why "0 7" is refused below
    // and "0 6" is taken.
    ASSERT_EQ(AddFilterRecord(Row("1", "6", "Number Sum", "20-22 30", "", "1 2 3", "0"), 6, records),
              QString());
    ASSERT_EQ(records.size(), 1u);
    const TFilters_Structure& r = records[0];
    EXPECT_EQ(r.Values, (std::vector<int>{20, 21, 22, 30}));
    EXPECT_EQ(r.Positions, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(r.Hold);
    EXPECT_EQ(r.Condition_Tag, 6);
    EXPECT_EQ(r.Condition_Type, 1);
    EXPECT_EQ(r.Condition_Caption, QStringLiteral("Number Sum"));
    EXPECT_EQ(r.PassCount, 0);
    EXPECT_TRUE(r.RowSets.empty() && r.RowLogic.empty());

    // A position beyond the ticket names the filter; the record stays appended. Positions of 0
    // pass the check.
    EXPECT_EQ(AddFilterRecord(Row("1", "1", "Odd", "3", "", "0 7"), 6, records),
              QStringLiteral("Filter Name: [Odd] positon formate error!"));
    // A message does not mean that nothing was added, so a caller must not judge success by the
    // size of the vector. The size went from 1 to 2 although the row was reported.
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(AddFilterRecord(Row("1", "1", "Odd", "3", "", "0 6"), 6, records), QString());
    // A kind that is no number is not a condition error.
    EXPECT_THROW(AddFilterRecord(Row("1", "x", "Odd", "3", ""), 6, records), EConvertError);
}

// Two kinds of failure are kept apart: blank positions come back as a message, while a piece that
// is no integer raises EConvertError through to the caller.
TEST(FilterRecords, EmptyPositionsNameTheFilterAndPositionsThatAreNoNumberListRaise) {
    for (const char* positions : {" ", "", "   "}) {
        std::vector<TFilters_Structure> records;
        EXPECT_EQ(AddFilterRecord(Row("1", "1", "Odd", "3", "", positions), 6, records),
                  QStringLiteral("Filter Name: [Odd] positions are empty!"))
            << '"' << positions << '"';
        // Unlike a position beyond the ticket, blank positions leave no record behind.
        EXPECT_TRUE(records.empty()) << '"' << positions << '"';
    }
    // The text is split at each single blank, so a doubled or trailing blank yields an empty
    // piece: "1  2" becomes "1", "" and "2", and the empty one fails to convert.
    const struct {
        const char* positions;
        const char* error;
    } cases[] = {
        {"1  2", "'' is not a valid integer value"},
        {"1 2 ", "'' is not a valid integer value"},
        {"1 x", "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        std::vector<TFilters_Structure> records;
        try {
            AddFilterRecord(Row("1", "1", "Odd", "3", "", c.positions), 6, records);
            ADD_FAILURE() << '"' << c.positions << "\" was taken";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.error) << '"' << c.positions << '"';
        }
        // The exception leaves before the record is appended, so the vector keeps its earlier
        // contents.
        EXPECT_TRUE(records.empty()) << '"' << c.positions << '"';
    }
}

// Several captions name another filter than the tag does; "Range Filter", for instance, stands on
// tags 31, 40, 22 and 24. A parser picked by caption would give other sizes than those listed.
TEST(FilterRecords, TheParserIsChosenByTheKindNotByTheCaption) {
    struct Case {
        const char* type;
        const char* tag;
        const char* caption;
        const char* memo;
        // In "1 2[1 ][1]|3[2 ][0]|$1OR" each piece before a "|" is a row, giving two sets and two
        // position lists, and the tail gives the OR code. Tags 40 and 22 under type 3 are accepted
        // with nothing read, not even the logic; type 2 rows name a sub-kind and have no set.
        std::size_t rowSets, rowPositions, subKinds;
        LogicList logic;
    } cases[] = {
        {"3", "26", "My groups", "1 2[1 ][1]|3[2 ][0]|$1OR", 2, 2, 0, {LogicOrCode}},
        {"3", "31", "Range Filter", "5 10[1 ][1]|$1AND", 1, 1, 0, {LogicAndCode}},
        {"3", "27", "Number Groups Filter", "5 7[1 2 ]|$1AND", 1, 1, 0, {LogicAndCode}},
        {"3", "28", "Must Contain the Numbers", "7[1 2][1 ][0]|$1AND", 1, 1, 1, {LogicAndCode}},
        {"3", "38", "Locked Numbers", "1 2 3|4 5 6|1 2&1", 2, 0, 0, {}},
        {"3", "40", "Range Filter", "1 2[1 ][1]|$1AND", 0, 0, 0, {}},
        {"3", "22", "Range Filter", "1 2[1 ][1]|$1AND", 0, 0, 0, {}},
        {"2", "24", "Range Filter", "Successive[1 2 ][2]|$1AND", 0, 1, 1, {LogicAndCode}},
        {"3", "39", "Hot-Cold Filter", "|$1AND", 0, 0, 0, {LogicAndCode}},
    };
    for (const Case& c : cases) {
        std::vector<TFilters_Structure> records;
        // Positions of " " are an error for type 1 but accepted here, because these rows carry
        // their positions in the memo. The dots must be there, since an empty condition is
        // refused, yet they are not read as numbers.
        ASSERT_EQ(AddFilterRecord(Row(c.type, c.tag, c.caption, "......", c.memo, " "), 6, records),
                  QString())
            << c.tag << " " << c.memo;
        ASSERT_EQ(records.size(), 1u);
        const TFilters_Structure& r = records[0];
        EXPECT_EQ(r.RowSets.size(), c.rowSets) << c.tag;
        EXPECT_EQ(r.RowPositions.size(), c.rowPositions) << c.tag;
        EXPECT_EQ(r.SubKinds.size(), c.subKinds) << c.tag;
        EXPECT_EQ(r.RowLogic, c.logic) << c.tag;
        EXPECT_TRUE(r.Values.empty()) << c.tag;
        EXPECT_EQ(r.Condition_Caption, QString::fromLatin1(c.caption));
    }
}

// An empty row list is valid as long as the memo is empty or keeps the "|" before its tail. An
// empty memo leaves RowLogic empty, and "|$0OR" gives the AND code in spite of its OR.
TEST(FilterRecords, ListFiltersWithoutRowsAreTakenWithTheLogicOfTheirMemo) {
    struct Case {
        const char* type;
        const char* tag;
        const char* memo;
        LogicList logic;
    } cases[] = {
        {"2", "22", "", {}}, {"2", "22", "|$1AND", {LogicAndCode}}, {"2", "24", "|$1OR", {LogicOrCode}},
        {"3", "25", "", {}}, {"3", "25", "|$1AND", {LogicAndCode}}, {"3", "27", "|$0OR", {LogicAndCode}},
        {"3", "28", "", {}}, {"3", "37", "|$1AND", {LogicAndCode}}, {"3", "39", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<TFilters_Structure> records;
        ASSERT_EQ(AddFilterRecord(Row(c.type, c.tag, "List", "......", c.memo, " "), 6, records), QString())
            << c.tag << " " << c.memo;
        ASSERT_EQ(records.size(), 1u) << c.tag << " " << c.memo;
        const TFilters_Structure& r = records[0];
        EXPECT_TRUE(r.RowSets.empty() && r.RowPositions.empty() && r.RowValues.empty() && r.SubKinds.empty())
            << c.tag << " " << c.memo;
        EXPECT_EQ(r.RowLogic, c.logic) << c.tag << " " << c.memo;
    }
    // The history kind without drawings: one empty counts list.
    std::vector<TFilters_Structure> records;
    ASSERT_EQ(AddFilterRecord(Row("3", "38", "History", "......", "", " "), 6, records), QString());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].RowSets.empty());
    // The outer list has one element, itself empty. The other list kinds leave RowValues with no
    // element at all, so code that walks these lists meets a different shape for kind 38.
    EXPECT_EQ(records[0].RowValues, (std::vector<std::vector<int>>{{}}));
}

// In contrast to a position out of range, a row refused here adds no record. Kind 38 also refuses
// "|$1AND", which the other list kinds take as an empty list with its logic.
TEST(FilterRecords, RowsThatCannotBeReadGiveTheirFiltersMessage) {
    struct Case {
        FilterRow row;
        const char* message; // nullptr: accepted without a record
    } cases[] = {
        {Row("1", "6", "Number Sum", "", ""), "Filter Name: [Number Sum] condition is empty!"},
        {Row("2", "22", "Adv Number Count", "", "Odd[1 ][1]|$1AND"),
         "Filter Name: [Adv Number Count] condition is empty!"},
        {Row("3", "26", "Number Groups Filter", "", "1[1 ][1]|$1AND"),
         "Filter Name: [Number Groups Filter] condition is empty!"},
        {Row("1", "6", "Number Sum", "1-", ""), "Filter Name: [Number Sum] condition formate error!"},
        {Row("2", "x", "Adv Number Count", "......", ""),
         "Filter Name: [Adv Number Count] condition formate error!"},
        {Row("2", "23", "Adv Number Sum", "......", "Odd[1 ][1]|$1AND"),
         "Filter Name: [Adv Number Sum] condition formate error!"},
        {Row("3", "38", "Delete History Drawings", "......", "1 2|x&1"),
         "Filter Name: [Delete History Drawings] condition formate error!"},
        {Row("3", "38", "Delete History Drawings", "......", "|$1AND"),
         "Filter Name: [Delete History Drawings] condition formate error!"},
        // What a condition dialog writes for an empty row list: the tail without its "|".
        {Row("2", "22", "Adv Number Count", "......", "$0AND"),
         "Filter Name: [Adv Number Count] condition formate error!"},
        {Row("3", "26", "Number Groups Filter", "......", "$1AND"),
         "Filter Name: [Number Groups Filter] condition formate error!"},
        {Row("3", "28", "Locked Numbers", "......", "$1OR"),
         "Filter Name: [Locked Numbers] condition formate error!"},
        {Row("4", "1", "Odd", "", ""), nullptr},
        {Row("", "1", "Odd", "3", ""), nullptr},
    };
    for (const Case& c : cases) {
        std::vector<TFilters_Structure> records;
        // Types "4" and "" come back with an empty message and no record, so an empty message
        // alone does not prove that a record was added. The type "4" row even has an empty
        // condition, which goes unreported.
        const QString message = AddFilterRecord(c.row, 6, records);
        EXPECT_EQ(message, c.message ? QString::fromLatin1(c.message) : QString()) << c.message;
        EXPECT_TRUE(records.empty()) << c.message;
    }
}

} // namespace
