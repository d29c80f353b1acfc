#pragma once

#include "statistics/PageFields.h"

#include <initializer_list>
#include <vector>

// Drawings for the page tests: numbers texts as a drawings file holds them, read at the given
// positions (1 to 6 unless told).
inline SelectedDrawings Drawings(std::initializer_list<const char*> texts,
                                 const std::vector<int>& positions = {1, 2, 3, 4, 5, 6}) {
    std::vector<DrawingRow> rows;
    int day = 0;
    for (const char* text : texts)
        rows.push_back({QStringLiteral("1/%1/2000").arg(++day), QString::fromLatin1(text)});
    return SelectRangeDrawings(rows, positions);
}

// A list of texts as a QStringList, for comparing rows.
inline QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.push_back(QString::fromLatin1(text));
    return list;
}

// One drawing read at some positions, the page's argument where it takes one, and the fields the
// page gives the drawing's row.
struct RowCase {
    const char* drawing;
    std::vector<int> positions;
    QStringList fields;
    int argument = 0;
};
