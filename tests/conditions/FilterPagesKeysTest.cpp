// The filter pages by keyboard alone: the condition box over a Condition cell takes the keys and
// opens the condition editor, the keys that move between rows move the grid under it, and a mark
// ticked with Space leaves the grid where it was.
#include "FilterWindow.h"

#include "common/DriveModal.h"
#include "statistics/TstatisticForm.h"
#include "support/FocusWalk.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kChecked = 1, kCaption = 2, kCondition = 6;

QTableView* GridOf(TfrmMaim& w, QWidget* page) {
    return page == w.TabSheet4 ? w.DBGridEhFBase : w.DBGridEhAdv1;
}

// The main window of a test lottery, active and sized as a small screen is, with the page given in
// front.
TfrmMaim& ShowActive(MainWindowFixture& f, bool advanced = false) {
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    w.resize(1024, 768);
    EXPECT_TRUE(ActivateWindow(w));
    if (advanced)
        w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    QApplication::processEvents();
    return w;
}

// Puts the grid's current cell on the row's filter name and gives the grid the focus.
void FocusName(QTableView* grid, int row) {
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(row, kCaption));
    QApplication::processEvents();
}

// From the row's filter name Right onto its condition: the box over the cell takes the keys.
void FocusConditionBox(TfrmMaim& w, QTableView* grid, int row) {
    FocusName(grid, row);
    PressOnFocus(Qt::Key_Right);
    ASSERT_EQ(grid->currentIndex().column(), kCondition);
    ASSERT_TRUE(w.condDBEditEh->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w.condDBEditEh) << "the box takes the keys";
}

// The row whose ID is the text given (-1 when the grid has none).
int RowOfId(QTableView* grid, const QString& id) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == id)
            return r;
    return -1;
}

// The window the next modal dialog is, by its object name and caption; the dialog is closed.
struct OpenedDialog {
    QString name, title;
};

void RecordAndCloseNextDialog(OpenedDialog& opened) {
    WhenModal([&opened](QWidget* dialog) {
        opened = {dialog->objectName(), dialog->windowTitle()};
        dialog->close();
    });
}

TEST(FilterPageKeys, EnterF2AndAltDownOnTheConditionBoxOpenTheEditorOfItsButton) {
    const struct {
        bool advanced;
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {false, Qt::Key_Return, Qt::NoModifier}, {false, Qt::Key_Enter, Qt::KeypadModifier},
        {false, Qt::Key_F2, Qt::NoModifier},     {false, Qt::Key_Down, Qt::AltModifier},
        {true, Qt::Key_Return, Qt::NoModifier},  {true, Qt::Key_F2, Qt::NoModifier},
        {true, Qt::Key_Down, Qt::AltModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "advanced " << c.advanced << ", key " << std::hex << c.key);
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f, c.advanced);
        QTableView* grid = GridOf(w, c.advanced ? w.TabSheet5 : w.TabSheet4);

        // What the box's "..." button opens for the row.
        FocusName(grid, 1);
        OpenedDialog byButton;
        RecordAndCloseNextDialog(byButton);
        w.condDBEditEh->findChild<QAction*>(QStringLiteral("condDBEditEhEditButtons0"))->trigger();
        ASSERT_FALSE(byButton.name.isEmpty()) << "the button opens an editor";
        ASSERT_TRUE(ActivateWindow(w));

        // The same row reached by keys: Right from the name onto the condition.
        FocusConditionBox(w, grid, 1);
        if (testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(w.condDBEditEh->isReadOnly());

        OpenedDialog byKey;
        RecordAndCloseNextDialog(byKey);
        PressOnFocus(c.key, c.modifiers);
        EXPECT_EQ(byKey.name, byButton.name);
        EXPECT_EQ(byKey.title, byButton.title);
        EXPECT_EQ(grid->currentIndex().row(), 1);
        ASSERT_TRUE(ActivateWindow(w));
        EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh) << "the keys stay on the box";
    }
}

TEST(FilterPageKeys, AConditionStoredFromAnEditorOpenedByKeysLeavesTheKeysOnTheBoxOfItsRow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    QTableView* grid = w.DBGridEhFBase;
    const int row = RowOfId(grid, QStringLiteral("53"));
    ASSERT_GE(row, 0);
    FocusConditionBox(w, grid, row);
    if (testing::Test::HasFatalFailure())
        return;
    WhenModal([](QWidget* dialog) {
        Child<QLineEdit>(dialog, "filterEdit")->setText(QStringLiteral("1-9"));
        Child<QPushButton>(dialog, "BitBtnOk")->click();
    });
    PressOnFocus(Qt::Key_Return);
    EXPECT_EQ(FilterField(53, "Condition"), QStringLiteral("1-9"));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(row, kCondition));
    EXPECT_TRUE(w.condDBEditEh->isVisible());
    EXPECT_EQ(w.condDBEditEh->text(), QStringLiteral("1-9"));
    ASSERT_TRUE(ActivateWindow(w)); // as the desktop does when a dialog closes
    EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh);
    PressOnFocus(Qt::Key_Down);
    EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 0).data().toString(), QStringLiteral("54"));
}

TEST(FilterPageKeys, LettersTypedOnTheBoxNeitherChangeTheConditionNorMoveTheRow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    QTableView* grid = w.DBGridEhFBase;
    FocusConditionBox(w, grid, 4);
    if (testing::Test::HasFatalFailure())
        return;
    const QString before = w.condDBEditEh->text();
    const QString stored = FilterField(5, "Condition");
    for (int key : {Qt::Key_S, Qt::Key_1, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete})
        PressOnFocus(key);
    EXPECT_EQ(w.condDBEditEh->text(), before);
    EXPECT_EQ(FilterField(5, "Condition"), stored);
    EXPECT_EQ(grid->currentIndex().row(), 4);
    EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh);
}

