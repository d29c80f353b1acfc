// The main window by keyboard alone: Tab walks every control and comes round, leaving each grid as
// it reaches it, and Shift+Tab walks back the same way.
#include "common/DriveModal.h"
#include "conditions/FilterWindow.h"
#include "support/FocusWalk.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <set>

namespace {

// Sends key presses to the main window and checks which widget has the focus afterwards: Tab order
// both ways, arrows among page tabs, radio buttons and number buttons, the tool bar's overflow,
// and the return from a dialog. All tests but the one on empty lists start from ShowActive, which
// fills the grids and makes the window active; without an active window there is no focus widget
// to ask for. FocusWalk returns the stops of one round, ending on the widget it began with, and
// Visits looks a control up in that list. Events are processed after changes that show, hide or
// move controls, so the next key meets the finished state.
constexpr int kCaption = 2;

// A shown, active main window of a test lottery at the size of a small screen, with three tickets
// in its grid.
TfrmMaim& ShowActive(MainWindowFixture& f, int bonus = 0) {
    // The bonus count is 0 unless the caller asks for one; the tests that work with the bonus
    // controls pass 1.
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3), bonus);
    // The file has to be written before ShowNewTicketStore, which brings its tickets into the
    // grid.
    WriteBytes(StorePath(f), StoreBytes(SampleTickets(3)));
    w.ShowNewTicketStore();
    w.resize(1024, 768);
    // An EXPECT rather than an ASSERT, because ASSERT returns without a value and this function
    // must return a reference.
    EXPECT_TRUE(ActivateWindow(w));
    QApplication::processEvents();
    return w;
}

TEST(MainWindowKeys, TabFromEachGridGoesOnAndShiftTabComesBack) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    const struct {
        // Null for the tickets grid, which needs no filter page brought to the front.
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
        // A grid on a page that is not in front is hidden and could not take the focus.
        if (c.page != nullptr)
            w.RzPageControl2->setCurrentWidget(c.page);
        c.grid->setFocus(Qt::OtherFocusReason);
        // The second row leaves a cell to move to above it, so a Tab or Shift+Tab that the grid
        // kept for itself would show in the current index checked at the end.
        const QModelIndex cell = c.grid->model()->index(1, c.column);
        c.grid->setCurrentIndex(cell);
        QApplication::processEvents();
        // The steps below all start from the grid, so they mean nothing if it did not get the
        // focus.
        ASSERT_EQ(QApplication::focusWidget(), c.grid);

        // The keys go one stop out and back on each side: grid, next, grid, before, grid.
        QWidget* next = TabFromFocus(true);
        EXPECT_NE(next, c.grid);
        // The focus could also go to a child of the grid, such as a cell editor; that would differ
        // from the grid and still not have left it.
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
        // A new window for each page, so the second walk does not inherit focus or cells from the
        // first.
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
        // Must hold before going on, since the comparison with the backward walk drops the last
        // stop as the starting button.
        ASSERT_EQ(forward.back(), w.BtnNew) << "Tab comes round to the first tool button";
        // A set drops repeats, so equal sizes mean that no widget came up twice.
        EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()).size(), forward.size())
            << "no control is reached twice";
        // The casts give the braced list a single element type.
        for (QWidget* control :
             {static_cast<QWidget*>(w.BtnExit), static_cast<QWidget*>(w.RzButton[0]),
              static_cast<QWidget*>(w.RzButton[48]), static_cast<QWidget*>(w.RzButton83),
              static_cast<QWidget*>(w.MenuButtonTwo), static_cast<QWidget*>(filters),
              static_cast<QWidget*>(w.MenuButtonThree), static_cast<QWidget*>(w.DBGridEhTickets),
              static_cast<QWidget*>(w.BitBtnPrior), static_cast<QWidget*>(w.BitBtnNext),
              static_cast<QWidget*>(w.RzBitBtn[0]), static_cast<QWidget*>(w.RzBitBtn[9]),
              static_cast<QWidget*>(w.BitBtnBuild), static_cast<QWidget*>(w.BitBtnFiltering)})
            EXPECT_TRUE(Visits(forward, control)) << control->objectName().toStdString();
        // The walk passed through the grid, and its current cell must still be the one set before.
        EXPECT_EQ(filters->currentIndex(), filters->model()->index(0, kCaption));

        const std::vector<QWidget*> backward = FocusWalk(w.BtnNew, false);
        ASSERT_EQ(backward.back(), w.BtnNew) << "Shift+Tab comes round too";
        // Reversed without its last stop. If Tab gives A, B, C, New, then Shift+Tab must give C,
        // B, A, New; skipping New from the back and reversing leaves A, B, C, the forward walk
        // without its own New.
        const std::vector<QWidget*> reversed(backward.rbegin() + 1, backward.rend());
        EXPECT_EQ(reversed, std::vector<QWidget*>(forward.begin(), forward.end() - 1));
    }
}

