#pragma once

#include "data/DrawingFit.h"
#include "metrics/DrawingMetric.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Default filter conditions: every base filter gets the main positions, and a filter whose kind
// has a drawing metric the range of its values, smallest "-" largest, over the last n drawings.

// "1 2 ... k": k is the count of drawn numbers, or 5 for the lottery "Wild Card 2" (exact name).
QString DefaultPositionsText(int drawnCount, const QString& lotteryName);

// The drawings a run measures: the last n drawings of a history (as every reader takes them), oldest
// first, each as its numbers text (two-digit numbers, single blanks).
DrawingTexts LastDrawingTexts(const QList<DrawingLine>& drawings, int n);

// One filter row as the run reads it.
struct DefaultConditionRow {
    QString id;
    QString caption;
    QString tag; // the filter kind as text
};

// What the run writes into one row: the positions text, and the range unless the kind has no
// metric, its metric gave no value, or the range text is no condition the filter can read back
// (`unreadable` is then set and the row keeps its condition).
struct DefaultConditionTexts {
    QString includePos;
    std::optional<QString> condition;
    bool unreadable = false;
};

// The new texts of every row, in row order, computed before anything is stored. `beforeMeasure`
// runs for each row whose kind has a metric, with the kind, before the metric. A tag that is not
// an integer raises std::runtime_error naming the row.
std::vector<DefaultConditionTexts>
ComputeDefaultConditions(const std::vector<DefaultConditionRow>& rows, const DrawingTexts& drawings,
                         const QString& positionsText, int maxNumber,
                         const std::function<void(int kind)>& beforeMeasure);

// The message a run ends with when rows kept their condition: the captions of those rows.
QString DefaultConditionsReport(const QStringList& keptRows);
