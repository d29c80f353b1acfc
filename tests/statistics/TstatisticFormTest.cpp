// The statistics window headless: its openers, its range and positions, the recomputation of the
// page on view, the column chart and distribution, and the window's lifecycle.
#include "StatisticWindowFixture.h"

#include "common/TprogresForm.h"
#include "metrics/LineChart.h"
#include "metrics/ValueDistribution.h"
#include "platform/QueryModel.h"

#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// Of thirty drawings the last twenty are items 10 to 29, hence 1/11 to 1/30. The lists still hold
// all thirty, so the user can widen the range.
TEST_F(StatisticWindowTest, OpensOnTheLastTwentyDrawingsWithTheMainPositionsMarked) {
    TfrmMaim& w = ShowStatisticLottery(f, TestHistory(30));
    w.MenuItem(QStringLiteral("ComprehensiveAnalyze1"))->trigger();
    ASSERT_NE(statisticForm, nullptr);
    TstatisticForm& s = *statisticForm;
    EXPECT_TRUE(StatisticFormOpen);
    EXPECT_EQ(s.objectName(), QStringLiteral("statisticForm"));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_TRUE(s.StaysOnTop());
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
    EXPECT_EQ(s.fromComboBox->currentText(), QStringLiteral("1/11/2020"));
    EXPECT_EQ(s.toComboBox->currentText(), QStringLiteral("1/30/2020"));
    EXPECT_EQ(s.fromComboBox->count(), 30);
    EXPECT_EQ(s.fromComboBox->maxVisibleItems(), 20);
    // Six main numbers and one bonus ball make seven positions; the bonus is the last and starts
    // unmarked.
    ASSERT_EQ(s.seposCheckList->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.seposCheckList->item(i)->checkState(), i < 6 ? Qt::Checked : Qt::Unchecked) << i;
    EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 20);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1/11/2020"));
    // Drawing 11 starts at 11 mod 40 + 1 = 12 and runs to 17, followed by the bonus 49.
    EXPECT_EQ(Cell(0, 1), QStringLiteral("12 13 14 15 16 17 49"));
    // Of 12 to 17 the odd ones are 13, 15 and 17. The bonus 49 is odd too and would make it 4 if
    // the unmarked position were counted.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("3")); // odd numbers among the six main ones
    // The captions are compared exactly, including the blank at the end of two of them.
    const QStringList captions = {"Base",
                                  "Drawings Distributing",
                                  "Drawings",
                                  "Hot-Cold ",
                                  "Odd-Even",
                                  "Low-High",
                                  "Successive",
                                  "Sum",
                                  "Distance",
                                  "Range",
                                  "AC",
                                  "Divided",
                                  "Multiple",
                                  "Locked Number",
                                  "Prior Drawings",
                                  "Units Number",
                                  "Lotto Number Hits "};
    ASSERT_EQ(s.RzPageControl->count(), 17);
    for (int p = 0; p < 17; ++p)
        EXPECT_EQ(s.RzPageControl->tabText(p), captions[p]);
}

// The From and To lists drop down twenty rows in every style, those that would open the whole list
// over the box included.
TEST_F(StatisticWindowTest, TheRangeListsDropDownTwentyRowsInEveryStyle) {
    // Sixty drawings, so that each list is much longer than twenty rows and a style that opens the
    // whole list would be noticed.
    TstatisticForm& s = Open(0, 60);
    // The style belongs to the whole application, so its name is kept and set again at the end for
    // the tests that run later in the same program.
    const QString original = QApplication::style()->name();
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        for (QComboBox* box : {s.fromComboBox, s.toComboBox}) {
            box->showPopup();
            QAbstractItemView* list = box->view();
            ASSERT_TRUE(list->isVisible()) << style.toStdString();
            int whole = 0;
            // A row counts only if its whole rectangle lies inside the visible part of the list,
            // so a row cut off at the bottom does not make up for a missing one.
            for (int row = 0; row < box->count(); ++row)
                whole +=
                    list->viewport()->rect().contains(list->visualRect(box->model()->index(row, 0))) ? 1 : 0;
            EXPECT_EQ(whole, 20) << style.toStdString() << " " << box->objectName().toStdString();
            box->hidePopup();
        }
    }
    QApplication::setStyle(original);
}

