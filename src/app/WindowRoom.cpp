#include "WindowRoom.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

class ScrollingBody : public QScrollArea {
public:
    explicit ScrollingBody(QWidget* parent) : QScrollArea(parent) {
        // The area itself is no control: Tab goes through the body's controls, and the area
        // scrolls to each one that gets the focus. (Its own Tab handling does so only for a Tab
        // pressed inside it, not for one that comes in from the tool bar, or a focus given back to
        // the window.)
        setFocusPolicy(Qt::NoFocus);
        followFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            QWidget* inside = widget();
            if (now != nullptr && inside != nullptr && inside->isAncestorOf(now) &&
                (old == nullptr || !inside->isAncestorOf(old)))
                ensureWidgetVisible(now);
        });
    }
    // Before the area is torn down: its controls' going moves the focus, and the area is no
    // longer one to scroll then.
    ~ScrollingBody() override { disconnect(followFocus_); }
    ScrollingBody(const ScrollingBody&) = delete;
    ScrollingBody& operator=(const ScrollingBody&) = delete;
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() != nullptr ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }

protected:
    // The window's layout keeps the size hint it last read; a new one of the body is passed on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QMetaObject::Connection followFocus_;
};

// Holds the body in a scroll area that sizes it by its least size, not by the height its texts
// that wrap would like at the width on view (a scroll area that makes its body as high as that
// height scrolls where the body fits).
class WithoutHeightForWidth : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

bool WindowSystemDrawsFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QMargins ReportedFrame(const QWidget& window) {
    const QRect outside = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

QRect ScreenRoom(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

namespace {

// A generous estimate of a window manager's title bar and borders.
QMargins EstimatedFrame(const QWidget& window) {
    const int border = 4;
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, std::max(titleBar, 24) + border, border, border};
}

} // namespace

QMargins FrameMargins(const QWidget& window) {
    const QMargins reported = ReportedFrame(window);
    if (!reported.isNull() || !WindowSystemDrawsFrames())
        return reported;
    return EstimatedFrame(window);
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

QScrollArea* NewScrollingBody(QWidget* body, QWidget* parent) {
    auto* area = new ScrollingBody(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* layout = new WithoutHeightForWidth(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    area->setWidget(holder);
    holder->installEventFilter(area);
    return area;
}

void PlaceWithinScreen(QWidget& window, const QWidget* over, const QRect& room, const QMargins& frame) {
    QRect inside(QPoint(), window.size());
    inside.moveCenter(over != nullptr ? over->geometry().center() : room.center());
    // Placed by its inside: before the window is shown, the window system knows no frame to place
    // by, and would put the inside where the frame was meant to be.
    window.setGeometry(FrameWithin(inside, frame, room));
}

void PlaceWithinScreen(QWidget& window, const QWidget* over) {
    const QRect room = ScreenRoom(over != nullptr ? *over : window);
    // Before the window is shown its frame is unknown, on every platform: room is kept for one.
    const QMargins reported = ReportedFrame(window);
    if (room.isValid())
        PlaceWithinScreen(window, over, room, reported.isNull() ? EstimatedFrame(window) : reported);
}
