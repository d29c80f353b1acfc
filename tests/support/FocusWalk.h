#pragma once

// Helpers for driving a window by keyboard alone: making it the active window, and walking its
// controls with Tab and Shift+Tab as a user does.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

// Shows the window and makes it the active one, so that it has a focus widget and takes keys. The
// headless platform does not give the activation back to a window when a dialog or a progress
// window over it closes, as a desktop does: tests call this again then.
inline bool ActivateWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 2000);
}

// A key pressed and released on the control that has the focus.
inline void PressOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Tab (forward) or Shift+Tab from the control that has the focus.
inline QWidget* TabFromFocus(bool forward) {
    PressOnFocus(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    return QApplication::focusWidget();
}

// The controls that Tab (or Shift+Tab) gives the focus to, one press after another, starting from
// `start` (given the focus first) until the focus comes back to it; `limit` presses at most. The
// focus widget after each press is listed, `start` last when the walk came round.
inline std::vector<QWidget*> FocusWalk(QWidget* start, bool forward, int limit = 400) {
    std::vector<QWidget*> stops;
    start->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = TabFromFocus(forward);
        stops.push_back(focus);
        if (focus == start || focus == nullptr)
            break;
    }
    return stops;
}

inline bool Visits(const std::vector<QWidget*>& stops, const QWidget* control) {
    for (const QWidget* stop : stops)
        if (stop == control)
            return true;
    return false;
}

// The controls of a Tab walk from `start` round to it that look the same with the focus as without
// it, so that a user cannot see where the keys go: each stop is drawn while it has the focus and
// again once Tab has taken the focus on. The window is drawn as after a key has moved the focus.
inline std::vector<QWidget*> StopsShowingNoFocus(QWidget* start, int limit = 400) {
    std::vector<QWidget*> unseen;
    start->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    start->setFocus(Qt::OtherFocusReason);
    // Every stop is reached by Tab, `start` last.
    QWidget* focus = TabFromFocus(true);
    for (int i = 0; i < limit && focus != nullptr; ++i) {
        const QImage focused = focus->grab().toImage();
        QWidget* next = TabFromFocus(true);
        if (next != focus && focus->grab().toImage() == focused)
            unseen.push_back(focus);
        if (focus == start)
            break;
        focus = next;
    }
    return unseen;
}

// The object names of the controls, for a test's message.
inline std::string NamesOf(const std::vector<QWidget*>& controls) {
    std::string names;
    for (const QWidget* control : controls)
        names += (names.empty() ? "" : ", ") + control->objectName().toStdString() + " (" +
                 control->metaObject()->className() + ")";
    return names;
}
