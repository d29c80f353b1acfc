// The filter pages: marking filters and the count hint, the name hint, select all, unselect all,
// clearing, and the condition editor floating over the selected Condition cell.
#include "FilterWindow.h"

#include "common/DriveModal.h"
#include "platform/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// Column numbers of the grids' model. Rows count from 0 while IDs count from 1 on the base page,
// so row 2 there is the filter with ID 3; on the first advanced grid row 1 is ID 23.
constexpr int kChecked = 1, kCaption = 2, kCondition = 6;

QAction* Item(TfrmMaim& w, const char* name) {
    return w.MenuItem(QLatin1String(name));
}

// Sets the mark through the model's check state, with no mouse event, so the row need not be on
// screen as it must be for ClickTickBox.
void Tick(QTableView* grid, int row, bool ticked) {
    grid->model()->setData(grid->model()->index(row, kChecked), ticked ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole);
}

// A press and a release of the left button over the tick box of the row's Checked cell.
void ClickTickBox(QTableView* grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, kChecked));
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = cell;
    // The style lays out a tick box only for an item with this feature; without it the rectangle
    // asked for below would be empty and its centre would miss the box.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QPoint at =
        grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid).center();
    const QPointF global = grid->viewport()->mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A mouse event carries the buttons still held after it, so the release names the left
        // button as its cause but reports none as down.
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // An item view takes its mouse input through the viewport, and visualRect gives viewport
        // coordinates too, so the point needs no mapping. The row must be scrolled into view
        // beforehand.
        QApplication::sendEvent(grid->viewport(), &event);
    }
}

} // namespace

TEST(FilterPages, AClickThatTicksAMarkShowsNoNameHint) {
    // A click on a check box posts the mark, the rows are read again, and the view then reports
    // the click with the cell it has lost: an invalid index.
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    for (QTableView* grid : {w.DBGridEhFBase, w.DBGridEhAdv2}) {
        const QString before = grid->toolTip();
        // The signal is emitted by hand with the invalid index, which reproduces the late report
        // without depending on when the rows are read again.
        emit grid->clicked(QModelIndex());
        EXPECT_EQ(grid->toolTip(), before);
        // An invalid index has column -1, so a handler that looks up the clicked column's heading
        // asks for exactly this section and must get nothing back.
        EXPECT_FALSE(grid->model()->headerData(-1, Qt::Horizontal).isValid());
    }
}

TEST(FilterPages, AMouseClickOnATickBoxMarksTheFilterOnEitherPage) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    // The clicks go to real cell positions, so the window needs room for the rows and the pending
    // layout has to run first.
    w.resize(1200, 800);
    QApplication::processEvents();
    ClickTickBox(w.DBGridEhFBase, 2);
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1' and ID = 3")), 1);
    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    QApplication::processEvents();
    ClickTickBox(w.DBGridEhAdv1, 0);
    ClickTickBox(w.DBGridEhAdv1, 1);
    // The mark made on the base page counts as well: 1 there and 2 here give 3.
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1'")), 3);
    EXPECT_EQ(w.DBGridEhAdv1->toolTip(), QStringLiteral("Total Selected: 3 Filters"));
}

