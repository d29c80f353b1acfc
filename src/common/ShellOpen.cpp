/*
 * Passes web, mail and file addresses to the desktop through QDesktopServices and gives plain
 * widgets a click handler. The file functions build on each other: OpenManual checks that the
 * manual exists and calls OpenLocalFile, which calls OpenDocument and reports a refusal.
 * ConnectClick is independent of them and works through an event filter.
 */
#include "ShellOpen.h"

#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

// Watches one widget and is also its child, so the filter and its handler are freed with the
// widget. The cast of the watched object to QWidget holds because the constructor installs the
// filter on that widget.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = static_cast<QWidget*>(watched);
            // The release must fall inside the widget, so pressing, dragging out and letting go
            // cancels the click.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
                RunGuarded(handler_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

bool OpenWebAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A bare host name without a scheme parses as a path and is refused, as is a drive path, whose
    // letter is read as the scheme.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool OpenMailAddress(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the text literally: a "?" becomes part of the path and a percent sequence
    // is not decoded.
    url.setPath(address, QUrl::DecodedMode);
    return QDesktopServices::openUrl(url);
}

bool OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ConnectClick(QWidget* widget, std::function<void()> handler) {
    // Not leaked: the constructor makes the widget the owner.
    new ClickFilter(widget, std::move(handler));
}

bool OpenLocalFile(const QString& path) {
    if (OpenDocument(path))
        return true;
    MessageBox(
        QStringLiteral("No program on this computer opens \"%1\".").arg(QDir::toNativeSeparators(path)),
        QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}

void OpenManual() {
    const QString manual = ProgramPath(ProgramEntry::Manual);
    // Tested first, so that a missing file is reported as missing and not as one that no program
    // opens.
    if (!QFileInfo(manual).isFile()) {
        MessageBox(QStringLiteral("The manual \"%1\" is missing.").arg(QDir::toNativeSeparators(manual)),
                   QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    OpenLocalFile(manual);
}
