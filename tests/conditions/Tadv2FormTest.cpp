// The number-set editor (kinds 28 to 37): the residue rule, the number test of Add, rows taken
// apart, the picker with the locked number disabled, the number edit's hint.
#include "conditions/Tadv2Form.h"

#include "EditorWindow.h"
#include "common/NumberButtons.h"
#include "common/TnumPanelForm.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Finds the item by its exact text and clicks it, so the form's own handler runs. A click toggles:
// a second call with the same text unticks the item, which the tests below use.
void Tick(Tadv2Form& f, const QString& text) {
    for (QCheckBox* item : f.residueItems)
        if (item->text() == text)
            item->click();
}

// The lottery's highest number for the length of a test.
struct MaxNumberOf {
    // MaxNumber is a global that the whole test program shares. The old value is saved before it
    // is overwritten and put back by the destructor, so it is also restored when a failed
    // assertion leaves the test early.
    explicit MaxNumberOf(int n) : saved(MaxNumber) { MaxNumber = n; }
    ~MaxNumberOf() { MaxNumber = saved; }
    int saved;
};

TEST(NumberSetEditor, TheResidueRuleWritesTheNumbersOfEveryTickedItem) {
    EditorWindow w;
    MaxNumberOf max49(49);
    WithEditor<Tadv2Form>(w, 36, [](Tadv2Form& f) {
        // Kind 36 goes by the last digit: the items 0 and 5 together give 05, 10 and so on to 45,
        // merged in ascending order. 50 is past the highest number set above.
        Tick(f, "0");
        Tick(f, "5");
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("05 10 15 20 25 30 35 40 45"));
    });
    WithEditor<Tadv2Form>(w, 29, [](Tadv2Form& f) {
        f.RzEdit1->setText(QStringLiteral("typed"));
        Tick(f, "0");
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("03 06 09 12 15 18 21 24 27 30 33 36 39 42 45 48"));
        // Each click rebuilds the whole list from the items ticked at that moment. Remainders 0
        // and 1 by 3 merge to 01 03 04 06, and unticking 1 gives exactly the multiples of 3 again.
        Tick(f, "1");
        EXPECT_TRUE(f.RzEdit1->text().startsWith(QStringLiteral("01 03 04 06 07 09")));
        Tick(f, "1");
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("03 06 09 12 15 18 21 24 27 30 33 36 39 42 45 48"));
        Tick(f, "0");
        EXPECT_EQ(f.RzEdit1->text(), QString()) << "the typed list does not come back";
    });
    WithEditor<Tadv2Form>(w, 37, [](Tadv2Form& f) {
        // Here the item 1 gives the numbers that 2, 3, 5 and 7 do not divide: 01 and the primes
        // from 11 to 47. 49 is left out as 7 times 7.
        Tick(f, "1");
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("01 11 13 17 19 23 29 31 37 41 43 47"));
        for (const char* item : {"7", "5", "3", "2"})
            Tick(f, item);
        // With all five items ticked each number must appear once, even one such as 06 that both 2
        // and 3 divide.
        QStringList all;
        for (int n = 1; n <= 49; ++n)
            all << NumberText(n);
        EXPECT_EQ(f.RzEdit1->text(), all.join(QLatin1Char(' ')));
        // Item 1 was ticked first but comes last, so the texts follow the order of the items and
        // not of the clicks.
        EXPECT_EQ(f.TickedResidueTexts(), (QStringList{"7", "5", "3", "2", "1"}));
    });
}

TEST(NumberSetEditor, AddNeedsNumbersAndReplaceDoesNot) {
    EditorWindow w;
    WithEditor<Tadv2Form>(w, 28, [&](Tadv2Form& f) {
        EXPECT_EQ(f.focusWidget(), f.RzEdit1);
        f.fconditionEdit->setText(QStringLiteral("0"));
        f.addBitBtn->click();
        EXPECT_EQ(w.messages().texts(), QStringLiteral("[Number] can't empty!"));
        EXPECT_EQ(f.focusWidget(), f.RzEdit1);
        EXPECT_EQ(f.conListBox->count(), 0);
        w.messages().clear();
        // Both edits are empty now, which shows the order of the two tests in Add.
        f.fconditionEdit->clear();
        f.addBitBtn->click();
        EXPECT_EQ(w.messages().texts(), QStringLiteral("[Condition] can't empty!")) << "the condition first";
        w.messages().clear();
        f.lockedComboBox->setCurrentIndex(4);
        f.RzEdit1->setText(QStringLiteral("01 07 12 "));
        f.fconditionEdit->setText(QStringLiteral("2-3"));
        f.addBitBtn->click();
        // The locked box still stands at index 4, which is 05. Replace takes the empty number text
        // and writes it as empty brackets, "05[][1 2 ][0]".
        f.RzEdit1->clear();
        SetTicks(f.seposCheckList, QStringLiteral("110000"));
        f.fconditionEdit->setText(QStringLiteral("0"));
        f.conListBox->setCurrentRow(0);
        f.repBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"05[][1 2 ][0]"});
        EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
    });
    WithEditor<Tadv2Form>(w, 31, [&](Tadv2Form& f) {
        f.RzEdit1->setText(QStringLiteral(" 05 10 "));
        f.fconditionEdit->setText(QStringLiteral("1-2"));
        f.addBitBtn->click();
        f.RzEdit1->clear();
        f.conListBox->setCurrentRow(0);
        // The same empty edit goes to both commands: Replace changes the row without a message,
        // then Add refuses. That is why one row and one message are left.
        f.repBitBtn->click();
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"[1 2 3 4 5 ][1-2]"});
        EXPECT_EQ(w.messages().texts(), QStringLiteral("[Number] can't empty!"));
    });
}

