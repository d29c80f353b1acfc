#include "statistics/StatisticCellPainter.h"

#include <QTableView>

TStatisticCellPainter::TStatisticCellPainter(const CountColouring& colouring, QTableView* grid)
    : QStyledItemDelegate(grid), colouring_(colouring), grid_(grid) {}

void TStatisticCellPainter::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index == grid_->currentIndex()) {
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = colouring_.focus;
    }
    if (auto colour = CountColour(colouring_, index.column(), index.data().toString()))
        option->palette.setColor(QPalette::Text, *colour);
}

QColor TStatisticCellPainter::CellBackground(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.backgroundBrush.style() == Qt::NoBrush ? QColor() : option.backgroundBrush.color();
}

QColor TStatisticCellPainter::CellTextColour(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.palette = grid_->palette();
    initStyleOption(&option, index);
    return option.palette.color(QPalette::Text);
}
