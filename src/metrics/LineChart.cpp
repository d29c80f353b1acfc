/*
 * Draws a paged line of labelled points and keeps its axes readable as the view changes size.
 * ShowPoints loads all points into the series at once; a page is only a range of the label axis,
 * which ShowPage sets after undoing any zoom. Each change of the plot area leads, through a queued
 * signal, to new value ticks and a new label step. Keys and the wheel pan, turn pages or zoom on
 * the same chart.
 */
#include "LineChart.h"

#include "metrics/ChartLabelFit.h"
#include "metrics/TurnedAxisLabels.h"
#include "platform/Colors.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int kMarkerSize = 5;

QImage SquareMarker(const QColor& color) {
    QImage square(kMarkerSize, kMarkerSize, QImage::Format_ARGB32);
    square.fill(color);
    return square;
}

} // namespace

// The view is made with its chart: a view made without one makes a chart of its own, which
// setChart() would release rather than delete.
TLineChart::TLineChart(QWidget* parent)
    : QChartView(new QChart, parent), series_(new QLineSeries), labelsAxis_(new QCategoryAxis),
      valuesAxis_(new QValueAxis) {
    QChart* chart = this->chart();
    chart->addSeries(series_);
    chart->addAxis(labelsAxis_, Qt::AlignBottom);
    chart->addAxis(valuesAxis_, Qt::AlignLeft);
    // attachAxis needs the series and the axis to be in the chart already, hence the adding above.
    series_->attachAxis(labelsAxis_);
    series_->attachAxis(valuesAxis_);
    const QColor red = ToQColor(clRed);
    series_->setColor(red);
    series_->setMarkerSize(kMarkerSize);
    series_->setLightMarker(SquareMarker(red));
    labelsAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelsAxis_->setLabelsAngle(-90);
    labelsFont_ = labelsAxis_->labelsFont();
    LeaveRoomForTurnedLabels(chart);
    valuesAxis_->setLabelFormat(QStringLiteral("%d"));
    valuesAxis_->setTickType(QValueAxis::TicksDynamic);
    valuesAxis_->setTickInterval(1);
    chart->legend()->hide();
    chart->setTitleBrush(ToQColor(clNavy));
    // The axis animation falls over when the labels change under it.
    chart->setAnimationOptions(QChart::NoAnimation);
    // Once the chart has laid itself out anew, the labels are fitted to its width.
    connect(chart, &QChart::plotAreaChanged, this, &TLineChart::FitToPlotArea, Qt::QueuedConnection);
    setRubberBand(QChartView::HorizontalRubberBand);
    setRenderHint(QPainter::Antialiasing);
    // Kept so that focusOutEvent can put back the border that focusInEvent replaces.
    border_ = chart->backgroundPen();
}

void TLineChart::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    chart()->setBackgroundPen(QPen(palette().color(QPalette::Highlight), 2));
}

void TLineChart::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    chart()->setBackgroundPen(border_);
}

void TLineChart::ShowPoints(const std::vector<Point>& points, const QString& titleLine) {
    points_ = points;
    paging_.Reset(static_cast<int>(points_.size()));
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(points_.size()));
    // Starting from 1 and 0 keeps zero on the axis and its span at least 1: values 5 to 9 give 0
    // to 9, and no points give 0 to 1.
    highest_ = 1;
    lowest_ = 0;
    for (const Point& point : points_) {
        line.append(QPointF(point.x, point.y));
        highest_ = std::max(highest_, point.y);
        lowest_ = std::min(lowest_, point.y);
    }
    series_->replace(line);
    FitValueTicks();
    chart()->setTitle(titleLine);
    ShowPage();
}

void TLineChart::FitToPlotArea() {
    if (!chart()->isZoomed()) // a zoom keeps the values it shows
        FitValueTicks();
    FitLabels();
}

