#include "common/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

void ShowPrintPreview(QPrinter& printer, QWidget* owner, const std::function<void(QPrinter*)>& paint,
                      const QString& objectName) {
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(objectName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    // The whole screen also where no window manager maximises the window.
    if (const QScreen* shown = owner != nullptr ? owner->screen() : preview.screen())
        preview.setGeometry(shown->availableGeometry());
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}
