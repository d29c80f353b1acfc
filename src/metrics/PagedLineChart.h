#pragma once

#include "metrics/ChartPaging.h"

#include <QChartView>
#include <vector>

class QLineSeries;

// A line chart of a long series, 50 points a page; new points show page 1.
class TPagedLineChart : public QChartView {
    Q_OBJECT
public:
    explicit TPagedLineChart(QWidget* parent = nullptr);

    void ShowPoints(const std::vector<double>& values);
    bool PriorPage();
    bool NextPage();
    const ChartPaging& Paging() const { return paging_; }
    QLineSeries* Series() const { return series_; }

private:
    void ShowPage();

    QLineSeries* series_;
    std::vector<double> values_;
    ChartPaging paging_;
};
