// The counting pages over a real 6/49 history with one bonus number, a few cells of each checked
// against counts taken here from the file on their own.
#include "StatTestSupport.h"
#include "data/DrawingsFile.h"
#include "data/LotteryState.h"
#include "statistics/DividedMultipleStat.h"
#include "statistics/HotColdStat.h"
#include "statistics/LockedNumberStat.h"
#include "statistics/NumberHitsStat.h"
#include "statistics/OddEvenLowHighStat.h"
#include "statistics/PriorDrawingsStat.h"
#include "statistics/RangeStat.h"
#include "statistics/StatisticRefresh.h"
#include "statistics/SumStat.h"
#include "support/TestProgramDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

using Raw = std::vector<std::vector<int>>; // the six main numbers of every line

// Reads the history without the program's own loader, so that the expected counts don't depend on
// the code under test. Each line gives a date and then six numbers; whatever follows them, such as
// the bonus number, is left unread.
Raw ReadRaw() {
    std::ifstream in(SharedDataFile("Lotto649.Txt").toStdString());
    Raw raw;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string date;
        // A blank line yields no date and adds no row, otherwise the row count would differ from
        // the loader's.
        if (!(fields >> date))
            continue;
        std::vector<int> numbers(6);
        for (int& n : numbers)
            fields >> n;
        raw.push_back(numbers);
    }
    return raw;
}

struct HistoryRange {
    const char* name;
    bool whole; // else the last 20 drawings
};

// Keeps raw and input on the same drawings in the same order, so that an index into raw is also
// the row of that drawing in a per-drawing table.
class CountingPagesHistory : public ::testing::TestWithParam<HistoryRange> {
protected:
    void SetUp() override {
        const std::vector<DrawingRow> rows =
            DrawingRowsOf(LoadHistory(SharedDataFile("Lotto649.Txt"), LotteryShape{49, 6, 1, 49}).drawings);
        raw = ReadRaw();
        // A fatal failure here also keeps the test body from running, so the bodies can index raw
        // without checking it again.
        ASSERT_EQ(rows.size(), raw.size());
        ASSERT_GT(raw.size(), 1000u);
        // Both ends are zero-based and inclusive: 1500 rows give 0 to 1499 for the whole history.
        const DrawingRangeItems items = GetParam().whole
                                            ? DrawingRangeItems{0, static_cast<int>(rows.size()) - 1}
                                            : DefaultDrawingRange(static_cast<int>(rows.size()));
        input.rows = DrawingsBetween(rows, items.from, items.to);
        input.positions = {1, 2, 3, 4, 5, 6};
        input.maxNumber = 49;
        ParseStatisticRange(input);
        // Only the front is cut, so the two sides match only if the range ends at the last
        // drawing; the size check below catches any other range.
        raw.erase(raw.begin(), raw.begin() + items.from);
        ASSERT_EQ(input.rows.size(), raw.size());
    }
    Raw raw;
    StatisticInput input;
};

TEST_P(CountingPagesHistory, HitsOfEveryNumber) {
    const QStringList lines = QString::fromStdString(CalcNumberHitsStat(input)).split(QLatin1Char('\n'));
    std::map<int, int> hits;
    for (const auto& drawing : raw)
        for (int n : drawing)
            ++hits[n];
    ASSERT_EQ(lines.size(), 53);
    for (int line = 1; line <= 49; ++line) {
        const QStringList parts = lines[line].split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 2);
        // The number is read from the line itself. One that was never drawn, which is possible in
        // 20 drawings, gets 0 from the map.
        EXPECT_EQ(parts[1].toInt(), hits[parts[0].toInt()]) << lines[line].toStdString();
    }
}

TEST_P(CountingPagesHistory, LockedNumberRowOfSeven) {
    std::map<int, int> together;
    for (const auto& drawing : raw)
        if (std::count(drawing.begin(), drawing.end(), 7))
            for (int n : drawing)
                if (n != 7)
                    ++together[n];
    // Class k holds the numbers drawn k times together with 7, and class 4 takes four or more: a
    // count of 6 goes to class 4. Filling it in ascending order fixes the order of the joined
    // text.
    std::vector<int> classes[5];
    for (int y = 1; y <= 49; ++y)
        if (y != 7)
            classes[std::min(together[y], 4)].push_back(y);
    const StatisticFields table = CalcLockedNumberStat(input);
    ASSERT_EQ(table.Rows(), 49);
    // Rows count from zero, so number 7 is in row 6.
    const QStringList row = Row(table, 6);
    EXPECT_EQ(row[0], "07");
    for (int k = 0; k < 5; ++k) {
        QStringList numbers;
        for (int y : classes[k])
            numbers.push_back(NumberText(y));
        EXPECT_EQ(row[k + 1], numbers.join(' ')) << k;
    }
}

