#pragma once

#include <QFont>

class QCategoryAxis;
class QChart;

// Narrows the chart's margins above and below, so that a low chart has room for its labels.
void LeaveRoomForTurnedLabels(QChart* chart);
// Gives the labels on `axis`, turned upright under `chart`, the font `base` or a smaller size of it
// that keeps every label whole at the chart's present height.
void FitTurnedLabelsFont(QChart* chart, QCategoryAxis* axis, const QFont& base);
