/*
 * Lays a second table view over the grid's left edge and keeps it in step with the grid. The two
 * share model and selection, so data and current cell need no copying; widths, fonts, palette and
 * geometry are copied by Update, which runs on signals and on events caught by the event filter.
 * Sideways scrolling passes through SnapScroll, which stops at column starts, while vertical
 * scrolling is passed between the two views in both directions. ShowColumn handles a current cell
 * that the grid considers visible although the overlay covers it.
 */
#include "statistics/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTableView>

namespace {

// The view of the frozen columns never takes the focus itself: while the grid has it, a current
// cell under the view is framed as the grid frames its own.
class FrozenView : public QTableView {
public:
    explicit FrozenView(QTableView* grid) : QTableView(grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // The cells are painted first so that the frame lands on top of them.
        QTableView::paintEvent(event);
        const QModelIndex current = currentIndex();
        // A current cell outside the frozen columns lies in a column hidden here, and the grid
        // frames that one itself.
        if (!grid_->hasFocus() || !current.isValid() || isColumnHidden(current.column()))
            return;
        QPainter painter(viewport());
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = visualRect(current);
        // Some styles leave the focus frame out unless the keyboard focus flag is set.
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item | QStyle::State_HasFocus;
        frame.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }

private:
    QTableView* grid_;
};

} // namespace

// The grid must already have its model and selection model, as both are taken over and connected
// here once. The grid is the parent of this object and of the overlay, so it deletes both.
TFrozenColumns::TFrozenColumns(QTableView* grid, int columns)
    : QObject(grid), grid_(grid), frozen_(new FrozenView(grid)), columns_(columns) {
    frozen_->setObjectName(QStringLiteral("frozenColumns"));
    frozen_->setModel(grid->model());
    // This has to follow setModel, which gives the view a new selection model of its own.
    frozen_->setSelectionModel(grid->selectionModel());
    frozen_->setItemDelegate(grid->itemDelegate());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setSelectionMode(grid->selectionMode());
    // With this policy the overlay emits customContextMenuRequested, which is passed on to the
    // grid below.
    frozen_->setContextMenuPolicy(Qt::CustomContextMenu);
    // No style sheet: it would keep the overlay on its first palette when the grid is recoloured.
    frozen_->setFrameShape(QFrame::NoFrame);
    // The scroll bar values are exchanged as they stand, so both views must count in the same
    // unit, rows or pixels.
    frozen_->setVerticalScrollMode(grid->verticalScrollMode());
    // The grid's viewport and the overlay are siblings; the overlay must be the upper one to hide
    // the columns scrolling beneath it.
    grid->viewport()->stackUnder(frozen_);
    // SnapScroll and ShowColumn calculate in pixels, so the bar must not count in columns.
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(grid->horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            [this](int value) { SnapScroll(value, scrolled_); });
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    ShowColumn(current.column());
            });

    // The two connections don't chase each other, because setting a scroll bar to the value it
    // already has emits nothing.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Update(); });
    // A changed row height leaves the overlay's width alone, so the one row is set without a full
    // Update.
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { frozen_->setRowHeight(row, size); });
    connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] { Update(); });
    connect(grid->model(), &QAbstractItemModel::layoutChanged, this, [this] { Update(); });
    // A click or a shortcut menu on the frozen columns is one on the grid.
    connect(frozen_, &QTableView::clicked, grid, &QTableView::clicked);
    connect(frozen_, &QWidget::customContextMenuRequested, grid, [this](const QPoint& at) {
        emit grid_->customContextMenuRequested(grid_->mapFromGlobal(frozen_->mapToGlobal(at)));
    });
    grid->installEventFilter(this);
    // The header can get a font of its own, and that event reaches the header, not the grid.
    grid->horizontalHeader()->installEventFilter(this);
    Update();
}

// Hidden columns add nothing, and the second bound covers a model with fewer columns than are to
// be frozen.
int TFrozenColumns::FrozenWidth() const {
    int width = 0;
    for (int c = 0; c < columns_ && c < grid_->model()->columnCount(); ++c)
        if (!grid_->isColumnHidden(c))
            width += grid_->columnWidth(c);
    return width;
}

