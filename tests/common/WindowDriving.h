#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Readable Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

// Helpers for driving the windows headless, the way a user would.

// The child of root with that object name and type; fails the test when there is none.
template <class T> T* Find(QWidget* root, const char* name) {
    T* child = root->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

// A left click in the middle of the widget.
void ClickWidget(QWidget* widget);
// A key press and release sent to the widget.
void PressKey(QWidget* widget, int key);
// Runs the deferred deletes, so that windows freed on close are gone.
void RunDeferredDeletes();

// Stands in for the desktop while it lives: every address the program asks the desktop to open
// (web, mail or file) is recorded instead of opened.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;
    QStringList urls;

public slots:
    void open(const QUrl& url);
};
