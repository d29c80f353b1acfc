// The Sum page.
#include "statistics/SumStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SumStat, NineSums) {
    // Fields: total, high, low, odd, even, prime, units, root, digits.
    for (const RowCase& c : {
             RowCase{"03 18 22 29 37 44",
                     {1, 2, 3, 4, 5, 6},
                     Texts({"153", "110", "43", "69", "84", "69", "33", "9", "45"})},
             // 199: the digits of the total are taken once.
             RowCase{"40 41 42 43 33",
                     {1, 2, 3, 4, 5},
                     Texts({"199", "199", "0", "117", "82", "84", "9", "19", "28"})},
             // 1 is no prime, 2 is; 10 adds 0 to the units and 1 to the digits; 24 low, 25 high.
             RowCase{"01 02 10 24 25",
                     {1, 2, 3, 4, 5},
                     Texts({"62", "25", "37", "26", "36", "2", "12", "8", "17"})},
             RowCase{"03 18 22 29 37 44", {}, Texts({"0", "0", "0", "0", "0", "0", "0", "0", "0"})},
         }) {
        const StatisticFields fields = CalcSumStat(Input({c.drawing}, c.positions));
        ASSERT_EQ(fields.Rows(), 1);
        EXPECT_EQ(Row(fields, 0), c.fields) << c.drawing;
    }
    EXPECT_EQ(CalcSumStat(Input({})).Rows(), 0);
}

} // namespace