// The status bar shows the grid's hint from the moment the mouse enters the grid; the count is
// shown there anew after every tick, not only when the mouse next enters the grid.
TEST(FilterPages, TheStatusBarShowsTheCountOfMarkedFiltersAfterEveryTick) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    w.resize(1200, 800);
    QApplication::processEvents();
    for (QWidget* page : {w.TabSheet4, w.TabSheet5}) {
        w.RzPageControl2->setCurrentWidget(page);
        QApplication::processEvents();
        QTableView* grid = page == w.TabSheet4 ? w.DBGridEhFBase : w.DBGridEhAdv1;
        // The status bar takes up the grid's hint on entry. Only one Enter is sent per page, so
        // each later change of the text must come from the tick itself.
        QEvent enter(QEvent::Enter); // the mouse comes over the grid
        QApplication::sendEvent(grid, &enter);
        // At most 17 rows are clicked per page, fewer if the grid is shorter; the assertion below
        // keeps the loop from passing on a nearly empty grid.
        const int rows = std::min(grid->model()->rowCount(), 17);
        ASSERT_GE(rows, 3);
        for (int row = 0; row < rows; ++row) {
            // Later rows can lie below the visible part, where a click on their rectangle would
            // not reach them.
            grid->scrollTo(grid->model()->index(row, kChecked));
            ClickTickBox(grid, row);
            // The expected number is read from the table after each click, since marks carry over
            // between pages: the base page ends with 17 ticked and 1 unticked, so the first
            // advanced tick should show 17, not 1.
            const int marked = CountRows(QStringLiteral("Checked = '1'"));
            EXPECT_EQ(w.RzFieldStatus->text(), QStringLiteral("Total Selected: %1 Filters").arg(marked))
                << "row " << row;
        }
        // Unticking counts down as well.
        ClickTickBox(grid, rows - 1);
        EXPECT_EQ(
            w.RzFieldStatus->text(),
            QStringLiteral("Total Selected: %1 Filters").arg(CountRows(QStringLiteral("Checked = '1'"))));
    }
}

TEST(FilterPages, TickingAFilterCountsTheMarkedRowsOfEveryPageIntoTheHintOfThePageOnView) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    DataMod->daConnect.Exec(
        QStringLiteral("update Filters set Checked = '1' where ID in (1, 2, 22, 25, 30)"));
    // The update went straight to the database, past the grids. Calling the page change handler
    // makes the page read its rows again before they are used.
    w.RzPageControl2Change();
    Tick(w.DBGridEhFBase, 5, true);
    // Five marks were set by the update, on base and advanced filters alike, and row 5 (ID 6) is
    // the sixth.
    EXPECT_EQ(w.DBGridEhFBase->toolTip(), QStringLiteral("Total Selected: 6 Filters"));
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1'")), 6);

    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    Tick(w.DBGridEhAdv1, 0, false);
    EXPECT_EQ(w.DBGridEhAdv1->toolTip(), QStringLiteral("Total Selected: 5 Filters"));
    // Only the page on view gets a new hint: the base grid keeps its 6 although 5 filters are now
    // marked.
    EXPECT_EQ(w.DBGridEhFBase->toolTip(), QStringLiteral("Total Selected: 6 Filters"));
}

TEST(FilterPages, TheNameHintComesFromAClickInTheFilterNameColumnOnly) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    QTableView* grid = w.DBGridEhFBase;
    const QString before = grid->toolTip();
    for (int column : {0, kCondition}) {
        const QModelIndex cell = grid->model()->index(2, column);
        grid->setCurrentIndex(cell);
        // Moving the current cell from code emits no clicked signal, so both steps of a user's
        // click are made separately.
        emit grid->clicked(cell);
        EXPECT_EQ(grid->toolTip(), before) << column;
    }
    const QModelIndex name = grid->model()->index(2, kCaption);
    grid->setCurrentIndex(name);
    emit grid->clicked(name);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("Filter Name: High"));
}

TEST(FilterPages, SelectAllMarksEveryRowOfThePageOnViewAndNoOther) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    const QString hint = w.DBGridEhFBase->toolTip();
    Item(w, "SelectAllFilters1")->trigger();
    // The base page holds the 50 rows of Condition_Type '1', and the other types make up 18 more,
    // 68 in all. The counts in this and the next test rest on these numbers.
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Checked = '1'")), 50);
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type <> '1' and Checked = '1'")), 0);
    // Marking in bulk leaves the hint as it was, unlike a single tick, which writes the new total
    // into it.
    EXPECT_EQ(w.DBGridEhFBase->toolTip(), hint);
    EXPECT_EQ(w.DBGridEhFBase->model()->index(0, kChecked).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    Item(w, "SelectAllFilters2")->trigger();
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1'")), 68);
    Item(w, "UnselectAllFilters2")->trigger();
    // Only the 18 advanced rows lose their marks; the 50 base rows keep theirs until their own
    // page is in front.
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1'")), 50);
    w.RzPageControl2->setCurrentWidget(w.TabSheet4);
    Item(w, "UnselectAllFilters1")->trigger();
    EXPECT_EQ(CountRows(QStringLiteral("Checked = '1'")), 0);
}

