#pragma once

// Return and Escape in a dialog, pressed on the control that has the focus as a user presses them.

#include "support/FocusWalk.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Records which push buttons of the dialog a key presses. The buttons' own handlers are cut off,
// so that the dialog stays as it is whatever is pressed: use it on a dialog made for the test.
class ButtonPresses {
public:
    explicit ButtonPresses(QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->window() != &dialog)
                continue;
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(button, &QAbstractButton::clicked,
                             [this, button] { pressed_.push_back(button); });
        }
    }

    // The name of the button that Return pressed on `control`, given the focus first: "" when none,
    // the names joined by "+" when more than one.
    std::string ReturnOn(QWidget* control) {
        pressed_.clear();
        control->setFocus(Qt::TabFocusReason);
        PressOnFocus(Qt::Key_Return);
        std::string names;
        for (const QAbstractButton* button : pressed_)
            names += (names.empty() ? "" : "+") + button->objectName().toStdString();
        return names;
    }

private:
    std::vector<QAbstractButton*> pressed_;
};

// Shows the dialog and makes it the active window; a main window shown just before may take the
// activation back once.
inline bool ActivateDialog(QDialog& dialog) {
    return QTest::qWaitFor([&dialog] {
        ActivateWindow(dialog);
        return QApplication::activeWindow() == &dialog;
    });
}

// Whether Escape, pressed on `control` (given the focus first), closes the dialog without
// accepting it.
inline bool EscapeCloses(QDialog& dialog, QWidget* control) {
    if (!ActivateDialog(dialog))
        return false;
    control->setFocus(Qt::TabFocusReason);
    PressOnFocus(Qt::Key_Escape);
    return !dialog.isVisible() && dialog.result() == QDialog::Rejected;
}

// Checks that Return pressed on each of `inputs` presses `ok`, the dialog's default button, and
// that Return pressed on each of `buttons` presses that button alone.
inline void ExpectReturnPressesOk(QDialog& dialog, QPushButton* ok, const std::vector<QWidget*>& inputs,
                                  const std::vector<QPushButton*>& buttons) {
    ASSERT_TRUE(ActivateDialog(dialog));
    EXPECT_TRUE(ok->isDefault()) << dialog.objectName().toStdString();
    ButtonPresses presses(dialog);
    for (QWidget* input : inputs)
        EXPECT_EQ(presses.ReturnOn(input), ok->objectName().toStdString())
            << "Return on " << NamesOf({input});
    for (QPushButton* button : buttons)
        EXPECT_EQ(presses.ReturnOn(button), button->objectName().toStdString())
            << "Return on " << NamesOf({button});
}

// Checks Return at every control that Tab stops at, from the control the dialog opens with: on a
// command button it presses that button alone; anywhere else, on `toggles` (buttons that turn a
// state on or off) and check boxes too, it presses `ok` and leaves what was ticked as it was.
inline void ExpectReturnPressesOkAtEveryStop(QDialog& dialog, QPushButton* ok,
                                             const std::vector<QPushButton*>& toggles = {}) {
    ASSERT_TRUE(ActivateDialog(dialog));
    EXPECT_TRUE(ok->isDefault()) << dialog.objectName().toStdString();
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr) << dialog.objectName().toStdString() << " opens with no control focused";
    const std::vector<QWidget*> stops = FocusWalk(start, true);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back(), start) << "Tab comes round: " << NamesOf(stops);
    ButtonPresses presses(dialog);
    for (QWidget* stop : stops) {
        auto* button = qobject_cast<QPushButton*>(stop);
        const bool toggle =
            button != nullptr &&
            (button->isCheckable() || std::find(toggles.begin(), toggles.end(), button) != toggles.end());
        auto* tickable = qobject_cast<QAbstractButton*>(stop);
        const bool ticked = tickable != nullptr && tickable->isChecked();
        const std::string expected = (button != nullptr && !toggle ? stop : ok)->objectName().toStdString();
        EXPECT_EQ(presses.ReturnOn(stop), expected) << "Return on " << NamesOf({stop});
        if (tickable != nullptr) {
            EXPECT_EQ(tickable->isChecked(), ticked) << "Return on " << NamesOf({stop});
        }
    }
}
