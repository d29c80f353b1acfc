// The Locked Number page.
#include "statistics/LockedNumberStat.h"
#include "StatTestSupport.h"
#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

std::vector<int> AllBut(int maxNumber, std::vector<int> left) {
    std::vector<int> numbers;
    for (int n = 1; n <= maxNumber; ++n)
        if (std::find(left.begin(), left.end(), n) == left.end())
            numbers.push_back(n);
    return numbers;
}

// Row x of the page.
QStringList LockedRow(const StatisticFields& table, int x) {
    return Row(table, x - 1);
}

TEST(LockedNumberStat, EmptyRangeListsEveryOtherNumberUnderNever) {
    for (const StatisticInput& input : {Input({}), Input({"01 02 03"}, {})}) {
        const StatisticFields table = CalcLockedNumberStat(input);
        ASSERT_TRUE(table.WholeRows());
        ASSERT_EQ(table.Rows(), 49);
        for (int x = 1; x <= 49; ++x) {
            EXPECT_EQ(LockedRow(table, x),
                      (QStringList{NumberText(x), NumberListText(AllBut(49, {x})), "", "", "", ""}));
            for (int k = 2; k < 6; ++k)
                EXPECT_TRUE(table.Text(x - 1, k).empty()) << x << " " << k;
        }
    }
}

TEST(LockedNumberStat, CompanionsByHowOften) {
    StatisticInput input;
    auto add = [&input](int times, const char* text) {
        for (int k = 0; k < times; ++k)
            input.rows.push_back(RowOf(QStringLiteral("d"), text));
    };
    add(40, "01 02");
    add(4, "01 03");
    add(1, "05 06 07");
    add(2, "05 08");
    add(3, "05 09");
    add(1, "11 12 60");
    input.positions = {1, 2, 3};
    input.maxNumber = 12;
    ParseStatisticRange(input);
    const StatisticFields table = CalcLockedNumberStat(input);
    ASSERT_EQ(table.Rows(), 12);
    // 4 and 40 joint drawings both count as "more times".
    EXPECT_EQ(LockedRow(table, 1), Texts({"01", "04 05 06 07 08 09 10 11 12", "", "", "", "02 03"}));
    EXPECT_EQ(LockedRow(table, 5), Texts({"05", "01 02 03 04 10 11 12", "06 07", "08", "09", ""}));
    // 60 lies above the lottery's highest number: never listed, never counted.
    EXPECT_EQ(LockedRow(table, 11), Texts({"11", "01 02 03 04 05 06 07 08 09 10", "12", "", "", ""}));
    // A number drawn with every other one leaves "Never" without a value.
    const StatisticFields full = CalcLockedNumberStat(Input({"01 02 03"}, {1, 2, 3}, 3));
    EXPECT_TRUE(full.Text(0, 1).empty());
    EXPECT_EQ(Row(full, 0), Texts({"01", "", "02 03", "", "", ""}));
}

TEST(LockedNumberStat, CountsEveryOccurrenceOfACompanionOnce) {
    // X twice in a drawing counts its companions once; a companion twice counts twice.
    const CompanionTable table = CountCompanions(Input({"05 05 06", "07 08 08"}, {1, 2, 3}).selections, 9);
    EXPECT_EQ(table.count(5, 6), 1);
    EXPECT_EQ(table.count(6, 5), 2);
    EXPECT_EQ(table.count(7, 8), 2);
    EXPECT_EQ(table.count(8, 7), 1);
    EXPECT_EQ(table.count(5, 5), 0);
    // A number at a position that is not marked does not count.
    EXPECT_EQ(CountCompanions(Input({"01 02 03"}, {1, 2}).selections, 9).count(1, 3), 0);
}

} // namespace
