// The pages computed from the range: Drawings, Drawings Distributing, AC, Base, Units Number,
// Distance and Successive, on worked examples.
#include "statistics/DrawingPages.h"
#include "statistics/MetricPages.h"
#include "statistics/StatisticRefresh.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a page's input from number texts alone: the rows share one date, and positions count from
// 1. ParseStatisticRange comes last, once rows, positions and highest number are set. RowOf here
// takes two strings and is not the helper below.
StatisticInput Range(const std::vector<QString>& numbers, std::vector<int> positions, int maxNumber = 49) {
    StatisticInput input;
    for (const QString& text : numbers)
        input.rows.push_back(RowOf(QStringLiteral("1/1/2020"), text));
    input.positions = std::move(positions);
    input.maxNumber = maxNumber;
    ParseStatisticRange(input);
    return input;
}

std::vector<std::string> RowOf(const StatisticFields& fields, int row) {
    std::vector<std::string> texts;
    for (int f = 0; f < fields.FieldCount(); ++f)
        texts.emplace_back(fields.Text(row, f));
    return texts;
}

std::vector<std::string> Texts(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int v : values)
        texts.push_back(std::to_string(v));
    return texts;
}

TEST(StatisticFields, RowsKeepTheirFieldsAndLeaveTheRestEmpty) {
    StatisticFields fields(3);
    fields.Add("a");
    fields.EndRow();
    const std::vector<std::string> full = {"x", "y", "z", "dropped"};
    fields.AddRow(full);
    // AddRow has already closed its own row, so this EndRow adds a third one with nothing in it.
    fields.EndRow();
    ASSERT_EQ(fields.Rows(), 3);
    EXPECT_EQ(RowOf(fields, 0), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(RowOf(fields, 1), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(RowOf(fields, 2), (std::vector<std::string>{"", "", ""}));
}

TEST(DrawingsPage, TwoDigitNumbersAtTheMarkedPositions) {
    // Values are packed from the left: position 3 lands in the second field, and the other 13 stay
    // empty.
    const auto fields = CalcDrawingsStat(Range({"03 15 22 40 51", "05 05 10"}, {1, 3}));
    ASSERT_EQ(fields.FieldCount(), 15);
    std::vector<std::string> first(15), second(15);
    first[0] = "03", first[1] = "22";
    second[0] = "05", second[1] = "10";
    EXPECT_EQ(RowOf(fields, 0), first);
    EXPECT_EQ(RowOf(fields, 1), second);
}

TEST(DrawingsPage, TheSameNumberAtTwoPositionsShowsTwice) {
    const auto fields = CalcDrawingsStat(Range({"07 07 09"}, {1, 2}));
    EXPECT_EQ(fields.Text(0, 0), "07");
    EXPECT_EQ(fields.Text(0, 1), "07");
}

TEST(DrawingsPage, MoreThanFifteenPositionsStayWithinItsFields) {
    std::vector<int> positions;
    QString text;
    for (int p = 1; p <= 20; ++p) {
        positions.push_back(p);
        text += QStringLiteral("%1 ").arg(p);
    }
    // Positions 16 to 20 have no field; they must neither start a second row nor overwrite the
    // fifteenth.
    const auto fields = CalcDrawingsStat(Range({text.trimmed()}, positions));
    EXPECT_EQ(fields.Rows(), 1);
    EXPECT_EQ(fields.Text(0, 14), "15");
}

TEST(DistributingPage, EachNumberInItsOwnField) {
    // There are 80 fields even with 56 as the highest number. The second drawing has four numbers
    // for five marked positions, and its repeated 7 fills one field. Texts carry no leading zero
    // here.
    const auto fields = CalcDistributingStat(Range({"03 15 22 40 51", "81 00 07 07"}, {1, 2, 3, 4, 5}, 56));
    ASSERT_EQ(fields.FieldCount(), 80);
    std::vector<std::string> first(80);
    first[3 - 1] = "3", first[15 - 1] = "15", first[22 - 1] = "22", first[40 - 1] = "40",
              first[51 - 1] = "51";
    EXPECT_EQ(RowOf(fields, 0), first);
    std::vector<std::string> second(80);
    second[7 - 1] = "7"; // 81 and 0 have no field
    EXPECT_EQ(RowOf(fields, 1), second);
}

TEST(ACPage, WorkedCases) {
    // AC is the number of different differences less (numbers - 1). 1 2 4 8 16 has ten, so 10 - 4
    // = 6. One number gives 0 - 0 = 0, and no marked position gives 0 - (-1) = 1.
    const struct {
        QString numbers;
        std::vector<int> positions;
        const char* ac;
    } cases[] = {
        {"01 02 03 04 05", {1, 2, 3, 4, 5}, "0"},
        {"01 02 04 08 16", {1, 2, 3, 4, 5}, "6"},
        {"01 02 04 08 16", {3}, "0"},
        {"01 02 04 08 16", {}, "1"},
    };
    for (const auto& c : cases) {
        const auto fields = CalcACStat(Range({c.numbers}, c.positions));
        ASSERT_EQ(fields.FieldCount(), 1);
        EXPECT_EQ(fields.Text(0, 0), c.ac) << c.numbers.toStdString();
    }
}

TEST(BasePage, SameLastDrawnAndSameEndUnitsGoToTheLaterRow) {
    // The drawings share 4, 5 and 6, and being below 10 they share the same three end units. The
    // first row has nothing before it and shows 0. Index i is field i + 2.
    const auto fields = CalcBaseStat(Range({"01 02 03 04 05 06", "04 05 06 07 08 09"}, {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(fields.FieldCount(), 26);
    EXPECT_EQ(fields.Text(0, 20), "0"); // field 22
    EXPECT_EQ(fields.Text(1, 20), "3");
    EXPECT_EQ(fields.Text(0, 25), "0"); // field 27
    EXPECT_EQ(fields.Text(1, 25), "3");
    // Field 2 .. 21 of the first drawing.
    EXPECT_EQ(RowOf(fields, 0),
              (std::vector<std::string>{"3", "3", "0", "6", "3", "21", "3", "21", "6", "6", "1", "0", "0",
                                        "1", "6", "5", "1", "1", "1",  "0", "0",  "1", "1", "1", "1", "0"}));
}

// Every page with a table: no row for an empty range and one for a single drawing (Hot-Cold adds
// its next-drawing row only from two drawings on); Locked Number has a row per number either way.
TEST(AllPages, AnEmptyRangeGivesNoRowsAndOneDrawingOne) {
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6};
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const StatisticPage& page = StatisticPages()[static_cast<std::size_t>(p)];
        if (page.compute == nullptr)
            continue;
        // 49 is the highest number that Range sets by default.
        const int perNumber = p == kLockedNumberPage ? 49 : 0;
        EXPECT_EQ(page.compute(Range({}, positions)).Rows(), perNumber ? perNumber : 0) << page.caption;
        EXPECT_EQ(page.compute(Range({"01 02 03 04 05 06"}, positions)).Rows(), perNumber ? perNumber : 1)
            << page.caption;
    }
}

// A single drawing has every Base measure; those against the drawing before it (fields 22 and 27)
// are 0.
TEST(BasePage, ASingleDrawingHasEveryMeasure) {
    const auto fields = CalcBaseStat(Range({"01 02 03 04 05 06"}, {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(fields.FieldCount(), 26);
    for (int f = 0; f < 26; ++f)
        EXPECT_FALSE(fields.Text(0, f).empty()) << "field " << f + 2;
    EXPECT_EQ(fields.Text(0, 20), "0");
    EXPECT_EQ(fields.Text(0, 25), "0");
}

TEST(UnitsNumberPage, WorkedExample) {
    // The first ten fields count the digits 0 to 9 over tens and units: 0 occurs in 05 and 40,
    // giving 2. Index 22 is the sum of the units, 5 + 2 + 1 + 3 + 0 + 7 = 18. The last counts
    // units shared with the drawing before: 2, 3 and 5 give 3 in the second row.
    const auto fields =
        CalcUnitsNumberStat(Range({"05 12 21 33 40 47", "03 14 22 36 38 45"}, {1, 2, 3, 4, 5, 6}, 49));
    ASSERT_EQ(fields.FieldCount(), 26);
    EXPECT_EQ(RowOf(fields, 0),
              Texts({2, 2, 2, 2, 2, 1, 0, 1, 0, 0, 1, 4, 4, 0, 4, 3, 6, 2, 1, 3, 4, 1, 18, 6, 3, 0}));
    EXPECT_EQ(RowOf(fields, 1),
              Texts({1, 1, 2, 3, 2, 1, 1, 0, 1, 0, 2, 3, 4, 1, 5, 2, 6, 4, 1, 1, 5, 0, 28, 6, 2, 3}));
}

TEST(UnitsNumberPage, SuccessivePairedUnitsFollowPositionOrder) {
    // Units 1 then 2 rise by one and count; 2 then 1 do not, so sorting the numbers first would
    // break this.
    const auto fields = CalcUnitsNumberStat(Range({"21 12", "12 21"}, {1, 2}));
    EXPECT_EQ(fields.Text(0, 13), "1"); // field 15
    EXPECT_EQ(fields.Text(1, 13), "0");
}

TEST(DistanceAndSuccessivePages, WorkedExamples) {
    const auto input = Range({"03 18 22 29 37 44", "04 05 06 17 18 40"}, {1, 2, 3, 4, 5, 6});
    // First to last is 44 - 3 = 41, the widest gap 15, and the average 41 / 5 = 8.2 shows as 8.
    // The last value is the number of different gaps, not the smallest: 1, 1, 11, 1 and 22 give 3.
    const auto distance = CalcDistanceStat(input);
    EXPECT_EQ(RowOf(distance, 0), Texts({41, 15, 8, 4}));
    EXPECT_EQ(RowOf(distance, 1), Texts({36, 22, 7, 3}));
    // The first value is the longest run of consecutive numbers: 4 5 6 gives 3, and a drawing
    // without any gives 0.
    const auto successive = CalcSuccessiveStat(input);
    EXPECT_EQ(RowOf(successive, 0), Texts({0, 0, 2, 2}));
    EXPECT_EQ(RowOf(successive, 1), Texts({3, 2, 0, 2}));
}

} // namespace
