#pragma once

#include "statistics/GridLook.h"

#include <QStyledItemDelegate>

class QTableView;

// Paints the cells of a statistics result grid: counts in the colours of their values, the current
// cell on the focus colour, framed with a dotted line while the grid has the focus.
class TStatisticCellPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    TStatisticCellPainter(const CountColouring& colouring, QTableView* grid);

    // The look of a cell as it is painted: its background (none: the grid's) and font colour.
    QColor CellBackground(const QModelIndex& index) const;
    QColor CellTextColour(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CountColouring colouring_;
    QTableView* grid_;
};
