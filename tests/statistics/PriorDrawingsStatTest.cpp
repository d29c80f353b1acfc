// The Prior Drawings page.
#include "statistics/PriorDrawingsStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Every row of the page over the drawings.
std::vector<QStringList> PriorRows(const StatisticInput& input) {
    const StatisticFields fields = CalcPriorDrawingsStat(input);
    std::vector<QStringList> rows;
    for (int r = 0; r < fields.Rows(); ++r)
        rows.push_back(Row(fields, r));
    return rows;
}

TEST(PriorDrawingsStat, ColumnsBecomeAvailableRowByRow) {
    const auto rows = PriorRows(
        Input({"01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06",
               "01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06"}));
    const std::vector<QStringList> expected{
        Texts({"0", "0", "0", "0", "0", "0", "0", "0"}), Texts({"6", "0", "0", "0", "0", "0", "0", "0"}),
        Texts({"6", "6", "0", "0", "0", "0", "0", "0"}), Texts({"6", "6", "6", "0", "6", "0", "0", "0"}),
        Texts({"6", "6", "6", "6", "6", "6", "0", "0"}), Texts({"6", "6", "6", "6", "6", "6", "6", "0"}),
        Texts({"6", "6", "6", "6", "6", "6", "6", "6"}), Texts({"6", "6", "6", "6", "6", "6", "6", "6"})};
    EXPECT_EQ(rows, expected);
}

TEST(PriorDrawingsStat, SharedCounts) {
    // Row 3: 01 stands in both previous drawings and adds 1 to the union of two, not 2.
    EXPECT_EQ(PriorRows(Input({"01 02", "01 03", "01 04", "01 03"}, {1, 2}))[3],
              Texts({"1", "2", "1", "0", "2", "0", "0", "0"}));
    // Each number of the drawing counts at most once; a repeated number counts per entry.
    EXPECT_EQ(PriorRows(Input({"07 07", "07 08"}, {1, 2}))[1],
              Texts({"1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(PriorRows(Input({"07 08", "07 07"}, {1, 2}))[1][0], "2");
    // A late "0" is a real count: nothing repeated.
    EXPECT_EQ(PriorRows(Input({"01", "02", "03", "04", "05", "06", "07"}, {1}))[6],
              Texts({"0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(PriorRows(Input({"01 02", "01 02"}, {}))[1], Texts({"0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(PriorRows(Input({})).empty());
}

} // namespace
