/*
 * Drives widgets without a real mouse or keyboard and catches links that would leave the program.
 * Events are sent directly to the widget, so its handlers have run by the time a helper returns.
 */
#include "WindowDriving.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const char* const kSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript"};
}

void ClickWidget(QWidget* widget) {
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The button state is already empty on release, as Qt reports it for a real click.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void PressKey(QWidget* widget, int key) {
    // The event carries no text, so this suits keys like Enter or Escape but types no letters.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void RunDeferredDeletes() {
    // A null receiver covers the pending deletions of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OpenedUrls::OpenedUrls() {
    // Qt calls the handler by its name, so "open" must match the slot.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

OpenedUrls::~OpenedUrls() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void OpenedUrls::open(const QUrl& url) {
    urls << url.toString();
}
