#pragma once

#include <QStyledItemDelegate>

// Paints a grid's focused cell on sky blue (F0CAA6), the rest as the grid paints it.
class FocusedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
