#pragma once

#include "metrics/ChartPaging.h"
#include "metrics/ValueDistribution.h"

#include <QChartView>
#include <QFont>
#include <QString>
#include <utility>
#include <vector>

class QBarSeries;
class QCategoryAxis;

// The bar chart of a value distribution: one red bar per distinct value, labelled with the value,
// as high as its count, under a one-line title. It shows 50 bars a page; new bars show page 1.
// The value labels stand upright, on every bar or every few bars so that each is whole; the counts
// on the bars are written level or upright where they fit their bars, and left out where not.
class TDistributionChart : public QChartView {
    Q_OBJECT
public:
    explicit TDistributionChart(QWidget* parent = nullptr);

    // Replaces the bars and the title line, and shows page 1.
    void ShowBars(const std::vector<DistributionBar>& bars, const QString& titleLine);
    // "Pre" and "Next": false (and nothing changes) on the first or the last page.
    bool PriorPage();
    bool NextPage();
    const ChartPaging& Paging() const { return paging_; }

    QBarSeries* Series() const { return series_; }
    QString TitleText() const;
    // The bars of the page on view.
    QStringList BarLabels() const;
    // Every how many bars the axis writes the value (1: under every bar).
    int LabelStep() const { return labelStep_; }
    std::vector<double> BarHeights() const;
    // The count axis: its tick step and its top, both whole counts.
    std::pair<double, double> CountTicks() const;

private:
    void ShowPage();
    // Chooses the label step and the count labels for the chart's present width and the labels'
    // size for its height.
    void FitLabels();
    void WriteAxisLabels();

    QBarSeries* series_;
    QCategoryAxis* labelsAxis_;
    QFont labelsFont_; // the labels' size where the chart is high enough for it
    int labelStep_ = 1;
    std::vector<DistributionBar> bars_;
    ChartPaging paging_;
};
