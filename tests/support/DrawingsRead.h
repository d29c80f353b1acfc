#pragma once

// Drawing lines read as every reader of a history reads them.

#include "data/DrawingFit.h"

#include <QList>
#include <QStringList>

inline QList<DrawingLine> ReadDrawings(const QStringList& lines) {
    QList<DrawingLine> drawings;
    for (const QString& line : lines)
        drawings << ReadDrawingLine(line);
    return drawings;
}

#include "common/ParseRangeList.h"
#include "data/DrawingsRange.h"
#include "platform/Trim.h"

// A drawing of a range as a test writes it: its date and its numbers text (a number list, blanks
// around it as the test gives them), the numbers taken from the text.
inline DrawingRow RowOf(const QString& date, const QString& numbers) {
    return {date, numbers, ParseRangeList(Trim(numbers))};
}
