#pragma once

#include "conditions/AssistantOpener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QWidget;

// The check list of ball positions of the condition dialogs ("seposCheckList"): one item a
// position, "1" to DrawnCount + BonusCount, all in one row.

QListWidget* NewPositionCheckList(QWidget* parent);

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
