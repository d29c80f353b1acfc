/*
 * Lays out, fills and reads check lists in which the item at row i stands for position i + 1.
 * FillPositions creates that order and TickPositions relies on it, so the items must exist before
 * ticks are set. Both layouts use the same cell size, one as a single row that scrolls sideways,
 * the other as wrapped rows that are refitted when items arrive. The readers go through the items
 * in row order, so the texts and ticks handed to the assistant match index by index.
 */
#include "conditions/PositionCheckList.h"

#include "common/ParseRangeList.h"
#include "conditions/CurrentFilter.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// The cell of one position: its tick box and two digits with a margin.
QSize PositionCell(const QListWidget* list) {
    // The font is measured when the layout is made; a later font change does not resize the cells
    // until a layout function runs again.
    const QFontMetrics metrics = list->fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("00")) + 34, metrics.height() + 8};
}

// Room the list keeps beside its cells, so that a row of whole cells never wraps early.
constexpr int kSlack = 4;

} // namespace

QListWidget* NewPositionCheckList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("seposCheckList"));
    LayPositionsInOneRow(list);
    return list;
}

void LayPositionsInOneRow(QListWidget* list) {
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    const QSize cell = PositionCell(list);
    list->setGridSize(cell);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's height is counted in even while the bar is hidden, so that it does not
    // cover the cells when it appears.
    list->setFixedHeight(cell.height() + list->horizontalScrollBar()->sizeHint().height() +
                         2 * list->frameWidth() + kSlack);
}

// columns must be at least 1, since the row count is divided by it, and leastRows must not exceed
// mostRows, as std::clamp requires.
void LayPositionsInRows(QListWidget* list, int columns, int leastRows, int mostRows) {
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    const QSize cell = PositionCell(list);
    list->setGridSize(cell);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Captures by value because the lambda stays connected after this function has returned.
    auto fit = [list, columns, leastRows, mostRows, cell] {
        // Rounds up: 10 items in 4 columns give (10 + 3) / 4 = 3 rows. An empty list gives 0,
        // which the clamp raises to leastRows.
        const int rows = (list->count() + columns - 1) / columns;
        // The list lays its rows out clear of the scroll bar, whether it shows or not.
        const int bar =
            list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
        list->setFixedSize(columns * cell.width() + bar + 2 * list->frameWidth() + kSlack,
                           std::clamp(rows, leastRows, mostRows) * cell.height() + 2 * list->frameWidth() +
                               kSlack);
    };
    // Sizes the list for the items it already has; the connection below takes care of later ones.
    fit();
    // (Not on removals: the list removes its items while it is destroyed.)
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, fit);
}

void FillPositions(QListWidget* list, int count) {
    list->clear();
    for (int n = 1; n <= count; ++n) {
        // Constructing the item with the list as its parent appends it and gives the list
        // ownership, so nothing here deletes it.
        auto* item = new QListWidgetItem(QString::number(n), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Only adds ticks; those already set stay, so a caller that wants exactly these positions clears
// the others first.
void TickPositions(QListWidget* list, const std::vector<int>& positions) {
    for (int position : positions)
        if (position >= 1 && position <= list->count())
            list->item(position - 1)->setCheckState(Qt::Checked);
}

void SetAllTicks(QListWidget* list, bool ticked) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ShowIncludePositions(QListWidget* list, const QString& includePos, int drawn, int total) {
    FillPositions(list, total);
    const QString positions = Trim(includePos);
    if (positions.isEmpty()) {
        // The count is tested as well because drawn may be larger than total.
        for (int i = 0; i < drawn && i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);
        return;
    }
    TickPositions(list, ParseRangeList(positions));
}

QStringList PositionItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QList<bool> PositionTicks(const QListWidget* list) {
    QList<bool> ticks;
    for (int i = 0; i < list->count(); ++i)
        ticks << (list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

QStringList TickedPositions(const QListWidget* list) {
    QStringList ticked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ticked << list->item(i)->text();
    return ticked;
}

// The opening holds a snapshot: ticks changed in the list afterwards do not reach it.
AssistantOpening CurrentFilterAssistant(QWidget* owner, const QListWidget* positions) {
    AssistantOpening opening;
    opening.owner = owner;
    opening.positionItems = PositionItems(positions);
    opening.ticked = PositionTicks(positions);
    opening.analysisTag = StrToInt(CurrentFilterText(QStringLiteral("Condition_Tag")));
    opening.caption =
        QStringLiteral("Filters Assistant - ") + CurrentFilterText(QStringLiteral("Condition_Caption"));
    return opening;
}
