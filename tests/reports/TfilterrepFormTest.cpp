// The "Filters Report" window: shown modally after a completed filtering run, modelessly by the
// report items, reloading its rows at every showing, and saving them.
#include "tickets/TicketsWindowFixture.h"

#include "data/DataMod.h"
#include "reports/TfilterrepForm.h"
#include "support/DialogKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// Drives the Filters Report window from the main window, by its menu items and by a real filtering
// run, and reads back its rows, column widths, saved files and key handling. Exec and FillReport
// write straight to the database behind DataMod, so each test builds its MainWindowFixture before
// the first of them. A table change reaches the grid only through the next showing, which is why
// the tests fill first, trigger a menu item next and call ShownRows last. The window is the global
// filterrepForm, which outlives its closing, so what one showing leaves behind can meet the next.
void Exec(const QString& sql, const QVariantList& params = {}) {
    DataMod->daConnect.Exec(sql, params);
}

// Joins the first three columns of each model row with bars, so a whole row compares as one
// string. An empty cell leaves nothing beside its bar, as in "|Total Faild|2". It reads the model,
// not the screen, so rows scrolled out of view count too.
QStringList ShownRows() {
    const QAbstractItemModel* m = filterrepForm->DBGridEhFBase->model();
    QStringList rows;
    for (int r = 0; r < m->rowCount(); ++r)
        rows << m->index(r, 0).data().toString() + QLatin1Char('|') + m->index(r, 1).data().toString() +
                    QLatin1Char('|') + m->index(r, 2).data().toString();
    return rows;
}

// Empties the table first, so it ends with exactly the rows asked for; 0 leaves it empty. Row 2
// becomes "2", "Filter 2", "20".
void FillReport(int rows) {
    Exec(QStringLiteral("delete from FilterReport"));
    for (int i = 1; i <= rows; ++i)
        Exec(QStringLiteral("insert into FilterReport values (?, ?, ?)"),
             {QString::number(i), QStringLiteral("Filter %1").arg(i), QString::number(10 * i)});
}

TEST(FilterReportWindow, ACompletedRunWithOneFilterShowsItsSixRowsBeforeTheQuestion) {
    MainWindowFixture f;
    // The tickets hold 3, 6 and 0 odd numbers. The Odd filter set below to condition 3 passes the
    // first and fails the other two, hence the 2 in both rows checked at the end.
    WriteBytes(StorePath(f), StoreOf({{1, 2, 3, 4, 5, 6}, {1, 3, 5, 7, 9, 11}, {2, 4, 6, 8, 10, 12}}));
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    w.ShowNewTicketStore();
    // Every filter is switched off before one is switched on, so that the report's six rows do not
    // depend on which filters the database starts with.
    Exec(QStringLiteral("update Filters set Checked='0'"));
    Exec(QStringLiteral("update Filters set Checked='1', Condition='3', Condition_Memo='', "
                        "IncludePos='1 2 3 4 5 6' where ID=1"));
    QStringList shown;
    bool modal = false;
    bool beforeQuestion = false;
    QTimer watch;
    watch.setInterval(5);
    // The click on the filtering button does not return while the modal window is up, so the
    // checks run from a timer inside that window's event loop. The handler notes what it sees,
    // then closes the window to let the run go on to its question.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == filterrepForm && filterrepForm->isVisible()) {
            shown = ShownRows();
            modal = filterrepForm->isModal();
            beforeQuestion = f.messages().boxes().empty();
            filterrepForm->BitBtnCnacel->click();
        }
    });
    watch.start();
    // Queued ahead of the click, because the question is asked and answered before the click
    // returns.
    f.messages().queueAnswer(mrNo);
    w.ComboRight->setCurrentText(QStringLiteral("AND"));
    w.BitBtnFiltering->click();
    // An assertion, since the lines after it index the list. A size of 0 means that the timer
    // never met the window as the active modal one.
    ASSERT_EQ(shown.size(), 6) << shown.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("1|Odd|2"));
    EXPECT_EQ(shown[5], QStringLiteral("|Total Faild|2"));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(beforeQuestion);
    EXPECT_EQ(f.messages().texts(), QStringLiteral("Delete all failed lines ?"));
    EXPECT_FALSE(filterrepForm->isVisible());
    EXPECT_NE(filterrepForm, nullptr) << "closing hides the window, it lives on";
}

