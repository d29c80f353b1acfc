// The Prior Drawings page.
#include "statistics/PriorDrawingsStat.h"
#include "StatTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PriorDrawingsStat, ColumnsBecomeAvailableRowByRow) {
    const PageFieldRows rows = CalcPriorDrawingsStat(
        Drawings({"01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06", "01 02 03 04 05 06",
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
    const PageFieldRows rows = CalcPriorDrawingsStat(Drawings({"01 02", "01 03", "01 04", "01 03"}, {1, 2}));
    EXPECT_EQ(rows[3], Texts({"1", "2", "1", "0", "2", "0", "0", "0"}));
    // Each number of the drawing counts at most once; a repeated number counts per entry.
    const PageFieldRows twice = CalcPriorDrawingsStat(Drawings({"07 07", "07 08"}, {1, 2}));
    EXPECT_EQ(twice[1], Texts({"1", "0", "0", "0", "0", "0", "0", "0"}));
    const PageFieldRows repeated = CalcPriorDrawingsStat(Drawings({"07 08", "07 07"}, {1, 2}));
    EXPECT_EQ(repeated[1][0], "2");
    // A late "0" is a real count: nothing repeated.
    EXPECT_EQ(CalcPriorDrawingsStat(Drawings({"01", "02", "03", "04", "05", "06", "07"}, {1}))[6],
              Texts({"0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(CalcPriorDrawingsStat(Drawings({"01 02", "01 02"}, {}))[1],
              Texts({"0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(CalcPriorDrawingsStat({}).empty());
}

} // namespace