TEST(MainWindowKeys, TheTabKeysOfTheFilterPagesNeverBringTheHiddenPageInFront) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    // Once true it stays true, so a hidden page that comes to the front only for a moment is
    // caught even if a later key leaves it.
    bool hiddenShown = false;
    QObject::connect(w.RzPageControl2, &QTabWidget::currentChanged, &w,
                     [&] { hiddenShown = hiddenShown || w.RzPageControl2->currentWidget() == w.TabSheet6; });
    QTabBar* tabs = w.RzPageControl2->tabBar();
    tabs->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), tabs);
    // More presses than two shown pages need, so the extra ones would go on to the hidden page if
    // the keys could reach it.
    for (int i = 0; i < 3; ++i)
        PressOnFocus(Qt::Key_Right);
    EXPECT_EQ(w.RzPageControl2->currentWidget(), w.TabSheet5) << "Right stops on the last page shown";
    for (int i = 0; i < 3; ++i)
        PressOnFocus(Qt::Key_Left);
    EXPECT_EQ(w.RzPageControl2->currentWidget(), w.TabSheet4);
    // Ctrl+Tab goes round past the last page instead of stopping there, a different route to the
    // hidden page from the arrows. The page it ends on does not matter, only that it is not the
    // hidden one.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.RzPageControl2, Qt::Key_Tab, Qt::ControlModifier);
    // Qt reports Tab with Shift held as Key_Backtab.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.RzPageControl2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(hiddenShown);
    EXPECT_NE(w.RzPageControl2->currentWidget(), w.TabSheet6);
}

TEST(MainWindowKeys, ArrowsStayInTheirOwnRadioGroupAndTabReachesTheCheckedButtonOfEach) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f, 1);
    // One button is checked in each of two groups. Were they a single group, checking the second
    // would uncheck the first.
    w.RadWheels->setChecked(true);
    w.allbRadioButton->setChecked(true);
    QApplication::processEvents();
    ASSERT_TRUE(w.allbRadioButton->isVisible());

    w.allbRadioButton->setFocus(Qt::OtherFocusReason);
    // Arrow keys on a radio button move the focus and also check the button they reach, so a step
    // into the other group would change the generator. Both axes are tried in both directions.
    for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
        PressOnFocus(key);
        EXPECT_TRUE(w.RadWheels->isChecked()) << "the generator stays";
        EXPECT_TRUE(w.RzRadioGroup1->isAncestorOf(QApplication::focusWidget()));
        EXPECT_FALSE(w.RzRadioGroup2->isAncestorOf(QApplication::focusWidget()));
    }
    w.RadWheels->setFocus(Qt::OtherFocusReason);
    PressOnFocus(Qt::Key_Up);
    PressOnFocus(Qt::Key_Left);
    EXPECT_TRUE(w.RadFullWheels->isChecked()) << "the arrows choose within the generator's group";
    // Which bonus button the first loop ended on is left open; what counts is that arrows in the
    // generator's group did not take the choice away.
    const bool bonusModeKept =
        w.allbRadioButton->isChecked() || w.inbRadioButton->isChecked() || w.randonRadioButton->isChecked();
    EXPECT_TRUE(bonusModeKept);

    // Fixes the bonus choice so that the expected stops are known: this button and RadFullWheels,
    // checked by the arrows above.
    w.inbRadioButton->setChecked(true);
    const std::vector<QWidget*> stops = FocusWalk(w.BtnNew, true);
    EXPECT_TRUE(Visits(stops, w.inbRadioButton));
    EXPECT_TRUE(Visits(stops, w.RadFullWheels));
    // Tab enters a group at its checked button only; the others are reached by arrows.
    for (QWidget* unchecked :
         {static_cast<QWidget*>(w.allbRadioButton), static_cast<QWidget*>(w.randonRadioButton),
          static_cast<QWidget*>(w.RadWheels)})
        EXPECT_FALSE(Visits(stops, unchecked)) << unchecked->objectName().toStdString();
}

TEST(MainWindowKeys, UpAndDownOnTheNumberButtonsGoToTheNumberAboveAndBelow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f); // numbers 1 to 49
    // The buttons stand in rows of ten, so Down adds 10 and Up takes 10 away. Where no such number
    // exists the focus stays: 5 has nothing above it, and 40 and 45 would need 50 and 55. 39 still
    // reaches 49.
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {
        {15, Qt::Key_Down, 25}, {25, Qt::Key_Up, 15},   {5, Qt::Key_Up, 5},      {45, Qt::Key_Down, 45},
        {39, Qt::Key_Down, 49}, {40, Qt::Key_Down, 40}, {15, Qt::Key_Right, 16}, {15, Qt::Key_Left, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The button of number n is at index n - 1: from 15, at index 14, Down must lead to index
        // 24, number 25.
        w.RzButton[static_cast<std::size_t>(c.from - 1)]->setFocus(Qt::OtherFocusReason);
        PressOnFocus(c.key);
        EXPECT_EQ(QApplication::focusWidget(), w.RzButton[static_cast<std::size_t>(c.to - 1)]);
    }
}

