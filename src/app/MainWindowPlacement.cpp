#include "MainWindowPlacement.h"

#include "GridColumns.h"
#include "MainWindow.h"
#include "data/LotteryState.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace {

// The width a splitter pane needs to show its grid's columns whole: the room the pane gives what
// stands beside the grid, as it is laid out on view (its size hint would also count a title row
// wider than the grid and its buttons), and the grid's whole columns.
int PaneWidth(QWidget* pane, QTableView* grid) {
    const int beside = pane->isVisible() && grid->isVisible()
                           ? pane->width() - grid->width()
                           : pane->sizeHint().width() - grid->sizeHint().width();
    return std::max(beside + WholeColumnsWidth(grid), pane->minimumWidth());
}

// The widths the filter and tickets panes need.
QList<int> PaneWidths(const TfrmMaim& w) {
    return {PaneWidth(w.RzSplitter->widget(0), w.DBGridEhFBase),
            PaneWidth(w.RzSplitter->widget(1), w.DBGridEhTickets)};
}

// The most numbers of a ticket that the tickets pane keeps whole, with its tag, where the window
// has less room than both panes need (as on a screen 1024 pixels wide).
constexpr int kWholeTicketNumbers = 9;

// Shares the splitter's width between the panes. Where it is less than both need, a ticket of up to
// nine numbers keeps its whole width and the filter pane gets the rest (a whole filter name and
// the start of its condition; its grid scrolls sideways to the rest of the condition); a longer
// ticket gives way to the filter pane instead, down to the tickets pane's least width, and its grid
// scrolls sideways to the rest of the ticket.
QList<int> SharedPaneWidths(const TfrmMaim& w, const QList<int>& panes, int splitterWidth) {
    const int room = splitterWidth - w.RzSplitter->handleWidth();
    if (room <= 0 || panes[0] + panes[1] <= room)
        return panes;
    const int leastTickets = w.RzSplitter->widget(1)->minimumSizeHint().width();
    const int keptTickets =
        DrawnCount + BonusCount <= kWholeTicketNumbers ? std::max(panes[1], leastTickets) : leastTickets;
    const int filters =
        std::max(std::min(panes[0], room - keptTickets), w.RzSplitter->widget(0)->minimumSizeHint().width());
    return {filters, std::max(room - filters, leastTickets)};
}

constexpr const char* kMovedByUser = "movedByUser";

// Keeps a panel at its least width: set now, and again whenever its contents change.
class NarrowestWidth : public QObject {
public:
    explicit NarrowestWidth(QWidget* panel) : QObject(panel), panel_(panel) { Apply(); }
    void Apply() {
        const int width = panel_->minimumSizeHint().width();
        if (width > 0 && panel_->maximumWidth() != width)
            panel_->setMaximumWidth(width);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            Apply();
        return false;
    }

private:
    QWidget* panel_;
};

