#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Shows the print preview of the printer's pages, drawn by `paint`, over the whole screen of its
// owner so that its tool bar shows every button; the user prints from it. Returns once it is
// closed. `objectName` names the preview window.
void ShowPrintPreview(QPrinter& printer, QWidget* owner, const std::function<void(QPrinter*)>& paint,
                      const QString& objectName = QString());
