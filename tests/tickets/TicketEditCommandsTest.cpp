// The commands of the tickets grid that change the store one ticket at a time or by tag, clear it,
// copy rows and count the numbers, and the enabling of the grid's pop-up menu.
#include "TicketsWindowFixture.h"

#include "common/DriveModal.h"
#include "common/TfrequencyForm.h"
#include "data/DataMod.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Puts the bytes straight into the store file and then has the window take it up, so a test starts
// from known tickets and tags without going through an import or the input line.
void ShowStoreBytes(MainWindowFixture& f, TfrmMaim& w, const std::string& bytes) {
    WriteBytes(StorePath(f), bytes);
    w.ShowNewTicketStore();
}

// Three tickets, the middle one tagged.
const std::string kThree = StoreBytes(
    {TicketBytes({1, 2, 3, 4, 5}), TicketBytes({6, 7, 8, 9, 10}, 'y'), TicketBytes({11, 12, 13, 14, 15})});

// Triggers the hits command and returns the text of the window it opens. The handler is registered
// first because trigger() returns only once that modal window has closed; the handler fills the
// local variables meanwhile.
QString NumbersHitsText(TfrmMaim& w) {
    QString text;
    // Stays -1 if the window or its memo never appears, which then fails the check for 0. At 0 the
    // caret stands at the top of the text.
    int caret = -1;
    WhenModal(
        [&](QWidget* dialog) {
            auto* memo = Child<QPlainTextEdit>(dialog, "Memo");
            if (memo != nullptr) {
                text = memo->toPlainText();
                caret = memo->textCursor().position();
            }
            // Runs even without a memo, as otherwise the modal window would stay open and
            // trigger() would not return.
            dialog->close();
        },
        "the hits window");
    w.MenuItem(QStringLiteral("StatNumbersCont1"))->trigger();
    EXPECT_EQ(caret, 0);
    return text;
}

} // namespace

TEST(TicketEdits, AddATicketAppendsTheTypedNumbersAsTypedAndCountsAgain) {
    const struct {
        // A range such as 1-3 is spread out into its numbers and surplus blanks are dropped. With
        // one bonus ball both five and six numbers make a ticket, so all three inputs are
        // accepted.
        const char* typed;
        const char* shown;
    } cases[] = {
        {"5 12 33 40 41 2", "05 12 33 40 41 02"},
        {"1-3 7 8", "01 02 03 07 08"},
        {"  9 10 1 2 3 9  ", "09 10 01 02 03 09"}, // the bonus number may repeat a drawn one
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
        ShowStoreBytes(f, w, StoreBytes(SampleTickets(2)));
        // The answer has to be prepared before the click, which opens the modal input line.
        AnswerInput(QLatin1String(c.typed));
        w.RzBitBtn[7]->click(); // "Add Ticket"
        const std::vector<GridRow> rows = GridRows(w);
        ASSERT_EQ(rows.size(), 3u) << c.typed;
        // The numbers keep the order typed and only gain leading zeros; the blank in the last
        // column means untagged.
        EXPECT_EQ(rows[2], (GridRow{"3", QLatin1String(c.shown), " "})) << c.typed;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 3 Tickets.")) << c.typed;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.typed << ": " << f.messages().texts().toStdString();
    }
}

TEST(TicketEdits, ATicketAddedAfterAFullLastPageCanBeReached) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, StoreBytes(SampleTickets(100)));
    AnswerInput(QStringLiteral("1 2 3 4 5"));
    w.MenuItem(QStringLiteral("AddaTicket1"))->trigger();
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 2 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 101 Tickets."));
    // Adding leaves page 1 on view although the new ticket is on page 2.
    EXPECT_EQ(CurrentPage, 1);
    // click() does nothing on a disabled button, so arriving at ticket 101 also proves that adding
    // the ticket enabled "Next".
    f.find<QPushButton>(QStringLiteral("BitBtnNext"))->click();
    EXPECT_EQ(GridRows(w), (std::vector<GridRow>{{"101", "01 02 03 04 05", " "}}));
}

