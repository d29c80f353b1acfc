#include "ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// Whether `lower` is `window` or one of the windows it stands above as a transient.
bool StandsAbove(const QWindow* window, const QWindow* lower) {
    for (const QWindow* w = window; w != nullptr; w = w->transientParent())
        if (w == lower)
            return true;
    return false;
}

// How many windows the window stands above as a transient.
int TransientDepth(const QWindow* window) {
    int depth = 0;
    for (const QWindow* w = window->transientParent(); w != nullptr; w = w->transientParent())
        ++depth;
    return depth;
}

// A window of the program on the screen that stays above the ordinary windows.
bool StaysOnTop(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && widget->isVisible() && !widget->isMinimized() &&
           widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && widget->windowHandle() != nullptr;
}

// Hands the activation back to the window the user was in when a modal window that stands above a
// window that stays on top closes: the window manager would hand it to the window beneath (the
// statistics window), and the keys would go there. One for each such window, armed at each opening.
class ActivationBack : public QObject {
public:
    explicit ActivationBack(QWidget& window) : QObject(&window), window_(&window) {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
    }

    // The one of the window, made at its first opening.
    static ActivationBack& Of(QWidget& window) {
        if (QObject* made = window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            return *static_cast<ActivationBack*>(made);
        return *new ActivationBack(window);
    }

    // The window to hand the activation back to at the next closing, unless one is set already
    // (a window shown and then run modally opens once).
    void Arm(QWidget* opener) {
        if (opener_.isNull())
            opener_ = opener;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window minimized stays visible: only its closing hands the activation back.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible()) {
            // Once the platform (or the window manager) has handed the activation to the window
            // beneath, as it does when it has taken the closed window away.
            if (QWidget* opener = std::exchange(opener_, nullptr))
                QTimer::singleShot(0, opener, [opener] {
                    if (opener->isVisible() && !opener->isMinimized())
                        opener->activateWindow();
                });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr char kName[] = "activationBack";
    QWidget* window_;
    QPointer<QWidget> opener_;
};

// The window the user is in as `window` opens over it: the active one, else its owner's.
QWidget* Opener(const QWidget& window) {
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != &window)
        return active;
    return window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
}

// Stands the window above every window that stays on top, and hands the activation back to the
// window it opened over when it closes.
void OpenAboveStayOnTop(QWidget& window) {
    QWidget* opener = Opener(window);
    if (StackAboveStayOnTop(window) == nullptr || opener == nullptr)
        return;
    ActivationBack::Of(window).Arm(opener);
}

} // namespace

QWidget* StackAboveStayOnTop(QWidget& window) {
    // Of the windows that stay on top, the one that stands above the most others (a progress
    // window over the statistics window rather than the statistics window).
    QWidget* top = nullptr;
    int topDepth = -1;
    const QWindow* own = window.windowHandle();
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate == &window || !StaysOnTop(candidate))
            continue;
        // A window that stands above this one (its own progress window) is no place for it.
        if (own != nullptr && StandsAbove(candidate->windowHandle(), own))
            continue;
        const int depth = TransientDepth(candidate->windowHandle());
        if (depth > topDepth) {
            top = candidate;
            topDepth = depth;
        }
    }
    if (top == nullptr)
        return nullptr;
    // The native window takes its owner's window as its transient parent when it is created.
    window.winId();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return nullptr;
    if (!StandsAbove(handle, top->windowHandle()))
        handle->setTransientParent(top->windowHandle());
    return top;
}

int ExecModal(QDialog& dialog) {
    OpenAboveStayOnTop(dialog);
    return dialog.exec();
}

void ShowModal(QWidget& window) {
    OpenAboveStayOnTop(window);
    window.show();
}
