// The bar chart's count axis: whole counts get ticks at whole steps.
#include "metrics/DistributionChart.h"

#include <gtest/gtest.h>

namespace {

TEST(DistributionChart, CountTicksStandAtWholeStepsUpToTheHighestBar) {
    const struct {
        long long highest;
        double step, top;
    } cases[] = {{0, 1, 1},  {2, 1, 2},   {7, 1, 7},    {8, 1, 8},
                 {9, 2, 10}, {33, 5, 35}, {45, 10, 50}, {1234, 200, 1400}};
    for (const auto& c : cases) {
        TDistributionChart chart;
        chart.ShowBars({{"1", 1}, {"2", c.highest}}, QStringLiteral("Odd"));
        EXPECT_EQ(chart.CountTicks(), std::make_pair(c.step, c.top)) << c.highest;
    }
}

} // namespace