// The menu items stand in the order of the pages, so an item's index in the array is the page it
// must open.
TEST_F(StatisticWindowTest, EachOpenerShowsItsPage) {
    const char* const items[] = {"ComprehensiveAnalyze1",
                                 "DrawingsDistributing1",
                                 "DrawingsNumber1",
                                 "HotColdAnalyze1",
                                 "OddEvenAnalyze1",
                                 "BigSmallAnalyze1",
                                 "BeJoinedAnalyze1",
                                 "SumAnalyze1",
                                 "ApartAnalyze1",
                                 "IntervalAnalyze1",
                                 "ACAnalyze1",
                                 "ResidueAnalyze1",
                                 "MultipleAnalyze1",
                                 "SameTheTimeAppearCountAnalyze1",
                                 "DraingsAnalyze1",
                                 "UnitsNumber1",
                                 "LottoNumberHits1"};
    TfrmMaim& w = ShowStatisticLottery(f, TestHistory(25));
    // Going down from 16 makes every opening a change of page, and the first page, 0, comes last.
    for (int page = 16; page >= 0; --page) {
        QAction* item = w.MenuItem(QLatin1String(items[page]));
        ASSERT_TRUE(item->isEnabled()) << items[page];
        item->trigger();
        ASSERT_NE(statisticForm, nullptr);
        EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), page) << items[page];
        // The window is closed once, after page 5. Pages 16 to 5 are therefore reached in one
        // window, page 4 opens a second one, and pages 3 to 0 are switched to in that one.
        if (page == 5) { // a new window each time from here on
            statisticForm->close();
            DeleteClosedWindows();
        }
    }
    statisticForm->close();
    // The closed window is deleted only when the deferred deletes run. Without this the next
    // opener could meet the old window in place of making a new one.
    DeleteClosedWindows();
    w.gensteRzBitBtn->click();
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 1);
    // Page 4 is chosen by hand first, so that the button, which names no page, is seen to leave an
    // open window where it is.
    statisticForm->RzPageControl->setCurrentIndex(4);
    w.BtnInsertImage->click(); // no page chosen
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 4);
}

TEST_F(StatisticWindowTest, ASecondOpeningFrontsTheSameWindowWithoutRecomputing) {
    ShowStatisticLottery(f, TestHistory(30));
    OpenStatisticForm(2);
    TstatisticForm* first = statisticForm;
    ASSERT_NE(first, nullptr);
    // The file shrinks to five drawings between the two openings. A second computation would show
    // a total of 5, so the 20 below proves that there was none.
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), TestHistory(5));
    OpenStatisticForm(2);
    EXPECT_EQ(statisticForm, first);
    EXPECT_EQ(first->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
    EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 20);
}

