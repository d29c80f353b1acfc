// Charts of 50 bars or points a page: every label written on them is whole and stands apart.
#include "metrics/ChartLabelFit.h"
#include "metrics/DistributionChart.h"
#include "metrics/LineChart.h"

#include <QApplication>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

TEST(ChartLabelFit, LabelStepKeepsEveryLabelItsShareOfTheAxis) {
    const struct {
        int points;
        double width, span;
        int step;
    } cases[] = {{0, 600, 25, 1},   {10, 600, 25, 1},  {23, 600, 25, 1}, {24, 600, 25, 2}, {50, 600, 25, 3},
                 {50, 1300, 25, 1}, {50, 1274, 25, 2}, {50, 0, 25, 1},   {50, 30, 25, 50}, {7, -1, 25, 1}};
    for (const auto& c : cases) {
        const int step = AxisLabelStep(c.points, c.width, c.span);
        EXPECT_EQ(step, c.step) << c.points << " points on " << c.width;
        const int labels = (c.points + step - 1) / step;
        if (step > 1 && step < c.points) {
            EXPECT_LE((labels + 1) * c.span, c.width) << c.points << " points on " << c.width;
        }
    }
}

TEST(ChartLabelFit, BarValuesAreLevelTurnedOrLeftOut) {
    EXPECT_EQ(FitBarValueLabels(30, 20, 14), BarValueLabels::Level);
    EXPECT_EQ(FitBarValueLabels(20, 20, 14), BarValueLabels::Level);
    EXPECT_EQ(FitBarValueLabels(16, 20, 14), BarValueLabels::Turned);
    EXPECT_EQ(FitBarValueLabels(13, 20, 14), BarValueLabels::Hidden);
}

// The texts the chart's scene shows.
std::vector<QGraphicsTextItem*> ShownTexts(QChartView& view) {
    std::vector<QGraphicsTextItem*> texts;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && !text->toPlainText().isEmpty())
            texts.push_back(text);
    return texts;
}

// Shows the view at a size and lets the chart lay itself out and fit its labels.
void ShowAt(QChartView& view, const QSize& size) {
    view.resize(size);
    view.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// No shown text is cut, and no two shown texts lie over each other.
void ExpectWholeAndApart(QChartView& view, const QSize& size) {
    const std::vector<QGraphicsTextItem*> texts = ShownTexts(view);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString text = texts[i]->toPlainText();
        EXPECT_FALSE(text.contains(QLatin1String("...")) || text.contains(QChar(0x2026)))
            << text.toStdString() << " at " << size.width();
        // Level texts among level ones, upright ones among upright ones (the two axes meet at a
        // corner where their first labels' boxes touch).
        const QRectF here = texts[i]->sceneBoundingRect().adjusted(1, 1, -1, -1);
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[j]->rotation() == texts[i]->rotation()) {
                EXPECT_FALSE(here.intersects(texts[j]->sceneBoundingRect().adjusted(1, 1, -1, -1)))
                    << text.toStdString() << " and " << texts[j]->toPlainText().toStdString() << " at "
                    << size.width();
            }
    }
}

// The labels the axis writes under the page's bars or points.
QStringList AxisTexts(QChartView& view, const QStringList& labels) {
    QStringList shown;
    for (QGraphicsTextItem* text : ShownTexts(view))
        // A repeated label is told apart by a zero-width space.
        if (const QString label = text->toPlainText().remove(QChar(0x200B));
            labels.contains(label) && text->rotation() == -90)
            shown << label;
    return shown;
}

const QSize kSizes[] = {{460, 320}, {700, 450}, {1000, 560}, {1400, 700}};

TEST(ChartLabelFit, FiftyBarsShowWholeLabelsAndValues) {
    std::vector<DistributionBar> bars;
    for (int i = 0; i < 50; ++i)
        bars.push_back({std::to_string(100 + i), 20 + i});
    for (const QSize& size : kSizes) {
        TDistributionChart chart;
        chart.ShowBars(bars, QStringLiteral("Sum (Position: 1)"));
        ShowAt(chart, size);
        EXPECT_EQ(chart.chart()->animationOptions(), QChart::NoAnimation);
        auto* axis = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->labelsAngle(), -90);
        const int step = chart.LabelStep();
        EXPECT_EQ(step, AxisLabelStep(50, chart.chart()->plotArea().width(),
                                      TurnedLabelSpan(QFontMetricsF(axis->labelsFont()).height())));
        EXPECT_EQ(AxisTexts(chart, chart.BarLabels()).size(), (50 + step - 1) / step) << size.width();
        ExpectWholeAndApart(chart, size);
        // Where the bars leave room, their counts are written (and stand apart, as checked above).
        if (chart.chart()->plotArea().width() / 50 > 2 * QFontMetricsF(QFont()).height()) {
            EXPECT_TRUE(chart.Series()->isLabelsVisible()) << size.width();
        }
    }
}

TEST(ChartLabelFit, FiftyDatedPointsShowWholeLabels) {
    std::vector<TLineChart::Point> points;
    for (int i = 0; i < 50; ++i)
        points.push_back({i, i % 9, QStringLiteral("%1/12/2024").arg(i % 28 + 1)});
    for (const QSize& size : kSizes) {
        TLineChart chart;
        chart.ShowPoints(points, QStringLiteral("Sum (Total)"));
        ShowAt(chart, size);
        EXPECT_EQ(chart.chart()->animationOptions(), QChart::NoAnimation);
        const int step = chart.LabelStep();
        EXPECT_EQ(AxisTexts(chart, chart.PageLabels()).size(), (50 + step - 1) / step) << size.width();
        ExpectWholeAndApart(chart, size);
    }
}

} // namespace

