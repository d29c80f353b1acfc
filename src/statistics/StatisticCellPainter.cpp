/*
 * Adjusts the style option in initStyleOption, which Qt's own paint calls and the two colour
 * queries call directly, so the reported colours come from the same code as the painted ones.
 */
#include "statistics/StatisticCellPainter.h"

#include <QPainter>
#include <QTableView>

TStatisticCellPainter::TStatisticCellPainter(const CountColouring& colouring, QTableView* grid)
    : QStyledItemDelegate(grid), colouring_(colouring), grid_(grid) {}

void TStatisticCellPainter::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // With the selected state left on, the style would draw its highlight instead of letting the
    // focus colour show.
    if (index == grid_->currentIndex()) {
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = colouring_.focus;
    }
    if (auto colour = CountColour(colouring_, index.column(), index.data().toString()))
        option->palette.setColor(QPalette::Text, *colour);
}

void TStatisticCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus))
        return;
    // The style's own focus frame hardly shows on the focus colour.
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel beyond the rectangle at the right and bottom, hence -2
    // there against 1 at the left and top for an even inset.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

QColor TStatisticCellPainter::CellBackground(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.backgroundBrush.style() == Qt::NoBrush ? QColor() : option.backgroundBrush.color();
}

QColor TStatisticCellPainter::CellTextColour(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    // Starting from the grid's palette makes a cell without a count colour report the grid's own
    // text colour.
    option.palette = grid_->palette();
    initStyleOption(&option, index);
    return option.palette.color(QPalette::Text);
}
