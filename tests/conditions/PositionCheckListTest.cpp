// The check lists of ball positions: every position of a lottery of up to 80 drawn numbers can be
// reached and is shown whole, in one row that scrolls sideways or in rows of nine that scroll down.
#include "PositionListChecks.h"

#include "conditions/PositionCheckList.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(PositionCheckList, EveryPositionIsReachableAndWholeInOneRow) {
    for (int count : {1, 6, 18, 21, 80}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QListWidget* list = NewPositionCheckList(&window);
        layout->addWidget(list);
        FillPositions(list, count);
        // The window is narrow, so a long list has to scroll sideways to show its last positions.
        window.resize(320, 120);
        window.show();
        // The pending layout must be done before the cells are measured.
        QApplication::processEvents();
        ExpectEveryPositionWhole(list, "one row of " + std::to_string(count));
        // Equal tops mean that no position wrapped to a second row. Both cells are measured at the
        // same scroll place, so scrolling does not upset the comparison.
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(list->visualItemRect(list->item(i)).top(), list->visualItemRect(list->item(0)).top());
    }
}

TEST(PositionCheckList, EveryPositionIsReachableAndWholeInRowsOfNine) {
    // The view is two to three rows high: 6 positions fill one row but get two, 20 need three, and
    // 28 need a fourth, which is reached by scrolling.
    const struct {
        int count, rowsOnView;
        bool scrolls;
    } cases[] = {{6, 2, false}, {18, 2, false}, {20, 3, false}, {27, 3, false}, {28, 3, true}, {80, 3, true}};
    for (const auto& c : cases) {
        const std::string where = "rows of " + std::to_string(c.count);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* list = new QListWidget(&window);
        LayPositionsInRows(list, 9, 2, 3);
        layout->addWidget(list);
        // The stretch takes the window's spare height, which could otherwise make the list taller
        // than the rows it asks for.
        layout->addStretch();
        FillPositions(list, c.count);
        window.show();
        QApplication::processEvents();
        const int row = list->gridSize().height();
        EXPECT_GE(list->viewport()->height(), c.rowsOnView * row) << where;
        // Together with the check above, this allows less than one row of extra height for frames
        // and rounding.
        EXPECT_LT(list->viewport()->height(), (c.rowsOnView + 1) * row) << where;
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), c.scrolls) << where;
        ExpectEveryPositionWhole(list, where);
        // Nine a row, in their columns.
        list->scrollToTop();
        QApplication::processEvents();
        // Only the second row, positions 10 to 18, is held against the first, so a list of 6 skips
        // this loop.
        for (int i = 9; i < std::min(c.count, 18); ++i) {
            const QRect cell = list->visualItemRect(list->item(i));
            const QRect above = list->visualItemRect(list->item(i - 9));
            EXPECT_EQ(cell.left(), above.left()) << where << ": position " << i + 1;
            EXPECT_GE(cell.top(), above.bottom()) << where << ": position " << i + 1;
        }
    }
}

} // namespace