// The window can go in two ways, by its own button and by the main window when the lottery
// changes. After either, both the flag and the pointer must be clear, or the next opening would
// take the window for open.
TEST_F(StatisticWindowTest, ClosingClearsTheFlagAndTheLotterySwitchClosesIt) {
    TfrmMaim& w = ShowStatisticLottery(f, TestHistory(30));
    OpenStatisticForm(0);
    statisticForm->BtnExit->click();
    DeleteClosedWindows();
    EXPECT_FALSE(StatisticFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
    OpenStatisticForm(0);
    ASSERT_TRUE(StatisticFormOpen);
    w.CloseStatisticForm();
    DeleteClosedWindows();
    EXPECT_FALSE(StatisticFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
}

// A closed window takes everything it made with it, its pages, grids, charts and lists, and the
// rows of its result table held for its grids go too: nothing of it stays in memory.
TEST_F(StatisticWindowTest, ClosingDestroysTheWindowItsPagesAndTheRowsItHeld) {
    ShowStatisticLottery(f, TestHistory(30));
    // The first round opens page 0 and closes the window directly; the second opens page 7 and
    // uses the Exit button. Both ways must free the same things.
    for (int opening = 0; opening < 2; ++opening) {
        OpenStatisticForm(opening == 0 ? 0 : 7);
        ASSERT_NE(statisticForm, nullptr);
        ASSERT_GT(DataMod->tmpStatistic.RecordCount(), 0);
        // A QPointer turns null when its object is destroyed, so these can be asked after the
        // close, when plain pointers would dangle.
        std::vector<QPointer<QObject>> made{statisticForm.data()};
        // findChildren goes through the whole tree, so grids, charts and models nested in the
        // pages are watched too, not only the direct children.
        for (QObject* part : statisticForm->findChildren<QObject*>())
            made.emplace_back(part);
        // A page outside the window's tree would be missing from the watched parts, and its leak
        // would pass unseen, so each one must be a descendant of the window.
        for (QWidget* page : statisticForm->TabSheets)
            EXPECT_TRUE(page != nullptr && statisticForm->isAncestorOf(page));
        if (opening == 0)
            statisticForm->close();
        else
            statisticForm->BtnExit->click();
        DeleteClosedWindows();
        EXPECT_EQ(statisticForm, nullptr);
        // The class name is asked only of a part that is still alive, which names what leaked when
        // the check fails.
        for (const QPointer<QObject>& part : made)
            EXPECT_TRUE(part.isNull()) << (part ? part->metaObject()->className() : "");
        // The result table belongs to the data module, which outlives the window, so deleting the
        // window does not empty it: it has to be closed as well.
        EXPECT_FALSE(DataMod->tmpStatistic.Active());
        EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 0);
    }
}

TEST_F(StatisticWindowTest, FewerThanTwentyDrawingsShowThemAll) {
    ShowStatisticLottery(f, TestHistory(5));
    OpenStatisticForm(0);
    EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 5 Drawings"));
    EXPECT_EQ(statisticForm->fromComboBox->currentIndex(), 0);
}

TEST_F(StatisticWindowTest, FromToAndPositionsRecomputeThePage) {
    TstatisticForm& s = Open(2);
    // From is item 4 of thirty and To is then set to the same item, which leaves one drawing.
    ChooseItem(s.fromComboBox, 4);
    ChooseItem(s.toComboBox, 4);
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 1 Drawings"));
    // From 4 and To 1 take items 1 to 4, four drawings, and the first of them is the second line
    // of the file, 1/2/2020.
    ChooseItem(s.toComboBox, 1); // before From: the drawings between
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 4 Drawings"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1/2/2020"));
    QTableView* grid = s.ResultGrids[2];
    // Date and numbers take columns 0 and 1 and the positions follow from column 2. Six marked
    // positions fill columns 2 to 7, so column 8 is hidden.
    EXPECT_FALSE(grid->isColumnHidden(7));
    EXPECT_TRUE(grid->isColumnHidden(8));
    s.seposCheckList->item(0)->setCheckState(Qt::Unchecked); // as the user's click does
    // The positions are kept as numbers from 1, not as list items from 0: unmarking item 0 removes
    // position 1.
    EXPECT_EQ(statPositions, (std::vector<int>{2, 3, 4, 5, 6}));
    // Drawing 2 has the numbers 03 to 08. Without position 1 the first column shows its second
    // number, and five positions leave column 7 unused.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("04"));
    EXPECT_TRUE(grid->isColumnHidden(7));
    s.seposCheckList->item(6)->setCheckState(Qt::Checked);
    // The bonus is the sixth marked position again, so it comes back in column 7 and not in a
    // column of its own past the others.
    EXPECT_EQ(Cell(0, 7), QStringLiteral("49"));
}

// The last column shown is the divisor plus 2: column 7 for 5 and column 12 for 10. The window
// opens with column 5 as the last one, which fits a divisor of 3.
TEST_F(StatisticWindowTest, TheDividedBoxHidesTheColumnsPastItsDivisor) {
    TstatisticForm& s = Open(11);
    QTableView* grid = s.ResultGrids[11];
    EXPECT_FALSE(grid->isColumnHidden(5));
    EXPECT_TRUE(grid->isColumnHidden(6));
    EXPECT_TRUE(grid->isColumnHidden(12));
    // The window is already open, so this call only passes the divisor on to it, and the grid
    // pointer taken above stays good.
    OpenStatisticForm(11, 5); // the page on view takes the new divisor
    EXPECT_EQ(s.divRzComboBox->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(grid->isColumnHidden(7));
    EXPECT_TRUE(grid->isColumnHidden(8));
    ChooseItem(s.divRzComboBox, 7); // 10: none hidden
    EXPECT_FALSE(grid->isColumnHidden(12));
}

TEST_F(StatisticWindowTest, TheHitsPageLeavesTheTablesAlone) {
    TstatisticForm& s = Open(0);
    // From at item 25 leaves items 25 to 29. Five drawings instead of the default twenty make it
    // plain later that the table on view is still this one.
    ChooseItem(s.fromComboBox, 25);
    const QString table = DataMod->tmpStatistic.SQL();
    // The hits page has no table of its own to show, so the query of the page before it must stay
    // open with the same text and rows.
    s.RzPageControl->setCurrentIndex(16);
    EXPECT_EQ(DataMod->tmpStatistic.SQL(), table);
    EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 5);
}

