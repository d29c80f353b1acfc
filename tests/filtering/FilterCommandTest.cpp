// The filter command of the main window: its checks and messages, the run, the report and the
// offer to delete the failed tickets.
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "reports/TfilterrepForm.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window shown on a store of five tickets (none with the empty store) with page 1 on view
// and no filter marked for use.
class FilterWindow {
public:
    // The set-up order matters: the store file is written before the window opens, the page number
    // is set before the page is reloaded, and the marks and report rows are cleared last, straight
    // in the tables. A test therefore starts with an empty report and only the marks it sets
    // itself. Passing false skips the write, which is how tests reach the command with no tickets
    // on view.
    explicit FilterWindow(bool withTickets = true) {
        if (withTickets)
            WriteBytes(StorePath(), FiveTicketsStore("ttttt"));
        f.show();
        CurrentPage = 1;
        f.window().ReloadTicketPage();
        Exec(QStringLiteral("update Filters set Checked='0'"));
        Exec(QStringLiteral("delete from FilterReport"));
        // The report window that a completed run shows modally: its rows are recorded, then it is
        // closed, as the user would.
        reportWatch.setInterval(5);
        // A completed run blocks inside its modal report window, so the test body cannot go on
        // until that window is closed. The timer still fires in the modal event loop and does it
        // from there. The lambda captures this, so a FilterWindow has to stay at the address where
        // it was built.
        QObject::connect(&reportWatch, &QTimer::timeout, [this] {
            // Looking only at the active modal widget leaves alone a report opened from the menu,
            // which is not modal. Ticks that find another modal window, or a report not yet
            // visible, do nothing and the next tick tries again.
            auto* report = qobject_cast<TfilterrepForm*>(QApplication::activeModalWidget());
            if (report == nullptr || !report->isVisible())
                return;
            const QAbstractItemModel* m = report->DBGridEhFBase->model();
            QStringList rows;
            for (int r = 0; r < m->rowCount(); ++r)
                rows << m->index(r, 0).data().toString() + QLatin1Char('|') +
                            m->index(r, 1).data().toString() + QLatin1Char('|') +
                            m->index(r, 2).data().toString();
            shownReports << rows;
            // No message box logged yet means the question about deleting has not been asked. This
            // only tells the order if the log was empty when the run began.
            shownBeforeQuestion = messages().boxes().empty();
            report->close();
        });
        reportWatch.start();
    }
    // Writes to the tables directly, without passing through the window's grids or their checks,
    // so tests can store texts that a dialog might not produce.
    void Exec(const QString& sql, const QVariantList& params = {}) { DataMod->daConnect.Exec(sql, params); }
    // Marks the filter of a kind (its ID) for use with the given texts.
    void Mark(int kind, const char* condition, const char* memo, const char* positions) {
        // The values are bound in the order of the placeholders, with the ID last. Only the row of
        // that kind is touched: marks set earlier on other kinds stay, so loops that reuse one
        // window clear Checked before calling this.
        Exec(QStringLiteral("update Filters set Checked='1', Condition=?, Condition_Memo=?, IncludePos=? "
                            "where ID=?"),
             {QString::fromLatin1(condition), QString::fromLatin1(memo), QString::fromLatin1(positions),
              kind});
    }
    // The click is synchronous: it returns after the command has ended, including the modal report
    // and the question. An answer to that question must therefore be queued before this call.
    void Run(const QString& logic) {
        f.window().ComboRight->setCurrentText(logic);
        f.window().BitBtnFiltering->click();
    }
    QString StorePath() { return f.dir().file(QStringLiteral("Data/Tickets.Txt")); }
    std::string Store() { return ReadBytes(StorePath()); }
    // Reads the report table anew and joins the first three columns of a row with '|', the same
    // form the timer records from the window's grid, so both can be compared with one expected
    // list. The query belongs to the data module and is closed before and after use.
    QStringList ReportRows() {
        Query& q = DataMod->filterrepQuery;
        q.Close();
        q.SetSQL(QStringLiteral("select * from FilterReport"));
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << q.FieldText(0) + QLatin1Char('|') + q.FieldText(1) + QLatin1Char('|') + q.FieldText(2);
        q.Close();
        return rows;
    }
    // Takes the tags from the rows loaded for the page on view, not from the store file, so it
    // shows whether the window was refreshed after a run. A passed ticket reads as a space and a
    // failed one as "x", whereas the store holds 't' and 'y'.
    QStringList PageTags() {
        Query& q = DataMod->QueTickets;
        QStringList tags;
        for (int row = 0; row < q.RecordCount(); ++row)
            tags << q.Value(row, 2).toString();
        return tags;
    }
    MessageLog& messages() { return f.messages(); }