// With 100 pixels frozen and columns of 60 after them, the stops are 0, 60, 120 and so on. A move
// from 0 to 20 goes on to 60, and a move from 60 back to 40 goes to 0, so a small step in either
// direction still reaches the next column.
void TFrozenColumns::SnapScroll(int value, int from) {
    QScrollBar* bar = grid_->horizontalScrollBar();
    const QHeaderView* header = grid_->horizontalHeader();
    const int frozen = FrozenWidth();
    // The positions at which a column starts where the frozen ones end, in ascending order.
    int below = 0;
    // When no column starts beyond the value, a move onward runs to the end of the range.
    int above = bar->maximum();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column < columns_ || header->isSectionHidden(column))
            continue;
        const int start = header->sectionPosition(column) - frozen;
        if (start <= value)
            below = std::max(below, start);
        else
            above = std::min(above, start);
    }
    // A value on a column start or at the maximum is left alone. Any snapped value is one of
    // these, or 0, so the call that setValue triggers below changes nothing and the recursion
    // ends.
    const int snapped = value == below || value >= bar->maximum() ? value : value > from ? above : below;
    scrolled_ = snapped;
    if (snapped != value)
        bar->setValue(snapped); // comes back here with a position that stays
}

void TFrozenColumns::ShowColumn(int column) {
    const QHeaderView* header = grid_->horizontalHeader();
    if (column < columns_ || header->isSectionHidden(column))
        return;
    const int frozen = FrozenWidth();
    // A left edge short of the frozen width lies under the overlay. Scrolling to the column's
    // start less that width, such as 160 - 100 = 60, is a position that SnapScroll accepts.
    if (header->sectionViewportPosition(column) < frozen)
        grid_->horizontalScrollBar()->setValue(std::max(0, header->sectionPosition(column) - frozen));
}

// Safe to repeat at any time, since it derives everything from the grid's present state.
void TFrozenColumns::Update() {
    const int count = grid_->model()->columnCount();
    for (int c = 0; c < count; ++c) {
        const bool frozen = c < columns_;
        // The overlay sees all columns of the shared model, so those past the frozen ones are
        // hidden again each time; a model reset may have brought new ones.
        frozen_->setColumnHidden(c, !frozen || grid_->isColumnHidden(c));
        if (frozen && !grid_->isColumnHidden(c))
            frozen_->setColumnWidth(c, grid_->columnWidth(c));
    }
    const int width = FrozenWidth();
    frozen_->setFont(grid_->font());
    frozen_->horizontalHeader()->setFont(grid_->horizontalHeader()->font());
    frozen_->setPalette(grid_->palette());
    frozen_->verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    frozen_->horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
    frozen_->setVisible(width > 0);
    // The overlay starts right of the row header and inside the frame. Its height includes the
    // column header, so its own header covers the grid's over the frozen columns.
    frozen_->setGeometry(grid_->verticalHeader()->width() + grid_->frameWidth(), grid_->frameWidth(), width,
                         grid_->viewport()->height() + grid_->horizontalHeader()->height());
    // New sizes can change the overlay's scroll range, so the position is taken from the grid
    // again.
    frozen_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
}

bool TFrozenColumns::eventFilter(QObject* watched, QEvent* event) {
    // A grid being destroyed is no table view any more.
    if (qobject_cast<QTableView*>(static_cast<QObject*>(grid_)) == nullptr)
        return false;
    if (watched == grid_->horizontalHeader() && event->type() == QEvent::FontChange)
        Update();
    if (watched == grid_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::Show:
            Update();
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The overlay gets no focus events of its own, yet its current cell frame depends on
            // the grid's focus.
            frozen_->viewport()->update();
            break;
        default:
            break;
        }
    }
    // The events are observed, not consumed, so the grid and its header still handle them.
    return QObject::eventFilter(watched, event);
}
