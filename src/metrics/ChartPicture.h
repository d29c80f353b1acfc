#pragma once

#include <QString>

class QGraphicsView;
class QPainter;
class QRect;
class QSize;
class QWidget;

// Writes the chart as a bitmap of its own size on white, through a temporary file: raises
// std::runtime_error naming the file when it cannot be written (an existing file then stays).
void SaveChartBitmap(QWidget* chart, const QString& path);

// Where a printed chart lies on a page of W x H pixels: (W/5, H/3) to (W - W/5, H - H/5).
QRect ChartPrintRect(const QSize& page);
// The largest rectangle of a picture's proportions inside `within`, centred in it (empty for an
// empty picture).
QRect FittedRect(const QSize& picture, const QRect& within);
// Draws the chart into that rectangle of the page, its proportions kept; nothing else.
void PaintChartPage(QPainter& painter, const QSize& page, QGraphicsView* chart);
