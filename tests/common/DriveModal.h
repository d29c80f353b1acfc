#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Drives a modal dialog that a command is about to open: `step` runs on the next modal dialog
// other than the one active at the time of the call, as soon as it is on screen. Call it before
// the command (or, inside a step, before the click that opens a nested dialog).
inline void WhenModal(std::function<void(QWidget*)> step, const char* what = "a dialog") {
    struct Poll {
        static void Next(QPointer<QWidget> before, std::function<void(QWidget*)> step, const char* what,
                         int triesLeft) {
            QTimer::singleShot(triesLeft > 200 ? 0 : 10, [=] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal != before.data() && modal->isVisible()) {
                    step(modal);
                    return;
                }
                if (triesLeft == 0) {
                    ADD_FAILURE() << "no modal dialog opened for " << what;
                    return;
                }
                Next(before, step, what, triesLeft - 1);
            });
        }
    };
    Poll::Next(QApplication::activeModalWidget(), std::move(step), what, 400);
}

// Closes the next modal window named `objectName` as soon as it is on screen, passing over the
// modal windows of other names that come before it.
inline void CloseWhenModal(const QString& objectName) {
    WhenModal(
        [objectName](QWidget* modal) {
            if (modal->objectName() == objectName)
                modal->close();
            else
                CloseWhenModal(objectName);
        },
        "a window to close");
}

// The named child of a dialog; fails the test (and returns nullptr) when there is none.
template <class T> T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << "no " << name << " in " << dialog->objectName().toStdString();
    return child;
}

// Types `text` into the dialog's line edit `edit` and clicks its button `button`.
inline void TypeAndClick(QWidget* dialog, const char* edit, const QString& text, const char* button) {
    if (auto* line = Child<QLineEdit>(dialog, edit))
        line->setText(text);
    if (auto* press = Child<QAbstractButton>(dialog, button))
        press->click();
}

// The input line dialog: type the text and press Ok ("BitBtnOk") or Cancel ("BitBtnCnacel").
inline void AnswerInput(const QString& text, const char* button = "BitBtnOk") {
    WhenModal([text, button](QWidget* dialog) { TypeAndClick(dialog, "Edit1", text, button); },
              "the input line");
}