    // Declared before the timer, so it is destroyed after it: the timer is gone by the time the
    // window is taken down.
    MainWindowFixture f;
    QTimer reportWatch;
    QList<QStringList> shownReports; // the rows of each modal showing of the report window
    bool shownBeforeQuestion = false;
};

// With no tickets an accepted text ends the command without a message, so a box can only come from
// the check of the logic text. The cases show that it is case-sensitive ("and" is refused, "AND"
// is not), and that spaces around AND are allowed while a doubled or trailing space in a number
// list is refused.
TEST(FilterCommand, TheLogicTextIsCheckedFirstEvenWithoutTickets) {
    struct Case {
        const char* logic;
        bool refused;
    } cases[] = {{"&&", true},     {"and", true}, {"1  2", true},  {"1 2 ", true}, {"AND", false},
                 {" AND ", false}, {"", false},   {"null", false}, {"OR", false},  {"1-3 5", false}};
    FilterWindow w(false);
    for (const Case& c : cases) {
        // One window serves all the cases, so the box of the previous case must go before the
        // count of one is checked.
        w.messages().clear();
        w.Run(QString::fromLatin1(c.logic));
        if (c.refused) {
            ASSERT_EQ(w.messages().boxes().size(), 1u) << c.logic;
            EXPECT_EQ(w.messages().boxes()[0].text, QStringLiteral("[Logical Condition] formate error!"));
            EXPECT_EQ(w.messages().boxes()[0].caption, QStringLiteral("Error"));
        } else {
            EXPECT_TRUE(w.messages().boxes().empty())
                << c.logic << ": " << w.messages().texts().toStdString();
        }
    }
}

// The tick is set through the grid's model, as a user would, and then looked up in the table by a
// separate query. The look-up comes after the command has run, so the test asks for the mark to be
// stored by then, not at the moment of the click.
TEST(FilterCommand, AMarkSetInAFilterGridIsInTheTableWhenTheCommandReadsIt) {
    FilterWindow w(false);
    TfrmMaim& main = w.f.window();
    main.ComboRight->setCurrentText(QStringLiteral("AND"));
    QAbstractItemModel* grid = main.DBGridEhFBase->model();
    EXPECT_FALSE(grid->flags(grid->index(0, 6)) & Qt::ItemIsEditable)
        << "conditions are edited in their dialog, not in the grid";
    ASSERT_TRUE(grid->setData(grid->index(0, 1), Qt::Checked, Qt::CheckStateRole));
    // Uses a query other than the grid's own, so an edit still held in the grid would not show up
    // as "1" here.
    auto mark = [] {
        Query& q = DataMod->tmpQuery;
        q.Close();
        q.SetSQL(QStringLiteral("select Checked from Filters where ID=1"));
        q.Open();
        const QString text = q.FieldText(0);
        q.Close();
        return text;
    };
    main.BitBtnFilteringClick(); // no tickets on view: stops silently
    EXPECT_EQ(mark(), QStringLiteral("1"));
}

