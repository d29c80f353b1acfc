// Every list kind from its editor to a filtering run: Ok writes the memo, the run reads the rows
// from it and marks the tickets, reopening shows the same rows; Close leaves the row as it was.
#include "conditions/Tadv1Form.h"
#include "conditions/Tadv2Form.h"

#include "EditorWindow.h"
#include "data/LotteryState.h"
#include "filtering/FilterRecords.h"
#include "tickets/StoreBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// 't' for a ticket whose numbers at positions 1 to 5 hold `count` numbers of `set`, else 'y'.
std::string TagsByCount(const std::function<bool(int)>& inSet, int count) {
    // One character is added per ticket, in the order of FiveTickets, so the result can be handed
    // to FiveTicketsStore as it is.
    std::string tags;
    for (const auto& ticket : FiveTickets) {
        int hits = 0;
        // Indexes 0 to 4 are positions 1 to 5, the ones ticked when a dialog opens; numbers
        // further back in a ticket do not count.
        for (int i = 0; i < 5; ++i)
            hits += inSet(ticket[i]) ? 1 : 0;
        tags += hits == count ? 't' : 'y';
    }
    return tags;
}

// One expectation per kind, shared by the two tests that loop over Cases(): the row text the
// dialog must build and the mark each of the five tickets must end with.
struct Case {
    int kind;
    std::function<void(ConditionListDialog&)> fill; // sets the controls of one row
    std::string row;
    std::string tags; // after a run with this filter alone
};

std::vector<Case> Cases() {
    // These casts are unchecked, so a fill may use adv1 or adv2 only in a kind that opens that
    // form. The fills capture both helpers by value, because they are called after this function
    // has returned; a capture by reference would dangle.
    auto adv1 = [](ConditionListDialog& d) -> Tadv1Form& { return static_cast<Tadv1Form&>(d); };
    auto adv2 = [](ConditionListDialog& d) -> Tadv2Form& { return static_cast<Tadv2Form&>(d); };
    // What a fill leaves alone comes from the dialog's opening state: kind 22 sets just the
    // condition, and "Odd" and positions 1 to 5 are already chosen. In the tags 't' is a ticket
    // that passes and 'y' one that fails.
    std::vector<Case> cases = {
        {22, [=](auto& d) { d.fconditionEdit->setText("3"); }, "Odd[1 2 3 4 5 ][3]", "tyytt"},
        {23, [=](auto& d) { d.fconditionEdit->setText("15"); }, "Number Sum[1 2 3 4 5 ][15]", "tyyyy"},
        {24,
         [=](auto& d) {
             // Index 7 is the eighth name, which the engine test for memos expects as place 8.
             adv1(d).fnameRzComboBox->setCurrentIndex(7);
             d.fconditionEdit->setText("1");
         },
         "Successive 5[1 2 3 4 5 ][1]", "tyytt"},
        {25,
         [=](auto& d) {
             // Index 4 makes the upper end 05; the lower end stays at 01.
             adv1(d).Intervalt2ComboBox->setCurrentIndex(4);
             d.fconditionEdit->setText("5");
         },
         "01-05[1 2 3 4 5 ][5]", "tyyyy"},
        {26,
         [=](auto& d) {
             // The trailing space must not reach the row, which is expected as "01 02[".
             d.RzEdit1->setText("01 02 ");
             d.fconditionEdit->setText("0");
         },
         "01 02[1 2 3 4 5 ][0]", "yyytt"},
        {27, [=](auto& d) { d.RzEdit1->setText("11"); }, "11[1 2 3 4 5 ]", "yyytt"},
        {28,
         [=](auto& d) {
             adv2(d).lockedComboBox->setCurrentIndex(0);
             d.RzEdit1->setText("03 05 ");
             d.fconditionEdit->setText("1");
         },
         "01[03 05][1 2 3 4 5 ][1]", "yyttt"},
        {37,
         [=](auto& d) {
             // The first residue entry fills in the multiples of 7, so the fill types no numbers
             // itself.
             adv2(d).residueItems[0]->click();
             d.fconditionEdit->setText("0");
         },
         "07 14 21 28 35 42 49[1 2 3 4 5 ][0]", "tytyy"},
    };
    for (int kind = 29; kind <= 36; ++kind) {
        // Kinds 29 to 36 stand for the divisors 3 to 10: 29 - 26 = 3 and 36 - 26 = 10.
        const int divisor = kind - 26;
        QStringList numbers;
        // The list runs to 55, so divisor 5 gives 05, 10 and on to 55, while 7 stops at 49, the
        // same end as in the row of kind 37.
        for (int n = divisor; n <= 55; n += divisor)
            numbers << NumberText(n);
        // The expected marks are worked out from the tickets: 't' where exactly one of the first
        // five numbers is a multiple, matching the condition "1" that the fill types.
        cases.push_back({kind,
                         [=](auto& d) {
                             adv2(d).residueItems[0]->click();
                             d.fconditionEdit->setText("1");
                         },
                         (numbers.join(QLatin1Char(' ')) + QStringLiteral("[1 2 3 4 5 ][1]")).toStdString(),
                         TagsByCount([divisor](int n) { return n % divisor == 0; }, 1)});
    }
    return cases;
}

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // With all marks cleared, the filter a test marks is the only one in its run.
        w.Exec(QStringLiteral("update Filters set Checked='0'"));
        w.main().ComboRight->setCurrentText(QStringLiteral("AND"));
    }
    QString StorePath() { return w.f.dir().file(QStringLiteral("Data/Tickets.Txt")); }
    // A filtering run with the one filter of `kind` marked, over the five tickets.
    std::string RunWith(int kind) {
        // The order matters. The store is written with all tickets passing and shown before the
        // run starts. The answer and the closing of the report are arranged before the click,
        // because the click does not return while a modal window waits.
        WriteBytes(StorePath(), FiveTicketsStore("ttttt"));
        CurrentPage = 1;
        w.main().ShowNewTicketStore();
        w.Set(kind, QStringLiteral("Checked"), QStringLiteral("1"));
        // The answer is No so that failed tickets stay in the file as 'y'; deleting them would
        // leave nothing to compare with the expected tags.
        w.messages().queueAnswer(mrNo);
        CloseWhenModal(QStringLiteral("filterrepForm")); // the report a completed run shows
        w.main().BitBtnFiltering->click();
        // The mark is taken off again so that the next kind in a loop also runs alone.
        w.Set(kind, QStringLiteral("Checked"), QStringLiteral("0"));
        return ReadBytes(StorePath());
    }
    EditorWindow w;
};

