// The statistics window by keyboard alone: Tab leaves each grid and reaches the range, the
// positions and the tool column; Shift+Tab walks back.
#include "StatisticWindowFixture.h"

#include "metrics/LineChart.h"
#include "metrics/ValueDistribution.h"
#include "platform/QueryModel.h"
#include "support/FocusWalk.h"

#include <QListWidget>
#include <QToolButton>
#include <set>

namespace {

// Column 0 holds the date and column 1 the drawn numbers on the usual page, so the values begin at
// column 2.
constexpr int kValueColumn = 2;

// Charts the page's first value column by keys, so that its distribution grid has rows; nothing
// on a page without a chart.
void ChartByKeys(TstatisticForm& s, int page) {
    QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)];
    if (grid == nullptr || s.Charts[static_cast<std::size_t>(page)] == nullptr)
        return;
    // PressOnFocus sends its key to the widget that has the focus, so the grid must have it first.
    grid->setFocus(Qt::OtherFocusReason);
    // The current cell is put one column to the left, so that the Right key moves onto the value
    // column. It is the move by key that charts; setting the current cell from code does not.
    grid->setCurrentIndex(grid->model()->index(0, kValueColumn - 1));
    PressOnFocus(Qt::Key_Right);
}

TEST_F(StatisticWindowTest, TabLeavesEveryGridAndShiftTabComesBack) {
    TstatisticForm& s = Open(0);
    ASSERT_TRUE(ActivateWindow(s));
    for (int page = 0; page < kStatisticPageCount; ++page) {
        for (QTableView* grid : {s.ResultGrids[static_cast<std::size_t>(page)],
                                 s.DistributionGrids[static_cast<std::size_t>(page)]}) {
            if (grid == nullptr)
                continue;
            SCOPED_TRACE(grid->objectName().toStdString());
            s.RzPageControl->setCurrentIndex(page);
            ASSERT_TRUE(ActivateWindow(s)); // after the progress window of the new page
            // An empty distribution grid is no Tab stop, so Shift+Tab could not come back to it;
            // charting a column gives it rows.
            ChartByKeys(s, page);
            // ChartByKeys leaves the focus on the page's result grid, so the grid under test has
            // to take it again.
            grid->setFocus(Qt::OtherFocusReason);
            const QModelIndex cell = grid->model()->index(0, 0);
            grid->setCurrentIndex(cell);
            ASSERT_EQ(QApplication::focusWidget(), grid);
            QWidget* next = TabFromFocus(true);
            EXPECT_NE(next, grid);
            // A grid can hold another view, such as its frozen columns, and stopping there would
            // still mean that Tab had not left the grid.
            EXPECT_FALSE(grid->isAncestorOf(next));
            EXPECT_EQ(TabFromFocus(false), grid);
            EXPECT_EQ(grid->currentIndex(), cell) << "Tab moves no cell";
        }
    }
}

TEST_F(StatisticWindowTest, TabReachesTheRangeThePositionsAndTheToolsAndComesRound) {
    TstatisticForm& s = Open(0);
    ASSERT_TRUE(ActivateWindow(s));
    // These pages differ in their controls: page 9 adds the interval box, and page 16 is the hits
    // report, which has no grid.
    for (int page : {0, 1, 9, 16}) {
        SCOPED_TRACE(page);
        s.RzPageControl->setCurrentIndex(page);
        ASSERT_TRUE(ActivateWindow(s)); // after the progress window of the new page
        ChartByKeys(s, page);
        const std::vector<QWidget*> forward = FocusWalk(s.fromComboBox, true);
        ASSERT_EQ(forward.back(), s.fromComboBox) << "Tab comes round";
        // No control may turn up twice. The starting box is listed once too, as the last stop,
        // where the walk closes.
        EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()).size(), forward.size());
        std::vector<QWidget*> wanted = {s.toComboBox, s.seposCheckList,  s.switchMenuButton,
                                        s.BtnPrint,   s.BtnInsertRecord, s.BtnDeleteRecord,
                                        s.BtnUndo,    s.BtnSave,         s.RzColorComboBox1,
                                        s.BtnHelp,    s.BtnExit,         s.RzPageControl->tabBar()};
        if (QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)])
            wanted.push_back(grid);
        if (QTableView* grid = s.DistributionGrids[static_cast<std::size_t>(page)])
            wanted.push_back(grid);
        if (page == 9)
            wanted.push_back(s.IntervalRzComboBox);
        for (QWidget* control : wanted)
            EXPECT_TRUE(Visits(forward, control)) << control->objectName().toStdString();

        const std::vector<QWidget*> backward = FocusWalk(s.fromComboBox, false);
        ASSERT_EQ(backward.back(), s.fromComboBox) << "Shift+Tab comes round";
        // Both walks end on the starting box, so it is dropped from each before they are compared.
        // If forward is A, B, start, then backward is B, A, start, and reading it from the end
        // without the start gives A, B again.
        const std::vector<QWidget*> reversed(backward.rbegin() + 1, backward.rend());
        EXPECT_EQ(reversed, std::vector<QWidget*>(forward.begin(), forward.end() - 1));
    }
}

