#include "ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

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
    StackAboveStayOnTop(dialog);
    return dialog.exec();
}

void ShowModal(QWidget& window) {
    StackAboveStayOnTop(window);
    window.show();
}