TEST(FilterPageKeys, UpAndDownOnTheBoxMoveTheRowAndLeftAtItsStartGoesBackToTheName) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    QTableView* grid = w.DBGridEhFBase;
    FocusConditionBox(w, grid, 2);
    if (testing::Test::HasFatalFailure())
        return;

    PressOnFocus(Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, kCondition));
    EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh) << "the box follows onto the next row";
    EXPECT_EQ(w.condDBEditEh->geometry().topLeft(),
              grid->viewport()->mapTo(w.TabSheet4, grid->visualRect(grid->currentIndex()).topLeft()));
    PressOnFocus(Qt::Key_Up);
    PressOnFocus(Qt::Key_Up);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, kCondition));
    EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh);

    w.condDBEditEh->setCursorPosition(0);
    PressOnFocus(Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, kCaption));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_FALSE(w.condDBEditEh->isVisible());
}

// The grid under the box is no stop of its own: its current cell is under the box, so its focus
// could not be seen.
TEST(FilterPageKeys, TabAndShiftTabStopOnTheBoxAloneNotOnTheGridUnderIt) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced page" : "base page");
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f, advanced);
        QTableView* grid = GridOf(w, advanced ? w.TabSheet5 : w.TabSheet4);
        FocusConditionBox(w, grid, 0);
        if (testing::Test::HasFatalFailure())
            return;

        QWidget* after = TabFromFocus(true);
        EXPECT_NE(after, grid);
        EXPECT_NE(after, w.condDBEditEh);
        EXPECT_FALSE(grid->isAncestorOf(after));
        EXPECT_EQ(TabFromFocus(false), w.condDBEditEh);
        QWidget* before = TabFromFocus(false);
        EXPECT_NE(before, grid);
        EXPECT_NE(before, w.condDBEditEh);
        EXPECT_FALSE(grid->isAncestorOf(before));
        EXPECT_EQ(TabFromFocus(true), w.condDBEditEh);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, kCondition)) << "Tab moves no cell";
        // Off the Condition column the grid is a stop again.
        w.condDBEditEh->setCursorPosition(0);
        PressOnFocus(Qt::Key_Left);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        TabFromFocus(true);
        EXPECT_EQ(TabFromFocus(false), grid);
    }
}

TEST(FilterPageKeys, SpaceTicksTheMarkAndDownGoesOnToTheNextRowWithoutScrolling) {
    MainWindowFixture f;
    TfrmMaim& w = ShowActive(f);
    QTableView* grid = w.DBGridEhFBase;
    const int row = RowOfId(grid, QStringLiteral("53"));
    ASSERT_GE(row, 0);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(grid->model()->index(row, kChecked));
    grid->scrollTo(grid->currentIndex());
    QApplication::processEvents();
    const int scrolled = grid->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0) << "the row lies below the first screen of rows";
    ASSERT_EQ(FilterField(53, "Checked"), QStringLiteral("0"));

    PressOnFocus(Qt::Key_Space);
    EXPECT_EQ(FilterField(53, "Checked"), QStringLiteral("1"));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(row, kChecked));
    EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(grid->model()->index(row, kChecked).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    PressOnFocus(Qt::Key_Down);
    ASSERT_TRUE(grid->currentIndex().isValid());
    EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 0).data().toString(), QStringLiteral("54"));
    EXPECT_EQ(grid->currentIndex().column(), kChecked);
    EXPECT_GE(grid->verticalScrollBar()->value(), scrolled) << "the grid is not back at its top";
    EXPECT_EQ(FilterField(54, "Checked"), QStringLiteral("0"));
    EXPECT_EQ(w.DBGridEhFBase->toolTip(), QStringLiteral("Total Selected: 1 Filters"));
}

} // namespace

// Ctrl+A on the box selects its whole condition, as in any text box; on an empty box it does what
// it does on the grid's other cells, and selects all the rows. The keys stay on the box, and the
// row stays the current one.
TEST(FilterPageKeys, CtrlAOnTheBoxSelectsTheWholeConditionOrOnAnEmptyOneTheRows) {
    const struct {
        bool advanced;
        int kind;
        const char* condition;
    } cases[] = {
        {false, 53, "1-9 12 20-31"},
        {false, 53, ""},
        {true, 30, "0 2"},
        {true, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.advanced ? "advanced page, " : "base page, ") + "condition \"" +
                     c.condition + "\"");
        MainWindowFixture f;
        TfrmMaim& w = ShowActive(f, c.advanced);
        QTableView* grid = GridOf(w, c.advanced ? w.TabSheet5 : w.TabSheet4);
        SqlValue(QStringLiteral("update Filters set Condition = ? where ID = ?"),
                 {QString::fromLatin1(c.condition), c.kind});
        w.RzPageControl2Change();
        const int row = RowOfId(grid, QString::number(c.kind));
        ASSERT_GE(row, 0);
        FocusConditionBox(w, grid, row);
        if (testing::Test::HasFatalFailure())
            return;
        w.condDBEditEh->setCursorPosition(1);
        ASSERT_EQ(w.condDBEditEh->text(), QLatin1String(c.condition));
        PressOnFocus(Qt::Key_A, Qt::ControlModifier);
        const bool empty = *c.condition == '\0';
        EXPECT_EQ(w.condDBEditEh->selectedText(), QLatin1String(c.condition));
        EXPECT_EQ(grid->selectionModel()->selectedRows().size(), empty ? grid->model()->rowCount() : 1);
        EXPECT_EQ(QApplication::focusWidget(), w.condDBEditEh);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(row, kCondition));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(statisticForm.isNull()) << "Ctrl+A is the box's, not the menu's";
    }
}