TEST(FilterReportWindow, TheMenuItemsShowItModelesslyOnItsFirstRowReloadingEachTime) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    FillReport(3);
    for (const char* item : {"ShowLastFilteringReport1", "FiltersReport1"}) {
        w.MenuItem(QLatin1String(item))->trigger();
        ASSERT_TRUE(filterrepForm->isVisible()) << item;
        EXPECT_FALSE(filterrepForm->isModal());
        EXPECT_EQ(filterrepForm->windowTitle(), QStringLiteral("Filters Report"));
        EXPECT_EQ(ShownRows(), (QStringList{"1|Filter 1|10", "2|Filter 2|20", "3|Filter 3|30"})) << item;
        EXPECT_EQ(filterrepForm->DBGridEhFBase->currentIndex().row(), 0) << item;
        // Leaves the last row current, so the next pass finds row 0 only if the showing itself
        // went back to it.
        filterrepForm->DBGridEhFBase->setCurrentIndex(filterrepForm->DBGridEhFBase->model()->index(2, 0));
    }
    // Opened again while shown: the rows as the table holds them now.
    FillReport(1);
    w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    EXPECT_EQ(ShownRows(), QStringList{"1|Filter 1|10"});
    filterrepForm->BitBtnCnacel->click();
    EXPECT_FALSE(filterrepForm->isVisible());
    // Emptied while the window is hidden: the showing after it has to drop the row left from
    // before.
    FillReport(0);
    w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    EXPECT_TRUE(ShownRows().isEmpty());
    filterrepForm->close();
}

TEST(FilterReportWindow, EveryTextButTheRulesIsShownWhole) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    Exec(QStringLiteral("delete from FilterReport"));
    // The second row is a rule of 42 and 18 equals signs. The width loop below leaves out its
    // index, 1, because a rule may be cut off where a text may not.
    for (const auto& row :
         {QStringList{"1", "The Unit Number Sum Of Every Ticket", "0"},
          QStringList{"======", QString(42, QLatin1Char('=')), QString(18, QLatin1Char('='))},
          QStringList{"", "Total Selected Filters", "1"}, QStringList{"", "Total Tickets", "13983816"}})
        Exec(QStringLiteral("insert into FilterReport values (?, ?, ?)"), {row[0], row[1], row[2]});
    w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    QTableView* grid = filterrepForm->DBGridEhFBase;
    const QFontMetrics metrics(grid->font());
    for (int r : {0, 2, 3})
        for (int c = 0; c < 3; ++c) {
            const QString text = grid->model()->index(r, c).data().toString();
            // The text and the cell's margins of at least a character on each side.
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth())
                << text.toStdString();
        }
    int columns = grid->verticalHeader()->width();
    for (int c = 0; c < 3; ++c)
        columns += grid->columnWidth(c);
    // The row header's width stands on both sides, so this holds only when the three columns
    // together fit the viewport, with no scrolling sideways.
    EXPECT_LE(columns, grid->viewport()->width() + grid->verticalHeader()->width());
    EXPECT_LE(filterrepForm->width(), 1024);
    filterrepForm->close();
}

TEST(FilterReportWindow, EverySaveWritesEveryRow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    FillReport(3);
    w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    // One row of three is selected, to show that a save does not limit itself to the selection.
    filterrepForm->DBGridEhFBase->selectRow(1);
    const struct {
        const char* item;
        const char* file;
    } saves[] = {{"SaveGridToTxtT1", "report.txt"},
                 {"SaveGridToHtmlH1", "report.html"},
                 {"SaveToExcel1", "report.xlsx"}};
    for (const auto& save : saves) {
        const QString target = f.dir().file(QLatin1String(save.file));
        // The name has to be waiting before the trigger, which asks for the file and writes it in
        // one go.
        f.messages().queueFile(target);
        filterrepForm->findChild<QAction*>(QLatin1String(save.item))->trigger();
        ASSERT_TRUE(QFile::exists(target)) << save.item;
    }
    // Tabs part the cells and CR LF parts the lines, with none after the last row.
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("report.txt"))),
              "Item_No\tItem_Name\tItem_Value\r\n1\tFilter 1\t10\r\n2\tFilter 2\t20\r\n3\tFilter 3\t30");
    const std::string html = ReadBytes(f.dir().file(QStringLiteral("report.html")));
    for (const char* cell : {"Filter 1", "Filter 2", "Filter 3"})
        EXPECT_NE(html.find(cell), std::string::npos) << cell;
    filterrepForm->close();
}

// Its one button, Close, is the default: Return closes it wherever the focus stands, as Escape does.
TEST(FilterReportWindow, ReturnPressesItsButtonWhereverTheFocusStands) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    FillReport(3);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Opened anew for each key, as the key before has closed it.
        w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
        ASSERT_TRUE(ActivateDialog(*filterrepForm));
        // The focus is put on the grid, which could keep the key for itself; the window has to
        // close even so.
        filterrepForm->DBGridEhFBase->setFocus(Qt::TabFocusReason);
        PressOnFocus(key);
        EXPECT_FALSE(filterrepForm->isVisible()) << key;
    }
    // Last: the check cuts the button off from its handler.
    w.MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    ExpectReturnPressesOkAtEveryStop(*filterrepForm, filterrepForm->BitBtnCnacel);
    filterrepForm->close();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

} // namespace
