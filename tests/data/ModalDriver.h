#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Drives a modal window from the test: once a modal window other than `opener` is active, runs the
// action on it (the action sets fields and clicks buttons as a user would, and closes it).
inline void WhenModal(std::function<void(QWidget*)> action, QWidget* opener = nullptr, int tries = 500) {
    QTimer::singleShot(0, [action = std::move(action), opener, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != opener) {
            action(modal);
            return;
        }
        if (tries > 0)
            WhenModal(action, opener, tries - 1);
        else
            ADD_FAILURE() << "no modal window opened";
    });
}

// The modal window's child of that name and type.
template <class T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}
