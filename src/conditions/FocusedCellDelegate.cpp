/*
 * Paints the focused cell from an altered copy of its style option and passes the other cells to
 * the base class unchanged.
 */
#include "conditions/FocusedCellDelegate.h"

#include "platform/Colors.h"

#include <QPainter>

namespace {
constexpr TColor kFocusedCell = 0xF0CAA6;
}

void FocusedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    if (!(option.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem focused = option;
    initStyleOption(&focused, index);
    // With these states left on, the style could paint its selection, hover or focus look over the
    // brush.
    focused.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    focused.backgroundBrush = ToQColor(kFocusedCell);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : nullptr;
    // Going straight to the style avoids the base paint, which runs initStyleOption again and
    // could replace the brush.
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &focused, painter, view);
    else
        QStyledItemDelegate::paint(painter, focused, index);
}
