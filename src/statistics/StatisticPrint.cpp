/*
 * Prints a grid of texts over as many pages as its rows and columns need, with a header, a footer
 * and repeated column titles. PreviewGridPrint opens the preview, whose callback runs
 * PaintGridPrint; that asks LayOutGridPrint for the pages and then draws them one by one. The
 * layout measures the columns, splits them into runs that fit the page width and pairs every run
 * with every block of rows. Widths are in the device's own units, so the font metrics must come
 * from the device that is painted on.
 */
#include "statistics/StatisticPrint.h"

#include "common/PrintPreview.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <numeric>

namespace {

constexpr double kMarginMm = 2.0;

void ShowPreview(const GridPrintJob& job, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    // The callback holds only a reference to the job, so the job must outlive every repaint of the
    // preview.
    ShowPrintPreview(
        printer, owner,
        [&job](QPainter& painter, QPagedPaintDevice& device) { PaintGridPrint(painter, device, job); },
        QStringLiteral("the report"));
}

// The gap that keeps a column's text off its neighbour's: half of it stands before the text.
int ColumnGap(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("00"));
}

} // namespace

// Callers go through this variable, so another function can take the preview's place; calling it
// while empty throws.
std::function<void(const GridPrintJob& job, QWidget* owner)> PreviewGridPrint = ShowPreview;

// A column is as wide as its widest title or cell plus the gap: texts of 30, 45 and 20 with a gap
// of 12 give 57. The longest row sets the column count, even beyond the titles.
std::vector<int> GridPrintColumnWidths(const GridTexts& grid, const QFontMetrics& metrics) {
    qsizetype count = grid.titles.size();
    for (const QStringList& row : grid.rows)
        count = std::max(count, row.size());
    const int gap = ColumnGap(metrics);
    std::vector<int> widths(static_cast<std::size_t>(count), gap);
    auto measure = [&](const QStringList& cells) {
        for (qsizetype c = 0; c < cells.size(); ++c) {
            int& width = widths[static_cast<std::size_t>(c)];
            width = std::max(width, metrics.horizontalAdvance(cells[c]) + gap);
        }
    };
    measure(grid.titles);
    for (const QStringList& row : grid.rows)
        measure(row);
    return widths;
}