// Places the window again once the window system has reported its real frame: a window manager
// frames the window only after it is shown, and the frame of a window placed with an estimated
// frame may stick out of the screen or leave room unused. While the window stands as it was
// placed, it is placed again with the real frame; once the user has moved or resized it, its
// frame is only brought back onto the screen. Acts once for each frame reported.
class FrameKeeper : public QObject {
public:
    // restored: the size restored from the working state the window was placed with, if any.
    FrameKeeper(TfrmMaim* window, QSize restored)
        : QObject(window), window_(window), placed_(window->geometry()), restored_(restored) {
        window->installEventFilter(this);
        for (int ms : {100, 500, 1500}) // in case the window system sends no event for the frame
            QTimer::singleShot(ms, this, [this] { Check(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            Check();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Check() {
        if (!window_->isVisible() ||
            (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            return;
        const QMargins frame = ReportedFrame(*window_);
        if (frame.isNull() || frame == fitted_)
            return;
        fitted_ = frame;
        const QRect room = ScreenRoom(*window_);
        if (!room.isValid())
            return;
        if (window_->geometry() == placed_) {
            if (restored_.isValid())
                window_->resize(restored_);
            window_->setAttribute(Qt::WA_Resized, restored_.isValid());
            PlaceMainWindow(*window_, room, frame);
            placed_ = window_->geometry();
        } else if (!room.contains(window_->frameGeometry())) {
            window_->setGeometry(FrameWithin(window_->geometry(), frame, room));
        }
    }

    TfrmMaim* window_;
    QRect placed_;
    QSize restored_;
    QMargins fitted_;
};

constexpr const char* kPlaced = "placedOnScreen";

} // namespace

void KeepNarrowest(QWidget* panel) {
    auto* keeper = new NarrowestWidth(panel);
    panel->installEventFilter(keeper);
}

void LetButtonsShrinkToCaptions(const QList<QWidget*>& regions) {
    QList<QPushButton*> buttons;
    for (QWidget* region : regions) {
        buttons += region->findChildren<QPushButton*>();
        if (auto* b = qobject_cast<QPushButton*>(region))
            buttons += b;
    }
    for (QPushButton* b : buttons) {
        if (b->maximumWidth() < QWIDGETSIZE_MAX) // a button of a fixed size keeps it
            continue;
        const QFontMetrics fm = b->fontMetrics();
        b->setMinimumWidth(
            std::min(b->sizeHint().width(),
                     fm.horizontalAdvance(b->text()) + 3 * fm.averageCharWidth() + (b->menu() ? 16 : 0)));
    }
}

void FoldCaptions(QWidget* region) {
    for (QPushButton* b : region->findChildren<QPushButton*>()) {
        const QString text = b->text();
        if (text.contains(QLatin1Char('\n')))
            continue;
        // The blank that leaves the longer of the two lines shortest.
        const QFontMetrics fm = b->fontMetrics();
        int best = -1;
        int bestWidth = fm.horizontalAdvance(text);
        for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0;
             at = text.indexOf(QLatin1Char(' '), at + 1)) {
            const int width =
                std::max(fm.horizontalAdvance(text.left(at)), fm.horizontalAdvance(text.mid(at + 1)));
            if (width < bestWidth) {
                bestWidth = width;
                best = static_cast<int>(at);
            }
        }
        if (best >= 0)
            b->setText(text.left(best) + QLatin1Char('\n') + text.mid(best + 1));
    }
}

QSize OpeningSize(QSize wanted, QSize minimum, QSize room) {
    return wanted.boundedTo(room).expandedTo(minimum);
}

void PlaceMainWindow(TfrmMaim& w, const QRect& room, const QMargins& frame) {
    FoldCaptions(w.Panel12);
    const QSize inside = room.size().shrunkBy(frame);
    // Layouts may still hold least sizes worked out before the controls got theirs.
    for (QLayout* layout : w.findChildren<QLayout*>())
        layout->invalidate();
    w.centralWidget()->updateGeometry();                                // its size hint is the body's
    w.RzPanel4->setMaximumWidth(w.RzPanel4->minimumSizeHint().width()); // see KeepNarrowest
    if (QLayout* layout = w.layout())
        layout->activate();
    const int layoutWidth = w.width(), layoutSplitter = w.RzSplitter->width();
    const QList<int> panes = PaneWidths(w);
    const QSize hint = w.sizeHint();
    const QSize wanted(hint.width() - w.RzSplitter->sizeHint().width() + panes[0] + panes[1] +
                           w.RzSplitter->handleWidth(),
                       hint.height());
    // A restored size is kept, but not narrower than the grids need.
    const QSize size =
        OpeningSize(w.testAttribute(Qt::WA_Resized) ? w.size().expandedTo(QSize(wanted.width(), 0)) : wanted,
                    w.minimumSizeHint(), inside);
    const QRect outside = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), room);
    w.setGeometry(outside.marginsRemoved(frame));
    // The splitter's width in the window of that size: the rest of the window's width (the number
    // panel, margins) stays as it is laid out now, but for the scroll bar of a body that scrolls up
    // and down.
    const auto* body = qobject_cast<const QScrollArea*>(w.centralWidget());
    const QScrollBar* bar = body != nullptr ? body->verticalScrollBar() : nullptr;
    const int barWidth = bar != nullptr ? bar->sizeHint().width() : 0;
    const int rest = layoutWidth - layoutSplitter - (bar != nullptr && bar->isVisible() ? barWidth : 0);
    int splitterWidth = size.width() - rest;
    if (body != nullptr && body->widget() != nullptr &&
        body->widget()->minimumSizeHint().height() >
            size.height() - (hint.height() - body->sizeHint().height()))
        splitterWidth -= barWidth;
    // A window on view has laid its body out for that size by now (its number panel as wide as
    // the lottery's numbers need): its splitter's own width is surer than the estimate.
    if (w.isVisible()) {
        if (QLayout* layout = w.layout())
            layout->activate();
        splitterWidth = w.RzSplitter->width();
    }
    w.RzSplitter->setSizes(SharedPaneWidths(w, panes, splitterWidth));
}

void PlaceMainWindow(TfrmMaim& w) {
    const QRect room = ScreenRoom(w);
    const QMargins frame = FrameMargins(w);
    if (w.property(kPlaced).toBool()) {
        // Shown again: the window stays where the user put it and the panes keep their widths;
        // a size restored from the working state is brought within the screen.
        const QSize size = OpeningSize(w.size(), w.minimumSizeHint(), room.size().shrunkBy(frame));
        w.setGeometry(FrameWithin(QRect(w.geometry().topLeft(), size), frame, room));
        return;
    }
    const QSize restored = w.testAttribute(Qt::WA_Resized) ? w.size() : QSize();
    PlaceMainWindow(w, room, frame);
    w.setProperty(kPlaced, true);
    QObject::connect(w.RzSplitter, &QSplitter::splitterMoved, w.RzSplitter,
                     [splitter = w.RzSplitter] { splitter->setProperty(kMovedByUser, true); });
    if (WindowSystemDrawsFrames())
        new FrameKeeper(&w, restored);
}

void MakeRoomForGrids(TfrmMaim& w, const QRect& room, const QMargins& frame) {
    if (!w.property(kPlaced).toBool() || w.RzSplitter->property(kMovedByUser).toBool() ||
        (w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QList<int> panes = PaneWidths(w);
    const QList<int> sizes = w.RzSplitter->sizes();
    if (sizes.size() != 2 || (sizes[0] >= panes[0] && sizes[1] >= panes[1]))
        return;
    // The window grows by what the panes lack, as far as the screen allows; it never shrinks here.
    const int most = room.width() - frame.left() - frame.right();
    const int width = std::min(w.width() + panes[0] + panes[1] - sizes[0] - sizes[1], most);
    const int grown = std::max(width - w.width(), 0);
    if (grown > 0) {
        const QRect inside = w.geometry(); // (x() and y() would be the frame's)
        const int left =
            std::clamp(inside.x(), room.left() + frame.left(), room.right() + 1 - frame.right() - width);
        w.setGeometry(left, inside.y(), width, inside.height());
    }
    w.RzSplitter->setSizes(SharedPaneWidths(w, panes, w.RzSplitter->width() + grown));
}

void MakeRoomForGrids(TfrmMaim& w) {
    MakeRoomForGrids(w, ScreenRoom(w), FrameMargins(w));
}

QSize StoredWindowSize(const QWidget& window) {
    const QRect room = ScreenRoom(window);
    if (!room.isValid())
        return window.size();
    return window.size().boundedTo(room.size().shrunkBy(FrameMargins(window)));
}
