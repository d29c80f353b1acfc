// The tickets grid's pages: the counts after a recount, previous and next page at both ends, the
// page picker, and a restored page counter that lies beyond the store.
#include "TicketsWindowFixture.h"

#include "common/DriveModal.h"

#include <QAction>
#include <QComboBox>
#include <QStatusTipEvent>

namespace {

// ShowNewTicketStore() works from the file on disk, so the file has to be written first.
void ShowStore(MainWindowFixture& f, TfrmMaim& w, int tickets) {
    WriteBytes(StorePath(f), StoreBytes(SampleTickets(tickets)));
    w.ShowNewTicketStore();
}

// Page `page` of SampleTickets as the grid shows it.
std::vector<GridRow> SamplePage(int tickets, int page) {
    const std::vector<std::string> sample = SampleTickets(tickets);
    std::vector<GridRow> rows;
    // Pages hold 100 rows and count from 1: page 3 of 250 tickets covers i = 200 to 249, so ids
    // 201 to 250. With no tickets the loop never runs and the page is empty.
    for (int i = (page - 1) * 100; i < std::min(tickets, page * 100); ++i) {
        const int n = i;
        // Tags fall on every seventh ticket from id 4 on: 4, 11, 18. The numbers below come from i
        // alone, so i = 41 gives 2, 2 and 69. Both formulas must stay in step with
        // SampleTickets(), or the grid comparisons fail.
        const bool tagged = i % 7 == 3;
        rows.push_back({QString::number(i + 1), NumbersText({n % 40 + 1, (n / 40) % 40 + 1, 80 - n % 30}),
                        tagged ? QStringLiteral("x") : QStringLiteral(" ")});
    }
    return rows;
}

TEST(TicketsPaging, ARecountShowsTheCountsAndPageOne) {
    const struct {
        int tickets;
        QString pages, total;
        // Last id on page one, not in the store: 101 tickets still give "100".
        QString lastId;
    } cases[] = {
        {0, "Total: 0 Pages.", "Total: 0 Tickets.", ""},
        {1, "Total: 1 Pages.", "Total: 1 Tickets.", "1"},
        {100, "Total: 1 Pages.", "Total: 100 Tickets.", "100"},
        {101, "Total: 2 Pages.", "Total: 101 Tickets.", "100"},
        {250, "Total: 3 Pages.", "Total: 250 Tickets.", "100"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // CurrentPage is a global, moved off page one here so that the check for 1 below passes
        // only if the recount resets it.
        CurrentPage = 2;
        ShowStore(f, w, c.tickets);
        EXPECT_EQ(w.LabelPage->text(), c.pages) << c.tickets;
        EXPECT_EQ(w.LabelTotal->text(), c.total) << c.tickets;
        EXPECT_EQ(CurrentPage, 1);
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
        EXPECT_EQ(GridRows(w), SamplePage(c.tickets, 1)) << c.tickets;
        EXPECT_EQ(GridIdRange(w).second, c.lastId);
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    }
}

TEST(TicketsPaging, PriorAndNextStopAtTheEnds) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStore(f, w, 250);
    // The steps share one window and build on each other. 250 tickets make three pages, so the
    // first, fourth and last clicks meet an end and must leave the page as it is.
    const struct {
        const char* button;
        long long page;
    } steps[] = {
        {"BitBtnPrior", 1}, {"BitBtnNext", 2},  {"BitBtnNext", 3},  {"BitBtnNext", 3},
        {"BitBtnPrior", 2}, {"BitBtnPrior", 1}, {"BitBtnPrior", 1},
    };
    for (const auto& step : steps) {
        // A hover over the grid left the page then on view in the status bar.
        QStatusTipEvent hover(w.DBGridEhTickets->statusTip());
        QApplication::sendEvent(&w, &hover);
        f.find<QPushButton>(QLatin1String(step.button))->click();
        EXPECT_EQ(w.RzFieldStatus->text(), QStringLiteral("Current Page: %1").arg(step.page)) << step.button;
        EXPECT_EQ(CurrentPage, step.page) << step.button;
        EXPECT_EQ(GridRows(w), SamplePage(250, static_cast<int>(step.page)))
            << step.button << " " << step.page;
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: %1").arg(step.page));
        // An invalid index reports row -1, so 0 also proves that there is a current row, even
        // after a click that could not move.
        EXPECT_EQ(w.DBGridEhTickets->currentIndex().row(), 0);
    }
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

TEST(TicketsPaging, NextFollowsTheLastRecountNotTheStore) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStore(f, w, 101);
    // Page two was counted for ticket 101, which this write removes without telling the window.
    // Next still moves there, and finds no rows because 100 tickets fill only page one.
    WriteBytes(StorePath(f), StoreBytes(SampleTickets(100))); // a ticket deleted without a recount
    w.BitBtnNext->click();
    EXPECT_EQ(CurrentPage, 2);
    EXPECT_TRUE(GridRows(w).empty());
    EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 2"));
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 2 Pages."));
}

TEST(TicketsPaging, GotoListsThePagesAndShowsTheChosenOne) {
    const struct {
        const char* button;
        int choose; // item index
        long long page;
    } cases[] = {
        {"BitBtnOk", 1, 2},
        {"BitBtnOk", 2, 3},
        {"BitBtnCnacel", 1, 1},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStore(f, w, 250);
        QStringList items;
        int selected = -1;
        // The callback runs while the dialog opened by trigger() below is up, so it has to be
        // registered first. It notes the preselected index before setCurrentIndex() changes it.
        WhenModal([&](QWidget* dialog) {
            auto* pages = Child<QComboBox>(dialog, "ComboPage");
            for (int i = 0; i < pages->count(); ++i)
                items << pages->itemText(i);
            selected = pages->currentIndex();
            pages->setCurrentIndex(c.choose);
            Child<QPushButton>(dialog, c.button)->click();
        });
        w.MenuItem(QStringLiteral("Goto1"))->trigger();
        EXPECT_EQ(items, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(selected, 0);
        EXPECT_EQ(CurrentPage, c.page) << c.button;
        EXPECT_EQ(GridRows(w), SamplePage(250, static_cast<int>(c.page))) << c.button;
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: %1").arg(c.page));
        // Cancelling switches no page, so no status text is expected in that case.
        if (c.page != 1) {
            EXPECT_EQ(w.RzFieldStatus->text(), QStringLiteral("Current Page: %1").arg(c.page));
        }
    }
}

TEST(TicketsPaging, GotoOnAnEmptyStoreReportsAndKeepsThePage) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStore(f, w, 0);
    // With no pages to list, the picker has only an empty text to convert, so OK ends in the
    // message checked below.
    WhenModal([&](QWidget* dialog) { Child<QPushButton>(dialog, "BitBtnOk")->click(); });
    w.MenuItem(QStringLiteral("Goto1"))->trigger();
    EXPECT_EQ(CurrentPage, 1);
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
}

TEST(TicketsPaging, ARestoredPageBeyondTheStoreShowsTheNearestPage) {
    const struct {
        const char* stored; // g_iCurrentPage
        long long page;
    } cases[] = {{"9", 3}, {"-4", 1}, {"0", 1}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        // Store and settings must be in place before the window is shown, as no recount follows
        // here. The stored totals agree with the 250 tickets, so only g_iCurrentPage is out of
        // range: 9 comes down to 3, -4 and 0 go up to 1.
        WriteBytes(StorePath(f), StoreBytes(SampleTickets(250)));
        TfrmMaim& w = ShowTestLottery(
            f, 49, 5, 0,
            std::string("[LotteryParam]\r\ni_TotalPage=3\r\niz_Count=250\r\ng_iCurrentPage=") + c.stored +
                "\r\n");
        EXPECT_EQ(CurrentPage, c.page) << c.stored;
        EXPECT_EQ(GridRows(w), SamplePage(250, static_cast<int>(c.page))) << c.stored;
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: %1").arg(c.page));
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 3 Pages."));
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
    }
}

} // namespace
