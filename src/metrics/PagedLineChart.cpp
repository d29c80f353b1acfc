/*
 * Draws a long series one page at a time. New values are copied in and the paging is reset to
 * their number; a page move that succeeds then refills the same line series. A point's x is its
 * index in the whole series, not its place on the page.
 */
#include "metrics/PagedLineChart.h"

#include <QChart>
#include <QLineSeries>

TPagedLineChart::TPagedLineChart(QWidget* parent) : QChartView(new QChart, parent), series_(new QLineSeries) {
    // The series goes in first because createDefaultAxes makes axes for the series the chart
    // already holds. The chart owns the series from here on.
    chart()->addSeries(series_);
    chart()->createDefaultAxes();
    chart()->legend()->hide();
}

void TPagedLineChart::ShowPoints(const std::vector<double>& values) {
    values_ = values;
    paging_.Reset(static_cast<int>(values_.size()));
    ShowPage();
}

bool TPagedLineChart::PriorPage() {
    // A refused move returns before ShowPage, so the page on show stays as it is and the caller
    // learns that there was none to go to.
    if (!paging_.Prior())
        return false;
    ShowPage();
    return true;
}

bool TPagedLineChart::NextPage() {
    if (!paging_.Next())
        return false;
    ShowPage();
    return true;
}

void TPagedLineChart::ShowPage() {
    QList<QPointF> points;
    for (int i = paging_.First(); i < paging_.End(); ++i)
        points << QPointF(i, values_[static_cast<std::size_t>(i)]);
    series_->replace(points);
}
