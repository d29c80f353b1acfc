// The line chart of the statistics pages: one red series, 50 points a page, date labels.
#include "metrics/LineChart.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// Point i lies at x = 2i and y = i % 7 with the label "d" plus i, so x, index and label can't be
// confused: point 3 is (6, 3), labelled d3.
std::vector<TLineChart::Point> Points(int count) {
    std::vector<TLineChart::Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({i * 2, i % 7, QStringLiteral("d%1").arg(i)});
    return points;
}

TEST(LineChart, PagesFiftyPointsAtATime) {
    TLineChart chart;
    // 120 points make pages of 50, 50 and 20, while the series itself holds all of them whatever
    // page is shown.
    chart.ShowPoints(Points(120), QStringLiteral("Sum (Total)"));
    EXPECT_EQ(chart.TitleText(), QStringLiteral("Sum (Total)"));
    EXPECT_EQ(chart.Series()->count(), 120);
    EXPECT_EQ(chart.Series()->at(3), QPointF(6, 3));
    EXPECT_EQ(chart.Series()->color(), QColor(255, 0, 0));
    EXPECT_EQ(chart.Paging().PageCount(), 3);
    EXPECT_EQ(chart.PageLabels().size(), 50);
    EXPECT_EQ(chart.PageLabels().front(), QStringLiteral("d0"));
    // Paging answers false at either end: there is nothing before the first page, and after two
    // steps the third page is the last.
    EXPECT_FALSE(chart.PagePrior());
    EXPECT_TRUE(chart.PageNext());
    EXPECT_TRUE(chart.PageNext());
    EXPECT_FALSE(chart.PageNext());
    EXPECT_EQ(chart.PageLabels(), (QStringList{} << [] {
                  QStringList labels;
                  for (int i = 100; i < 120; ++i)
                      labels << QStringLiteral("d%1").arg(i);
                  return labels;
              }()));
    // An empty chart still counts as one page, with no labels on it.
    chart.ShowPoints({}, QStringLiteral("Sum (Total)"));
    EXPECT_EQ(chart.Paging().PageCount(), 1);
    EXPECT_TRUE(chart.PageLabels().isEmpty());
}

} // namespace

namespace {

// Every tick of the values axis is a whole number, so the "%d" labels name the lines they stand at.
TEST(LineChart, ValuesAxisTicksAreWholeNumbers) {
    // No case needs more than ten steps: 10 keeps step 1, but 11 would need eleven, so the step
    // becomes 2 and the top is rounded up to 12. In the same way 245 gets step 25 and top 250.
    struct Case {
        int highest;
        double top;
        double interval;
    } const cases[] = {{0, 1, 1},   {5, 5, 1},      {6, 6, 1},     {10, 10, 1},
                       {11, 12, 2}, {190, 190, 19}, {245, 250, 25}};
    for (const Case& c : cases) {
        TLineChart chart;
        chart.ShowPoints({{0, 0, QStringLiteral("a")}, {1, c.highest, QStringLiteral("b")}},
                         QStringLiteral("t"));
        // value(0) gives null when there is no such axis, and the cast gives null for another axis
        // type, so the assertion has to come before the first use.
        auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic) << c.highest;
        EXPECT_EQ(axis->tickAnchor(), 0) << c.highest;
        EXPECT_EQ(axis->tickInterval(), c.interval) << c.highest;
        EXPECT_EQ(axis->min(), 0) << c.highest;
        EXPECT_EQ(axis->max(), c.top) << c.highest;
    }
}

} // namespace

namespace {

// A zoomed chart keeps the values it shows when its size changes; the value steps are fitted to the
// new height only while it is not zoomed.
TEST(LineChart, AZoomedChartKeepsItsValuesWhenResized) {
    TLineChart chart;
    chart.resize(700, 420);
    chart.show();
    std::vector<TLineChart::Point> points;
    // The values run through 0 to 30 out of order; the peak of 30 is at i = 22, since 154 % 31 is
    // 30. The check on the unzoomed top relies on it.
    for (int i = 0; i < 40; ++i)
        points.push_back({i, (i * 7) % 31, QStringLiteral("d%1").arg(i)});
    chart.ShowPoints(points, QStringLiteral("Sum (Total)"));
    QApplication::processEvents();
    auto* values = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    auto* labels = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(values, nullptr);
    ASSERT_NE(labels, nullptr);
    // The points here only carry an axis range: x is the minimum, y the maximum.
    const QPointF unzoomed(values->min(), values->max());
    ASSERT_GE(unzoomed.y(), 30);

    chart.chart()->zoom(3);
    QApplication::processEvents();
    ASSERT_TRUE(chart.chart()->isZoomed());
    const QPointF shown(values->min(), values->max());
    const QPointF across(labels->min(), labels->max());
    ASSERT_LT(shown.y() - shown.x(), 20) << "zoomed in";
    for (const QSize size : {QSize(700, 160), QSize(500, 500), QSize(900, 300)}) {
        chart.resize(size);
        QApplication::processEvents();
        QApplication::processEvents(); // the fit runs once the chart has laid itself out
        EXPECT_EQ(QPointF(values->min(), values->max()), shown) << size.width() << "x" << size.height();
        EXPECT_EQ(QPointF(labels->min(), labels->max()), across) << size.width() << "x" << size.height();
    }

    // Both steps are needed to get back to the first range: the zoom must be gone for the fit to
    // run, and the height must be the one at which that range was taken.
    chart.chart()->zoomReset();
    chart.resize(700, 420);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QPointF(values->min(), values->max()), unzoomed) << "unzoomed, the steps fit the values again";
}

} // namespace
