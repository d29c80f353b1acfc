#include "DistributionChart.h"

#include "metrics/ChartLabelFit.h"
#include "metrics/TurnedAxisLabels.h"
#include "platform/Colors.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QValueAxis>
#include <algorithm>

namespace {

// The smallest of 1, 2, 5, 10, 20, 50, ... that marks the counts up to `highest` in at most
// eight steps.
long long CountStep(long long highest) {
    for (long long power = 1;; power *= 10)
        for (long long factor : {1, 2, 5})
            if (highest <= 8 * factor * power)
                return factor * power;
}

} // namespace

// The view is made with its chart: a view made without one makes a chart of its own, which
// setChart() would release rather than delete.
TDistributionChart::TDistributionChart(QWidget* parent)
    : QChartView(new QChart, parent), series_(new QBarSeries), labelsAxis_(new QCategoryAxis) {
    QChart* chart = this->chart();
    chart->addSeries(series_);
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    // Bar i stands at i; its value is written under it, upright.
    labelsAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelsAxis_->setLabelsAngle(-90);
    labelsFont_ = labelsAxis_->labelsFont();
    LeaveRoomForTurnedLabels(chart);
    labelsAxis_->setGridLineVisible(false);
    chart->addAxis(labelsAxis_, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    series_->attachAxis(labelsAxis_);
    series_->attachAxis(counts);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    // Once the chart has laid itself out anew, the labels are fitted to its width.
    connect(chart, &QChart::plotAreaChanged, this, &TDistributionChart::FitLabels, Qt::QueuedConnection);
    setRenderHint(QPainter::Antialiasing);
}

void TDistributionChart::ShowBars(const std::vector<DistributionBar>& bars, const QString& titleLine) {
    bars_ = bars;
    paging_.Reset(static_cast<int>(bars_.size()));
    chart()->setTitle(titleLine);
    ShowPage();
}

bool TDistributionChart::PriorPage() {
    if (!paging_.Prior())
        return false;
    ShowPage();
    return true;
}

bool TDistributionChart::NextPage() {
    if (!paging_.Next())
        return false;
    ShowPage();
    return true;
}

void TDistributionChart::ShowPage() {
    series_->clear();
    auto* set = new QBarSet(QString());
    set->setColor(ToQColor(clRed));
    // The counts are written across the bars' edges: dark on the red and on the background alike.
    set->setLabelColor(Qt::black);
    long long highest = 0;
    for (int i = paging_.First(); i < paging_.End(); ++i) {
        const DistributionBar& bar = bars_[static_cast<std::size_t>(i)];
        *set << static_cast<qreal>(bar.count);
        highest = std::max(highest, bar.count);
    }
    series_->append(set);
    labelsAxis_->setRange(-0.5, std::max(1, paging_.End() - paging_.First()) - 0.5);
    const auto vertical = chart()->axes(Qt::Vertical);
    if (auto* counts = vertical.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(vertical.front())) {
        // Counts are whole: ticks at whole steps of 1, 2 or 5 times a power of ten, so no
        // label stands at a fraction that its whole-number text would misstate.
        const long long step = CountStep(highest);
        counts->setTickType(QValueAxis::TicksDynamic);
        counts->setTickAnchor(0);
        counts->setTickInterval(static_cast<qreal>(step));
        counts->setRange(0, static_cast<qreal>((std::max<long long>(highest, 1) + step - 1) / step * step));
    }
    labelStep_ = 0; // the labels are written anew
    FitLabels();
}

void TDistributionChart::WriteAxisLabels() {
    for (const QString& label : labelsAxis_->categoriesLabels())
        labelsAxis_->remove(label);
    labelsAxis_->setStartValue(-0.5);
    const int first = paging_.First();
    for (int i = first; i < paging_.End(); i += labelStep_)
        labelsAxis_->append(QString::fromStdString(bars_[static_cast<std::size_t>(i)].label), i - first);
}

void TDistributionChart::FitLabels() {
    const int bars = paging_.End() - paging_.First();
    const double width = chart()->plotArea().width();
    const int step =
        AxisLabelStep(bars, width, TurnedLabelSpan(QFontMetricsF(labelsAxis_->labelsFont()).height()));
    if (step != labelStep_) {
        labelStep_ = step;
        WriteAxisLabels();
    }
    FitTurnedLabelsFont(chart(), labelsAxis_, labelsFont_);
    const auto sets = series_->barSets();
    if (sets.isEmpty() || bars == 0)
        return;
    const QFontMetricsF metrics(sets.front()->labelFont());
    double widest = 0;
    for (int i = 0; i < sets.front()->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(sets.front()->at(i))));
    const BarValueLabels fit = FitBarValueLabels(width / bars, widest, metrics.height());
    series_->setLabelsVisible(fit != BarValueLabels::Hidden);
    series_->setLabelsAngle(fit == BarValueLabels::Turned ? -90 : 0);
}

std::pair<double, double> TDistributionChart::CountTicks() const {
    const auto vertical = chart()->axes(Qt::Vertical);
    auto* counts = vertical.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(vertical.front());
    return counts ? std::pair{counts->tickInterval(), counts->max()} : std::pair{0.0, 0.0};
}

QString TDistributionChart::TitleText() const {
    return chart()->title();
}

QStringList TDistributionChart::BarLabels() const {
    QStringList labels;
    for (int i = paging_.First(); i < paging_.End(); ++i)
        labels << QString::fromStdString(bars_[static_cast<std::size_t>(i)].label);
    return labels;
}

std::vector<double> TDistributionChart::BarHeights() const {
    std::vector<double> heights;
    const auto sets = series_->barSets();
    if (!sets.isEmpty())
        for (int i = 0; i < sets.front()->count(); ++i)
            heights.push_back(sets.front()->at(i));
    return heights;
}
