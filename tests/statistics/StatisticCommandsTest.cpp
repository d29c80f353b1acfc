// The statistics window's commands: cell colours, zoom and undo, background colour, save, print.
#include "StatisticWindowFixture.h"

#include "app/WindowRoom.h"
#include "conditions/PositionListChecks.h"
#include "metrics/LineChart.h"
#include "statistics/StatisticCellPainter.h"
#include "statistics/StatisticPrint.h"

#include <QAction>
#include <QFile>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

namespace {

TEST_F(StatisticWindowTest, BaseCellsAreColouredByTheirCount) {
    TstatisticForm& s = Open(0);
    QTableView* grid = s.ResultGrids[0];
    auto* painter = qobject_cast<TStatisticCellPainter*>(grid->itemDelegate());
    ASSERT_NE(painter, nullptr);
    // Row 0: 12 13 14 15 16 17, 3 odd numbers (teal), 0 high numbers below 25 ... (maroon).
    EXPECT_EQ(painter->CellTextColour(grid->model()->index(0, 2)), QColor(0, 128, 128));
    EXPECT_EQ(Cell(0, 4), QStringLiteral("0"));
    EXPECT_EQ(painter->CellTextColour(grid->model()->index(0, 4)), QColor(128, 0, 0));
    EXPECT_EQ(painter->CellTextColour(grid->model()->index(0, 1)), QColor(0, 0, 128)) << "the grid's own";
    // The current cell gets a background of its own from the painter. For the cell beside it the
    // painter returns an invalid colour, which means that it sets none there.
    grid->setCurrentIndex(grid->model()->index(1, 3));
    EXPECT_EQ(painter->CellBackground(grid->model()->index(1, 3)), QColor(166, 202, 240));
    EXPECT_FALSE(painter->CellBackground(grid->model()->index(1, 4)).isValid());
    // Only the base page among these three has the colouring delegate; the grids of pages 1 and 2
    // must keep the standard one of Qt.
    EXPECT_EQ(s.ResultGrids[1]->itemDelegate()->metaObject()->className(),
              QStringLiteral("QStyledItemDelegate"));
    EXPECT_EQ(s.ResultGrids[2]->itemDelegate()->metaObject()->className(),
              QStringLiteral("QStyledItemDelegate"));
}

TEST_F(StatisticWindowTest, ZoomInRunsTo126AndUndoRestoresNine) {
    TstatisticForm& s = Open(0);
    std::vector<int> sizes;
    // Seventeen clicks are one more than the sixteen steps from 9 to 126, so the last one shows
    // that the size stops there.
    for (int i = 0; i < 17; ++i) {
        s.BtnInsertRecord->click();
        sizes.push_back(s.ResultGrids[0]->font().pointSize());
    }
    // Each step multiplies the size by 1.2 and drops the fraction: 9 gives 10.8 and so 10, 10
    // gives 12, 12 gives 14.4 and so 14, and 105 gives 126.
    EXPECT_EQ(sizes,
              (std::vector<int>{10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126}));
    for (QTableView* grid : s.Grids()) {
        EXPECT_EQ(grid->font().pointSize(), 126) << grid->objectName().toStdString();
        EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 126);
    }
    // At 126 points the zoom-out button is expected to change nothing, so it is Undo that brings
    // the grids back to 9.
    s.BtnDeleteRecord->click();
    EXPECT_EQ(s.ResultGrids[5]->font().pointSize(), 126);
    s.BtnUndo->click();
    for (QTableView* grid : s.Grids()) {
        EXPECT_EQ(grid->font().pointSize(), 9);
        EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 9);
        // Undo resets the colour as well as the size, and it resets it to white, not to the light
        // yellow the window opens with.
        EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(Qt::white));
    }
    EXPECT_EQ(s.RzColorComboBox1->currentText(), QStringLiteral("White"));
    for (int i = 0; i < 10; ++i)
        s.BtnDeleteRecord->click();
    // Ten clicks are more than the way down from 9 needs, so this checks the lower limit. A QFont
    // point size must be greater than zero.
    EXPECT_EQ(s.ResultGrids[0]->font().pointSize(), 1);
}

