// The main window by keyboard alone: Tab walks every control and comes round, leaving each grid as
// it reaches it, and Shift+Tab walks back the same way.
#include "conditions/FilterWindow.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <set>

namespace {

constexpr int kCaption = 2;

// A shown, active main window of a test lottery at the size of a small screen, with three tickets
// in its grid.
TfrmMaim& ShowActive(MainWindowFixture& f) {
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    WriteBytes(StorePath(f), StoreBytes(SampleTickets(3)));
    w.ShowNewTicketStore();
    w.resize(1024, 768);
    EXPECT_TRUE(ActivateWindow(w));
    QApplication::processEvents();
    return w;
}

TEST(MainWindowKeys, TabFromEachGridGoesOnAndShiftTabComesBack) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    const struct {
        QWidget* page;
        QTableView* grid;
        int column;
    } cases[] = {
        {w.TabSheet4, w.DBGridEhFBase, kCaption},
        {w.TabSheet5, w.DBGridEhAdv1, kCaption},
        {nullptr, w.DBGridEhTickets, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        if (c.page != nullptr)
            w.RzPageControl2->setCurrentWidget(c.page);
        c.grid->setFocus(Qt::OtherFocusReason);
        const QModelIndex cell = c.grid->model()->index(1, c.column);
        c.grid->setCurrentIndex(cell);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.grid);

        QWidget* next = TabFromFocus(true);
        EXPECT_NE(next, c.grid);
        EXPECT_FALSE(c.grid->isAncestorOf(next));
        EXPECT_EQ(TabFromFocus(false), c.grid);
        QWidget* before = TabFromFocus(false);
        EXPECT_NE(before, c.grid);
        EXPECT_FALSE(c.grid->isAncestorOf(before));
        EXPECT_EQ(TabFromFocus(true), c.grid);
        EXPECT_EQ(c.grid->currentIndex(), cell) << "Tab moves no cell";
    }
}

TEST(MainWindowKeys, TabWalksEveryControlOnceAndComesRoundShiftTabWalksItBack) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced page" : "base page");
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f);
        QTableView* filters = w.DBGridEhFBase;
        if (advanced) {
            w.RzPageControl2->setCurrentWidget(w.TabSheet5);
            filters = w.DBGridEhAdv1;
        }
        filters->setCurrentIndex(filters->model()->index(0, kCaption));
        QApplication::processEvents();

        const std::vector<QWidget*> forward = FocusWalk(w.BtnNew, true);
        ASSERT_EQ(forward.back(), w.BtnNew) << "Tab comes round to the first tool button";
        EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()).size(), forward.size())
            << "no control is reached twice";
        for (QWidget* control :
             {static_cast<QWidget*>(w.BtnExit), static_cast<QWidget*>(w.RzButton[0]),
              static_cast<QWidget*>(w.RzButton[48]), static_cast<QWidget*>(w.RzButton83),
              static_cast<QWidget*>(w.MenuButtonTwo), static_cast<QWidget*>(filters),
              static_cast<QWidget*>(w.MenuButtonThree), static_cast<QWidget*>(w.DBGridEhTickets),
              static_cast<QWidget*>(w.BitBtnPrior), static_cast<QWidget*>(w.BitBtnNext),
              static_cast<QWidget*>(w.RzBitBtn[0]), static_cast<QWidget*>(w.RzBitBtn[9]),
              static_cast<QWidget*>(w.BitBtnBuild), static_cast<QWidget*>(w.BitBtnFiltering)})
            EXPECT_TRUE(Visits(forward, control)) << control->objectName().toStdString();
        EXPECT_EQ(filters->currentIndex(), filters->model()->index(0, kCaption));

        const std::vector<QWidget*> backward = FocusWalk(w.BtnNew, false);
        ASSERT_EQ(backward.back(), w.BtnNew) << "Shift+Tab comes round too";
        const std::vector<QWidget*> reversed(backward.rbegin() + 1, backward.rend());
        EXPECT_EQ(reversed, std::vector<QWidget*>(forward.begin(), forward.end() - 1));
    }
}

} // namespace
