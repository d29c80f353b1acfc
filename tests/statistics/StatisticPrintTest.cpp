// The statistics print: the grid keeps its columns as wide as their texts, and the columns that do
// not fit a page continue on the pages across, each page beside the drawing's date and numbers.
#include "statistics/StatisticPrint.h"

#include "common/DriveModal.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {

// The Drawings Distributing page of an 80-number lottery: the date, the numbers, then one column
// per number holding the drawing's date where the number was drawn.
GridTexts DistributingGrid(int drawings) {
    GridTexts grid;
    grid.titles << QStringLiteral("Date") << QStringLiteral("Numbers");
    for (int n = 1; n <= 80; ++n)
        grid.titles << QString::number(n);
    for (int d = 0; d < drawings; ++d) {
        const QString date = QStringLiteral("%1/%2/2024").arg(d % 12 + 1).arg(d % 28 + 1);
        QStringList row{date, QStringLiteral("03 11 17 25 38 42 57 64 71 79")};
        for (int n = 1; n <= 80; ++n)
            row << ((n + d) % 4 == 0 ? date : QString());
        grid.rows << row;
    }
    return grid;
}

// A page of short values under long titles.
GridTexts LongTitles() {
    GridTexts grid;
    grid.titles << QStringLiteral("Date") << QStringLiteral("Odd") << QStringLiteral("FirstLastDistance")
                << QStringLiteral("AverageDistance");
    grid.rows << QStringList{QStringLiteral("1/2/2024"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("7")};
    return grid;
}

// Every title and value is narrower than its column.
void ExpectNoTextCut(const GridTexts& grid, const std::vector<int>& widths, const QFontMetrics& metrics) {
    ASSERT_EQ(widths.size(), static_cast<std::size_t>(grid.titles.size()));
    auto check = [&](const QStringList& cells) {
        for (qsizetype c = 0; c < cells.size(); ++c)
            EXPECT_GT(widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(cells[c]))
                << cells[c].toStdString() << " in column " << c;
    };
    check(grid.titles);
    for (const QStringList& row : grid.rows)
        check(row);
}

TEST(StatisticPrint, ColumnsRunAcrossPagesAsFarAsTheyFit) {
    const struct {
        std::vector<int> widths;
        int page;
        std::vector<std::pair<int, int>> runs;
    } cases[] = {
        {{}, 100, {}},
        {{30, 30, 30}, 100, {{0, 3}}},
        {{30, 30, 40}, 100, {{0, 3}}},
        {{30, 30, 41}, 100, {{0, 2}, {2, 3}}},
        {{60, 50, 40, 30}, 100, {{0, 1}, {1, 3}, {3, 4}}},
        // A column wider than the page stands alone.
        {{20, 150, 20}, 100, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridPrintColumnRuns(c.widths, c.page), c.runs) << c.widths.size() << " columns";
}

TEST(StatisticPrint, TitlesWidenTheirColumns) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    const GridTexts grid = LongTitles();
    const std::vector<int> widths = GridPrintColumnWidths(grid, metrics);
    ExpectNoTextCut(grid, widths, metrics);
    EXPECT_GT(widths[2], metrics.horizontalAdvance(QStringLiteral("FirstLastDistance")));
}

TEST(StatisticPrint, AWideGridContinuesOnPagesAcrossAndDown) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    const GridTexts grid = DistributingGrid(45);
    const int pageWidth = 700;
    const GridPrintLayout layout = LayOutGridPrint(grid, metrics, pageWidth, 10, 20);
    ExpectNoTextCut(grid, layout.widths, metrics);
    const std::vector<std::pair<int, int>> runs = GridPrintColumnRuns(layout.widths, pageWidth);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front().first, 0);
    EXPECT_EQ(runs.back().second, 82);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        int used = 0;
        for (int c = runs[r].first; c < runs[r].second; ++c)
            used += layout.widths[static_cast<std::size_t>(c)];
        EXPECT_LE(used, pageWidth) << "run " << r;
        if (r > 0) {
            EXPECT_EQ(runs[r].first, runs[r - 1].second);
        }
    }
    // The first 10 rows under the title across every run, then 20 rows a page.
    const std::pair<int, int> rowChunks[] = {{0, 10}, {10, 30}, {30, 45}};
    ASSERT_EQ(layout.pages.size(), runs.size() * 3);
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const GridPrintPage& page = layout.pages[p];
        const auto& run = runs[p % runs.size()];
        const auto& rows = rowChunks[p / runs.size()];
        EXPECT_EQ(std::make_pair(page.firstColumn, page.endColumn), run) << "page " << p;
        EXPECT_EQ(std::make_pair(page.firstRow, page.endRow), rows) << "page " << p;
        EXPECT_EQ(page.titled, p < runs.size()) << "page " << p;
    }
}