// Fills each run greedily, with its end exclusive. Widths 40, 50, 30, 80 on a page of 100 give the
// runs 0-2, 2-3 and 3-4. A column wider than the page still gets a run of its own, so the loop
// always advances.
std::vector<std::pair<int, int>> GridPrintColumnRuns(const std::vector<int>& widths, int pageWidth,
                                                     int from) {
    std::vector<std::pair<int, int>> runs;
    const int count = static_cast<int>(widths.size());
    for (int first = std::max(from, 0); first < count;) {
        int end = first + 1;
        long long used = widths[static_cast<std::size_t>(first)];
        while (end < count && used + widths[static_cast<std::size_t>(end)] <= pageWidth)
            used += widths[static_cast<std::size_t>(end++)];
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

// The runs start after the frozen columns, so no column appears twice; an empty run yields the
// frozen ones alone.
std::vector<int> GridPrintLayout::ColumnsOf(const GridPrintPage& page) const {
    std::vector<int> columns;
    columns.reserve(static_cast<std::size_t>(frozenColumns + std::max(0, page.endColumn - page.firstColumn)));
    for (int c = 0; c < frozenColumns; ++c)
        columns.push_back(c);
    for (int c = page.firstColumn; c < page.endColumn; ++c)
        columns.push_back(c);
    return columns;
}

GridPrintLayout LayOutGridPrint(const GridTexts& grid, const QFontMetrics& metrics, int pageWidth,
                                int titledRows, int rows, int frozenColumns) {
    GridPrintLayout layout;
    layout.widths = GridPrintColumnWidths(grid, metrics);
    const int frozen = std::clamp(frozenColumns, 0, static_cast<int>(layout.widths.size()));
    const long long frozenWidth = std::accumulate(layout.widths.begin(), layout.widths.begin() + frozen, 0LL);
    int runWidth = pageWidth;
    // Frozen columns are repeated only when they take at most half the page. On a width of 1000,
    // 400 leaves 600 for each run; with 520 nothing is repeated and runs use the full width.
    if (frozenWidth * 2 <= pageWidth) {
        layout.frozenColumns = frozen;
        runWidth -= static_cast<int>(frozenWidth);
    }
    std::vector<std::pair<int, int>> runs =
        GridPrintColumnRuns(layout.widths, runWidth, layout.frozenColumns);
    // With no columns beyond the frozen ones, an empty run still produces pages to print them on.
    if (runs.empty())
        runs.emplace_back(layout.frozenColumns, layout.frozenColumns);
    const int count = static_cast<int>(grid.rows.size());
    int first = 0;
    bool titled = true;
    // Runs at least once, so a grid without rows still gets its titles. With 40 titled rows, 45
    // others and 100 rows, the blocks are 0-40, 40-85 and 85-100; two runs make six pages, both
    // runs of a block together. The minimum of one row keeps the loop moving on a tiny page.
    do {
        const int end = std::min(count, first + std::max(1, titled ? titledRows : rows));
        for (const auto& [firstColumn, endColumn] : runs)
            layout.pages.push_back({firstColumn, endColumn, first, end, titled});
        first = end;
        titled = false;
    } while (first < count);
    return layout;
}

// The painter must already be active on the device, whose first page is open.
GridPrintLayout PaintGridPrint(QPainter& painter, QPagedPaintDevice& device, const GridPrintJob& job) {
    const QRect area = PagePaintRect(device);
    const QFont small(QStringLiteral("MS Sans Serif"), 8);
    const QFont body(QStringLiteral("Arial"), 9);
    const QFont title(QStringLiteral("Arial"), 12, QFont::Bold);
    const QFontMetrics bodyMetrics(body, &device);
    const int smallLine = QFontMetrics(small, &device).height();
    const int titleLine = QFontMetrics(title, &device).height();
    const int line = bodyMetrics.height();
    const int gap = ColumnGap(bodyMetrics);
    // The grid stands between the page header and the page footer, a blank line from each; the
    // titled pages give two lines of the title's type to it. Each page repeats the column titles.
    const int top = area.top() + smallLine * 2;
    const int bottom = area.bottom() - smallLine * 2;
    // The line taken off is for the column titles: a height of 1000 with lines of 30 gives 33 - 1
    // = 32 rows.
    const int rows = (bottom - top) / line - 1;
    const int titledRows = (bottom - top - titleLine * 2) / line - 1;
    const GridPrintLayout layout =
        LayOutGridPrint(job.grid, bodyMetrics, area.width(), titledRows, rows, job.frozenColumns);

    auto drawRow = [&](const QStringList& cells, const std::vector<int>& columns, int y) {
        int x = area.left();
        for (int c : columns) {
            const int width = layout.widths[static_cast<std::size_t>(c)];
            // A row shorter than the titles leaves its last cells blank.
            if (c < cells.size())
                painter.drawText(QRect(x + gap / 2, y, width - gap / 2, line),
                                 Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += width;
        }
    };
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const GridPrintPage& sheet = layout.pages[p];
        if (p > 0)
            device.newPage();
        painter.setFont(small);
        painter.setPen(QColor(128, 0, 0));
        painter.drawText(QRect(area.left(), area.top(), area.width(), smallLine), Qt::AlignHCenter,
                         job.header);
        painter.setPen(Qt::black);
        const QRect footer(area.left(), area.bottom() - smallLine, area.width(), smallLine);
        painter.drawText(footer, Qt::AlignLeft, job.footerLeft);
        painter.drawText(footer, Qt::AlignRight, job.footerRight);
        int y = top;
        if (sheet.titled) {
            painter.setFont(title);
            painter.drawText(QRect(area.left(), y, area.width(), titleLine), Qt::AlignHCenter, job.title);
            // Must match the two title lines subtracted for titledRows, or the rows would run into
            // the footer.
            y += titleLine * 2;
        }
        painter.setFont(body);
        const std::vector<int> columns = layout.ColumnsOf(sheet);
        drawRow(job.grid.titles, columns, y);
        // y moves down before each row is drawn, so the first row lands one line below the column
        // titles.
        for (int r = sheet.firstRow; r < sheet.endRow; ++r)
            drawRow(job.grid.rows[r], columns, y += line);
    }
    return layout;
}
