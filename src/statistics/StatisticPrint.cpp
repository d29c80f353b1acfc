#include "statistics/StatisticPrint.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

namespace {

constexpr double kMarginMm = 2.0;

void ShowPreview(const GridPrintJob& job, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* target) { PaintGridPrint(*target, job); });
    preview.exec();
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
    const int line = QFontMetrics(body, &printer).height();
    const int columns = std::max<int>(1, static_cast<int>(job.grid.titles.size()));
    const int cellWidth = area.width() / columns;

    auto drawRow = [&](const QStringList& cells, int y) {
        for (int c = 0; c < cells.size() && c < columns; ++c)
            painter.drawText(QRect(area.left() + c * cellWidth, y, cellWidth, line),
                             Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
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