TEST(TicketEdits, AddATicketRemembersTheTextAndRefusesWhatIsNoTicket) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kThree);
    AnswerInput(QStringLiteral("4 8 15 16 23"));
    w.MenuItem(QStringLiteral("AddaTicket1"))->trigger();

    // The next dialog opens with the text typed last; a number outside the pool changes nothing.
    QString preset;
    WhenModal(
        [&](QWidget* dialog) {
            // The preset has to be read before TypeAndClick overwrites it.
            preset = Child<QLineEdit>(dialog, "Edit1")->text();
            TypeAndClick(dialog, "Edit1", QStringLiteral("4 50 1 2 3"), "BitBtnOk");
        },
        "the input line");
    // Taken after the first ticket was added, so it contains that ticket and the later comparisons
    // cover only the refused and the cancelled input.
    const std::string before = ReadBytes(StorePath(f));
    w.MenuItem(QStringLiteral("AddaTicket1"))->trigger();
    EXPECT_EQ(preset, QStringLiteral("4 8 15 16 23"));
    EXPECT_EQ(ReadBytes(StorePath(f)), before);
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("50")))
        << f.messages().texts().toStdString();

    // Cancel adds nothing.
    AnswerInput(QStringLiteral("1 2"), "BitBtnCnacel");
    w.MenuItem(QStringLiteral("AddaTicket1"))->trigger();
    // The store is compared byte for byte, so a cancelled dialog must neither add the typed
    // numbers nor rewrite the file differently.
    EXPECT_EQ(ReadBytes(StorePath(f)), before);
}

TEST(TicketEdits, AddATicketRefusesATicketThisLotteryCannotHave) {
    const struct {
        int bonus;
        const char* typed;
        // The count is checked before repeats: "07 03 03" also repeats a number but is reported
        // for holding 3. Repeats are refused among the five drawn numbers, as in 1 2 3 4 1 9, and
        // among the bonus numbers, as in the closing 9 9. The word "null" counts as no numbers at
        // all. The messages quote the numbers with two digits, not the text as typed.
        const char* message;
    } cases[] = {
        {0, "07 03 03", "A ticket of this lottery holds 5 numbers; \"07 03 03\" holds 3."},
        {0, "1 2 3 4 5 6", "A ticket of this lottery holds 5 numbers; \"01 02 03 04 05 06\" holds 6."},
        {1, "1 2 3 4",
         "A ticket of this lottery holds 5 numbers (6 with its bonus numbers); \"01 02 03 04\" holds 4."},
        {1, "1 2 3 4 5 6 7",
         "A ticket of this lottery holds 5 numbers (6 with its bonus numbers); "
         "\"01 02 03 04 05 06 07\" holds 7."},
        {0, "07 03 03 04 05", "The number 03 stands twice in \"07 03 03 04 05\"."},
        {1, "1 2 3 4 1 9", "The number 01 stands twice in \"01 02 03 04 01 09\"."},
        {2, "1 2 3 4 5 9 9", "The number 09 stands twice in \"01 02 03 04 05 09 09\"."},
        {0, "null", "A ticket of this lottery holds 5 numbers; \"\" holds 0."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5, c.bonus);
        ShowStoreBytes(f, w, kThree);
        AnswerInput(QLatin1String(c.typed));
        w.MenuItem(QStringLiteral("AddaTicket1"))->trigger();
        // A refusal leaves the stored bytes untouched, and the grid below still shows its three
        // rows.
        EXPECT_EQ(ReadBytes(StorePath(f)), kThree) << c.typed;
        EXPECT_EQ(f.messages().texts(), QLatin1String(c.message)) << c.typed;
        EXPECT_EQ(GridRows(w).size(), 3u) << c.typed;
    }
}

TEST(TicketEdits, DeleteATicketRemovesTheTicketOfTheChosenRow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, StoreBytes(SampleTickets(250)));
    f.find<QPushButton>(QStringLiteral("BitBtnNext"))->click();
    const std::vector<GridRow> page2 = GridRows(w);
    ASSERT_EQ(page2[2].id, QStringLiteral("103"));
    // Row 2 counts from 0, so on the second page, which starts at ticket 101, it is ticket 103.
    w.DBGridEhTickets->setCurrentIndex(w.DBGridEhTickets->model()->index(2, 1));
    // A paging counter that no longer matches the page on view does not change which ticket goes.
    CurrentPage = 1;
    f.messages().queueAnswer(mrYes);
    w.RzBitBtn[5]->click(); // "Delete Ticket"

    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Delete current line?"));
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Delete ?"));
    EXPECT_EQ(f.messages().boxes()[0].buttons, MsgButtons::YesNo);
    std::vector<std::string> expected = SampleTickets(250);
    // Ticket 103 has index 102 in the vector, which counts from 0.
    expected.erase(expected.begin() + 102);
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreBytes(expected));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 249 Tickets."));
}