// Every page across repeats the date and the numbers at its left, then continues the other columns
// where the page before stopped; each column but those two is printed once for each block of rows.
TEST(StatisticPrint, EveryPageAcrossRepeatsTheFrozenColumns) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    const GridTexts grid = DistributingGrid(45);
    const int pageWidth = 700;
    const GridPrintLayout layout = LayOutGridPrint(grid, metrics, pageWidth, 10, 20, 2);
    ASSERT_EQ(layout.frozenColumns, 2);
    ASSERT_GE(layout.pages.size(), 6u);
    std::map<int, std::vector<int>> printed; // first row of the block: the columns printed past the frozen
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<int> columns = layout.ColumnsOf(layout.pages[p]);
        ASSERT_GE(columns.size(), 3u) << "page " << p;
        EXPECT_EQ(columns[0], 0) << "page " << p;
        EXPECT_EQ(columns[1], 1) << "page " << p;
        int used = 0;
        for (int c : columns)
            used += layout.widths[static_cast<std::size_t>(c)];
        EXPECT_LE(used, pageWidth) << "page " << p;
        auto& block = printed[layout.pages[p].firstRow];
        block.insert(block.end(), columns.begin() + 2, columns.end());
    }
    std::vector<int> rest(80);
    std::iota(rest.begin(), rest.end(), 2);
    ASSERT_EQ(printed.size(), 3u);
    for (const auto& [firstRow, columns] : printed)
        EXPECT_EQ(columns, rest) << "rows from " << firstRow;
}

// Frozen columns that would take more than half a page are printed once, like the others; a grid
// no wider than the frozen columns prints them once on each page down.
TEST(StatisticPrint, FrozenColumnsAreRepeatedOnlyWhereTheyLeaveRoom) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    const GridTexts grid = DistributingGrid(5);
    const GridPrintLayout narrow = LayOutGridPrint(grid, metrics, 180, 10, 20, 2);
    EXPECT_EQ(narrow.frozenColumns, 0);
    EXPECT_EQ(narrow.ColumnsOf(narrow.pages.front()).front(), 0);
    EXPECT_EQ(narrow.ColumnsOf(narrow.pages[1]).front(), narrow.pages.front().endColumn);

    GridTexts two;
    two.titles << QStringLiteral("Date") << QStringLiteral("Numbers");
    two.rows << QStringList{QStringLiteral("1/2/2024"), QStringLiteral("01 02 03")};
    const GridPrintLayout alone = LayOutGridPrint(two, metrics, 700, 10, 20, 2);
    ASSERT_EQ(alone.pages.size(), 1u);
    EXPECT_EQ(alone.ColumnsOf(alone.pages[0]), (std::vector<int>{0, 1}));
}

TEST(StatisticPrint, AnEmptyGridPrintsOneTitledPage) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    GridTexts grid;
    grid.titles << QStringLiteral("Date");
    const GridPrintLayout layout = LayOutGridPrint(grid, metrics, 700, 0, 0);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_TRUE(layout.pages[0].titled);
    EXPECT_EQ(layout.pages[0].endRow, 0);
}

// The print of the widest page to a PDF file: one PDF page per laid-out page, several across, at
// the print font with no text cut.
TEST(StatisticPrint, TheWidestPagePrintsToAPdfOverPagesAcross) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    GridPrintJob job;
    job.header = QStringLiteral("Ballcaster XP 2012 - Statistics Report");
    job.title = QStringLiteral("Keno 80: Drawings Distributing Analysis Report");
    job.footerLeft = QStringLiteral("www.example.com");
    job.footerRight = QStringLiteral("12:00 1/2/2024");
    job.grid = DistributingGrid(120);
    job.frozenColumns = 2;
    QPainter painter(&printer);
    const GridPrintLayout layout = PaintGridPrint(painter, printer, job);
    ASSERT_TRUE(painter.end());
    EXPECT_EQ(layout.frozenColumns, 2);
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9), &printer);
    ExpectNoTextCut(job.grid, layout.widths, metrics);
    const int pageWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    EXPECT_GE(GridPrintColumnRuns(layout.widths, pageWidth).size(), 2u);
    EXPECT_GT(layout.pages.size(), GridPrintColumnRuns(layout.widths, pageWidth).size());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))),
              static_cast<qsizetype>(layout.pages.size()));
}

TEST(StatisticPrint, ThePreviewOpensOverTheWholeScreen) {
    QWidget owner;
    owner.show();
    GridPrintJob job;
    job.grid = LongTitles();
    bool previewed = false;
    WhenModal(
        [&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(preview->size(), owner.screen()->availableGeometry().size());
            previewed = true;
            preview->close();
        },
        "the print preview");
    PreviewGridPrint(job, &owner);
    EXPECT_TRUE(previewed);
}

} // namespace