namespace {

TEST(ChartLabelFit, ValueAxisStepsLeaveEveryLabelItsRoom) {
    const double line = 15;
    const double span = TurnedLabelSpan(line);
    EXPECT_EQ(ValueAxisSteps(0, line), 10);
    EXPECT_EQ(ValueAxisSteps(1000, line), 10);
    EXPECT_EQ(ValueAxisSteps(11 * span, line), 10);
    EXPECT_EQ(ValueAxisSteps(11 * span - 1, line), 9);
    EXPECT_EQ(ValueAxisSteps(4 * span, line), 3);
    EXPECT_EQ(ValueAxisSteps(span, line), 1);
}

// A low chart already on view that is given values of three and five digits (the statistics
// pages show their chart empty and fill it when a column is chosen) writes every value label whole,
// the highest one too.
TEST(ChartLabelFit, ValuesShownOnALowChartAreWhole) {
    std::vector<TLineChart::Point> sums;
    for (int i = 0; i < 50; ++i)
        sums.push_back({i, 90 + (i * 37) % 135, QStringLiteral("%1/12/2024").arg(i % 28 + 1)});
    std::vector<TLineChart::Point> larger = sums;
    for (TLineChart::Point& point : larger)
        point.y *= 100;
    for (const QSize& size : {QSize(900, 265), QSize(700, 450), QSize(1000, 560)}) {
        TLineChart chart;
        ShowAt(chart, size);
        for (const auto* points : {&sums, &larger}) {
            chart.ShowPoints(*points, QStringLiteral("Sum (NumberSum)"));
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
            ASSERT_NE(axis, nullptr);
            EXPECT_GE(axis->max(), (*points)[38].y) << size.height();
            const QString top = QString::number(axis->max());
            bool topShown = false;
            for (QGraphicsTextItem* text : ShownTexts(chart))
                topShown = topShown || text->toPlainText() == top;
            EXPECT_TRUE(topShown) << top.toStdString() << " at " << size.height();
            ExpectWholeAndApart(chart, size);
        }
    }
}

} // namespace

namespace {

// The statistics window at its default size leaves its charts low: the turned date labels under
// them stay whole all the same, however many points a page holds.
TEST(ChartLabelFit, DatesUnderALowChartAreWhole) {
    for (const int count : {20, 50}) {
        std::vector<TLineChart::Point> points;
        for (int i = 0; i < count; ++i)
            points.push_back({i, i % 9, i % 2 ? QStringLiteral("10/11/2025") : QStringLiteral("12/28/2025")});
        for (const QSize& size : {QSize(900, 240), QSize(700, 200), QSize(900, 300), QSize(1000, 560)}) {
            TLineChart chart;
            ShowAt(chart, size);
            chart.ShowPoints(points, QStringLiteral("Sum (NumberSum)"));
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            const int step = chart.LabelStep();
            EXPECT_EQ(AxisTexts(chart, chart.PageLabels()).size(), (count + step - 1) / step)
                << count << " points at " << size.width() << "x" << size.height();
            ExpectWholeAndApart(chart, size);
        }
    }
}

TEST(ChartLabelFit, TurnedLabelsShrinkOnlyAsFarAsTheRoomAsks) {
    QFont base;
    base.setPointSizeF(9);
    const QStringList labels = {QStringLiteral("1/2/2025"), QStringLiteral("12/28/2025")};
    const double whole = QFontMetricsF(base).horizontalAdvance(labels[1]);
    EXPECT_EQ(TurnedLabelsFont(base, labels, whole).pointSizeF(), 9);
    EXPECT_EQ(TurnedLabelsFont(base, labels, 0).pointSizeF(), 9); // not laid out yet
    const QFont smaller = TurnedLabelsFont(base, labels, whole - 1);
    EXPECT_LT(smaller.pointSizeF(), 9);
    EXPECT_LE(QFontMetricsF(smaller).horizontalAdvance(labels[1]), whole - 1);
    QFont larger = smaller;
    larger.setPointSizeF(smaller.pointSizeF() + 0.5);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(labels[1]), whole - 1);
    EXPECT_EQ(TurnedLabelsFont(base, labels, 5).pointSizeF(), 6); // no smaller than readable
}

// The assistant's bar chart, as low, writes its turned labels whole too.
TEST(ChartLabelFit, BarLabelsUnderALowChartAreWhole) {
    std::vector<DistributionBar> bars;
    for (int i = 0; i < 50; ++i)
        // Labels of a category axis are unique.
        bars.push_back(
            {std::to_string(10 + i / 19) + "/" + std::to_string(10 + i % 19) + "/2025", 1 + i % 7});
    for (const QSize& size : {QSize(900, 240), QSize(700, 200), QSize(1000, 560)}) {
        TDistributionChart chart;
        chart.ShowBars(bars, QStringLiteral("Drawing date"));
        ShowAt(chart, size);
        const int step = chart.LabelStep();
        const QStringList shown = AxisTexts(chart, chart.BarLabels());
        EXPECT_EQ(shown.size(), (50 + step - 1) / step) << size.width() << "x" << size.height();
    }
}

} // namespace
