#include "MainWindowPlacement.h"

#include "GridColumns.h"
#include "MainWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace {

// The width a splitter pane needs to show its grid's columns whole.
int PaneWidth(QWidget* pane, QTableView* grid) {
    return pane->sizeHint().width() - grid->sizeHint().width() + WholeColumnsWidth(grid);
}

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

bool WindowSystemDrawsFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QRect ScreenRoom(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame as the window system reports it; none before the window is framed.
QMargins ReportedFrame(const QWidget& window) {
    const QRect outside = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

// Brings the frame back onto the screen once the window system has reported it: a window manager
// frames the window only after it is shown, and the frame of a window that fills the screen then
// sticks out. Acts once for each frame reported; a window the user moves later stays where it is.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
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
        if (room.isValid() && !room.contains(window_->frameGeometry()))
            window_->setGeometry(FrameWithin(window_->geometry(), frame, room));
    }

    QWidget* window_;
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

QMargins FrameMargins(const QWidget& window) {
    const QMargins reported = ReportedFrame(window);
    if (!reported.isNull() || !WindowSystemDrawsFrames())
        return reported;
    const int border = 4;
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, std::max(titleBar, 24) + border, border, border};
}

QRect FrameWithin(const QRect& inside, const QMargins& frame, const QRect& room) {
    const QSize most(room.width() - frame.left() - frame.right(),
                     room.height() - frame.top() - frame.bottom());
    QRect outside(inside.topLeft() - QPoint(frame.left(), frame.top()),
                  inside.size().boundedTo(most).grownBy(frame));
    outside.moveLeft(
        std::clamp(outside.left(), room.left(), std::max(room.left(), room.right() + 1 - outside.width())));
    outside.moveTop(
        std::clamp(outside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outside.height())));
    return outside.marginsRemoved(frame);
}

void PlaceMainWindow(TfrmMaim& w, const QRect& room, const QMargins& frame) {
    FoldCaptions(w.Panel12);
    const QSize inside = room.size().shrunkBy(frame);
    // Layouts may still hold least sizes worked out before the controls got theirs.
    for (QLayout* layout : w.findChildren<QLayout*>())
        layout->invalidate();
    w.RzPanel4->setMaximumWidth(w.RzPanel4->minimumSizeHint().width()); // see KeepNarrowest
    if (QLayout* layout = w.layout())
        layout->activate();
    QWidget* filters = w.RzSplitter->widget(0);
    QWidget* tickets = w.RzSplitter->widget(1);
    const int filtersWidth = std::max(PaneWidth(filters, w.DBGridEhFBase), filters->minimumWidth());
    const int ticketsWidth = std::max(PaneWidth(tickets, w.DBGridEhTickets), tickets->minimumWidth());

    const QSize hint = w.sizeHint();
    const QSize wanted(hint.width() - w.RzSplitter->sizeHint().width() + filtersWidth + ticketsWidth +
                           w.RzSplitter->handleWidth(),
                       hint.height());
    const QSize size =
        OpeningSize(w.testAttribute(Qt::WA_Resized) ? w.size() : wanted, w.minimumSizeHint(), inside);
    const QRect outside = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), room);
    w.setGeometry(outside.marginsRemoved(frame));
    w.RzSplitter->setSizes({filtersWidth, ticketsWidth});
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
    PlaceMainWindow(w, room, frame);
    w.setProperty(kPlaced, true);
    if (WindowSystemDrawsFrames())
        new FrameKeeper(&w);
}

QSize StoredWindowSize(const QWidget& window) {
    const QRect room = ScreenRoom(window);
    if (!room.isValid())
        return window.size();
    return window.size().boundedTo(room.size().shrunkBy(FrameMargins(window)));
}
