// The list memo of kinds 22 to 37: rows as the dialogs build them, the memo they join, the reading
// back into a dialog, and what the filtering engine makes of it.
#include "conditions/ConditionMemo.h"

#include "filtering/FilterRecords.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// Splits at spaces and drops empty pieces, so "1 2" gives two entries and doubled or outer spaces
// add none. The entries stay texts, the form in which RowInputs takes the positions.
QStringList Positions(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A row is a head followed by bracketed blocks. The head is the name for 22 and 23, the range ends
// joined by "-" for 25, the trimmed numbers for 26, 27 and 29, and the fifth input for 28, whose
// numbers get a block of their own. A space follows each position, so "1 2" becomes "[1 2 ]", and
// no positions give "[]". The condition stands as typed, " 1-9 " with its spaces; 27 drops it.
// Kind 40, outside the range, gets neither head nor opening bracket.
TEST(ConditionMemo, RowsAreBuiltAsTheEngineReadsThem) {
    struct Case {
        int kind;
        RowInputs in;
        const char* row;
    } cases[] = {
        {22, {"Odd", "", "", "", "", Positions("1 2 3 4 5"), "2-3"}, "Odd[1 2 3 4 5 ][2-3]"},
        {22, {"Odd", "", "", "", "", {}, "2"}, "Odd[][2]"},
        {23, {"Prime Sum", "", "", "", "", Positions("2 6"), " 1-9 "}, "Prime Sum[2 6 ][ 1-9 ]"},
        {25, {"", "01", "10", "", "", Positions("1 2 3 4 5"), "1-2"}, "01-10[1 2 3 4 5 ][1-2]"},
        {25, {"", "5", "12", "", "", Positions("1"), "0"}, "5-12[1 ][0]"},
        {26,
         {"", "", "", " 03 07 15 22 ", "", Positions("1 2 3 4 5"), "0-1"},
         "03 07 15 22[1 2 3 4 5 ][0-1]"},
        {27, {"", "", "", "07 21 ", "", Positions("1 2 3 4 5"), "ignored"}, "07 21[1 2 3 4 5 ]"},
        {27, {"", "", "", "", "", Positions("1"), ""}, "[1 ]"},
        {28, {"", "", "", "01 07 12 ", "05", Positions("1 2 3 4 5"), "2-3"}, "05[01 07 12][1 2 3 4 5 ][2-3]"},
        {29, {"", "", "", "03 06 09", "", Positions("1 2 3 4 5"), "1-2"}, "03 06 09[1 2 3 4 5 ][1-2]"},
        {37, {"", "", "", "", "", Positions("1 2"), "0"}, "[1 2 ][0]"},
        {40, {"Odd", "", "", "1", "", Positions("1"), "0"}, "1 ][0]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildConditionRow(c.kind, c.in), QString::fromLatin1(c.row)) << c.kind << " " << c.row;
}

// The kind decides what the first block means: numbers for 28, positions for the other kinds here.
// Numbers and positions lose their outer spaces but the condition keeps them, so "07[ 01 02 ][1 ][
// 1 ]" gives "01 02", "1" and " 1 ". A row without brackets gives four empty parts, not an error.
TEST(ConditionMemo, RowsTakenApartGiveTheControlsTheirParts) {
    struct Case {
        int kind;
        const char* row;
        const char *head, *numbers, *positions, *condition;
    } cases[] = {
        {22, "Odd[1 2 3 4 5 ][2-3]", "Odd", "", "1 2 3 4 5", "2-3"},
        {25, "5-12[1 ][0]", "5-12", "", "1", "0"},
        {26, "03 07[ 1 2 ][0-1]", "03 07", "", "1 2", "0-1"},
        {27, "07 21[1 2 ]", "07 21", "", "1 2", ""},
        {28, "07[01 02 03][1 2 3 ][1-2]", "07", "01 02 03", "1 2 3", "1-2"},
        {28, "07[ 01 02 ][1 ][ 1 ]", "07", "01 02", "1", " 1 "},
        {33, "07 14[1 2 3 ][1]", "07 14", "", "1 2 3", "1"},
        {22, "no brackets", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const RowParts parts = SplitConditionRow(c.kind, QString::fromLatin1(c.row));
        EXPECT_EQ(parts.head, QString::fromLatin1(c.head)) << c.row;
        EXPECT_EQ(parts.numbers, QString::fromLatin1(c.numbers)) << c.row;
        EXPECT_EQ(parts.positions, QString::fromLatin1(c.positions)) << c.row;
        EXPECT_EQ(parts.condition, QString::fromLatin1(c.condition)) << c.row;
    }
}

// A "|" closes each row, the last one too, and the tail follows: "$", one flag digit, the logic
// text.
TEST(ConditionMemo, TheMemoJoinsTheRowsAndEndsWithTheTail) {
    EXPECT_EQ(ListMemoText({{"Odd[1 2 3 4 5 ][2-3]", "Prime[1 2 3 4 5 ][0-1]"}, true, "OR"}),
              QStringLiteral("Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1OR"));
    EXPECT_EQ(ListMemoText({{}, false, "AND"}), QStringLiteral("$0AND"));
    // An empty row still leaves its "|". The character after "$" is the flag and the rest is
    // logic, so "$01-2" means flag off with logic "1-2".
    EXPECT_EQ(ListMemoText({{"", "a"}, false, "1-2"}), QStringLiteral("|a|$01-2"));
    EXPECT_EQ(PositionsText(Positions("1 3 6")), QStringLiteral("1 3 6"));
    EXPECT_EQ(PositionsText({}), QString());
}

TEST(ConditionMemo, AStoredMemoIsReadBackIntoRowsFlagAndLogic) {
    // A null text is "no memo stored" and gives nullopt, unlike "$0AND" below, which is a stored
    // memo with an empty list.
    EXPECT_FALSE(ReadListMemo(QString()).has_value());
    struct Case {
        const char* memo;
        QStringList rows;
        bool flag;
        const char* logic;
    } cases[] = {
        {"Odd[1 2 3 ][2]|$1OR", {"Odd[1 2 3 ][2]"}, true, "OR"},
        {"$0AND", {}, false, "AND"},
        {"a|b||$9&&", {"a", "b", ""}, true, "&&"},
        {"x|$0", {"x"}, false, ""},
        {"#1OR", {}, true, "OR"}, // the mark is skipped, not checked
    };
    // The piece after the last "|" is the tail and the pieces before it are rows, so "a|b||$9&&"
    // has a third, empty row. The flag digit need not be 1: 9 reads as true too.
    for (const Case& c : cases) {
        const auto read = ReadListMemo(QString::fromLatin1(c.memo));
        ASSERT_TRUE(read.has_value()) << c.memo;
        EXPECT_EQ(read->rows, c.rows) << c.memo;
        EXPECT_EQ(read->flag, c.flag) << c.memo;
        EXPECT_EQ(read->logic, QString::fromLatin1(c.logic)) << c.memo;
    }
    // The tail needs a mark and a digit behind it. These have an empty tail, a mark alone, or a
    // letter where the digit belongs, and the reader throws instead of assuming a flag.
    for (const char* bad : {"Odd[1 ][2]|", "Odd[1 ][2]|$", "Odd[1 ][2]|$xAND", "$"})
        EXPECT_THROW(ReadListMemo(QString::fromLatin1(bad)), EConvertError) << bad;
}

// The whole text has to match for a symbol to turn into its word, so "&&&" stays as it is, and so
// does a logic such as "1-2".
TEST(ConditionMemo, LogicTextsShownAsTheBoxShowsThem) {
    EXPECT_EQ(ShownLogicText(QStringLiteral("&&")), QStringLiteral("AND"));
    EXPECT_EQ(ShownLogicText(QStringLiteral("##")), QStringLiteral("OR"));
    EXPECT_EQ(ShownLogicText(QStringLiteral("1-2")), QStringLiteral("1-2"));
    EXPECT_EQ(ShownLogicText(QStringLiteral("&&&")), QStringLiteral("&&&"));
}

// Every kind's rows, joined into a memo, are read by the engine into the rows they stand for.
TEST(ConditionMemo, TheEngineReadsWhatTheDialogsWrite) {
    struct Case {
        int kind;
        const char* caption;
        RowInputs in;
        std::vector<int> set;    // the row's numbers (kinds 25 to 37)
        std::vector<int> values; // values or counts
        int subKind;             // 22-24: the name's place; 28: the key
    } cases[] = {
        {22, "Adv Number Count", {"Low", "", "", "", "", Positions("1 2"), "2-3"}, {}, {2, 3}, 4},
        {23, "Adv Number Sum", {"The Unit Number Sum", "", "", "", "", Positions("1 2"), "9"}, {}, {9}, 7},
        {24, "Successive Number Filter", {"Successive 5", "", "", "", "", Positions("1 2"), "0"}, {}, {0}, 8},
        {25, "Range Filter", {"", "08", "11", "", "", Positions("1 2"), "1"}, {8, 9, 10, 11}, {1}, 0},
        {26,
         "Number Groups Filter",
         {"", "", "", "03 07-09 ", "", Positions("1 2"), "0-1"},
         {3, 7, 8, 9},
         {0, 1},
         0},
        {27, "Must Contain the Numbers", {"", "", "", " 07 21 ", "", Positions("1 2"), ""}, {7, 21}, {}, 0},
        {28, "Locked Numbers", {"", "", "", "01 07 ", "05", Positions("1 2"), "2"}, {1, 7}, {2}, 5},
        {31, "Divided by 5", {"", "", "", "05 10 ", "", Positions("1 2"), "1"}, {5, 10}, {1}, 0},
        {37, "Multiple Filter", {"", "", "", "07 14", "", Positions("1 2"), "0"}, {7, 14}, {0}, 0},
    };
    for (const Case& c : cases) {
        const QString row = BuildConditionRow(c.kind, c.in);
        // The same row goes in twice, so the second row can be checked for positions and the first
        // for sets and values against one expectation.
        const QString memo = ListMemoText({{row, row}, true, "OR"});
        std::vector<TFilters_Structure> records;
        const FilterRow filter{
            c.kind <= 24 ? "2" : "3", "......", c.caption, QString::number(c.kind), "1 2", "1", memo};
        // An empty text means the engine accepted the filter. The assertions stop the test here
        // because records[0] is read next.
        ASSERT_EQ(AddFilterRecord(filter, 6, records), QString()) << memo.toStdString();
        ASSERT_EQ(records.size(), 1u);
        const TFilters_Structure& r = records[0];
        ASSERT_EQ(r.RowPositions.size(), 2u) << memo.toStdString();
        EXPECT_EQ(r.RowPositions[1], (std::vector<int>{1, 2})) << memo.toStdString();
        // Names are counted from 1, so "Low" is expected as 4, while for 28 the number itself is
        // stored: "05" gives 5.
        if (c.kind <= 24 || c.kind == 28) {
            EXPECT_EQ(r.SubKinds, (std::vector<int>{c.subKind, c.subKind})) << memo.toStdString();
        }
        // Ranges are spelled out: "08-11" becomes 8, 9, 10, 11 and "03 07-09" becomes 3, 7, 8, 9.
        if (c.kind >= 25) {
            EXPECT_EQ(r.RowSets[0], c.set) << memo.toStdString();
        }
        // Kind 27 writes no condition block, so there are no values to compare.
        if (c.kind != 27) {
            EXPECT_EQ(r.RowValues[0], c.values) << memo.toStdString();
        }
    }
}

} // namespace