TEST_P(CountingPagesHistory, LastDrawingPriorDrawings) {
    const size_t last = raw.size() - 1;
    // The set merges the drawings, so a number found in several of them counts once. Distances are
    // unsigned and reach back 5, so raw needs at least six drawings.
    auto shared = [&](size_t from, size_t to) { // drawings last - to .. last - from together
        std::set<int> before;
        for (size_t d = from; d <= to; ++d)
            before.insert(raw[last - d].begin(), raw[last - d].end());
        return QString::number(
            std::count_if(raw[last].begin(), raw[last].end(), [&](int n) { return before.count(n) > 0; }));
    };
    const QStringList expected{shared(1, 1), shared(2, 2), shared(3, 3), shared(4, 4),
                               shared(1, 2), shared(1, 3), shared(1, 4), shared(1, 5)};
    const StatisticFields fields = CalcPriorDrawingsStat(input);
    EXPECT_EQ(Row(fields, fields.Rows() - 1), expected);
}

TEST_P(CountingPagesHistory, LastDrawingHotCold) {
    // The negated count puts the most drawn number first, and equal counts fall back to the
    // smaller number: with 5 hits each, 12 ranks before 30.
    const size_t last = raw.size() - 1;
    // Only drawings of the range count: the last of twenty is judged on the nineteen before it.
    std::vector<std::pair<int, int>> ranking; // (-count, number)
    for (int n = 1; n <= 49; ++n) {
        int count = 0;
        for (size_t d = 1; d <= std::min<size_t>(20, last); ++d)
            count += static_cast<int>(std::count(raw[last - d].begin(), raw[last - d].end(), n));
        ranking.push_back({-count, n});
    }
    std::sort(ranking.begin(), ranking.end());
    int hot = 0, cold = 0;
    for (int n : raw[last]) {
        const auto rank =
            std::find_if(ranking.begin(), ranking.end(), [n](auto r) { return r.second == n; }) -
            ranking.begin();
        // Ranks 0 to 15 are hot and 33 to 48 cold; the 17 between are neither.
        hot += rank < 16;
        cold += rank >= 49 - 16;
    }
    const StatisticFields table = CalcHotColdStat(input);
    ASSERT_EQ(table.Rows(), static_cast<int>(raw.size()) + 1);
    EXPECT_EQ(Row(table, table.Rows() - 1)[0], "Next Drawing");
    // The table ends with the row for the next drawing, so the last real drawing is one above it.
    // With two leading cells dropped, cell 0 is the hot list and the three counts start at cell 3.
    const QStringList row = Row(table, static_cast<int>(last)).mid(2);
    EXPECT_EQ(row.mid(3),
              (QStringList{QString::number(hot), QString::number(cold), QString::number(6 - hot - cold)}));
    QStringList hotList;
    for (int k = 0; k < 16; ++k)
        hotList.push_back(NumberText(ranking[static_cast<size_t>(k)].second));
    EXPECT_EQ(row[0], hotList.join(' '));
}

// For 3 7 12 21 30 44 the expected values would be 3 odd, sum 117, 2 up to 9, 4 divisible by 3 and
// 2 multiples of 7.
TEST_P(CountingPagesHistory, LastDrawingClassesAndSums) {
    const std::vector<int>& numbers = raw.back();
    int odd = 0, total = 0, inFirstRun = 0, remainderZero = 0, ofSeven = 0;
    for (int n : numbers) {
        odd += n % 2;
        total += n;
        inFirstRun += n <= 9;
        remainderZero += n % 3 == 0;
        ofSeven += n % 7 == 0;
    }
    const int last = static_cast<int>(raw.size()) - 1;
    input.rangeCount = 5;
    input.divisor = 3;
    EXPECT_EQ(Row(CalcOddEvenStat(input), last)[2], QString::number(odd));
    // Only the total is checked: each of the six numbers must be either low or high, wherever the
    // split lies.
    EXPECT_EQ(Row(CalcLowHighStat(input), last)[2].toInt() + Row(CalcLowHighStat(input), last)[3].toInt(), 6);
    EXPECT_EQ(Row(CalcSumStat(input), last)[0], QString::number(total));
    EXPECT_EQ(Row(CalcRangeStat(input), last)[0], QString::number(inFirstRun));
    EXPECT_EQ(Row(CalcDividedStat(input), last)[1], QString::number(remainderZero));
    EXPECT_EQ(Row(CalcMultipleStat(input), last)[1], QString::number(ofSeven));
}

// Runs every test above once per range; the name becomes the suffix of the test's name, so it must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, CountingPagesHistory,
                         ::testing::Values(HistoryRange{"Last20", false}, HistoryRange{"Whole", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