TEST_F(StatisticWindowTest, TheColourBoxColoursEveryGridWithColumns) {
    TstatisticForm& s = Open(0);
    EXPECT_EQ(s.ResultGrids[0]->palette().color(QPalette::Base), QColor(255, 255, 217));
    ChooseItem(s.RzColorComboBox1, 7); // "Teal"
    EXPECT_EQ(s.ResultGrids[0]->palette().color(QPalette::Base), QColor(0, 128, 128));
    EXPECT_EQ(s.DistributionGrids[0]->palette().color(QPalette::Base), QColor(0, 128, 128))
        << "the empty distribution has its columns";
    ChooseItem(s.RzColorComboBox1, 0); // "Default" is white
    EXPECT_EQ(s.ResultGrids[7]->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(StatisticWindowTest, SaveWritesTheFocusedGridElseThePageGrid) {
    TstatisticForm& s = Open(10, 3);
    MessageLog& log = f.messages();
    // No grid has been given the focus yet, so the command has to fall back on the grid of the
    // active page.
    const QString unfocused = f.dir().file(QStringLiteral("page.txt"));
    log.queueFile(unfocused);
    s.editPopupMenu->actions()[1]->trigger(); // "Save To Txt"
    const std::string page = ReadBytes(unfocused);
    EXPECT_EQ(page.substr(0, page.find("\r\n")), "DrawDate\tDrawNumbers\tAC");
    // The title line and three drawings make four lines, so three line feeds mean that none
    // follows the last row.
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 3);

    ClickCell(s.ResultGrids[10], 0, 2); // fills the distribution grid
    // A widget has the keyboard focus only while its window is active, so the window is activated
    // before the grid is focused.
    QApplication::setActiveWindow(&s);
    s.DistributionGrids[10]->setFocus();
    if (!s.DistributionGrids[10]->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    const QString focused = f.dir().file(QStringLiteral("tmp.html"));
    log.queueFile(focused);
    s.editPopupMenu->actions()[0]->trigger(); // "Save To Html"
    // "Frequency" is a title of the distribution grid; the page grid has DrawDate, DrawNumbers and
    // AC. Finding it shows which of the two was written.
    EXPECT_NE(ReadBytes(focused).find("Frequency"), std::string::npos);
}

// The hits report is no grid: each save command asks for no file, writes none, and says why.
TEST_F(StatisticWindowTest, SaveOnTheHitsPageWritesNothing) {
    TstatisticForm& s = Open(16);
    MessageLog& log = f.messages();
    const struct {
        const char* name;
        const char* text;
        const char* file;
    } items[] = {{"SaveGridToHtmlH1", "Save To Html", "hits.html"},
                 {"SaveGridToTxtT1", "Save To Txt", "hits.txt"},
                 {"SaveToExcel1", "Save To Excel", "hits.xlsx"}};
    for (const auto& item : items) {
        // The action is looked up by its object name, and its text is checked apart, so a renamed
        // or a relabelled menu item fails here with a clear message.
        auto* action = s.editPopupMenu->findChild<QAction*>(QLatin1String(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QLatin1String(item.text));
        // The log is emptied for each command, so that the single box counted below belongs to
        // this command and not to the one before.
        log.clear();
        const QString file = f.dir().file(QLatin1String(item.file));
        log.queueFile(file); // what a save dialog would answer, had one opened
        action->trigger();
        EXPECT_TRUE(log.fileDialogs().empty()) << item.name;
        EXPECT_FALSE(QFile::exists(file)) << item.name;
        ASSERT_EQ(log.boxes().size(), 1u) << item.name << log.texts().toStdString();
        EXPECT_EQ(log.boxes()[0].text, QStringLiteral("This page has no grid to save."));
        EXPECT_EQ(log.boxes()[0].icon, MsgIcon::Information);
    }
}

TEST_F(StatisticWindowTest, PrintPreviewsTheActivePageGrid) {
    std::vector<GridPrintJob> jobs;
    // The former function is kept to be put back at the end, because the replacement refers to the
    // local list of jobs, which ends with this test.
    const auto saved = PreviewGridPrint;
    // The replacement only records the job, so the Print button opens no preview and the test can
    // look at what would have been printed.
    PreviewGridPrint = [&](const GridPrintJob& job, QWidget*) { jobs.push_back(job); };
    TstatisticForm& s = Open(3, 4);
    EXPECT_TRUE(s.StaysOnTop());
    s.BtnPrint->click();
    // Printing takes the window off the top and it does not return there by itself once the
    // preview call is over.
    EXPECT_FALSE(s.StaysOnTop());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Test: Hot-Cold  Analysis Report"));
    EXPECT_TRUE(jobs[0].header.endsWith(QStringLiteral(" - Statistics Report")));
    EXPECT_EQ(jobs[0].grid.titles.value(0), QStringLiteral("DrawDate"));
    EXPECT_EQ(jobs[0].grid.rows.size(), 5); // four drawings and the next one
    EXPECT_EQ(jobs[0].frozenColumns, 2) << "the date and the numbers stand on every page across";
    s.RzPageControl->setCurrentIndex(13);
    s.BtnPrint->click();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].grid.titles.value(0), QStringLiteral("Number"));
    EXPECT_EQ(jobs[1].frozenColumns, 1) << "the Locked Number rows are numbers";
    s.RzPageControl->setCurrentIndex(16);
    s.BtnPrint->click();
    // The count is still two: the click on the hits page handed no job to the preview.
    EXPECT_EQ(jobs.size(), 2u) << "nothing on the hits page";
    PreviewGridPrint = saved;
}

TEST_F(StatisticWindowTest, TheFontBoxSetsEveryGridsFont) {
    TstatisticForm& s = Open(0);
    s.RzFontComboBox1->setCurrentFont(QFont(QStringLiteral("Serif")));
    // The expected family is read back from the box and not taken as "Serif", since the installed
    // fonts decide which family the box ends up with.
    const QString family = s.RzFontComboBox1->currentFont().family();
    for (QTableView* grid : s.Grids()) {
        EXPECT_EQ(grid->font().family(), family);
        EXPECT_EQ(grid->horizontalHeader()->font().family(), family);
    }
}

TEST_F(StatisticWindowTest, ZoomGrowsRowsAndColumnsWithTheirTextsAndUndoShrinksThem) {
    TstatisticForm& s = Open(0);
    QTableView* grid = s.ResultGrids[0];
    // The row height and the column width at 9 points are noted first, as both are compared again
    // after Undo.
    const int row = grid->verticalHeader()->defaultSectionSize();
    const int column = grid->columnWidth(2);
    for (int i = 0; i < 4; ++i) // 9 to 16 points
        s.BtnInsertRecord->click();
    const QFontMetrics zoomed(grid->font());
    EXPECT_GE(grid->verticalHeader()->defaultSectionSize(), zoomed.height());
    EXPECT_GT(grid->columnWidth(2), column);
    EXPECT_GE(grid->columnWidth(1), zoomed.horizontalAdvance(Cell(0, 1)));
    // The frozen columns are a second table view inside the grid with column widths of its own, so
    // a width changed in the grid has to be carried over to it.
    auto* frozen = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->columnWidth(1), grid->columnWidth(1)) << "the frozen columns follow";
    s.BtnUndo->click();
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), row);
    // The row height must come back exactly, while the column width may differ by up to 2 pixels.
    EXPECT_NEAR(grid->columnWidth(2), column, 2);
}

