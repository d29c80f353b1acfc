#include "DistributionChart.h"

#include "platform/Colors.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>

namespace {

QBarCategoryAxis* CategoryAxis(QChart* chart) {
    const auto axes = chart->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.front());
}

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
    : QChartView(new QChart, parent), series_(new QBarSeries) {
    QChart* chart = this->chart();
    chart->addSeries(series_);
    auto* categories = new QBarCategoryAxis;
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    series_->attachAxis(categories);
    series_->attachAxis(counts);
    series_->setLabelsVisible(true);
    chart->legend()->hide();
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
    QStringList labels;
    auto* set = new QBarSet(QString());
    set->setColor(ToQColor(clRed));
    long long highest = 0;
    for (int i = paging_.First(); i < paging_.End(); ++i) {
        const DistributionBar& bar = bars_[static_cast<std::size_t>(i)];
        labels << QString::fromStdString(bar.label);
        *set << static_cast<qreal>(bar.count);
        highest = std::max(highest, bar.count);
    }
    series_->append(set);
    if (QBarCategoryAxis* axis = CategoryAxis(chart())) {
        axis->clear();
        axis->append(labels);
    }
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
    QBarCategoryAxis* axis = CategoryAxis(chart());
    return axis ? axis->categories() : QStringList();
}

std::vector<double> TDistributionChart::BarHeights() const {
    std::vector<double> heights;
    const auto sets = series_->barSets();
    if (!sets.isEmpty())
        for (int i = 0; i < sets.front()->count(); ++i)
            heights.push_back(sets.front()->at(i));
    return heights;
}
