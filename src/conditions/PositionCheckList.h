#pragma once

#include "conditions/AssistantOpener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QWidget;

// The check lists of ball positions ("seposCheckList"): one item a position, "1" to DrawnCount +
// BonusCount. Each position has a cell of its own, wide enough for its tick box and two digits, and
// every position can be reached and is shown whole, however many the lottery draws.

// A list of the condition dialogs: all positions in one row (see LayPositionsInOneRow).
QListWidget* NewPositionCheckList(QWidget* parent);

// All positions in one row; a row longer than the list scrolls sideways, under a scroll bar that
// leaves the row whole.
void LayPositionsInOneRow(QListWidget* list);
// The positions in rows of `columns`, as many rows on view as they fill but at least `leastRows`
// and at most `mostRows`; further rows are scrolled to, a whole row at a time. The list's size
// follows its items as they are added.
void LayPositionsInRows(QListWidget* list, int columns, int leastRows, int mostRows);

// Rebuilds the items "1" to count, none ticked.
void FillPositions(QListWidget* list, int count);
// Ticks the listed positions; a position without an item is skipped.
void TickPositions(QListWidget* list, const std::vector<int>& positions);
void SetAllTicks(QListWidget* list, bool ticked);

// Shows a filter's IncludePos: the items "1" to total, then, when the trimmed text is empty, the
// first `drawn` ticked, otherwise the listed positions (skipping those without an item). A text
// that is no number list raises the conversion error once the items stand, none ticked.
void ShowIncludePositions(QListWidget* list, const QString& includePos, int drawn, int total);

QStringList PositionItems(const QListWidget* list);
QList<bool> PositionTicks(const QListWidget* list);
// The texts of the ticked items, in list order.
QStringList TickedPositions(const QListWidget* list);

// How a condition dialog opens the filters assistant for the current filter: its position items
// and ticks as they stand, the filter's kind, "Filters Assistant - " + its caption.
AssistantOpening CurrentFilterAssistant(QWidget* owner, const QListWidget* positions);
