#pragma once

#include "common/GridWriters.h"

#include <QString>
#include <functional>
#include <vector>

class QFontMetrics;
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

// One printed page: the columns [firstColumn, endColumn) of the rows [firstRow, endRow), under
// the column titles; `titled` pages carry the job's title above them.
struct GridPrintPage {
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
    bool titled = false;
};

// The grid is not fitted to the page: each column is as wide as its widest value or title and a
// gap (`widths`); the columns that do not fit beside the others on a page continue on the next
// pages across. The first rows are printed across all those pages, then the next rows, and so on.
struct GridPrintLayout {
    std::vector<int> widths;
    std::vector<GridPrintPage> pages;
};

// The widths the grid's texts need in the print font: the widest text of each column and a gap.
std::vector<int> GridPrintColumnWidths(const GridTexts& grid, const QFontMetrics& metrics);
// Runs of consecutive columns, [first, end), each as many as fit in `pageWidth` (at least one).
std::vector<std::pair<int, int>> GridPrintColumnRuns(const std::vector<int>& widths, int pageWidth);
// The pages of a grid: `titledRows` rows fit under the title, `rows` on a page without it (each at
// least one is taken).
GridPrintLayout LayOutGridPrint(const GridTexts& grid, const QFontMetrics& metrics, int pageWidth,
                                int titledRows, int rows);

// Draws the job on the printer's pages, laid out as returned.
GridPrintLayout PaintGridPrint(QPrinter& printer, const GridPrintJob& job);

// Shows the print preview of a job, from which the user prints; tests put their own in its place.
extern std::function<void(const GridPrintJob& job, QWidget* owner)> PreviewGridPrint;
