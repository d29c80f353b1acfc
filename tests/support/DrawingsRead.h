#pragma once

// Drawing lines read as every reader of a history reads them.

#include "data/DrawingFit.h"
#include "data/DrawingsFile.h"
#include "support/TestProgramDir.h"

#include <QList>
#include <QStringList>
#include <vector>

inline QList<DrawingLine> ReadDrawings(const QStringList& lines) {
    QList<DrawingLine> drawings;
    for (const QString& line : lines)
        drawings << ReadDrawingLine(line);
    return drawings;
}

// Each drawing as a drawings file stores it (DrawingLine::Text()), in order.
inline QStringList TextsOf(const QList<DrawingLine>& drawings) {
    QStringList texts;
    for (const DrawingLine& drawing : drawings)
        texts << drawing.Text();
    return texts;
}

// The drawings of the shared Lotto 6/49 history (six numbers of 1 to 49 and a bonus), as the
// program reads them.
inline QList<DrawingLine> Lotto649Drawings() {
    return LoadHistory(SharedDataFile(QStringLiteral("Lotto649.Txt")), {49, 6, 1, 49}).drawings;
}

// Each drawing's numbers, in order.
inline std::vector<std::vector<int>> NumbersOf(const QList<DrawingLine>& drawings) {
    std::vector<std::vector<int>> numbers;
    for (const DrawingLine& drawing : drawings)
        numbers.push_back(drawing.numbers);
    return numbers;
}

#include "common/ParseRangeList.h"
#include "data/DrawingsRange.h"
#include "platform/Trim.h"

// A drawing of a range as a test writes it: its date and its numbers text (a number list, blanks
// around it as the test gives them), the numbers taken from the text.
inline DrawingRow RowOf(const QString& date, const QString& numbers) {
    return {date, numbers, ParseRangeList(Trim(numbers))};
}