TEST_F(StatisticWindowTest, ACellClickChartsItsColumnAndWritesTheDistribution) {
    TstatisticForm& s = Open(10);
    QTableView* grid = s.ResultGrids[10];
    TLineChart* chart = s.Charts[10];
    // Column 1 holds the numbers as text, which gives no value to draw. It is clicked first, while
    // the chart is still empty, so a title could come only from this click.
    ClickCell(grid, 3, 1);
    EXPECT_TRUE(chart->TitleText().isEmpty()) << "column 1 charts nothing";
    ClickCell(grid, 3, 2);
    EXPECT_EQ(chart->TitleText(), QStringLiteral("AC (AC)"));
    // One point for each drawing of the range, with the dates as labels.
    EXPECT_EQ(chart->Paging().Points(), 20);
    EXPECT_EQ(chart->PageLabels().front(), QStringLiteral("1/11/2020"));
    EXPECT_EQ(grid->currentIndex().row(), 3);
    ASSERT_GT(s.tmpSource->rowCount(), 0);
    EXPECT_EQ(s.DistributionGrids[10]->model(), static_cast<QAbstractItemModel*>(s.tmpSource));
    // Every test drawing is a run of six numbers in a row, so all twenty give the same value: the
    // distribution starts with the value 0, found 20 times.
    EXPECT_EQ(s.tmpSource->index(0, 0).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(s.tmpSource->index(0, 1).data().toString(), QStringLiteral("20"));
    // The column stays selected across a refresh, and the chart follows it.
    ChooseItem(s.fromComboBox, 0);
    // From at item 0 with To still at the last item takes in all thirty drawings. The chart
    // follows with no second click, because the chosen column is remembered for the grid.
    EXPECT_EQ(chart->Paging().Points(), 30);
    EXPECT_EQ(s.SelectedColumn(grid), 2);
}

// No column has been clicked in a window that has just opened, so the menu item must choose one
// itself, the Odd column of page 0.
TEST_F(StatisticWindowTest, ChartGraphOnANewWindowChartsTheBaseOddColumn) {
    TfrmMaim& w = ShowStatisticLottery(f, TestHistory(30));
    w.MenuItem(QStringLiteral("ChartGraph1"))->trigger();
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->Charts[0]->TitleText(), QStringLiteral("Base (Odd)"));
}

TEST_F(StatisticWindowTest, ChartDoesNothingOnPagesWithoutACoveredGrid) {
    TstatisticForm& s = Open(0);
    for (int page : {1, 13, 15, 16}) {
        s.RzPageControl->setCurrentIndex(page);
        // A column is marked by hand where the page has a grid, so that the button's doing nothing
        // is due to the page and not to a missing choice. The pointer is null for a page without
        // one.
        if (QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)])
            grid->setProperty("selectedColumn", 2);
        // The query is prepared anew before each click, so that rows counted afterwards can come
        // only from that click.
        PrepareTmpQuery(DataMod->tmpQuery);
        s.BtnInsertImage->click();
        EXPECT_EQ(DataMod->tmpQuery.RecordCount(), 0) << page;
    }
    // The same steps on a page that does chart must fill the query; otherwise the zeros above
    // would prove nothing.
    s.RzPageControl->setCurrentIndex(0);
    s.SelectColumn(s.ResultGrids[0], 3);
    PrepareTmpQuery(DataMod->tmpQuery);
    s.BtnInsertImage->click();
    EXPECT_GT(DataMod->tmpQuery.RecordCount(), 0);
}