TEST_F(StatisticWindowTest, TheNumbersColumnHoldsAWholeDrawing) {
    TstatisticForm& s = Open(0);
    for (int page : {0, 2, 3}) {
        s.RzPageControl->setCurrentIndex(page);
        QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)];
        // The width is measured in the grid's own font, against the text of the numbers column in
        // the first row.
        EXPECT_GE(grid->columnWidth(1), QFontMetrics(grid->font()).horizontalAdvance(Cell(0, 1))) << page;
    }
}

TEST_F(StatisticWindowTest, TheFrozenColumnsTakeTheGridsNewColour) {
    TstatisticForm& s = Open(0);
    QTableView* grid = s.ResultGrids[0];
    auto* frozen = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
    ASSERT_NE(frozen, nullptr);
    ChooseItem(s.RzColorComboBox1, 7); // "Teal"
    // A point near the right end of the date cell of the second row, clear of its text.
    const QRect cell = frozen->visualRect(frozen->model()->index(1, 0));
    // visualRect gives viewport coordinates, but grab paints the whole view with its headers, so
    // the point is mapped to the view before the pixel is read. Reading a painted pixel tests what
    // is shown, which the palette alone would not prove.
    const QPoint at = frozen->viewport()->mapTo(frozen, QPoint(cell.right() - 3, cell.center().y()));
    EXPECT_EQ(QColor(frozen->grab().toImage().pixel(at)), QColor(0, 128, 128));
}

