/*
 * Shows a modal print preview and takes over its Print action. The same paint callback draws the
 * preview pages and the real print: paintRequested runs it on the preview's target, and
 * PrintFromPreview passes it to PrintChecked after the user has accepted PrintDialog. The lambdas
 * hold references to the arguments and to the local dialog, which stay valid because ExecModal
 * returns after the preview has closed.
 */
#include "common/PrintPreview.h"

#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// The preview's own Print, which would print straight into the chosen file.
QAction* PrintAction(QPrintPreviewDialog& preview) {
    // The action is found by its caption in the language in use, through Qt's own translation
    // context; with no match the preview keeps its built-in Print.
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A cancelled dialog returns to the preview. accept() comes last, so an exception from
// PrintChecked skips it and the preview stays open.
void PrintFromPreview(QPrintPreviewDialog& preview, QPrinter& printer, const PagePainter& paint,
                      const QString& what) {
    PrintDialog dialog(&printer, &preview);
    if (ExecModal(dialog) != QDialog::Accepted)
        return;
    PrintChecked(printer, paint, what);
    preview.accept();
}

} // namespace

void ShowPrintPreview(QPrinter& printer, QWidget* owner, const PagePainter& paint, const QString& what,
                      const QString& objectName) {
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(objectName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&paint](QPrinter* target) {
        QPainter painter(target);
        paint(painter, *target);
    });
    if (QAction* print = PrintAction(preview)) {
        // Cuts the action's built-in link to the dialog before the new one is made; otherwise one
        // click would start both ways of printing.
        QObject::disconnect(print, nullptr, &preview, nullptr);
        QObject::connect(print, &QAction::triggered, &preview,
                         Guarded([&] { PrintFromPreview(preview, printer, paint, what); }));
        print->setShortcut(QKeySequence::Print);
        print->setShortcutContext(Qt::WindowShortcut);
        print->setToolTip(
            QStringLiteral("Print (%1)").arg(print->shortcut().toString(QKeySequence::NativeText)));
        // The tool bar creates the button for the action and gives it no keyboard focus, so it is
        // looked up here to let Tab reach it.
        if (auto* bar = preview.findChild<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(print)) {
                button->setObjectName(QStringLiteral("PrintButton"));
                button->setFocusPolicy(Qt::TabFocus);
            }
    }
    // The whole screen also where no window manager maximises the window.
    if (const QScreen* shown = owner != nullptr ? owner->screen() : preview.screen())
        preview.setGeometry(shown->availableGeometry());
    preview.setWindowState(Qt::WindowMaximized);
    ExecModal(preview);
}