// The menu has one item for each page in the same order, but its texts are not all those of the
// tabs: Hot-Cold has no blank at the end here, and Prior Drawing is singular.
TEST_F(StatisticWindowTest, SwitchMenuSelectsThePages) {
    TstatisticForm& s = Open(0);
    const auto items = s.PopupMenu->actions();
    ASSERT_EQ(items.size(), 17);
    EXPECT_EQ(items[3]->text(), QStringLiteral("Hot-Cold"));
    EXPECT_EQ(items[14]->text(), QStringLiteral("Prior Drawing"));
    EXPECT_EQ(items[16]->text(), QStringLiteral("Lotto Number Hits "));
    items[8]->trigger();
    EXPECT_EQ(s.RzPageControl->currentIndex(), 8);
    // The page's table must be on view as well, which shows that the menu goes through the same
    // page change as a click on a tab and not only moves the tab.
    EXPECT_EQ(DataMod->tmpStatistic.TableName(), QStringLiteral("Apart"));
}

} // namespace

namespace {

// The columns that stay are a second grid inside the first, on the same model, so both show the
// same rows.
TEST_F(StatisticWindowTest, TheDateAndNumbersColumnsStayInPlace) {
    TstatisticForm& s = Open(0);
    for (int page : {0, 13}) {
        s.RzPageControl->setCurrentIndex(page);
        QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)];
        auto* frozen = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
        ASSERT_NE(frozen, nullptr) << page;
        EXPECT_EQ(frozen->model(), grid->model());
        // Page 13 keeps only its first column; page 0 keeps both the date and the numbers.
        const int kept = page == 13 ? 1 : 2;
        int width = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            // Exactly the columns past the kept ones are hidden in the inner grid. One too many
            // would cover a column that should scroll, and one too few would let the date or the
            // numbers scroll away.
            EXPECT_EQ(frozen->isColumnHidden(c), c >= kept) << page << " " << c;
            if (c < kept)
                width += grid->columnWidth(c);
        }
        // The inner grid must be as wide as the kept columns together: narrower would cut them
        // off, and wider would lie over the columns that scroll.
        EXPECT_EQ(frozen->width(), width) << page;
    }
}

// Lines the pages cannot read are left out of the range as by every reader, and named once by their
// line, shortly however long they are; a tab or a run of blanks between the numbers is read.
TEST_F(StatisticWindowTest, ALineNoReaderTakesIsLeftOutAndNamedOnceByItsLine) {
    std::string history = TestHistory(24);
    history += "2/1/2020 01  02 03\t04 05 06 07\r\n";
    history += "2/3/2010\t17\t22 " + std::string(200000, 'x') + "\r\n";
    ShowStatisticLottery(f, history);
    // The line is named when the main window is shown, before the statistics window exists.
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    const QString told = f.messages().boxes()[0].text;
    // The tabs of the line appear in the message as a backslash and a t, so the user can see them.
    EXPECT_TRUE(told.contains(QStringLiteral("\nLine 26: \"2/3/2010\\t17\\t22 xxx"))) << told.toStdString();
    EXPECT_LT(told.size(), 1000);
    // Cleared so that the check after the opening sees only new messages: the statistics window
    // reads the same file and must not name the line a second time.
    f.messages().clear();
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 20);
    EXPECT_EQ(Cell(19, 0), QStringLiteral("2/1/2020"));
    // The numbers are shown with single blanks, whatever stood between them in the file.
    EXPECT_EQ(Cell(19, 1), QStringLiteral("01 02 03 04 05 06 07"));
}

TEST_F(StatisticWindowTest, AnUnreadableDrawingsFileIsReportedOnceAndNothingComputed) {
    ShowStatisticLottery(f, TestHistory(5));
    // The file goes only after the main window has read it, so the statistics window is the first
    // to meet the failure. The messages up to then are cleared so that the count of one belongs to
    // the opening.
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    f.messages().clear();
    OpenStatisticForm(4);
    // The window opens on the page asked for even though nothing could be read.
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 4);
    // The empty lists and the empty total show that no drawings from before the failure are
    // offered as if they were current.
    EXPECT_EQ(statisticForm->fromComboBox->count(), 0);
    EXPECT_TRUE(statisticForm->totalLabel->text().isEmpty());
}

} // namespace