TEST(NumberSetEditor, ADoubleClickedRowGoesBackIntoTheControls) {
    EditorWindow w;
    WithEditor<Tadv2Form>(w, 28, [](Tadv2Form& f) {
        // Rows of this kind have four parts: locked number, numbers, positions and condition. 99
        // is not an entry of the locked box, so the second row must clear the selection left by
        // the first, and its positions 7 to 9 are dropped.
        f.conListBox->addItems({"07[01 02 03][1 2 3 ][1-2]", "99[04][1 2 3 4 5 6 7 8 9 ][0]"});
        f.conListBox->setCurrentRow(0);
        emit f.conListBox->itemDoubleClicked(f.conListBox->item(0));
        EXPECT_EQ(f.lockedComboBox->currentText(), QStringLiteral("07"));
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("01 02 03"));
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111000"));
        EXPECT_EQ(f.fconditionEdit->text(), QStringLiteral("1-2"));
        f.conListBox->setCurrentRow(1);
        emit f.conListBox->itemDoubleClicked(f.conListBox->item(1));
        EXPECT_EQ(f.lockedComboBox->currentIndex(), -1);
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111111"));
    });
    WithEditor<Tadv2Form>(w, 30, [](Tadv2Form& f) {
        // The tick writes its own numbers into the edit first. The row then replaces that text but
        // not the tick, so the two need not agree afterwards.
        Tick(f, "1");
        f.conListBox->addItem(QStringLiteral("04 08 [2 ][1]"));
        f.conListBox->setCurrentRow(0);
        emit f.conListBox->itemDoubleClicked(f.conListBox->item(0));
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("04 08 ")) << "taken unchanged";
        EXPECT_EQ(f.TickedResidueTexts(), QStringList{"1"}) << "the residue items stay";
    });
}

TEST(NumberSetEditor, ThePickerOpensWithTheLockedNumberDisabled) {
    EditorWindow w;
    WithEditor<Tadv2Form>(w, 28, [&](Tadv2Form& f) {
        // Index 11 is number 12, which the number text below contains too. The picker must show it
        // disabled and not as picked, and it is missing from the result: 05 and 30 stay, button
        // index 6 adds 07.
        f.lockedComboBox->setCurrentIndex(11);
        f.RzEdit1->setText(QStringLiteral("05 12 30"));
        WhenModal([](QWidget* picker) {
            auto* panel = qobject_cast<TnumPanelForm*>(picker);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->CallerKind, 2);
            EXPECT_FALSE(panel->RzButton[11]->isEnabled());
            EXPECT_EQ(FontColor(panel->RzButton[4]), kPickedNumber);
            EXPECT_EQ(FontColor(panel->RzButton[29]), kPickedNumber);
            EXPECT_NE(FontColor(panel->RzButton[11]), kPickedNumber);
            panel->RzButton[6]->click();
            panel->BitBtnOk->click();
        });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("05 07 30 "));

        // A key that is not in the box leaves it without a selection: no picker then.
        f.conListBox->addItem(QStringLiteral("77[01][1 ][1]"));
        f.conListBox->setCurrentRow(0);
        emit f.conListBox->itemDoubleClicked(f.conListBox->item(0));
        f.senumberRzBitBtn->click();
        EXPECT_EQ(w.messages().texts(), QStringLiteral("'' is not a valid integer value"));
        // Covers both attempts: the first picker is no longer a child of the form, and the refused
        // one was not made.
        EXPECT_TRUE(f.findChildren<TnumPanelForm*>().isEmpty());
    });
}

TEST(NumberSetEditor, AClickIntoTheNumbersShowsThemAsItsHint) {
    EditorWindow w;
    WithEditor<Tadv2Form>(w, 33, [](Tadv2Form& f) {
        Tick(f, "0");
        // The hint is set by the click, from the text the edit holds at that moment. The expected
        // multiples of 7 end at 49, so this test relies on the highest number the fixture sets up.
        ClickWidget(f.RzEdit1);
        EXPECT_EQ(f.RzEdit1->toolTip(), QStringLiteral("07 14 21 28 35 42 49"));
    });
}

} // namespace