// Each case marks a single filter with one unusable text and expects one message naming that
// filter. Kind 6 is read from its condition and positions: 7 in "1 2 7" is refused because a
// ticket has six positions, and a lone space counts as no positions. The kinds from 22 up are
// judged by their memo here, and the same lone space does not stop them.
TEST(FilterCommand, AFilterThatCannotBeReadStopsTheCommandBeforeTheRun) {
    struct Case {
        int kind;
        const char* condition;
        const char* memo;
        const char* positions;
        const char* message;
    } cases[] = {
        {6, "", "", "1 2 3 4 5 6", "Filter Name: [Number Sum] condition is empty!"},
        {6, "20-x", "", "1 2 3 4 5 6", "Filter Name: [Number Sum] condition formate error!"},
        {6, "20-50", "", "1 2 7", "Filter Name: [Number Sum] positon formate error!"},
        {6, "20-50", "", " ", "Filter Name: [Number Sum] positions are empty!"},
        {1, "3", "", "", "Filter Name: [Odd] positions are empty!"},
        {22, "", "Odd[1 2 ][1]|$1AND", " ", "Filter Name: [Adv Number Count] condition is empty!"},
        {22, "......", "Odd[1 2 ][1]|$1A", " ", "Filter Name: [Adv Number Count] condition formate error!"},
        {23, "......", "Odd[1 2 ][1]|$1AND", " ", "Filter Name: [Adv Number Sum] condition formate error!"},
        {27, "......", "5[1 ]|7|$1AND", " ",
         "Filter Name: [Must Contain the Numbers] condition formate error!"},
        {28, "......", "[5][1 ][1]|$1AND", " ", "Filter Name: [Locked Numbers] condition formate error!"},
        {31, "......", "5 10 [1 ][1]|$1AND", " ", "Filter Name: [Divided by 5] condition formate error!"},
        // The memo a condition dialog writes for an empty row list.
        {26, "......", "$0AND", " ", "Filter Name: [Number Groups Filter] condition formate error!"},
        {22, "......", "$1AND", " ", "Filter Name: [Adv Number Count] condition formate error!"},
    };
    FilterWindow w;
    // The store is compared byte for byte with this copy after each case, since a refusal must
    // come before any ticket is tagged.
    const std::string before = w.Store();
    for (const Case& c : cases) {
        // Without this the filter of the previous case would still be marked and could raise its
        // own message first.
        w.Exec(QStringLiteral("update Filters set Checked='0'"));
        w.Mark(c.kind, c.condition, c.memo, c.positions);
        w.messages().clear();
        w.Run(QStringLiteral("AND"));
        ASSERT_EQ(w.messages().boxes().size(), 1u) << c.message << ": " << w.messages().texts().toStdString();
        EXPECT_EQ(w.messages().boxes()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(w.messages().boxes()[0].caption, QStringLiteral("Tip"));
        EXPECT_EQ(w.messages().boxes()[0].icon, MsgIcon::Information);
        EXPECT_EQ(w.Store(), before) << c.message;
        // The constructor emptied the report table, so any row found here would have been written
        // by a run that should have been refused.
        EXPECT_TRUE(w.ReportRows().isEmpty()) << c.message;
    }
}

// The piece that fails is quoted in the message: "1 2 " and "1  2" both contain an empty piece
// next to a space, giving '', while "1 x" gives 'x'. Unlike the refusals of the previous test,
// this one has the error icon and does not name the filter.
TEST(FilterCommand, PositionsThatAreNoNumberListShowTheConversionError) {
    FilterWindow w;
    const std::string before = w.Store();
    for (const char* positions : {"1 2 ", "1  2", "1 x"}) {
        w.Exec(QStringLiteral("update Filters set Checked='0'"));
        w.Mark(6, "20-50", "", positions);
        w.messages().clear();
        w.Run(QStringLiteral("AND"));
        ASSERT_EQ(w.messages().boxes().size(), 1u) << positions << ": " << w.messages().texts().toStdString();
        EXPECT_EQ(w.messages().boxes()[0].text, QLatin1String(positions) == QLatin1String("1 x")
                                                    ? QStringLiteral("'x' is not a valid integer value")
                                                    : QStringLiteral("'' is not a valid integer value"));
        EXPECT_EQ(w.messages().boxes()[0].icon, MsgIcon::Error);
        EXPECT_EQ(w.Store(), before) << positions;
        EXPECT_TRUE(w.ReportRows().isEmpty()) << positions;
    }
}

// A list filter whose memo holds no row is run like any other: an empty memo has no row logic,
// so its test never holds; the tail alone decodes its logic, "AND" over no rows holds. The
// history kind without drawings finds no drawing hit, so its test holds for every ticket.
TEST(FilterCommand, ListFiltersWithoutRowsRunWithTheirLogic) {
    struct Case {
        int kind;
        const char* memo;
        const char* tags;   // the store's tags after the run (t passed, y failed)
        const char* failed; // the filter's report row: how many tickets it rejected
    } cases[] = {
        {22, "", "yyyyy", "5"},       {22, "|$1AND", "ttttt", "0"}, {22, "|$1OR", "yyyyy", "5"},
        {25, "", "yyyyy", "5"},       {25, "|$1AND", "ttttt", "0"}, {26, "", "yyyyy", "5"},
        {26, "|$1AND", "ttttt", "0"}, {38, "", "ttttt", "0"},       {39, "", "yyyyy", "5"},
        {39, "|$1AND", "ttttt", "0"},
    };
    // A new window per case, because a completed run rewrites the tags in the store and the next
    // case needs five untouched tickets again.
    for (const Case& c : cases) {
        FilterWindow w;
        w.Mark(c.kind, "......", c.memo, " ");
        w.Exec(QStringLiteral("update Filters set HoldRemove='1' where ID=?"), {c.kind});
        // "No" keeps the failed tickets in the store, so their 'y' tags can still be read
        // afterwards.
        w.messages().queueAnswer(mrNo);
        w.Run(QStringLiteral("AND"));
        const QString what = QStringLiteral("%1 \"%2\"").arg(c.kind).arg(QLatin1String(c.memo));
        // The question is expected in every case, also in those where all five tickets passed and
        // there is nothing to delete.
        ASSERT_EQ(w.messages().texts(), QStringLiteral("Delete all failed lines ?")) << what.toStdString();
        EXPECT_EQ(w.Store(), FiveTicketsStore(c.tags)) << what.toStdString();
        ASSERT_FALSE(w.ReportRows().isEmpty()) << what.toStdString();
        // The first report row belongs to the only marked filter and ends with its count of
        // rejected tickets. The separator is part of the comparison, so "|0" cannot match a count
        // such as 10.
        EXPECT_TRUE(w.ReportRows()[0].endsWith(QLatin1Char('|') + QLatin1String(c.failed)))
            << what.toStdString() << ": " << w.ReportRows()[0].toStdString();
    }
    // The history kind reads its counts after the drawings: the tail of the row kinds is no count.
    FilterWindow w;
    // The same memo that passes every ticket for kinds 22, 25, 26 and 39 is refused for kind 38.
    // No answer is queued, since the command stops before the run and never reaches the question.
    w.Mark(38, "......", "|$1AND", " ");
    const std::string before = w.Store();
    w.Run(QStringLiteral("AND"));
    EXPECT_EQ(w.messages().texts(),
              QStringLiteral("Filter Name: [Delete History Drawings] condition formate error!"));
    EXPECT_EQ(w.Store(), before);
}

// The refused text "&&" ends the command at its first check, so a report window found closed
// afterwards must have been closed before that check.
TEST(FilterCommand, AnOpenReportIsClosedBeforeTheLogicTextIsChecked) {
    FilterWindow w(false);
    w.Exec(QStringLiteral("insert into FilterReport values ('1', 'Earlier', '7')"));
    w.f.window().MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    ASSERT_TRUE(filterrepForm->isVisible());
    w.Run(QStringLiteral("&&"));
    EXPECT_EQ(w.messages().texts(), QStringLiteral("[Logical Condition] formate error!"));
    EXPECT_FALSE(filterrepForm->isVisible());
}

// Three filters run over five tickets, once for each answer. Only the first ticket passes, giving
// the tags "tyyyy". The filters reject two tickets each, six rejections in all, yet only four
// tickets fail: a ticket rejected by several filters counts once in the totals but in the row of
// each of those filters.
TEST(FilterCommand, ARunMarksTheStoreWritesTheReportAndOffersToDeleteTheFailedTickets) {
    for (int answer : {int(mrNo), int(mrYes)}) {
        FilterWindow w;
        w.Mark(1, "3", "", "1 2 3 4 5 6");
        w.Mark(6, "20-50", "", "1 2 3 4 5 6");
        w.Mark(42, "1 2", "", "1 2 3 4 5 6"); // a kind the run once left out
        int deleteFailed = 0;
        // Counts the clicks on the window's delete button, to show that "Yes" goes through that
        // same button and "No" does not touch it.
        QObject::connect(w.f.window().RzBitBtn[9], &QAbstractButton::clicked, [&] { ++deleteFailed; });
        w.messages().queueAnswer(answer);
        w.Run(QStringLiteral("AND"));

        const bool deleted = answer == mrYes; // "Yes" deletes the failed tickets at once
        EXPECT_EQ(w.Store(), deleted ? std::string("01k02k03k04k05k06ktwp") : FiveTicketsStore("tyyyy"));
        // These are the widths of the separator row in the name and count columns; the 42 has
        // nothing to do with the filter kind marked above.
        const QString equals42(42, QLatin1Char('=')), equals18(18, QLatin1Char('='));
        // The filter rows are numbered in the order of the run, not by filter ID: kind 6 gets 2
        // and kind 42 gets 3. The totals follow the separator with an empty first column, and
        // passed plus failed, 1 + 4, makes the 5 tickets.
        const QStringList report = {QStringLiteral("1|Odd|2"),
                                    QStringLiteral("2|Number Sum|2"),
                                    QStringLiteral("3|Unit Number Group Count|2"),
                                    QStringLiteral("======|") + equals42 + QLatin1Char('|') + equals18,
                                    QStringLiteral("|Total Selected|3"),
                                    QStringLiteral("|Total Tickets|5"),
                                    QStringLiteral("|Total Passed|1"),
                                    QStringLiteral("|Total Faild|4")};
        EXPECT_EQ(w.ReportRows(), report);
        // The colon tells which code wrote the label last: the run writes "Total 1 Pages.", and
        // the deletion that follows "Yes" writes "Total: 1 Pages.".
        EXPECT_EQ(w.f.window().LabelPage->text(),
                  deleted ? QStringLiteral("Total: 1 Pages.") : QStringLiteral("Total 1 Pages."));
        EXPECT_EQ(w.f.window().LabelTotal->text(),
                  deleted ? QStringLiteral("Total: 1 Tickets.") : QStringLiteral("Total 5 Tickets."));
        EXPECT_EQ(w.PageTags(), deleted ? QStringList{" "} : (QStringList{" ", "x", "x", "x", "x"}));
        // One entry is left per marked filter, whatever the answer was.
        EXPECT_EQ(w.f.window().FilterStructures.size(), 3u);

        // The report window comes first, modal, with the rows of the run; then the question.
        ASSERT_EQ(w.shownReports.size(), 1);
        EXPECT_EQ(w.shownReports[0], report);
        EXPECT_TRUE(w.shownBeforeQuestion);
        ASSERT_EQ(w.messages().boxes().size(), 1u) << w.messages().texts().toStdString();
        EXPECT_EQ(w.messages().boxes()[0].text, QStringLiteral("Delete all failed lines ?"));
        EXPECT_EQ(w.messages().boxes()[0].caption, QStringLiteral("Tip!"));
        EXPECT_EQ(w.messages().boxes()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(w.messages().boxes()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(w.messages().boxes()[0].defaultButton, mrNo) << "Return keeps the tickets";
        EXPECT_EQ(deleteFailed, answer == mrYes ? 1 : 0);
    }
}

// The page already loaded lets the command get past its check for tickets, so the failure comes
// from reading the store itself. The earlier report row is there to show that a failed run leaves
// the last report as it was.
TEST(FilterCommand, ARunThatCannotReadTheStoreChangesNothingAndSaysSo) {
    FilterWindow w;
    w.Mark(1, "3", "", "1 2 3 4 5 6");
    w.Exec(QStringLiteral("insert into FilterReport values ('1', 'Earlier', '7')"));
    QFile::remove(w.StorePath()); // the page on view stays, the store is gone
    const QDir data(w.f.dir().file(QStringLiteral("Data")));
    // Listed after the store was removed, and with hidden files, so a store created anew or a
    // scratch file left behind by the run would make the later comparison differ.
    const QStringList files = data.entryList(QDir::Files | QDir::Hidden);
    w.Run(QStringLiteral("AND"));
    ASSERT_EQ(w.messages().boxes().size(), 1u) << w.messages().texts().toStdString();
    EXPECT_EQ(w.messages().boxes()[0].text,
              QStringLiteral("Filtering did not complete (Read File Error!): the tickets are unchanged."));
    EXPECT_FALSE(QFile::exists(w.StorePath()));
    EXPECT_EQ(w.ReportRows(), QStringList{QStringLiteral("1|Earlier|7")});
    EXPECT_EQ(data.entryList(QDir::Files | QDir::Hidden), files);
}

// The order of the steps is what makes this work: the window is closed before the small disk is
// put in place of the Data directory, the disk is filled, and only then is the window opened again
// on it. The run can still read the store there but has no room to write the marked copy.
TEST(FilterCommand, ARunOnAFullDiskSaysSoOnceInTheFullDiskWordsAndChangesNothing) {
    FilterWindow w;
    w.Mark(1, "3", "", "1 2 3 4 5 6");
    w.Exec(QStringLiteral("insert into FilterReport values ('1', 'Earlier', '7')"));
    w.f.end();
    const QString data = w.f.dir().file(QStringLiteral("Data"));
    SmallDisk disk(data, 2048);
    // Mounting needs rights that the test process may not have; the test is then skipped rather
    // than failed.
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    disk.Fill();
    w.f.show(); // says once that the page on view could not be saved
    // Drops the box that opening the window on the full disk has just raised, so that the single
    // box expected below is the one from the run.
    w.messages().clear();
    const QStringList files = QDir(data).entryList(QDir::Files | QDir::Hidden);

    w.Run(QStringLiteral("AND"));
    ASSERT_EQ(w.messages().boxes().size(), 1u) << w.messages().texts().toStdString();
    EXPECT_EQ(
        w.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the filtered tickets could not be saved. Filtering "
                       "stopped while it marked the tickets: the tickets are unchanged. Make room on that "
                       "disk, then try again.")
            .arg(QDir::cleanPath(data)));
    EXPECT_EQ(w.messages().boxes()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(w.Store(), FiveTicketsStore("ttttt"));
    EXPECT_EQ(w.ReportRows(), QStringList{QStringLiteral("1|Earlier|7")});
    // A run that stops early shows no report window, and the single box above shows that the
    // question was not asked either.
    EXPECT_TRUE(w.shownReports.isEmpty());
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), files) << "no scratch copy is left";
}

// The constructor has cleared all marks, so the logic text is applied to no filter results at all.
// "AND" over nothing holds and passes every ticket; "OR" over nothing does not and fails every
// ticket. "0" behaves like the first and "null" like the second.
TEST(FilterCommand, NoFilterMarkedRunsEveryTicketThroughTheLogicAlone) {
    struct Case {
        const char* logic;
        const char* tags;
    } cases[] = {{"AND", "ttttt"}, {"OR", "yyyyy"}, {"0", "ttttt"}, {"null", "yyyyy"}};
    for (const Case& c : cases) {
        FilterWindow w;
        w.messages().queueAnswer(mrNo);
        w.Run(QString::fromLatin1(c.logic));
        EXPECT_EQ(w.Store(), FiveTicketsStore(c.tags)) << c.logic;
        EXPECT_TRUE(w.ReportRows().contains(QStringLiteral("|Total Selected|0"))) << c.logic;
    }
}

// The counts shown after a run are those of the marked store (pages of 100 tickets, the last one
// partly filled), taken from the run rather than from a second read of the store.
TEST(FilterCommand, TheCountsAfterARunAreThoseOfTheMarkedStore) {
    // The numbers sit around the page limit: 100 tickets still fit on one page, 101 need a second,
    // and 250 make two full pages and one of 50.
    const struct {
        int tickets;
        const char* pages;
    } cases[] = {{1, "1"}, {100, "1"}, {101, "2"}, {250, "3"}};
    for (const auto& c : cases) {
        FilterWindow w;
        WriteBytes(w.StorePath(), StoreBytes(SampleTickets(c.tickets)));
        // The window was opened on the five tickets of the constructor, so it has to load the
        // replaced store before the run.
        w.f.window().ShowNewTicketStore();
        w.messages().queueAnswer(mrNo);
        w.Run(QStringLiteral("AND"));
        // An independent count of the file on disk. The labels and the two totals are compared
        // with it and with the fixed numbers of the case, so a mistake in the page arithmetic
        // shared by the run and this count would still show.
        const TicketStoreCounts counts = CountTicketStore(w.StorePath().toStdString());
        EXPECT_EQ(counts.Tickets, c.tickets);
        EXPECT_EQ(w.f.window().LabelPage->text(), QStringLiteral("Total %1 Pages.").arg(counts.Pages))
            << c.tickets;
        EXPECT_EQ(w.f.window().LabelPage->text(), QStringLiteral("Total %1 Pages.").arg(c.pages))
            << c.tickets;
        EXPECT_EQ(w.f.window().LabelTotal->text(), QStringLiteral("Total %1 Tickets.").arg(c.tickets))
            << c.tickets;
        EXPECT_EQ(TotalPages, counts.Pages) << c.tickets;
        EXPECT_EQ(TotalTickets, c.tickets) << c.tickets;
    }
}

// Four menu items must exist and be enabled, and two of them are triggered. With no tickets
// loaded, the refused text "&&" makes the filter command give a visible sign that it was started.
TEST(FilterCommand, TheMenuItemsRunTheCommands) {
    FilterWindow w(false);
    for (const char* name :
         {"FilteringNow1", "FilteringNow2", "ShowLastFilteringReport1", "FiltersReport1"}) {
        QAction* item = w.f.window().MenuItem(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
    }
    w.f.window().ComboRight->setCurrentText(QStringLiteral("&&"));
    w.f.window().MenuItem(QStringLiteral("FilteringNow2"))->trigger();
    EXPECT_TRUE(w.messages().shown(QStringLiteral("[Logical Condition] formate error!")));
    w.Exec(QStringLiteral("insert into FilterReport values ('1', 'Earlier', '7')"));
    w.messages().clear();
    w.f.window().MenuItem(QStringLiteral("FiltersReport1"))->trigger();
    EXPECT_TRUE(w.messages().boxes().empty());
    ASSERT_TRUE(filterrepForm->isVisible());
    // Opened from the menu the report is not modal, so trigger() returns at once and the timer of
    // the fixture does not close the window.
    EXPECT_FALSE(filterrepForm->isModal());
    EXPECT_EQ(filterrepForm->DBGridEhFBase->model()->index(0, 1).data().toString(),
              QStringLiteral("Earlier"));
    // Nothing else in this test closes the report window, which is reached through a global
    // pointer rather than owned by the test.
    filterrepForm->close();
}

} // namespace
