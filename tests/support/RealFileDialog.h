#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Answers the next real file dialog as a person would: types the name into it and presses Return.
// A dialog still open after that is closed, so that the test fails instead of hanging.
inline void TypeIntoNextFileDialog(const QString& typed) {
    QTimer::singleShot(0, [typed] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &press);
        if (QApplication::activeModalWidget() == dialog)
            dialog->close();
    });
}