TEST(TicketEdits, DeleteATicketAsksFirstAndKeepsThePageInTheStore) {
    // In the second case ticket 101 is alone on page 2. Deleting it leaves 100 tickets on one
    // page, so the view has to go back to page 1. In the third case the store becomes empty, yet
    // the page number stays at 1 and does not drop to 0.
    const struct {
        const char* what;
        int tickets;
        int answer;
        int pageBefore, row;
        std::size_t storeTicketsAfter;
        long long pageAfter;
    } cases[] = {
        {"No deletes nothing", 3, mrNo, 1, 0, 3, 1},
        {"the only ticket of the last page: back to the page before", 101, mrYes, 2, 0, 100, 1},
        {"the last ticket of all", 1, mrYes, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, StoreBytes(SampleTickets(c.tickets)));
        // Runs one time fewer than the page wanted, since the window opens on page 1.
        for (int p = 1; p < c.pageBefore; ++p)
            f.find<QPushButton>(QStringLiteral("BitBtnNext"))->click();
        w.DBGridEhTickets->setCurrentIndex(w.DBGridEhTickets->model()->index(c.row, 0));
        f.messages().queueAnswer(c.answer);
        w.MenuItem(QStringLiteral("DeleteaTicket1"))->trigger();
        // storeTicketsAfter counts for the answer Yes; after No the total has to equal the tickets
        // the case started with.
        EXPECT_EQ(TotalTickets, c.answer == mrYes ? static_cast<long long>(c.storeTicketsAfter) : c.tickets)
            << c.what;
        EXPECT_EQ(CurrentPage, c.pageAfter) << c.what;
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: %1").arg(c.pageAfter))
            << c.what;
        // A page shows at most 100 rows. The 3 is the row count of the case answered with No.
        EXPECT_EQ(GridRows(w).size(),
                  c.answer == mrYes ? std::min<std::size_t>(c.storeTicketsAfter, 100) : 3u)
            << c.what;
        EXPECT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
    }
}

TEST(TicketEdits, DeleteATicketOnAnEmptyPageDeletesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    QFile::remove(StorePath(f));
    w.ShowNewTicketStore();
    w.MenuItem(QStringLiteral("DeleteaTicket1"))->trigger();
    // Deleting must not create a store where there was none.
    EXPECT_FALSE(QFileInfo::exists(StorePath(f)));
    EXPECT_EQ(f.messages().boxes().size(), 1u); // the question alone
}

TEST(TicketEdits, SortLowToHighSortsEveryTicketAndKeepsItsTag) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    // The second ticket repeats the 9: sorting has to keep both and give 1 9 9. The first carries
    // the tag, which has to stay with its ticket.
    ShowStoreBytes(f, w, StoreBytes({TicketBytes({33, 5, 12}, 'y'), TicketBytes({9, 9, 1})}));
    w.MenuItem(QStringLiteral("ArraySmallBig2"))->trigger();
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreBytes({TicketBytes({5, 12, 33}, 'y'), TicketBytes({1, 9, 9})}));
    EXPECT_EQ(GridRows(w), (std::vector<GridRow>{{"1", "05 12 33", "x"}, {"2", "01 09 09", " "}}));
}