TEST(FilterPages, ClearingAsksFirstAndEmptiesTheConditionsOfThePageOnViewOnly) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    DataMod->daConnect.Exec(QStringLiteral(
        "update Filters set Condition = '1-3', IncludePos = '1 2', Condition_Memo = 'm|', Checked = '1'"));
    w.RzPageControl2Change();

    // The answer is queued before the trigger because the question is asked, and answered, inside
    // that call. Each clearing asks again and so needs an answer of its own.
    f.messages().queueAnswer(mrNo);
    Item(w, "ClearFiltersValue1")->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    const MessageRecord& box = f.messages().boxes()[0];
    EXPECT_EQ(box.text, QStringLiteral("Really clear all filters sets ?"));
    EXPECT_EQ(box.caption, QStringLiteral("Clear ?"));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(CountRows(QStringLiteral("Condition = '1-3'")), 68);

    f.messages().queueAnswer(mrYes);
    // The item numbered 2 is used on the base page, and the one numbered 1 on the advanced page
    // further down: the page on view decides what is cleared, not the menu item.
    Item(w, "ClearFiltersValue2")->trigger();
    // A cleared IncludePos holds one space, not an empty text, and a query for cleared rows has to
    // match that. On the base page the memo and the mark survive.
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Condition = '' and IncludePos = ' ' "
                                       "and Condition_Memo = 'm|' and Checked = '1'")),
              50);
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type <> '1' and Condition = '1-3'")), 18);
    EXPECT_EQ(w.DBGridEhFBase->model()->index(0, kCondition).data().toString(), QString());

    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    f.messages().queueAnswer(mrYes);
    Item(w, "ClearFiltersValue1")->trigger();
    // Here the memo is emptied too, which the base page does not do; the mark is kept on both.
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type <> '1' and Condition = '' and IncludePos = ' ' "
                                       "and Condition_Memo = '' and Checked = '1'")),
              18);
}

TEST(FilterPages, TheConditionEditorLiesExactlyOverTheSelectedConditionCell) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    w.resize(1200, 800);
    QApplication::processEvents();
    QLineEdit* editor = w.condDBEditEh;
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->toolTip(), QStringLiteral("Set Condition"));
    const auto* ellipsis = editor->findChild<QAction*>(QStringLiteral("condDBEditEhEditButtons0"));
    ASSERT_TRUE(ellipsis != nullptr);
    // A line edit draws its buttons from their icons alone: without one the button is not seen.
    EXPECT_FALSE(ellipsis->icon().isNull());
    EXPECT_TRUE(ellipsis->isVisible());

    // Editor and grid share a parent, so the editor's geometry is in the parent's coordinates
    // while visualRect is in the viewport's. The corner has to be mapped across before the two can
    // be compared.
    auto expectOverCell = [&](QTableView* grid, int row) {
        const QModelIndex cell = grid->model()->index(row, kCondition);
        const QRect rect = grid->visualRect(cell);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->parentWidget(), grid->parentWidget());
        EXPECT_EQ(editor->geometry(),
                  QRect(grid->viewport()->mapTo(grid->parentWidget(), rect.topLeft()), rect.size()));
    };
    QTableView* grid = w.DBGridEhFBase;
    grid->setCurrentIndex(grid->model()->index(3, kCondition));
    expectOverCell(grid, 3);
    // Widening the name column shifts the Condition column to the right without changing the
    // current cell, so the editor has to follow the layout as well as the selection.
    grid->setColumnWidth(kCaption, 250);
    expectOverCell(grid, 3);
    grid->setCurrentIndex(grid->model()->index(3, kCaption));
    EXPECT_FALSE(editor->isVisible());

    grid->setCurrentIndex(grid->model()->index(4, kCondition));
    expectOverCell(grid, 4);
    // Called while the current cell is on Condition, this handler moves it back to the name column
    // of the grid, and the editor hides as it does after any such move.
    w.DBGridEhTicketsColEnter();
    EXPECT_EQ(grid->currentIndex().column(), kCaption);
    EXPECT_FALSE(editor->isVisible());

    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    // One editor serves both pages. It is given the new page as parent on the switch, before any
    // Condition cell there is selected.
    EXPECT_EQ(editor->parentWidget(), w.TabSheet5);
    w.DBGridEhAdv1->setCurrentIndex(w.DBGridEhAdv1->model()->index(1, kCondition));
    expectOverCell(w.DBGridEhAdv1, 1);
}

