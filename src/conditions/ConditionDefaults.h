#pragma once

#include "metrics/DrawingMetric.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Default filter conditions: every base filter gets the main positions, and a filter whose kind
// has a drawing metric the range of its values, smallest "-" largest, over the last n drawings.

// "1 2 ... k": k is the count of drawn numbers, or 5 for the lottery "Wild Card 2" (exact name).
QString DefaultPositionsText(int drawnCount, const QString& lotteryName);

// The numbers texts of the last n drawings of a drawings file's lines, oldest first: blank lines
// are no drawings; a line gives its text after the first blank (the whole line when it has none),
// trimmed. A line whose numbers cannot be read raises std::runtime_error naming the line.
DrawingTexts LastDrawingTexts(const QStringList& lines, int n);

// One filter row as the run reads it.
struct DefaultConditionRow {
    QString id;
    QString caption;
    QString tag; // the filter kind as text
};

// What the run writes into one row: the positions text, and the range unless the kind has no
// metric or its metric gave no value.
struct DefaultConditionTexts {
    QString includePos;
    std::optional<QString> condition;
};

// The new texts of every row, in row order, computed before anything is stored. `beforeMeasure`
// runs for each row whose kind has a metric, with the kind, before the metric. A tag that is not
// an integer raises std::runtime_error naming the row.
std::vector<DefaultConditionTexts>
ComputeDefaultConditions(const std::vector<DefaultConditionRow>& rows, const DrawingTexts& drawings,
                         const QString& positionsText, int maxNumber,
                         const std::function<void(int kind)>& beforeMeasure);