TEST_F(RoundTrip, OkWritesWhatTheEngineRunsAndWhatReopens) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        const QString row = QString::fromStdString(c.row);
        const QString memo = row + QStringLiteral("|") + row + QStringLiteral("|$1OR");
        w.Open(c.kind, [&](QWidget* dialog) {
            // A failed ASSERT inside the lambda leaves just the lambda; the checks after Open
            // still run.
            auto* d = qobject_cast<ConditionListDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            c.fill(*d);
            // Add builds the row from the controls as they stand. The second click must give the
            // same row again, so duplicates are kept and adding does not clear the inputs.
            d->addBitBtn->click();
            d->addBitBtn->click();
            // A click toggles the box, which is off in a fresh dialog, so the tail becomes "$1"
            // here and stays "$0" in the test that leaves the box alone.
            d->CheckRight->click();
            d->ComboRight->setCurrentText(QStringLiteral("OR"));
            d->BitBtnOk->click();
        });
        EXPECT_EQ(w.Field(c.kind, "Condition_Memo"), memo);
        // This column gets the same dots for each of these kinds; the conditions themselves are in
        // Condition_Memo.
        EXPECT_EQ(w.Field(c.kind, "Condition"), QStringLiteral("......"));
        EXPECT_EQ(w.Field(c.kind, "IncludePos"), QStringLiteral("1 2 3 4 5"));

        // The mark is set just for this query, so that a single row comes back.
        w.Set(c.kind, QStringLiteral("Checked"), QStringLiteral("1"));
        const std::vector<FilterRow> rows = ReadCheckedFilterRows(DataMod->tmpQuery);
        w.Set(c.kind, QStringLiteral("Checked"), QStringLiteral("0"));
        ASSERT_EQ(rows.size(), 1u);
        std::vector<TFilters_Structure> records;
        ASSERT_EQ(AddFilterRecord(rows[0], 6, records), QString());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].RowPositions, (std::vector<std::vector<int>>(2, {1, 2, 3, 4, 5})));
        EXPECT_EQ(records[0].RowLogic, LogicList{LogicOrCode});

        w.Open(c.kind, [&](QWidget* dialog) {
            auto* d = qobject_cast<ConditionListDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Rows(), (QStringList{row, row}));
            EXPECT_EQ(d->totalLabel->text(), QStringLiteral("Total: 2"));
            // The box list has six entries and the stored "1 2 3 4 5" ticks the first five.
            EXPECT_EQ(TickPattern(d->seposCheckList), QStringLiteral("111110"));
            EXPECT_TRUE(d->CheckRight->isChecked());
            EXPECT_EQ(d->ComboRight->currentText(), QStringLiteral("OR"));
            d->close();
        });
    }
}

