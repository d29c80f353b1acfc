#pragma once

#include "data/DrawingFit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The range of past drawings that the filters assistant, the Drawings Filter dialog and the
// statistics window work on. Their From and To lists hold one item per drawing, in file order
// (repeated dates stay), so an item index is a drawing index.

// One drawing of a history, as every reader takes it (HistoryDrawings): its date as the lists show
// it, its numbers, and their text as the drawings file stores them (two-digit numbers, single blanks).
struct DrawingRow {
    QString dateKey;
    QString numbersText;
    std::vector<int> numbers;
};

// The rows of a history's drawings, in file order.
std::vector<DrawingRow> DrawingRowsOf(const QList<DrawingLine>& drawings);

// The items a range opens on: the last `count` drawings (From = max(0, drawings - count), To = the
// last drawing); both -1 when there is no drawing.
struct DrawingRangeItems {
    int from = -1;
    int to = -1;
};
DrawingRangeItems DefaultDrawingRange(int drawings, int count = 20);

// The drawings from item `from` to item `to`, both included; when `to` stands before `from` the
// drawings between them (to .. from). An index outside the rows (no selection, -1) gives no rows.
std::vector<DrawingRow> DrawingsBetween(const std::vector<DrawingRow>& rows, int from, int to);
