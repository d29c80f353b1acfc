// The Divided and Multiple pages.
#include "statistics/DividedMultipleStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DividedStat, RemainderCounts) {
    const std::vector<int> six{1, 2, 3, 4, 5, 6};
    for (const RowCase& c : {
             RowCase{"03 18 22 29 37 44", six, Texts({"222", "2", "2", "2"}), 3},
             RowCase{"03 18 22 29 37 44", six, Texts({"1221", "1", "2", "2", "1"}), 4},
             RowCase{"03 18 22 29 37 44", six, Texts({"0221100", "0", "2", "2", "1", "1", "0", "0"}), 7},
             RowCase{"03 18 22 29 37 44", {}, Texts({"000", "0", "0", "0"}), 3},
             // Remainder 0 of 10 counts 10, 20, ...; a number above the lottery's counts too.
             RowCase{"10 20 31 80 90",
                     {1, 2, 3, 4, 5},
                     Texts({"4100000000", "4", "1", "0", "0", "0", "0", "0", "0", "0", "0"}),
                     10},
             // Counts of ten and more are joined like the others.
             RowCase{"03 06 09 12 15 18 21 24 27 30 01 04 07 10 13 02 05 08 11 14",
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                     Texts({"1055", "10", "5", "5"}),
                     3},
         }) {
        const PageFieldRows rows = CalcDividedStat(Drawings({c.drawing}, c.positions), c.argument);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.fields) << c.drawing << " / " << c.argument;
    }
    EXPECT_TRUE(CalcDividedStat({}, 3).empty());
}

TEST(MultipleStat, GroupCounts) {
    for (const RowCase& c : {
             RowCase{"03 18 22 29 37 44", {1, 2, 3, 4, 5, 6}, Texts({"00222", "0", "0", "2", "2", "2"})},
             RowCase{"01 07 10 14 21 35", {1, 2, 3, 4, 5, 6}, Texts({"41001", "4", "1", "0", "0", "1"})},
             RowCase{"01 07 10 14 21 35", {}, Texts({"00000", "0", "0", "0", "0", "0"})},
             // 56 and 50 lie above 49: in no group. 14 twice counts twice.
             RowCase{"56 50 14 14 02 01", {1, 2, 3, 4, 5, 6}, Texts({"20011", "2", "0", "0", "1", "1"})},
         }) {
        const PageFieldRows rows = CalcMultipleStat(Drawings({c.drawing}, c.positions), 49);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.fields) << c.drawing;
    }
    EXPECT_TRUE(CalcMultipleStat({}, 49).empty());
}

} // namespace