TEST_F(RoundTrip, ARunWithTheStoredFilterMarksTheExpectedTickets) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        w.Open(c.kind, [&](QWidget* dialog) {
            auto* d = qobject_cast<ConditionListDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            c.fill(*d);
            d->addBitBtn->click();
            d->BitBtnOk->click();
        });
        EXPECT_EQ(w.Field(c.kind, "Condition_Memo"),
                  QString::fromStdString(c.row) + QStringLiteral("|$0AND"));
        // Messages from the editing step are dropped so that the count below covers the run alone.
        w.messages().clear();
        EXPECT_EQ(RunWith(c.kind), FiveTicketsStore(c.tags));
        // Only the question to delete the failed tickets: the report has a window of its own.
        EXPECT_EQ(w.messages().boxes().size(), 1u) << w.messages().texts().toStdString();
    }
}

// Ok accepts an empty list and the refusal comes at the run. The store must then still read
// "ttttt", as RunWith wrote it, which shows that no ticket was marked before the filter was turned
// down.
TEST_F(RoundTrip, AnEmptyListIsStoredAsTheTailAloneAndRefusedByTheRun) {
    w.Open(26, [](QWidget* dialog) { Child<QPushButton>(dialog, "BitBtnOk")->click(); });
    EXPECT_EQ(w.Field(26, "Condition_Memo"), QStringLiteral("$0AND"));
    w.messages().clear();
    EXPECT_EQ(RunWith(26), FiveTicketsStore("ttttt"));
    ASSERT_EQ(w.messages().boxes().size(), 1u);
    EXPECT_EQ(w.messages().boxes()[0].text,
              QStringLiteral("Filter Name: [Number Groups Filter] condition formate error!"));
}

// Ok is pressed without touching a control, yet the tail changes from "$1&&" to "$1AND". The
// symbols are therefore accepted when read but not written again.
TEST_F(RoundTrip, AStoredAndAndOrOpenAsTheirWordsAndAreWrittenBackSo) {
    for (const char* logic : {"&&", "##"}) {
        w.Set(22, QStringLiteral("Condition_Memo"), QStringLiteral("Odd[1 ][1]|$1") + QLatin1String(logic));
        w.Open(22, [](QWidget* dialog) { Child<QPushButton>(dialog, "BitBtnOk")->click(); });
        EXPECT_EQ(w.Field(22, "Condition_Memo"),
                  QStringLiteral("Odd[1 ][1]|$1") +
                      (logic[0] == '&' ? QStringLiteral("AND") : QStringLiteral("OR")));
    }
}

TEST_F(RoundTrip, CloseLeavesTheRowByteIdentical) {
    for (int kind : {22, 25, 27, 28, 33, 37}) {
        // The values are picked so that a stray save would show: writing the memo back would turn
        // "&&" into "AND".
        w.Set(kind, QStringLiteral("Condition_Memo"), QStringLiteral("x[1 ][1]|$1&&"));
        w.Set(kind, QStringLiteral("IncludePos"), QStringLiteral("2-3"));
        const QStringList before = w.Row(kind);
        // Both ways out are tried, the cancel button and closing the window, after the same edits
        // to inputs, list, ticks and flag.
        for (bool closeBox : {false, true})
            w.Open(kind, [&](QWidget* dialog) {
                auto* d = qobject_cast<ConditionListDialog*>(dialog);
                ASSERT_NE(d, nullptr);
                d->fconditionEdit->setText(QStringLiteral("1"));
                d->RzEdit1->setText(QStringLiteral("01"));
                d->addBitBtn->click();
                d->selallBitBtn->click();
                d->CheckRight->click();
                if (closeBox)
                    d->close();
                else
                    d->BitBtnCnacel->click();
            });
        EXPECT_EQ(w.Row(kind), before) << kind;
    }
}

TEST_F(RoundTrip, ARowThatCannotBeStoredIsReportedAndTheDialogStaysOpen) {
    const QStringList before = w.Row(26);
    // The trigger makes SQLite abort each update of the table, so Ok fails at the moment of
    // storing.
    w.Exec(QStringLiteral(
        "create trigger refuse before update on Filters begin select raise(abort, 'refused'); end"));
    w.Open(26, [&](QWidget* dialog) {
        auto* d = qobject_cast<ConditionListDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        // The row is put straight into the list, so there is a changed memo to store without
        // filling in the controls.
        d->conListBox->addItem(QStringLiteral("01[1 ][1]"));
        d->BitBtnOk->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(w.messages().boxes().size(), 1u);
        Query& filters = DataMod->QueFilters;
        // Entry 5 of the row read beforehand is Condition_Memo; the open query must not keep the
        // text that could not be stored.
        EXPECT_EQ(filters.FieldText(filters.FieldIndex(QStringLiteral("Condition_Memo"))), before[5])
            << "the grid keeps showing what the table holds";
        // Ok did not close the dialog, so the lambda has to, or Open would go on waiting.
        d->close();
    });
    w.Exec(QStringLiteral("drop trigger refuse"));
    EXPECT_EQ(w.Row(26), before);
}

} // namespace