TEST(TicketEdits, NumbersHitsListsTheNumbersByHitsMostFirst) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 3);
    ShowStoreBytes(f, w, StoreBytes({TicketBytes({1, 2, 3}), TicketBytes({2, 3, 4}, 'y')}));
    // The line under the heading is 77 equals signs long.
    const QString rule(77, QLatin1Char('='));
    // Tagged tickets count as well: 2 and 3 occur in both tickets, 1 and 4 in one each. Numbers
    // with equal hits stand in ascending order, so the heading reads 02 03 01 04 and the lines
    // follow that order.
    EXPECT_EQ(NumbersHitsText(w),
              QStringLiteral("\nThe Lines Numbers Hits Count: \n Numbers: 02 03 01 04 \n") + rule +
                  QStringLiteral("\n 02: 2  \n 03: 2  \n 01: 1  \n 04: 1  "));
}

TEST(TicketEdits, NumbersHitsWithoutTicketsShowsTheTitleLinesOnly) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 3);
    // Without a store the command still opens its window, with the heading and the rule but no
    // number lines.
    QFile::remove(StorePath(f));
    EXPECT_EQ(NumbersHitsText(w), QStringLiteral("\nThe Lines Numbers Hits Count: \n Numbers: \n") +
                                      QString(77, QLatin1Char('=')));
}

TEST(TicketEdits, DeletingByTagKeepsTheOtherTicketsAndCountsAgain) {
    const struct {
        // Two pairs of menu items with the same effect each. DeleteTagX1 and DeleteTag2 remove the
        // tagged ticket; DeleteTag1 and DeleteTag3 keep only that one and clear its tag, so its
        // row shows a blank instead of "x". The ids are numbered from 1 again.
        const char* item;
        std::string after;
        std::vector<GridRow> rows;
    } cases[] = {
        {"DeleteTagX1",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5}), TicketBytes({11, 12, 13, 14, 15})}),
         {{"1", "01 02 03 04 05", " "}, {"2", "11 12 13 14 15", " "}}},
        {"DeleteTag2",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5}), TicketBytes({11, 12, 13, 14, 15})}),
         {{"1", "01 02 03 04 05", " "}, {"2", "11 12 13 14 15", " "}}},
        {"DeleteTag1", StoreBytes({TicketBytes({6, 7, 8, 9, 10})}), {{"1", "06 07 08 09 10", " "}}},
        {"DeleteTag3", StoreBytes({TicketBytes({6, 7, 8, 9, 10})}), {{"1", "06 07 08 09 10", " "}}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kThree);
        w.MenuItem(QLatin1String(c.item))->trigger();
        EXPECT_EQ(ReadBytes(StorePath(f)), c.after) << c.item;
        EXPECT_EQ(GridRows(w), c.rows) << c.item;
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 1 Pages.")) << c.item;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(c.rows.size())) << c.item;
        // Unlike deleting one ticket or clearing all, these commands ask no question.
        EXPECT_TRUE(f.messages().boxes().empty()) << c.item << ": " << f.messages().texts().toStdString();
    }
}

TEST(TicketEdits, DeletingByTagOnAnEmptyPageDoesNothing) {
    for (const char* item : {"DeleteTagX1", "DeleteTag1"}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kThree);
        // Empties only the table behind the grid while the store file keeps its three tickets. The
        // two then differ, so the unchanged file shows that the command goes by the page on view.
        Query& page = DataMod->QueTickets;
        // The query object is used twice: closed, it runs the delete with ExecSQL, then it opens
        // on the select again so that the grid and the command see an empty page.
        page.Close();
        page.SetSQL(QStringLiteral("delete from Tickets"));
        page.ExecSQL();
        page.SetSQL(QStringLiteral("select * from Tickets"));
        page.Open();
        ASSERT_TRUE(page.IsEmpty());
        w.MenuItem(QLatin1String(item))->trigger();
        EXPECT_EQ(ReadBytes(StorePath(f)), kThree) << item;
        EXPECT_TRUE(f.messages().boxes().empty()) << item;
    }
}

TEST(TicketEdits, ClearAllTicketsAsksThenRemovesTheStore) {
    // No comes first and has to leave file and grid alone; Yes has to reset the grid, both totals
    // and the page number.
    for (int answer : {mrNo, mrYes}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kThree);
        f.messages().queueAnswer(answer);
        w.RzBitBtn[4]->click(); // "Clear All Tickets"
        ASSERT_EQ(f.messages().boxes().size(), 1u);
        EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Clear All Tickets? "));
        EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Information"));
        EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information);
        if (answer == mrNo) {
            EXPECT_EQ(ReadBytes(StorePath(f)), kThree);
            EXPECT_EQ(GridRows(w).size(), 3u);
            continue;
        }
        // The store file itself goes, it is not just cut to zero bytes.
        EXPECT_FALSE(QFileInfo::exists(StorePath(f)));
        EXPECT_TRUE(GridRows(w).empty());
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 0 Pages."));
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
        EXPECT_EQ(CurrentPage, 1);
    }
}