TEST(FilterPages, TheConditionEditorShowsALongConditionFromItsStart) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    const QString condition = QStringLiteral("94-257 100-110 120-130 140-150 160-170 180-190 200-210");
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = ? where ID = 6"), {condition});
    w.RzPageControl2Change();
    w.resize(1024, 740);
    QApplication::processEvents();
    QTableView* grid = w.DBGridEhFBase;
    grid->setCurrentIndex(grid->model()->index(5, kCondition));
    QLineEdit* editor = w.condDBEditEh;
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(editor->text(), condition);
    // Guards the test's own premise: if the text fitted the cell, nothing could scroll and the
    // checks below would pass for nothing.
    ASSERT_LT(editor->width(), editor->fontMetrics().horizontalAdvance(condition)) << "the text is longer";
    // QLineEdit puts the cursor at the end when its text is set, which scrolls a long text to its
    // tail, so the cursor has to be brought back to 0.
    EXPECT_EQ(editor->cursorPosition(), 0);
    // The cursor, at the text's start, stands at the editor's left edge: the text is not scrolled.
    EXPECT_LE(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              editor->fontMetrics().averageCharWidth());
}

TEST(FilterPages, TheFocusedCellIsPaintedSkyBlue) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    QTableView* grid = w.DBGridEhFBase;
    w.activateWindow();
    // The colour is expected on the cell that has the focus, so the window is activated and the
    // grid focused before the viewport is grabbed.
    grid->setFocus();
    const QModelIndex cell = grid->model()->index(1, 0);
    grid->setCurrentIndex(cell);
    QApplication::processEvents();
    const QImage image = grid->viewport()->grab().toImage();
    const QRect rect = grid->visualRect(cell);
    // The sample is taken 4 pixels inside the right edge at mid height, clear of the cell's border
    // lines.
    EXPECT_EQ(image.pixelColor(rect.right() - 4, rect.center().y()), QColor(0xA6, 0xCA, 0xF0));
    const QRect other = grid->visualRect(grid->model()->index(2, 0));
    // The same spot one row further down must differ, or a grid painted in this colour throughout
    // would pass.
    EXPECT_NE(image.pixelColor(other.right() - 4, other.center().y()), QColor(0xA6, 0xCA, 0xF0));
}

TEST(FilterPages, AfterAConditionIsStoredTheEditorFloatsOverTheSameCellAgain) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    w.resize(1200, 800);
    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    QApplication::processEvents();
    QTableView* grid = w.DBGridEhAdv1;
    grid->setCurrentIndex(grid->model()->index(1, kCondition));
    // The steps are set up before the editor is opened, because the opening call returns only
    // after the dialog has closed.
    WhenModal(
        [](QWidget* dialog) {
            Child<QLineEdit>(dialog, "fconditionEdit")->setText(QStringLiteral("1-2"));
            // The typed condition has to be added to the dialog's list before OK is clicked.
            Child<QPushButton>(dialog, "addBitBtn")->click();
            Child<QPushButton>(dialog, "BitBtnOk")->click();
        },
        "the condition list editor");
    RunGuarded([&w] { w.condDBEditEhEditButtons0Click(); });
    // The Condition field receives the text "......" and not the "1-2" that was entered; the
    // editor over the cell shows that same text.
    EXPECT_EQ(CountRows(QStringLiteral("ID = 23 and Condition = '......'")), 1);
    // Storing must leave the current cell where it was, since the editor's place and visibility
    // depend on it.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, kCondition));
    EXPECT_TRUE(w.condDBEditEh->isVisible());
    EXPECT_EQ(w.condDBEditEh->text(), QStringLiteral("......"));
}