TEST_F(StatisticWindowTest, TheWindowFitsTheScreen) {
    TstatisticForm& s = Open(0);
    const QRect area = s.screen()->availableGeometry();
    const QRect frame = s.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_LE(s.width(), 1090);
    // The window is 1090 wide where there is room and otherwise gives up at most 40 pixels of the
    // screen: with 800 available it must be at least 760 wide.
    EXPECT_GE(s.width(), std::min(1090, area.width() - 40));
    EXPECT_EQ(s.height(), 540) << "the screen has room for the designed height";
}

// On a screen of 1366x768 at 150% (910x512) the window with its frame lies on the screen and its
// least size fits the screen, so that its title bar can be reached and moved.
TEST_F(StatisticWindowTest, OnASmallScreenTheWholeFrameLiesOnTheScreen) {
    TstatisticForm& s = Open(0);
    const QRect room(0, 0, 910, 512);
    // These margins stand for the title bar and borders. They leave 910 - 4 = 906 by 512 - 24 =
    // 488 pixels for the window itself.
    const QMargins frame(2, 20, 2, 4);
    // The room and the frame are passed in, so the small screen can be tried out on a screen of
    // another size.
    PlaceWithinScreen(s, &f.window(), room, frame);
    QApplication::processEvents();
    const QRect outside = s.geometry().marginsAdded(frame);
    EXPECT_TRUE(room.contains(outside))
        << outside.x() << "," << outside.y() << " " << outside.width() << "x" << outside.height();
    // A window can shrink no further than the larger of its size hint and its set minimum. That
    // size with the frame added must still fit, or the window could not be kept on the screen.
    const QSize least = s.minimumSizeHint().expandedTo(s.minimumSize()).grownBy(frame);
    EXPECT_LE(least.width(), room.width());
    EXPECT_LE(least.height(), room.height());
}

// A lottery of 20 drawn numbers of 80: every position of the list can be reached and is whole.
TEST_F(StatisticWindowTest, EveryPositionOfALotteryOfTwentyDrawnNumbersIsReachableAndWhole) {
    std::string drawings;
    for (int d = 1; d <= 25; ++d) {
        drawings += "1/" + std::to_string(d) + "/2020";
        // The steps of 3 reach at most 57, below the 70 of the remainder, so the twenty numbers of
        // a drawing all differ. They lie between 10 and 79: on day 25 the first is 35 and the last
        // is 10 + 82 % 70 = 22.
        for (int k = 0; k < 20; ++k)
            drawings += " " + std::to_string(10 + (d + k * 3) % 70);
        drawings += "\r\n";
    }
    // Both files are written before the main window is shown, so that the statistics window opens
    // on this lottery. Match=20 without a bonus number gives the twenty positions counted below.
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Test\r\nFrom=80\r\nMatch=20\r\nBouns=0\r\n"
               "LotteryFile=Test.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), drawings);
    f.show();
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    ASSERT_EQ(statisticForm->seposCheckList->count(), 20);
    ExpectEveryPositionWhole(statisticForm->seposCheckList, "statistics");
}

TEST_F(StatisticWindowTest, TheDistributionGridShowsItsColumnsWhole) {
    TstatisticForm& s = Open(0);
    // The click on a value column fills the distribution grid, which gives its first row the texts
    // that are measured below.
    ClickCell(s.ResultGrids[0], 1, 2);
    QTableView* distribution = s.DistributionGrids[0];
    ASSERT_EQ(distribution->model()->columnCount(), 3);
    int width = 0;
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(distribution->columnWidth(c),
                  QFontMetrics(distribution->font())
                      .horizontalAdvance(distribution->model()->index(0, c).data().toString()));
        width += distribution->columnWidth(c);
    }
    // The three columns together must not exceed the viewport, or part of them could be seen only
    // by scrolling sideways.
    EXPECT_LE(width, distribution->viewport()->width());
    for (QTableView* other : s.DistributionGrids) {
        // Pages without a distribution grid have a null entry here. The grids of the other pages
        // were not filled by the click, yet must have the same column width.
        if (other != nullptr) {
            EXPECT_EQ(other->columnWidth(2), distribution->columnWidth(2))
                << "every page's grid fits the rows";
        }
    }
}

} // namespace
