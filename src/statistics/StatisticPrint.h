#pragma once

#include "common/GridWriters.h"

#include <QString>
#include <functional>
#include <vector>

class QFontMetrics;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// A grid's print: a centred page header, a title above the grid, and a page footer with a left
// and a right text, on pages with 2 mm margins in Arial.
struct GridPrintJob {
    QString header;
    QString title;
    QString footerLeft;
    QString footerRight;
    GridTexts grid;
    // The grid's first columns (the drawing's date and numbers), which every page that its other
    // columns continue on across repeats at its left, so each value stands beside its drawing.
    int frozenColumns = 0;
};

// One printed page: the repeated columns of its layout, then the columns [firstColumn, endColumn),
// of the rows [firstRow, endRow), under the column titles; `titled` pages carry the job's title
// above them.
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
// The first `frozenColumns` columns stand at the left of every page; they are repeated only while
// they take no more than half a page, and are otherwise printed once, as any other column.
struct GridPrintLayout {
    std::vector<int> widths;
    std::vector<GridPrintPage> pages;
    int frozenColumns = 0; // the columns every page repeats

    // The columns a page prints, left to right: the repeated ones, then its own.
    std::vector<int> ColumnsOf(const GridPrintPage& page) const;
};

// The widths the grid's texts need in the print font: the widest text of each column and a gap.
std::vector<int> GridPrintColumnWidths(const GridTexts& grid, const QFontMetrics& metrics);
// Runs of consecutive columns from column `from` on, [first, end), each as many as fit in
// `pageWidth` (at least one).
std::vector<std::pair<int, int>> GridPrintColumnRuns(const std::vector<int>& widths, int pageWidth,
                                                     int from = 0);
// The pages of a grid: `titledRows` rows fit under the title, `rows` on a page without it (each at
// least one is taken); the first `frozenColumns` columns are repeated on every page as far as they
// leave room.
GridPrintLayout LayOutGridPrint(const GridTexts& grid, const QFontMetrics& metrics, int pageWidth,
                                int titledRows, int rows, int frozenColumns = 0);

// Draws the job on the device's pages with the painter active on it, laid out as returned.
GridPrintLayout PaintGridPrint(QPainter& painter, QPagedPaintDevice& device, const GridPrintJob& job);

// Shows the print preview of a job, from which the user prints; tests put their own in its place.
extern std::function<void(const GridPrintJob& job, QWidget* owner)> PreviewGridPrint;
