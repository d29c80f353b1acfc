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
    focused.state &= ~QStyle::State_Selected;
    painter->fillRect(option.rect, ToQColor(kFocusedCell));
    QStyledItemDelegate::paint(painter, focused, index);
}