TEST_F(StatisticWindowTest, AClickOnAToolButtonLeavesTheFocusOnTheGridThatSaveWrites) {
    TstatisticForm& s = Open(0);
    ASSERT_TRUE(ActivateWindow(s));
    QTableView* distribution = s.DistributionGrids[0];
    distribution->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), distribution);
    // Save writes the grid that has the focus, so a tool button that took the focus on a click
    // would make the next save write the page grid instead.
    QTest::mouseClick(s.BtnInsertRecord, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), distribution);
}

TEST_F(StatisticWindowTest, AColumnChosenByKeysIsChartedAsAClickChartsIt) {
    TstatisticForm& s = Open(10);
    ASSERT_TRUE(ActivateWindow(s));
    QTableView* grid = s.ResultGrids[10];
    TLineChart* chart = s.Charts[10];
    grid->setFocus(Qt::OtherFocusReason);
    // Setting the cell from code must chart nothing: the empty title and the empty distribution
    // show that what follows comes from the key.
    grid->setCurrentIndex(grid->model()->index(3, 1));
    ASSERT_TRUE(chart->TitleText().isEmpty());
    ASSERT_EQ(s.tmpSource->rowCount(), 0);

    PressOnFocus(Qt::Key_Right); // onto the AC column
    EXPECT_EQ(chart->TitleText(), QStringLiteral("AC (AC)"));
    EXPECT_EQ(chart->Paging().Points(), 20);
    ASSERT_GT(s.tmpSource->rowCount(), 0);
    EXPECT_EQ(s.tmpSource->index(0, 0).data().toString(), QStringLiteral("0"));

    // Enter and Space chart the column of the current cell again, after its rows were cleared.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // This empties the rows behind the distribution grid, so rows found after the key press
        // can only come from that key.
        PrepareTmpQuery(DataMod->tmpQuery);
        ASSERT_EQ(DataMod->tmpQuery.RecordCount(), 0);
        PressOnFocus(key);
        EXPECT_GT(DataMod->tmpQuery.RecordCount(), 0);
    }
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 2)) << "the keys move no cell";
}

TEST_F(StatisticWindowTest, EveryControlThatTabReachesShowsTheFocus) {
    TstatisticForm& s = Open(0);
    for (int page : {0, 1, 16}) {
        SCOPED_TRACE(page);
        s.RzPageControl->setCurrentIndex(page);
        ASSERT_TRUE(ActivateWindow(s)); // after the progress window of the new page
        if (QTableView* distribution = s.DistributionGrids[static_cast<std::size_t>(page)]) {
            // The first walk comes before a column is charted, because the distribution grid
            // becomes a stop only once it has rows.
            const std::vector<QWidget*> stops = FocusWalk(s.fromComboBox, true);
            EXPECT_FALSE(Visits(stops, distribution)) << "an empty distribution grid is no stop";
            ChartByKeys(s, page);
            EXPECT_TRUE(Visits(FocusWalk(s.fromComboBox, true), distribution));
        }
        // The controls that fail are compared as a text of names, so a failure tells which stops
        // show no focus.
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(s.fromComboBox)), "");
    }
}

} // namespace
