#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The range of past drawings that the filters assistant, the Drawings Filter dialog and the
// statistics window work on. Their From and To lists hold one item per drawing, in file order
// (repeated dates stay), so an item index is a drawing index.

// One drawing of a drawings file: the date key (the text before the line's first blank, "" when the
// line has none) and the numbers text (the rest of the line after that blank, not trimmed; the whole
// line when it has no blank).
struct DrawingRow {
    QString dateKey;
    QString numbersText;
};

// The drawings of a file's lines in file order. A blank line (nothing but blanks and control
// characters) is no drawing and is left out.
std::vector<DrawingRow> DrawingRowsOf(const QStringList& lines);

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
