#pragma once

#include "metrics/ValueDistribution.h"

#include <QChartView>
#include <QString>
#include <vector>

class QBarSeries;

// The bar chart of a value distribution: one red bar per distinct value, labelled with the value,
// as high as its count, under a one-line title.
class TDistributionChart : public QChartView {
    Q_OBJECT
public:
    explicit TDistributionChart(QWidget* parent = nullptr);

    // Replaces the bars and the title line.
    void ShowBars(const std::vector<DistributionBar>& bars, const QString& titleLine);

    QBarSeries* Series() const { return series_; }
    QString TitleText() const;
    QStringList BarLabels() const;
    std::vector<double> BarHeights() const;

private:
    QBarSeries* series_;
};