TEST(TicketEdits, ClearAllTicketsAnsweredWithReturnKeepsTheStore) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kThree);
    // Both menu items lead to the same question, so each is tried on the same window; as the store
    // is kept, the second starts from the same three tickets.
    for (QAction* item :
         {w.MenuItem(QStringLiteral("ClearTickets1")), w.MenuItem(QStringLiteral("ClearTickets2"))}) {
        // Empties the log so that the count of one box below holds for the second item too.
        f.messages().clear();
        // Stands for the Return key, which takes the default button. That button is No, so a hasty
        // Return must not clear the tickets.
        f.messages().queueAnswer(MessageLog::kReturn);
        item->trigger();
        ASSERT_EQ(f.messages().boxes().size(), 1u);
        EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Clear All Tickets? "));
        EXPECT_EQ(f.messages().boxes()[0].defaultButton, mrNo);
        EXPECT_EQ(ReadBytes(StorePath(f)), kThree);
        EXPECT_EQ(GridRows(w).size(), 3u);
    }
}

TEST(TicketEdits, CopySelectedPutsTheChosenRowsOnTheClipboard) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kThree);
    QItemSelectionModel* selection = w.DBGridEhTickets->selectionModel();
    selection->clearSelection();
    for (int row : {0, 1})
        selection->select(w.DBGridEhTickets->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Keeps text from earlier use of the clipboard from passing for the result.
    QApplication::clipboard()->clear();
    w.MenuItem(QStringLiteral("CopySelected1"))->trigger();
    // Each row gives id, numbers and tag, separated by tabs. CR LF stands between rows and not
    // after the last, and an untagged row ends with its blank.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("1\t01 02 03 04 05\t \r\n2\t06 07 08 09 10\tx"));

    selection->clearSelection();
    // NoUpdate moves the current cell without selecting it. With nothing selected the command
    // falls back to the current row and copies all of it, not just the cell in column 1.
    w.DBGridEhTickets->selectionModel()->setCurrentIndex(w.DBGridEhTickets->model()->index(2, 1),
                                                         QItemSelectionModel::NoUpdate);
    w.MenuItem(QStringLiteral("CopySelected1"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3\t11 12 13 14 15\t "));
}

TEST(TicketEdits, ThePopupEnablesItsItemsForThePageOnView) {
    // "Goto1" is among them too, but it is hidden, and a hidden item never reads as enabled.
    const QStringList eleven = {"SavetoTicketsFile1", "SaveToTxtFile1",  "DeleteaTicket1",   "ArraySmallBig1",
                                "CopySelected1",      "AddBonusNumber1", "StatNumbersCont1", "DeleteTagX1",
                                "DeleteTag1",         "ClearTickets1"};
    // Items that bring tickets in have to work on an empty page too, so they are expected enabled
    // in every case.
    const QStringList untouched = {"LoadTicketsFile1", "LoadDrawings1", "LoadFromTxtFile1", "AddaTicket1"};
    const struct {
        const char* what;
        int tickets;
        int bonus;
        QStringList disabled;
    } cases[] = {
        {"empty page", 0, 1, eleven},
        {"rows, no bonus balls", 3, 0, {"AddBonusNumber1"}},
        {"rows and bonus balls", 3, 1, {}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5, c.bonus);
        ShowStoreBytes(f, w, c.tickets > 0 ? kThree : std::string());
        // The enabling hangs on this signal. Emitting it by hand runs it without opening the menu
        // on the screen.
        emit w.PopupMenu3->aboutToShow();
        for (const QString& name : eleven + untouched)
            EXPECT_EQ(w.MenuItem(name)->isEnabled(), !c.disabled.contains(name))
                << c.what << ": " << name.toStdString();
    }
}
