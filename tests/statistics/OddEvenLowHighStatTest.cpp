// The Odd-Even and Low-High pages.
#include "statistics/OddEvenLowHighStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(OddEvenStat, WorkedExampleAndEdges) {
    // The seven fields are the odd numbers, the even numbers, their counts, their sums and a
    // pattern with 1 for odd and 0 for even. In the first case 3 + 29 + 37 gives 69 and 18 + 22 +
    // 44 gives 84. An empty list of numbers is written "0", while the pattern is empty when no
    // position is chosen.
    for (const RowCase& c : {
             RowCase{"03 18 22 29 37 44",
                     {1, 2, 3, 4, 5, 6},
                     Texts({"03 29 37 ", "18 22 44 ", "3", "3", "69", "84", "100110"})},
             RowCase{"03 18 22 29 37 44", {}, Texts({"0", "0", "0", "0", "0", "0", ""})},
             RowCase{"01 03 05 07 09 11",
                     {1, 2, 3, 4, 5, 6},
                     Texts({"01 03 05 07 09 11 ", "0", "6", "0", "36", "0", "111111"})},
             RowCase{"10 10 02 04 06 08", {1, 2}, Texts({"0", "10 10 ", "0", "2", "0", "20", "00"})},
             // A bonus position takes part like the others, in position order.
             RowCase{"02 04 06 08 10 12 13", {6, 7}, Texts({"13 ", "12 ", "1", "1", "13", "12", "01"})},
         }) {
        const StatisticFields fields = CalcOddEvenStat(Input({c.drawing}, c.positions));
        ASSERT_EQ(fields.Rows(), 1);
        EXPECT_EQ(Row(fields, 0), c.fields) << c.drawing;
    }
    EXPECT_EQ(CalcOddEvenStat(Input({})).Rows(), 0);
}

TEST(LowHighStat, WorkedExampleAndBorders) {
    EXPECT_EQ(Row(CalcLowHighStat(Input({"03 18 22 29 37 44"})), 0),
              Texts({"03 18 22 ", "29 37 44 ", "3", "3", "43", "110", "000111"}));
    struct Case {
        int maxNumber;
        const char* drawing;
        const char* pattern;
    };
    // The low half ends at maxNumber / 2 in whole numbers: 49 / 2 is 24, so 24 is low and 25 high;
    // 19 / 2 is 9, so 10 is already high.
    for (const Case& c : {Case{40, "20 21", "01"}, Case{45, "22 23", "01"}, Case{49, "24 25", "01"},
                          Case{80, "40 41", "01"}, Case{20, "10 11", "01"}, Case{19, "09 10", "01"}}) {
        // Field 6 is the pattern, where 1 stands for a high number.
        EXPECT_EQ(Row(CalcLowHighStat(Input({c.drawing}, {1, 2}, c.maxNumber)), 0)[6], c.pattern)
            << c.maxNumber;
    }
    EXPECT_EQ(Row(CalcLowHighStat(Input({"01 02"}, {})), 0), Texts({"0", "0", "0", "0", "0", "0", ""}));
}

} // namespace
