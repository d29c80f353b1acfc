// The Range page: runs, titles and counts.
#include "statistics/RangeStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList TitlesOf(int maxNumber, int d) {
    QStringList titles;
    for (const RangeRun& run : RangeRuns(maxNumber, d))
        titles.push_back(RangeRunTitle(run));
    return titles;
}

TEST(RangeStat, RunsAndTitles) {
    struct Case {
        int maxNumber, d;
        const char* titles;
    };
    for (const Case& c : {
             Case{49, 5, "01-09 10-18 19-27 28-36 37-49"},
             Case{49, 2, "01-24 25-49"},
             Case{45, 4, "01-11 12-22 23-33 34-45"},
             Case{50, 5, "01-10 11-20 21-30 31-40 41-50"},
             Case{80, 15,
                  "01-05 06-10 11-15 16-20 21-25 26-30 31-35 36-40 41-45 46-50 51-55 56-60 61-65 "
                  "66-70 71-80"},
         })
        EXPECT_EQ(TitlesOf(c.maxNumber, c.d).join(' '), c.titles) << c.maxNumber << " " << c.d;
}

// The counts of one drawing with d runs: the first d fields; the others stay empty.
QStringList CountsOf(const char* drawing, int maxNumber, int d,
                     std::vector<int> positions = {1, 2, 3, 4, 5, 6}) {
    StatisticInput input = Input({drawing}, positions, maxNumber);
    input.rangeCount = d;
    const StatisticFields fields = CalcRangeStat(input);
    EXPECT_EQ(fields.FieldCount(), kRangeRunFields);
    const QStringList row = Row(fields, 0);
    for (int k = d; k < row.size(); ++k)
        EXPECT_TRUE(row[k].isEmpty()) << k;
    return row.mid(0, d);
}

// More runs than numbers: the empty runs have no title (their columns keep "Tmp" and are hidden),
// the last run holds every number.
TEST(RangeStat, MoreRunsThanNumbers) {
    ASSERT_EQ(RangeRuns(10, 15).size(), 15u);
    const QStringList titles = TitlesOf(10, 15);
    for (int k = 0; k < 14; ++k)
        EXPECT_TRUE(titles[k].isNull()) << k;
    EXPECT_EQ(titles[14], "01-10");
    EXPECT_EQ(CountsOf("01 05 10 11", 10, 15, {1, 2, 3, 4}).mid(13), Texts({"0", "3"}));
}

TEST(RangeStat, CountsPerRun) {
    EXPECT_EQ(CountsOf("03 18 22 29 37 44", 49, 5), Texts({"1", "1", "1", "1", "2"}));
    // Numbers outside 1 to 49 count nowhere; a number twice counts twice.
    EXPECT_EQ(CountsOf("00 50 09 09 10 49", 49, 5), Texts({"2", "1", "0", "0", "1"}));
    EXPECT_EQ(CountsOf("03 18 22 29 37 44", 49, 5, {}), Texts({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(CountsOf("03 18 22 29 37 44", 49, 2), Texts({"3", "3"}));
    EXPECT_EQ(CountsOf("01 05 06 10 66 80", 80, 15).join(' '), "2 2 0 0 0 0 0 0 0 0 0 0 0 1 1");
    EXPECT_EQ(CalcRangeStat(Input({})).Rows(), 0);
}

TEST(RangeStat, RunCountFromTheBox) {
    EXPECT_EQ(RangeRunCount("5"), 5);
    EXPECT_EQ(RangeRunCount("15"), 15);
    EXPECT_EQ(RangeRunCount(""), 3);
    EXPECT_EQ(RangeRunCount("five"), 3);
}

} // namespace
