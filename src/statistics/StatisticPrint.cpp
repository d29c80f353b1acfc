#include "statistics/StatisticPrint.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

namespace {

constexpr double kMarginMm = 2.0;
constexpr double kLeastPointSize = 5.0;

void ShowPreview(const GridPrintJob& job, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* target) { PaintGridPrint(*target, job); });
    preview.exec();
}

// Each column as wide as its widest value and a gap; the room left over is shared out, and columns
// that need more than the page are narrowed in proportion. A page width of 0 gives the widths the
// texts need.
std::vector<int> ColumnWidths(const GridTexts& grid, const QFontMetrics& metrics, int pageWidth) {
    const int count = std::max<int>(1, static_cast<int>(grid.titles.size()));
    const int gap = metrics.horizontalAdvance(QStringLiteral("00"));
    std::vector<int> widths(static_cast<std::size_t>(count), gap);
    auto measure = [&](const QStringList& cells) {
        for (int c = 0; c < cells.size() && c < count; ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(cells[c]) + gap);
    };
    // Titles are cut short rather than widen a column of short values.
    for (const QStringList& row : grid.rows)
        measure(row);
    long long total = 0;
    for (int width : widths)
        total += width;
    if (pageWidth <= 0)
        return widths;
    for (int& width : widths)
        width = total > pageWidth ? static_cast<int>(width * static_cast<long long>(pageWidth) / total)
                                  : width + static_cast<int>((pageWidth - total) / count);
    return widths;
}

int NaturalWidth(const GridTexts& grid, const QFontMetrics& metrics) {
    int total = 0;
    for (int width : ColumnWidths(grid, metrics, 0))
        total += width;
    return total;
}

} // namespace

std::function<void(const GridPrintJob& job, QWidget* owner)> PreviewGridPrint = ShowPreview;

void PaintGridPrint(QPrinter& printer, const GridPrintJob& job) {
    QPainter painter(&printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect area(0, 0, page.width(), page.height());
    QFont small(QStringLiteral("MS Sans Serif"), 8);
    QFont body(QStringLiteral("Arial"), 9);
    QFont title(QStringLiteral("Arial"), 12, QFont::Bold);
    const int smallLine = QFontMetrics(small, &printer).height();
    // A table wider than the page is printed in a smaller type, down to a legible least.
    const int natural = NaturalWidth(job.grid, QFontMetrics(body, &printer));
    if (natural > area.width())
        body.setPointSizeF(std::max(kLeastPointSize, body.pointSizeF() * area.width() / natural));
    const int line = QFontMetrics(body, &printer).height();
    const std::vector<int> widths = ColumnWidths(job.grid, QFontMetrics(body, &printer), area.width());
    const int columns = static_cast<int>(widths.size());
    const QFontMetrics bodyMetrics(body, &printer);

    auto drawRow = [&](const QStringList& cells, int y) {
        int x = area.left();
        for (int c = 0; c < cells.size() && c < columns; ++c) {
            const int width = widths[static_cast<std::size_t>(c)];
            painter.drawText(QRect(x, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                             bodyMetrics.elidedText(cells[c], Qt::ElideRight, width));
            x += width;
        }
    };
    auto startPage = [&](bool first) {
        painter.setFont(small);
        painter.setPen(QColor(128, 0, 0));
        painter.drawText(QRect(area.left(), area.top(), area.width(), smallLine), Qt::AlignHCenter,
                         job.header);
        painter.setPen(Qt::black);
        painter.drawText(QRect(area.left(), area.bottom() - smallLine, area.width(), smallLine),
                         Qt::AlignLeft, job.footerLeft);
        painter.drawText(QRect(area.left(), area.bottom() - smallLine, area.width(), smallLine),
                         Qt::AlignRight, job.footerRight);
        int y = area.top() + smallLine * 2;
        if (first) {
            painter.setFont(title);
            const int height = QFontMetrics(title, &printer).height();
            painter.drawText(QRect(area.left(), y, area.width(), height), Qt::AlignHCenter, job.title);
            y += height * 2;
        }
        painter.setFont(body);
        drawRow(job.grid.titles, y);
        return y + line;
    };

    int y = startPage(true);
    const int last = area.bottom() - smallLine * 2;
    for (const QStringList& row : job.grid.rows) {
        if (y + line > last) {
            printer.newPage();
            y = startPage(false);
        }
        drawRow(row, y);
        y += line;
    }
}
