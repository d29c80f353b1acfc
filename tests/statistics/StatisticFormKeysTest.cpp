// The statistics window by keyboard alone: Tab leaves each grid and reaches the range, the
// positions and the tool column; Shift+Tab walks back.
#include "StatisticWindowFixture.h"

#include "support/FocusWalk.h"

#include <QListWidget>
#include <QToolButton>
#include <set>

namespace {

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
            grid->setFocus(Qt::OtherFocusReason);
            const QModelIndex cell = grid->model()->index(0, 0);
            grid->setCurrentIndex(cell);
            ASSERT_EQ(QApplication::focusWidget(), grid);
            QWidget* next = TabFromFocus(true);
            EXPECT_NE(next, grid);
            EXPECT_FALSE(grid->isAncestorOf(next));
            EXPECT_EQ(TabFromFocus(false), grid);
            EXPECT_EQ(grid->currentIndex(), cell) << "Tab moves no cell";
        }
    }
}

TEST_F(StatisticWindowTest, TabReachesTheRangeThePositionsAndTheToolsAndComesRound) {
    TstatisticForm& s = Open(0);
    ASSERT_TRUE(ActivateWindow(s));
    for (int page : {0, 1, 9, 16}) {
        SCOPED_TRACE(page);
        s.RzPageControl->setCurrentIndex(page);
        ASSERT_TRUE(ActivateWindow(s)); // after the progress window of the new page
        const std::vector<QWidget*> forward = FocusWalk(s.fromComboBox, true);
        ASSERT_EQ(forward.back(), s.fromComboBox) << "Tab comes round";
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
    QTest::mouseClick(s.BtnInsertRecord, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), distribution);
}

} // namespace
