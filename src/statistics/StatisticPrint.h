#pragma once

#include "common/GridWriters.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// A grid's print: a centred page header, a title above the grid, and a page footer with a left
// and a right text, on pages with 2 mm margins in Arial.
struct GridPrintJob {
    QString header;
    QString title;
    QString footerLeft;
    QString footerRight;
    GridTexts grid;
};

// Draws the job on the printer's pages.
void PaintGridPrint(QPrinter& printer, const GridPrintJob& job);

// Shows the print preview of a job, from which the user prints; tests put their own in its place.
extern std::function<void(const GridPrintJob& job, QWidget* owner)> PreviewGridPrint;