TEST(MainWindowKeys, EveryControlThatTabReachesShowsTheFocus) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced page" : "base page");
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f, 1);
        QTableView* filters = w.DBGridEhFBase;
        if (advanced) {
            w.RzPageControl2->setCurrentWidget(w.TabSheet5);
            filters = w.DBGridEhAdv1;
        }
        // The condition box stands over the grid's current cell.
        filters->setFocus(Qt::OtherFocusReason);
        filters->setCurrentIndex(filters->model()->index(0, 6));
        QApplication::processEvents();
        // The checks below expect the box to take the grid's place as a stop, which holds only
        // while it is on view.
        ASSERT_TRUE(w.condDBEditEh->isVisible());
        const std::vector<QWidget*> stops = FocusWalk(w.BtnNew, true);
        EXPECT_FALSE(Visits(stops, filters)) << "the grid under the box";
        EXPECT_TRUE(Visits(stops, w.condDBEditEh));
        EXPECT_FALSE(Visits(stops, w.bounsMemo));
        // Comparing names instead of a count makes a failure say which controls show no focus.
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(w.BtnNew)), "");
    }
}

// A new lottery (no drawings, no tickets, no random lines): the empty lists are no Tab stops, the
// body around the controls is none either, and every stop shows the focus, on each generator page;
// once the lists hold rows they are stops again.
TEST(MainWindowKeys, EmptyListsAreNoTabStopsAndEveryStopShowsTheFocus) {
    // ShowActive is not used here, because it puts tickets in the grid.
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    w.DefaultConditionsPause = nullptr;
    ShowTestLottery(f, 49, 6, 1);
    w.resize(1024, 768);
    ASSERT_TRUE(ActivateWindow(w));
    // Makes sure both lists really start empty, as the walks below are meant to pass them by for
    // that reason.
    ASSERT_EQ(w.DBGridEhTickets->model()->rowCount(), 0);
    ASSERT_EQ(w.randomRzListBox->count(), 0);
    for (int page = 0; page < w.GenRzPageControl->count(); ++page) {
        SCOPED_TRACE(page);
        // Another page brings other controls on view, so the round of stops has to be walked anew.
        w.GenRzPageControl->setCurrentIndex(page);
        QApplication::processEvents();
        const std::vector<QWidget*> stops = FocusWalk(w.BtnNew, true);
        ASSERT_EQ(stops.back(), w.BtnNew);
        EXPECT_FALSE(Visits(stops, w.DBGridEhTickets));
        EXPECT_FALSE(Visits(stops, w.randomRzListBox));
        EXPECT_FALSE(Visits(stops, w.centralWidget())) << "the body's scroll area";
        // The button beside the empty grid is still a stop: only the list drops out, not the
        // controls around it.
        EXPECT_TRUE(Visits(stops, w.BitBtnPrior));
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(w.BtnNew)), "");
    }

    // A control on a page out of front is no stop, so the random list's page is brought forward
    // before the walk.
    w.GenRzPageControl->setCurrentWidget(w.TabSheet3);
    w.RzButton85->click(); // five random lines
    WriteBytes(StorePath(f), StoreBytes(SampleTickets(3)));
    w.ShowNewTicketStore();
    QApplication::processEvents();
    ASSERT_GT(w.randomRzListBox->count(), 0);
    const std::vector<QWidget*> stops = FocusWalk(w.BtnNew, true);
    EXPECT_TRUE(Visits(stops, w.DBGridEhTickets));
    EXPECT_TRUE(Visits(stops, w.randomRzListBox));
    EXPECT_EQ(NamesOf(StopsShowingNoFocus(w.BtnNew)), "");

    // Emptied again, the lists are passed by again.
    w.randomRzListBox->clear();
    // The random list is cleared directly and the tickets through their file, so both lists have
    // to notice losing their rows, not only gaining them.
    WriteBytes(StorePath(f), "");
    w.ShowNewTicketStore();
    const std::vector<QWidget*> emptied = FocusWalk(w.BtnNew, true);
    EXPECT_FALSE(Visits(emptied, w.DBGridEhTickets));
    EXPECT_FALSE(Visits(emptied, w.randomRzListBox));
}

