/*
 * Fits upright category labels under a chart in two steps: fixed, narrow margins first, then a
 * font chosen by the height that plot and labels share. The font depends on the present size, so
 * it has to be fitted again after a change of height.
 */
#include "metrics/TurnedAxisLabels.h"

#include "metrics/ChartLabelFit.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>

void LeaveRoomForTurnedLabels(QChart* chart) {
    constexpr int kSide = 20; // as Qt Charts leaves
    constexpr int kAboveBelow = 6;
    chart->setMargins(QMargins(kSide, kAboveBelow, kSide, kAboveBelow));
}

void FitTurnedLabelsFont(QChart* chart, QCategoryAxis* axis, const QFont& base) {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (chart->layout() != nullptr)
        chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QRectF plot = chart->plotArea();
    // What lies between the top of the plot and the lower margins. A chart 300 high with a layout
    // margin of 9, a chart margin of 6 and a plot starting at 40 leaves 300 - 9 - 6 - 40 = 245.
    const double below = chart->size().height() - bottom - chart->margins().bottom() - plot.top();
    const QFont font = TurnedLabelsFont(base, axis->categoriesLabels(), TurnedLabelRoom(below));
    if (font != axis->labelsFont())
        axis->setLabelsFont(font);
}
