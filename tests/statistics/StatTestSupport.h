#pragma once

#include "statistics/StatisticPage.h"
#include "statistics/StatisticRefresh.h"
#include "support/DrawingsRead.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

// A range for the page tests: numbers texts as a drawings file holds them, read at the given
// positions (1 to 6 unless told) for a lottery of maxNumber numbers.
inline StatisticInput Input(std::initializer_list<const char*> texts,
                            const std::vector<int>& positions = {1, 2, 3, 4, 5, 6}, int maxNumber = 49) {
    StatisticInput input;
    int day = 0;
    for (const char* text : texts)
        input.rows.push_back(RowOf(QStringLiteral("1/%1/2000").arg(++day), QString::fromLatin1(text)));
    input.positions = positions;
    input.maxNumber = maxNumber;
    ParseStatisticRange(input);
    return input;
}

// Every field of one row of a page's values.
inline QStringList Row(const StatisticFields& fields, int row) {
    QStringList texts;
    for (int f = 0; f < fields.FieldCount(); ++f) {
        const std::string_view text = fields.Text(row, f);
        texts.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return texts;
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