// In a window 800 pixels wide the tool bar has no room for its last buttons, whose commands are
// in no menu: Tab reaches the bar's extension button after the last tool button on view, Space
// opens the bar and takes the keys to the first button it had no room for, Tab goes on through
// those buttons, and when the keys leave the bar it closes. Tab into the scrolled body scrolls to
// the control it reaches.
TEST(MainWindowKeys, AtAWidthOf800TheKeysReachTheToolButtonsTheBarHasNoRoomFor) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f, 1);
    w.resize(800, 600);
    QApplication::processEvents();
    QToolButton* more = w.ToolBarExtension();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(more->isVisible());
    std::vector<QWidget*> onView, noRoom;
    // Goes through the actions in bar order, which later steps rely on: onView.back() is the last
    // button before the extension, and noRoom is the order Tab must follow. Widgets that take no
    // focus are left out.
    for (QAction* action : w.TbrMain->actions())
        if (QWidget* tool = w.TbrMain->widgetForAction(action); tool->focusPolicy() != Qt::NoFocus)
            (tool->isVisible() ? onView : noRoom).push_back(tool);
    // With no button left over, the loops below would pass without checking anything; an empty
    // onView would have no back().
    ASSERT_FALSE(noRoom.empty());
    ASSERT_FALSE(onView.empty());

    const std::vector<QWidget*> stops = FocusWalk(w.BtnNew, true);
    ASSERT_EQ(stops.back(), w.BtnNew);
    const auto last = std::find(stops.begin(), stops.end(), onView.back());
    ASSERT_NE(last, stops.end());
    // When the last button found is also the last stop of the walk, there is no next entry to
    // read.
    ASSERT_NE(last + 1, stops.end());
    EXPECT_EQ(*(last + 1), more) << "after the last tool button on view";
    EXPECT_FALSE(Visits(stops, w.centralWidget()));
    EXPECT_EQ(NamesOf(StopsShowingNoFocus(w.BtnNew)), "");

    more->setFocus(Qt::TabFocusReason);
    PressOnFocus(Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(more->isChecked()) << "the bar is open";
    // Each round checks the button that has the focus and then tabs on. With two buttons A and B
    // the focus goes A, B, and then to the extension button, checked after the loop.
    for (QWidget* tool : noRoom) {
        EXPECT_TRUE(tool->isVisible()) << tool->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), tool);
        TabFromFocus(true);
    }
    EXPECT_EQ(QApplication::focusWidget(), more);

    // The body scrolled to its end: Tab out of the bar brings the control it reaches on view.
    auto* body = qobject_cast<QScrollArea*>(w.centralWidget());
    ASSERT_NE(body, nullptr);
    // If the body had nothing to scroll, the control would be on view anyway and the last check
    // would prove nothing.
    ASSERT_GT(body->verticalScrollBar()->maximum(), 0);
    body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
    QWidget* next = TabFromFocus(true);
    QApplication::processEvents();
    EXPECT_FALSE(more->isChecked()) << "the bar closes when the keys leave it";
    for (QWidget* tool : noRoom)
        EXPECT_FALSE(tool->isVisible()) << tool->objectName().toStdString();
    // Also needed for the mapping below, as mapTo works only towards an ancestor and the viewport
    // is one of everything in the body.
    ASSERT_TRUE(body->widget()->isAncestorOf(next));
    // The control's rectangle in viewport coordinates, scrolling included: at 100 in the body with
    // 80 scrolled away, its top is at 20. The whole rectangle must fit, not just a corner.
    const QRect at(next->mapTo(body->viewport(), QPoint(0, 0)), next->size());
    EXPECT_TRUE(body->viewport()->rect().contains(at)) << next->objectName().toStdString();
}

// The bonus Pick button gets the keys back when the number picker closes, by Ok or by Close: the
// read-only bonus memo beside it could not show them.
TEST(MainWindowKeys, TheBonusPickButtonHasTheFocusAgainWhenThePickerCloses) {
    for (const char* button : {"BitBtnOk", "BitBtnCnacel"}) {
        SCOPED_TRACE(button);
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f, 1);
        w.bounsselButton->setFocus(Qt::TabFocusReason);
        // Set up before the key press, because a modal dialog keeps control until it closes and
        // the test could not press its button afterwards.
        WhenModal([button](QWidget* dialog) {
            if (auto* press = Child<QPushButton>(dialog, button))
                press->click();
        });
        PressOnFocus(Qt::Key_Space);
        QApplication::processEvents();
        // Asks the window for its own focus child, which it remembers even while it is not active;
        // QApplication::focusWidget() would also depend on the window being active again after the
        // dialog.
        EXPECT_EQ(w.focusWidget(), w.bounsselButton);
        EXPECT_NE(w.focusWidget(), w.bounsMemo);
    }
}

} // namespace
