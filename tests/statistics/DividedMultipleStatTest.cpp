// The Divided and Multiple pages.
#include "statistics/DividedMultipleStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each case runs one drawing through a page's calculation with the given positions marked and
// compares the resulting row as text: the counts joined without a separator first, then each count
// in a field of its own. The Divided cases also carry the divisor, as their last value. A drawing
// with no marked position still yields a row of zeros, while an empty range yields no row.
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
        StatisticInput input = Input({c.drawing}, c.positions);
        input.divisor = c.argument;
        const StatisticFields fields = CalcDividedStat(input);
        ASSERT_EQ(fields.Rows(), 1);
        // The table is equally wide for every divisor tried; only the filled part of the row
        // varies.
        ASSERT_EQ(fields.FieldCount(), kDividedFields);
        const QStringList row = Row(fields, 0);
        // One joined field plus one per remainder, so divisor 4 fills 5 fields: 44 leaves 0, 29
        // and 37 leave 1, 18 and 22 leave 2, 03 leaves 3, hence 1221.
        EXPECT_EQ(row.mid(0, c.argument + 1), c.fields) << c.drawing << " / " << c.argument;
        // The remainders the divisor does not have stay empty.
        EXPECT_EQ(row.mid(c.argument + 1).join(QString()), "") << c.argument;
    }
    EXPECT_EQ(CalcDividedStat(Input({})).Rows(), 0);
}

// A number counts in one group at most, even if several could claim it. The expected rows fit
// divisors tried in the order 7, 5, 3, 2, then the rest: 35 goes with 07, 14 and 21, 10 falls to
// the second group and 01 to the last, giving 41001.
TEST(MultipleStat, GroupCounts) {
    for (const RowCase& c : {
             RowCase{"03 18 22 29 37 44", {1, 2, 3, 4, 5, 6}, Texts({"00222", "0", "0", "2", "2", "2"})},
             RowCase{"01 07 10 14 21 35", {1, 2, 3, 4, 5, 6}, Texts({"41001", "4", "1", "0", "0", "1"})},
             RowCase{"01 07 10 14 21 35", {}, Texts({"00000", "0", "0", "0", "0", "0"})},
             // 56 and 50 lie above 49: in no group. 14 twice counts twice.
             RowCase{"56 50 14 14 02 01", {1, 2, 3, 4, 5, 6}, Texts({"20011", "2", "0", "0", "1", "1"})},
         }) {
        const StatisticFields fields = CalcMultipleStat(Input({c.drawing}, c.positions));
        ASSERT_EQ(fields.Rows(), 1);
        EXPECT_EQ(Row(fields, 0), c.fields) << c.drawing;
    }
    EXPECT_EQ(CalcMultipleStat(Input({})).Rows(), 0);
}

} // namespace
