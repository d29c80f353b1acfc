// A grid with frozen first columns scrolls sideways without leaving a column half under them.
#include "statistics/FrozenColumns.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>

namespace {

// A shown grid of ten columns, the first two frozen, is scrolled by single steps of its bar and by
// moving the current cell, and the header's viewport positions tell where the columns end up. Both
// tests measure against the frozen width taken once the grid is laid out.
constexpr int kFrozen = 2, kColumns = 10;

struct FrozenGrid {
    QStandardItemModel model{5, kColumns};
    QTableView grid;
    int frozenWidth = 0;

    FrozenGrid() {
        grid.setModel(&model);
        // The widths add up to 1185, far more than the 420 of the grid, so there is something to
        // scroll.
        for (int c = 0; c < kColumns; ++c)
            grid.setColumnWidth(c, 60 + 13 * c); // no two alike
        new TFrozenColumns(&grid, kFrozen);
        grid.resize(420, 200);
        grid.show();
        // The scroll range depends on the viewport's final size, which is settled by the events
        // that showing the grid sets off.
        QApplication::processEvents();
        frozenWidth = grid.columnWidth(0) + grid.columnWidth(1);
    }

    // A column starts where the frozen ones end, or the grid is scrolled to its end.
    void ExpectNoColumnHalfUnder(const std::string& when) {
        const QHeaderView* header = grid.horizontalHeader();
        bool starts = false;
        // Unscrolled, column 2 starts at 60 + 73 = 133, the frozen width. Scrolled by its width of
        // 86, column 3 moves from 219 to 133.
        for (int c = kFrozen; c < kColumns; ++c)
            starts = starts || header->sectionViewportPosition(c) == frozenWidth;
        EXPECT_TRUE(starts || grid.horizontalScrollBar()->value() == grid.horizontalScrollBar()->maximum())
            << when << ": scrolled to " << grid.horizontalScrollBar()->value();
    }
};

TEST(FrozenColumns, ScrollingStopsWhereAColumnStartsBesideTheFrozenOnes) {
    FrozenGrid f;
    QScrollBar* bar = f.grid.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The limit of 20 ends the loop even if the bar stops moving; only 8 columns can scroll.
    for (int step = 0; step < 20 && bar->value() < bar->maximum(); ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        f.ExpectNoColumnHalfUnder("right, step " + std::to_string(step));
    }
    for (int step = 0; step < 20 && bar->value() > 0; ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        f.ExpectNoColumnHalfUnder("left, step " + std::to_string(step));
    }
    EXPECT_EQ(bar->value(), 0);
}

TEST(FrozenColumns, ACurrentCellUnderTheFrozenColumnsIsScrolledOutFromUnderThem) {
    FrozenGrid f;
    f.grid.setCurrentIndex(f.model.index(0, kColumns - 1)); // scrolls to the end
    QApplication::processEvents();
    ASSERT_GT(f.grid.horizontalScrollBar()->value(), 0);
    // A plain QTableView takes a column at viewport position 0 as visible and would leave it
    // there, covered. Columns already clear of the frozen ones need not move, so the check is a
    // lower bound.
    for (int column = kColumns - 2; column >= kFrozen; --column) {
        f.grid.setCurrentIndex(f.model.index(0, column)); // as the Left key moves it
        QApplication::processEvents();
        EXPECT_GE(f.grid.horizontalHeader()->sectionViewportPosition(column), f.frozenWidth) << column;
    }
}

} // namespace
