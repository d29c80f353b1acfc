#pragma once

#include "metrics/ChartPaging.h"

#include <QChartView>
#include <QFont>
#include <QPen>
#include <QString>
#include <QStringList>
#include <vector>

class QLineSeries;
class QCategoryAxis;
class QValueAxis;

// The line chart of values over the rows of a range: one red line, every point a small square,
// no legend, a navy title; 50 points a page ("Pre" and "Next" turn it), sideways panning with the
// arrow keys and zooming with a rubber band or the mouse wheel. The points' labels stand upright
// under them, on every point or every few points so that each is whole.
class TLineChart : public QChartView {
    Q_OBJECT
public:
    struct Point {
        int x = 0;
        int y = 0;
        QString label; // shown on the x axis at the point
    };

    explicit TLineChart(QWidget* parent = nullptr);

    // Replaces the points and the title line; the chart shows the first page.
    void ShowPoints(const std::vector<Point>& points, const QString& titleLine);

    bool PagePrior();
    bool PageNext();
    const ChartPaging& Paging() const { return paging_; }

    QLineSeries* Series() const { return series_; }
    QString TitleText() const;
    // The labels of the page on view, in point order.
    QStringList PageLabels() const;
    // Every how many points the axis writes the label (1: under every point).
    int LabelStep() const { return labelStep_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The chart takes keys: while it has the focus its border is drawn in the highlight colour.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowPage();
    // Fits the values axis's steps to the chart's present height and the label step to its width.
    void FitToPlotArea();
    // Divides the values axis into whole-number steps, as many as its height gives room to label.
    void FitValueTicks();
    // Chooses the label step for the chart's present width and the labels' size for its height.
    void FitLabels();
    void WriteAxisLabels();

    QLineSeries* series_;
    QCategoryAxis* labelsAxis_;
    QValueAxis* valuesAxis_;
    QFont labelsFont_; // the labels' size where the chart is high enough for it
    std::vector<Point> points_;
    ChartPaging paging_;
    QPen border_; // the border without the focus
    int labelStep_ = 1;
    int lowest_ = 0;  // the values axis runs from the lowest value shown, at most 0,
    int highest_ = 1; // to the highest, at least 1
};
