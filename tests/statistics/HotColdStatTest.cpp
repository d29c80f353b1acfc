// The Hot-Cold page.
#include "statistics/HotColdStat.h"
#include "StatTestSupport.h"
#include "conditions/HotColdSplit.h"
#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"
#include "metrics/FrequencyRanking.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const QStringList kZeros = Texts({"0", "0", "0", "0", "0", "0"});

std::vector<int> Span(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        numbers.push_back(n);
    return numbers;
}

// Every row's value fields.
std::vector<QStringList> ValueRows(const StatisticFields& fields) {
    std::vector<QStringList> rows;
    for (int r = 0; r < fields.Rows(); ++r)
        rows.push_back(Row(fields, r).mid(2));
    return rows;
}

TEST(HotColdStat, RowsWithoutHistoryAndTheNextDrawing) {
    EXPECT_EQ(CalcHotColdStat(Input({})).Rows(), 0);

    const StatisticInput oneDrawing = Input({"01 02 03 04 05 06"});
    const StatisticFields one = CalcHotColdStat(oneDrawing);
    ASSERT_EQ(one.Rows(), 1);
    EXPECT_TRUE(one.WholeRows());
    EXPECT_EQ(Row(one, 0)[0], oneDrawing.rows[0].dateKey);
    EXPECT_EQ(ValueRows(one), std::vector<QStringList>{kZeros});

    // Two drawings: both rows "0", and the next row ranked over both. No number repeats, so the
    // drawn numbers lead in ascending order, then the undrawn ones; cold runs down from the highest.
    const StatisticInput twoDrawings = Input({"07 01 13 40 22 30", "02 03 04 05 06 08"});
    const StatisticFields two = CalcHotColdStat(twoDrawings);
    ASSERT_EQ(two.Rows(), 3);
    EXPECT_EQ(Row(two, 1)[1], twoDrawings.rows[1].numbersText);
    EXPECT_EQ(Row(two, 2)[0], "Next Drawing");
    EXPECT_EQ(Row(two, 2)[1], " ============== ");
    EXPECT_EQ(ValueRows(two),
              (std::vector<QStringList>{
                  kZeros, kZeros,
                  Texts({"01 02 03 04 05 06 07 08 13 22 30 40 09 10 11 12",
                         "49 48 47 46 45 44 43 42 41 39 38 37 36 35 34 33",
                         "14 15 16 17 18 19 20 21 23 24 25 26 27 28 29 31 32", "0", "0", "0"})}));
}

TEST(HotColdStat, ListSizes) {
    struct Case {
        int maxNumber, hot, warm;
        QStringList counts;
    };
    // Row 2 is ranked over 01 to 12; of its 13 to 18 the hot list takes those among the first c.
    for (const Case& c :
         {Case{49, 16, 17, Texts({"4", "0", "2"})}, Case{59, 19, 21, Texts({"6", "0", "0"})}}) {
        const StatisticFields table =
            CalcHotColdStat(Input({"01 02 03 04 05 06", "07 08 09 10 11 12", "13 14 15 16 17 18"},
                                  {1, 2, 3, 4, 5, 6}, c.maxNumber));
        ASSERT_EQ(table.Rows(), 4);
        const QStringList row = Row(table, 2).mid(2);
        EXPECT_EQ(row[0].split(' ').size(), c.hot);
        EXPECT_EQ(row[1].split(' ').size(), c.hot);
        EXPECT_EQ(row[2].split(' ').size(), c.warm);
        EXPECT_EQ(row.mid(3), c.counts) << c.maxNumber;
    }
}

TEST(HotColdStat, NoPositionMarked) {
    EXPECT_EQ(Row(CalcHotColdStat(Input({"01 02", "03 04", "05 06"}, {})), 2).mid(2),
              (QStringList{NumberListText(Span(1, 16)), NumberListText(Span(49, 34)),
                           NumberListText(Span(17, 33)), "0", "0", "0"}));
}

// A history from a time when the lottery drew numbers up to 75, read for a lottery whose highest
// number is now 70: the numbers above 70 are ranked by their counts like any other, lead the hot
// list here, and count in the drawing's groups, so the three counts still add up to the positions.
TEST(HotColdStat, NumbersAboveTheHighestAreRankedByTheirCounts) {
    const StatisticFields table =
        CalcHotColdStat(Input({"71 72 73 74 75", "71 72 73 01 02", "03 71 04 05 06"}, {1, 2, 3, 4, 5}, 70));
    ASSERT_EQ(table.Rows(), 4);
    std::vector<int> hot = {71, 72, 73, 1, 2, 74, 75};
    const std::vector<int> more = Span(3, 18);
    hot.insert(hot.end(), more.begin(), more.end());
    EXPECT_EQ(Row(table, 2).mid(2), (QStringList{NumberListText(hot), NumberListText(Span(65, 43)),
                                                 NumberListText(Span(19, 42)), "5", "0", "0"}));
}

// Every row against a ranking of its own window taken afresh: the up to 20 drawings before it.
TEST(HotColdStat, RunningWindowMatchesAFreshRanking) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> number(1, 52); // a few above 49, ranked like the others
    StatisticInput input;
    for (int j = 0; j < 60; ++j) {
        QString text;
        for (int k = 0; k < 6; ++k)
            text += (k ? " " : "") + NumberText(number(random));
        input.rows.push_back(RowOf(QString::number(j), text));
    }
    input.positions = {1, 2, 3, 4, 5, 6};
    ParseStatisticRange(input);
    const DrawingSelections& drawings = input.selections;
    const StatisticFields table = CalcHotColdStat(input);
    ASSERT_EQ(table.Rows(), static_cast<int>(drawings.size()) + 1);
    for (size_t j = 2; j <= drawings.size(); ++j) {
        const DrawingSelections window(drawings.begin() + static_cast<long>(j > 20 ? j - 20 : 0),
                                       drawings.begin() + static_cast<long>(j));
        const HotColdSplit split = SplitHotCold(RankNumbersByFrequency(window, {1, 2, 3, 4, 5, 6}, 49), 49);
        const QStringList row = Row(table, static_cast<int>(j)).mid(2);
        EXPECT_EQ(row.mid(0, 3), (QStringList{NumberListText(split.hot), NumberListText(split.cold),
                                              NumberListText(split.warm)}))
            << j;
        if (j == drawings.size())
            break;
        int counts[3] = {0, 0, 0};
        for (int n : drawings[j]) {
            counts[0] += std::count(split.hot.begin(), split.hot.end(), n) > 0;
            counts[1] += std::count(split.cold.begin(), split.cold.end(), n) > 0;
            counts[2] += std::count(split.warm.begin(), split.warm.end(), n) > 0;
        }
        EXPECT_EQ(row.mid(3), (QStringList{QString::number(counts[0]), QString::number(counts[1]),
                                           QString::number(counts[2])}))
            << j;
    }
}

} // namespace
