// The range of a statistics refresh: the drawings of the file from the From item to the To item,
// parsed once; a drawing the parser rejects is named in the message. The From and To lists follow
// the drawings when the file changes.
#include "statistics/StatisticRefresh.h"
#include "support/DrawingsRead.h"

#include "data/DrawingsFile.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

// n drawings "1/<i>/2020 01 02 03 04 05 06", i from 1, CR LF line ends.
std::string History(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "1/" + std::to_string(i) + "/2020 01 02 03 04 05 06\r\n";
    return text;
}

// The drawings of the file from item `from` to item `to` of the From and To lists.
std::vector<DrawingRow> LoadRange(const QString& path, int from, int to) {
    // The whole file is read on each call and then cut by item. Items count from 0 and both ends
    // are taken: 3 to 3 is the fourth drawing alone.
    return DrawingsBetween(DrawingRowsOf(LoadHistory(path, LotteryShape{49, 6, 1, 49}).drawings), from, to);
}

// Keeps the order of the rows and repeats a date as often as it occurs. The tests of
// FollowDrawings pass the result as the text of the lists, where a drawing is known by its date
// and its occurrence.
QStringList DateKeys(const std::vector<DrawingRow>& rows) {
    QStringList dates;
    for (const DrawingRow& row : rows)
        dates << row.dateKey;
    return dates;
}

std::vector<std::string> DatesOf(const std::vector<DrawingRow>& rows) {
    std::vector<std::string> dates;
    for (const QString& date : DateKeys(rows))
        dates.push_back(date.toStdString());
    return dates;
}

// One file and one choice of items with the dates expected from it. When defaultRange is true,
// from and to are not used, so the zeros in those cases mean nothing.
struct RangeCase {
    const char* name;
    std::string file;
    bool defaultRange; // From and To as the window opens them
    int from;
    int to;
    std::vector<std::string> dates;
};

class StatisticRangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StatisticRangeTable, TakesTheChosenDrawings) {
    const RangeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Drawings.Txt"));
    WriteBytes(path, c.file);
    int from = c.from;
    int to = c.to;
    // The default range depends on the number of drawings, so the file is read once here to count
    // them and again by LoadRange. Thirty drawings give items 10 to 29, the dates 1/11 to 1/30.
    if (c.defaultRange) {
        const auto items = DefaultDrawingRange(
            static_cast<int>(DrawingRowsOf(LoadHistory(path, LotteryShape{49, 6, 1, 49}).drawings).size()));
        from = items.from;
        to = items.to;
    }
    EXPECT_EQ(DatesOf(LoadRange(path, from, to)), c.dates) << c.name;
}

// Both ends are included, and a last below first gives no dates.
std::vector<std::string> Dates(int first, int last) {
    std::vector<std::string> dates;
    for (int i = first; i <= last; ++i)
        dates.push_back("1/" + std::to_string(i) + "/2020");
    return dates;
}

