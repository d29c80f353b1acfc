#pragma once

#include "common/CheckedPrint.h"

#include <QString>

class QPrinter;
class QWidget;

// Shows the print preview of the printer's pages, drawn by `paint`, over the whole screen of its
// owner so that its tool bar shows every button; the user prints from it with its Print button,
// reached by Tab as well, or Ctrl+P. Print asks for the printer in PrintDialog and prints through
// PrintChecked (`what` names what is printed); the preview closes once the print is done and stays
// open when it failed, which is said. Returns once it is closed. `objectName` names the preview
// window.
void ShowPrintPreview(QPrinter& printer, QWidget* owner, const PagePainter& paint, const QString& what,
                      const QString& objectName = QString());