void TLineChart::FitValueTicks() {
    // Whole-number ticks from the lowest value up; a chart too low for ten labelled steps takes
    // fewer, longer ones, so that no label is cut.
    const int most =
        ValueAxisSteps(chart()->plotArea().height(), QFontMetricsF(valuesAxis_->labelsFont()).height());
    // Both divisions round up, so the top tick reaches the highest value. For 0 to 37 with room
    // for 10 steps, step is 46 / 10 = 4 and steps is 40 / 4 = 10, and the axis ends at 40.
    const int step = std::max(1, (highest_ - lowest_ + most - 1) / most);
    const int steps = std::max(1, (highest_ - lowest_ + step - 1) / step);
    // An axis that already fits is left alone, since changing it can move the plot area and bring
    // the signal back here.
    if (valuesAxis_->tickAnchor() == lowest_ && valuesAxis_->tickInterval() == step &&
        valuesAxis_->min() == lowest_ && valuesAxis_->max() == lowest_ + steps * step)
        return;
    valuesAxis_->setTickAnchor(lowest_);
    valuesAxis_->setTickInterval(step);
    valuesAxis_->setRange(lowest_, lowest_ + steps * step);
}

void TLineChart::ShowPage() {
    chart()->zoomReset();
    // Zero differs from every usable step, so FitLabels writes the labels even if the new page
    // takes the same step as the former one.
    labelStep_ = 0; // the labels are written anew
    FitLabels();
    if (points_.empty()) {
        labelsAxis_->setRange(0, 1);
        return;
    }
    const int from = points_[static_cast<std::size_t>(paging_.First())].x;
    // End() is one past the page's last index. A page with a single point at x 7 is shown as 7 to
    // 8, because the range needs a width.
    const int to = points_[static_cast<std::size_t>(paging_.End() - 1)].x;
    labelsAxis_->setRange(from, to > from ? to : from + 1);
}

void TLineChart::WriteAxisLabels() {
    // The loop runs over a copy of the label list, so removing categories does not disturb it.
    for (const QString& label : labelsAxis_->categoriesLabels())
        labelsAxis_->remove(label);
    if (points_.empty())
        return;
    // The axis accepts an appended category only if it ends above the one before, so the points
    // must come in ascending x order.
    labelsAxis_->setStartValue(points_[static_cast<std::size_t>(paging_.First())].x);
    for (int i = paging_.First(); i < paging_.End(); i += labelStep_) {
        // Category labels must be unique: a repeated date gets an invisible difference.
        QString label = points_[static_cast<std::size_t>(i)].label;
        // A third equal label gets two of these characters. PageLabels reads points_ and so
        // returns the labels without them.
        while (labelsAxis_->categoriesLabels().contains(label))
            label += QChar(0x200B);
        labelsAxis_->append(label, points_[static_cast<std::size_t>(i)].x);
    }
}

void TLineChart::FitLabels() {
    const int step = AxisLabelStep(paging_.End() - paging_.First(), chart()->plotArea().width(),
                                   TurnedLabelSpan(QFontMetricsF(labelsAxis_->labelsFont()).height()));
    if (step != labelStep_) {
        labelStep_ = step;
        WriteAxisLabels();
    }
    // Done even when the step stays, because the font depends on the height while the step depends
    // on the width.
    FitTurnedLabelsFont(chart(), labelsAxis_, labelsFont_);
}

bool TLineChart::PagePrior() {
    // On the first page nothing is redrawn, so the present zoom and panning stay.
    if (!paging_.Prior())
        return false;
    ShowPage();
    return true;
}

bool TLineChart::PageNext() {
    if (!paging_.Next())
        return false;
    ShowPage();
    return true;
}

QString TLineChart::TitleText() const {
    return chart()->title();
}

QStringList TLineChart::PageLabels() const {
    QStringList labels;
    for (int i = paging_.First(); i < paging_.End(); ++i)
        labels << points_[static_cast<std::size_t>(i)].label;
    return labels;
}

void TLineChart::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        // A tenth of the view's width per key press: 80 pixels in a view 800 wide.
        chart()->scroll(-width() / 10.0, 0);
        break;
    case Qt::Key_Right:
        chart()->scroll(width() / 10.0, 0);
        break;
    case Qt::Key_PageUp:
        PagePrior();
        break;
    case Qt::Key_PageDown:
        PageNext();
        break;
    default:
        QChartView::keyPressEvent(event);
    }
}

void TLineChart::wheelEvent(QWheelEvent* event) {
    // The factors are reciprocal (1.25 * 0.8 = 1), so one turn up and one down restore the scale.
    chart()->zoom(event->angleDelta().y() > 0 ? 1.25 : 0.8);
    event->accept();
}