// Items count from 0 and the dates from 1, so From 6 and To 2 take items 2 to 6, which are 1/3 to
// 1/7. In the repeated date case the fourth line moves ahead of 1/2, so items 1 and 2 are both
// 1/1; in file order they would be 1/1 and 1/2. The tests are named by their index because a test
// name cannot hold the blanks and signs of the case names.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticRangeTable,
    ::testing::Values(RangeCase{"twenty lines open on all of them", History(20), true, 0, 0, Dates(1, 20)},
                      RangeCase{"the last twenty of thirty", History(30), true, 0, 0, Dates(11, 30)},
                      RangeCase{"five lines open on all five", History(5), true, 0, 0, Dates(1, 5)},
                      RangeCase{"From = To is that drawing", History(10), false, 3, 3, Dates(4, 4)},
                      RangeCase{"To before From: the drawings between", History(10), false, 6, 2,
                                Dates(3, 7)},
                      RangeCase{"a repeated date takes the chosen lines",
                                "1/1/2020 01 02 03 04 05 06\r\n1/1/2020 03 04 05 06 07 08\r\n"
                                "1/2/2020 05 06 07 08 09 10\r\n1/1/2020 07 08 09 10 11 12\r\n",
                                false,
                                1,
                                2,
                                // in the order of their days: the last line's drawing comes third
                                {"1/1/2020", "1/1/2020"}},
                      RangeCase{"blank lines are no drawings",
                                "1/1/2020 01 02 03 04 05 06\r\n\r\n1/2/2020 03 04 05 06 07 08\r\n",
                                true,
                                0,
                                0,
                                {"1/1/2020", "1/2/2020"}},
                      RangeCase{"an empty file has no range", "", true, 0, 0, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The date alone cannot tell the first two drawings apart, so only the numbers show that item 1 is
// the second line. That line ends in a blank, which the kept text no longer has.
TEST(StatisticRange, RepeatedDateKeepsTheChosenLinesNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Drawings.Txt"));
    WriteBytes(path,
               "1/1/2020 01 02 03 04 05 06\r\n1/1/2020 03 04 05 06 07 08 \r\n1/2/2020 05 06 07 08 09 10\r\n");
    const auto rows = LoadRange(path, 1, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].numbersText, QStringLiteral("03 04 05 06 07 08"));
    EXPECT_EQ(rows[0].numbers, (std::vector<int>{3, 4, 5, 6, 7, 8}));
}

// The file is never written. The error must come out of the loading and not turn into an empty
// range, which would look like an empty file.
TEST(StatisticRange, AnUnreadableFileRaisesTheFileError) {
    QTemporaryDir dir;
    EXPECT_THROW(LoadRange(dir.filePath(QStringLiteral("missing.Txt")), 0, 0), DrawingsFileError);
}

// Drawings with the given date keys.
std::vector<DrawingRow> Drawings(std::initializer_list<const char*> dates) {
    // The drawings all have the same numbers: FollowDrawings is tested by dates alone, and
    // repeated dates are given on purpose.
    std::vector<DrawingRow> rows;
    for (const char* date : dates)
        rows.push_back(RowOf(QString::fromLatin1(date), QStringLiteral("01 02 03")));
    return rows;
}

// Thirty drawings "1/1/2020" .. "1/30/2020".
std::vector<DrawingRow> Month(int first = 1, int last = 30) {
    // The days may run past the end of the month, as in Month(3, 40): the tests use them only as
    // keys to compare, not as real days.
    std::vector<DrawingRow> rows;
    for (int day = first; day <= last; ++day)
        rows.push_back(RowOf(QStringLiteral("1/%1/2020").arg(day), QStringLiteral("01 02 03")));
    return rows;
}

// A chosen item is looked up by its date in the new drawings, and an end whose date is gone falls
// back to that end of the last twenty. Item 10 of Month(1, 30) is 1/11, which is item 5 once the
// list starts at 1/6. With 1/3 gone from Month(5, 34), From becomes 30 - 20 = 10, while To, 1/21,
// is still found at item 16.
TEST(StatisticRange, TheListsFollowTheDrawingsKeepingTheChosenDates) {
    // The last two cases need the occurrence as well as the date. Item 2 is the second 1/2, which
    // is item 1 after the first line is dropped. When only one 1/2 is left, From counts as gone
    // and goes to 0, since fewer than twenty drawings are left.
    const struct {
        const char* name;
        std::vector<DrawingRow> before;
        DrawingRangeItems chosen;
        std::vector<DrawingRow> after;
        DrawingRangeItems kept;
    } cases[] = {
        {"new drawings after the range", Month(1, 30), {10, 29}, Month(1, 33), {10, 29}},
        {"older drawings dropped", Month(1, 30), {10, 29}, Month(6, 30), {5, 24}},
        {"the To date gone: the last drawing", Month(1, 30), {3, 29}, Month(1, 25), {3, 24}},
        {"the From date gone: the last twenty", Month(1, 30), {2, 20}, Month(5, 34), {10, 16}},
        {"both gone: the last twenty", Month(1, 30), {0, 1}, Month(3, 40), {18, 37}},
        {"no drawing left", Month(1, 30), {0, 29}, {}, {-1, -1}},
        {"no drawing before: the last twenty", {}, {-1, -1}, Month(1, 30), {10, 29}},
        {"fewer than twenty: all of them", {}, {-1, -1}, Month(1, 7), {0, 6}},
        {"the same occurrence of a repeated date",
         Drawings({"1/1/2020", "1/2/2020", "1/2/2020", "1/3/2020"}),
         {2, 3},
         Drawings({"1/2/2020", "1/2/2020", "1/3/2020", "1/4/2020"}),
         {1, 2}},
        {"an occurrence no longer there",
         Drawings({"1/2/2020", "1/2/2020", "1/3/2020"}),
         {1, 2},
         Drawings({"1/2/2020", "1/3/2020"}),
         {0, 1}},
    };
    for (const auto& c : cases) {
        // The old drawings are handed over only as date texts and chosen items, so nothing but
        // these can link the two lists.
        const DrawingLists followed = FollowDrawings({DateKeys(c.before), c.chosen}, c.after);
        EXPECT_EQ(followed.dates, DateKeys(c.after)) << c.name;
        EXPECT_EQ(followed.chosen.from, c.kept.from) << c.name;
        EXPECT_EQ(followed.chosen.to, c.kept.to) << c.name;
    }
}

// Lists that name the drawings as they stand are left as they are, whatever they chose.
TEST(StatisticRange, ListsOfTheSameDatesStayAsTheyAre) {
    // An unset From with a set To is a choice that the fallback would replace. It must come back
    // as -1, since a refresh of unchanged drawings is not to alter the lists.
    const DrawingLists lists{DateKeys(Month()), {-1, 7}};
    const DrawingLists followed = FollowDrawings(lists, Month());
    EXPECT_EQ(followed.dates, lists.dates);
    EXPECT_EQ(followed.chosen.from, -1);
    EXPECT_EQ(followed.chosen.to, 7);
}

TEST(StatisticRange, TakesTheNumbersOfEveryDrawingAndSelectsThePositions) {
    // The blanks at the start of the first text and at the end of the second must add no number,
    // since an extra entry would shift the positions.
    StatisticInput input;
    input.rows = {RowOf("1/1/2020", " 03 15 22 40 51"), RowOf("1/2/2020", "01 02 03 04 05 ")};
    input.positions = {1, 3};
    ParseStatisticRange(input);
    // All five numbers are kept, whatever the positions. The positions count from 1 and choose
    // from them: 1 and 3 of 3, 15, 22, 40, 51 give 3 and 22.
    EXPECT_EQ(input.numbers, (std::vector<std::vector<int>>{{3, 15, 22, 40, 51}, {1, 2, 3, 4, 5}}));
    EXPECT_EQ(input.selections, (DrawingSelections{{3, 22}, {1, 3}}));
}

} // namespace
