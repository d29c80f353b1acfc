// The Locked Number page.
#include "statistics/LockedNumberStat.h"
#include "StatTestSupport.h"
#include "conditions/NumberGroups.h"
#include "data/LotteryState.h"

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

TEST(LockedNumberStat, EmptyRangeListsEveryOtherNumberUnderNever) {
    for (const SelectedDrawings& drawings : {SelectedDrawings{}, Drawings({"01 02 03"}, {})}) {
        const PageFieldRows rows = CalcLockedNumberStat(drawings, 49);
        ASSERT_EQ(rows.size(), 49u);
        for (int x = 1; x <= 49; ++x) {
            const QStringList& row = rows[static_cast<size_t>(x - 1)];
            ASSERT_EQ(row.size(), 6);
            EXPECT_EQ(row[0], NumberText(x));
            EXPECT_EQ(row[1], NumberListText(AllBut(49, {x})));
            for (int k = 2; k <= 5; ++k)
                EXPECT_TRUE(row[k].isNull()) << x << " " << k;
        }
    }
}

TEST(LockedNumberStat, CompanionsByHowOften) {
    std::vector<const char*> texts;
    texts.insert(texts.end(), 40, "01 02");
    texts.insert(texts.end(), 4, "01 03");
    texts.insert(texts.end(), {"05 06 07", "05 08", "05 08", "05 09", "05 09", "05 09", "11 12 60"});
    std::vector<DrawingRow> rows;
    for (const char* text : texts)
        rows.push_back({"d", text});
    const PageFieldRows table = CalcLockedNumberStat(SelectRangeDrawings(rows, {1, 2, 3}), 12);
    ASSERT_EQ(table.size(), 12u);
    // 4 and 40 joint drawings both count as "more times".
    EXPECT_EQ(table[0], Texts({"01", "04 05 06 07 08 09 10 11 12", nullptr, nullptr, nullptr, "02 03"}));
    EXPECT_EQ(table[4], Texts({"05", "01 02 03 04 10 11 12", "06 07", "08", "09", nullptr}));
    // 60 lies above the lottery's highest number: never listed, never counted.
    EXPECT_EQ(table[10], Texts({"11", "01 02 03 04 05 06 07 08 09 10", "12", nullptr, nullptr, nullptr}));
}

TEST(LockedNumberStat, CountsEveryOccurrenceOfACompanionOnce) {
    // X twice in a drawing counts its companions once; a companion twice counts twice.
    const CompanionTable table = CountCompanions(Drawings({"05 05 06", "07 08 08"}, {1, 2, 3}), 9);
    EXPECT_EQ(table.count(5, 6), 1);
    EXPECT_EQ(table.count(6, 5), 2);
    EXPECT_EQ(table.count(7, 8), 2);
    EXPECT_EQ(table.count(8, 7), 1);
    EXPECT_EQ(table.count(5, 5), 0);
    // A number at a position that is not marked does not count.
    EXPECT_EQ(CountCompanions(Drawings({"01 02 03"}, {1, 2}), 9).count(1, 3), 0);
}

} // namespace
