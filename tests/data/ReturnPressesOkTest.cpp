// Return and Escape in the lottery and drawings dialogs: Ok is the default button, so Return
// presses it wherever the focus stands but on another button, which Return presses itself; Escape
// closes the dialog; Tab goes round the controls as before.
#include "support/DialogKeys.h"
#include "support/MainWindowFixture.h"

#include "ModalDriver.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "data/LotteryTable.h"
#include "data/TAddInsertForm.h"
#include "data/TLotteryForm.h"
#include "data/TNewLotteryForm.h"
#include "platform/QueryModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Drives the dialogs by real key presses and checks where the focus goes and what closes. The
// helpers activate a form, put the focus on a control and press the key, and the message log must
// stay empty, so a dialog that closes but complains still fails. Forms built directly in a test
// are operated from it, while those opened through the main window block their caller and are
// operated by an action queued with WhenModal beforehand.
QWidget* TabsOf(QTabWidget* pages) {
    // QTabWidget passes its focus on to the tab bar inside it, so the bar is the widget that turns
    // up in a focus walk.
    return pages->findChild<QTabBar*>();
}

// Sets the globals that describe the lottery being played, before an add form is built. With two
// numbers of 49 and no bonus, "05 17" is one whole drawing.
void PlayTwoOf49() {
    CurrentLotteryName = QStringLiteral("Test");
    MaxNumber = 49;
    DrawnCount = 2;
    BonusCount = 0;
}

TEST(ReturnPressesOk, AddDrawings) {
    MessageLog messages;
    PlayTwoOf49();
    TAddInsertForm form(nullptr);
    // The first list holds the controls where Return must press Ok, the second the other buttons,
    // which must press themselves.
    ExpectReturnPressesOk(form, form.RzBitBtn2,
                          {form.RzDateTimePicker1, form.RzEdit1, TabsOf(form.RzPageControl1)},
                          {form.RzBitBtn3});
    // The walk leaves out its starting control at the front and ends when it comes round to it
    // again.
    EXPECT_EQ(NamesOf(FocusWalk(form.RzDateTimePicker1, true)),
              NamesOf({form.RzEdit1, form.RzBitBtn2, form.RzBitBtn3, TabsOf(form.RzPageControl1),
                       form.RzDateTimePicker1}));
    EXPECT_TRUE(messages.boxes().empty()) << messages.texts().toStdString();
}

// Typed numbers and Return add the drawing; Return with no numbers leaves the dialog open, as Ok
// does; Escape closes it from every control.
TEST(ReturnPressesOk, AddDrawingsTakesTheTypedNumbersAndEscapeCloses) {
    MessageLog messages;
    PlayTwoOf49();
    {
        TAddInsertForm form(nullptr);
        ASSERT_TRUE(ActivateWindow(form));
        EXPECT_EQ(QApplication::focusWidget(), form.RzDateTimePicker1);
        PressOnFocus(Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "no numbers: Ok does nothing";
        // The dialog opens on the date, so one Tab leads to the field of the numbers.
        PressOnFocus(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05 17"));
        PressOnFocus(Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        // The flag and the dialog's result are both checked, since both tell of an accepted
        // dialog.
        EXPECT_TRUE(form.OkFlag);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    for (const char* name : {"RzDateTimePicker1", "RzEdit1", "RzBitBtn2", "RzBitBtn3"}) {
        TAddInsertForm form(nullptr);
        // With a valid drawing typed in, Ok would succeed, so a false OkFlag shows that Escape did
        // not go through Ok.
        form.RzEdit1->setText(QStringLiteral("05 17"));
        EXPECT_TRUE(EscapeCloses(form, form.findChild<QWidget*>(QLatin1String(name)))) << name;
        EXPECT_FALSE(form.OkFlag) << name;
    }
    EXPECT_TRUE(messages.boxes().empty()) << messages.texts().toStdString();
}

class LotteryDialogKeys : public ::testing::Test {
protected:
    // The dialogs of these tests get the main window as parent, so it is shown first.
    void SetUp() override { f_.show(); }
    MainWindowFixture f_;
};

TEST_F(LotteryDialogKeys, SelectLottery) {
    TLotteryForm form(&f_.window());
    // The list of lotteries stands in the first group: Return on one of its rows must reach Ok and
    // not be used up by the list.
    ExpectReturnPressesOk(form, form.RzBitBtn2,
                          {form.ComboGroups, form.ComboBoxState, form.DBGridEhFBase, form.RzComboBox2,
                           form.RzComboBox3, form.RzComboBox4, form.RzComboBox1, TabsOf(form.RzPageControl1)},
                          {form.BitBtnBuild, form.RzBitBtn1, form.RzBitBtn3});
    EXPECT_EQ(NamesOf(FocusWalk(form.ComboGroups, true)),
              NamesOf({form.ComboBoxState, form.DBGridEhFBase, form.RzComboBox2, form.RzComboBox3,
                       form.RzComboBox4, form.RzComboBox1, form.BitBtnBuild, form.RzBitBtn1, form.RzBitBtn2,
                       form.RzBitBtn3, TabsOf(form.RzPageControl1), form.ComboGroups}));
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

TEST_F(LotteryDialogKeys, NewLottery) {
    TNewLotteryForm form(&f_.window());
    ExpectReturnPressesOk(form, form.RzBitBtn2,
                          {form.ComboGroups, form.ComboBoxState, form.Edit1, form.RzComboBox2,
                           form.RzComboBox3, form.RzComboBox4, form.RzComboBox1, TabsOf(form.RzPageControl1)},
                          {form.RzBitBtn3});
    EXPECT_EQ(NamesOf(FocusWalk(form.ComboGroups, true)),
              NamesOf({form.ComboBoxState, form.Edit1, form.RzComboBox2, form.RzComboBox3, form.RzComboBox4,
                       form.RzComboBox1, form.RzBitBtn2, form.RzBitBtn3, TabsOf(form.RzPageControl1),
                       form.ComboGroups}));
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

// Every control Tab stops at, from the one the dialog opens with: the first field of each.
TEST_F(LotteryDialogKeys, ReturnAtEveryStopFromTheFirstField) {
    {
        TLotteryForm form(&f_.window());
        ExpectReturnPressesOkAtEveryStop(form, form.RzBitBtn2);
    }
    {
        TNewLotteryForm form(&f_.window());
        ASSERT_TRUE(ActivateDialog(form));
        EXPECT_EQ(QApplication::focusWidget(), form.ComboGroups) << "the keys go to its first field";
        ExpectReturnPressesOkAtEveryStop(form, form.RzBitBtn2);
    }
    // The add form works on these globals. Setting them last leaves the two dialogs above with the
    // values the fixture began with.
    PlayTwoOf49();
    TAddInsertForm form(&f_.window());
    ExpectReturnPressesOkAtEveryStop(form, form.RzBitBtn2);
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

TEST_F(LotteryDialogKeys, EscapeClosesEitherDialogUnchanged) {
    // Compared at the end, as playing another lottery would change this global.
    const QString before = CurrentLotteryName;
    {
        TLotteryForm form(&f_.window());
        for (QWidget* control : std::initializer_list<QWidget*>{form.ComboGroups, form.DBGridEhFBase,
                                                                form.RzComboBox2, form.RzBitBtn2})
            EXPECT_TRUE(EscapeCloses(form, control)) << NamesOf({control});
    }
    {
        TNewLotteryForm form(&f_.window());
        // A name is left typed in, so an Escape that created the lottery would show up in the
        // table afterwards.
        form.Edit1->setText(QStringLiteral("Keyed"));
        for (QWidget* control : std::initializer_list<QWidget*>{form.Edit1, form.RzComboBox2, form.RzBitBtn2})
            EXPECT_TRUE(EscapeCloses(form, control)) << NamesOf({control});
    }
    EXPECT_FALSE(LotteryNameExists(DataMod->QueLotteryEdit, QStringLiteral("Keyed")));
    EXPECT_EQ(CurrentLotteryName, before);
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

// As a keyboard user: Select Lottery, the arrow key down the list and Return plays that lottery;
// New(&N), a name typed and Return creates it.
TEST_F(LotteryDialogKeys, ByKeysAloneReturnPlaysTheLotteryAndCreatesTheNewOne) {
    QString chosen;
    // Queued before the click below, because MnuWelcomeClick returns only when the dialog is
    // closed; the action runs in the dialog's own event loop. The variables captured by reference
    // outlive it for the same reason.
    WhenModal([&](QWidget* modal) {
        auto* form = qobject_cast<TLotteryForm*>(modal);
        ASSERT_NE(form, nullptr);
        ASSERT_GE(form->LotterySource->rowCount(), 2);
        ASSERT_TRUE(ActivateDialog(*form));
        form->DBGridEhFBase->setFocus(Qt::TabFocusReason);
        // Starts from the first row, so that one Down lands on row 1, whose name is the one
        // expected.
        form->DBGridEhFBase->setCurrentIndex(form->LotterySource->index(0, colLotteryName));
        PressOnFocus(Qt::Key_Down);
        chosen = form->LotterySource->index(1, colLotteryName).data().toString();
        PressOnFocus(Qt::Key_Return);
        // If Return did not close the dialog, it is closed here, so that the test fails on its
        // checks and does not wait for ever.
        if (form->isVisible())
            form->RzBitBtn3->click();
    });
    f_.window().MnuWelcomeClick();
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(CurrentLotteryName, chosen);

    bool created = false;
    WhenModal([&](QWidget* modal) {
        auto* form = qobject_cast<TLotteryForm*>(modal);
        ASSERT_NE(form, nullptr);
        // The select dialog is passed as opener, since it is still the active modal window when
        // the timer first fires; without it the action could run on the wrong dialog.
        WhenModal(
            [&](QWidget* inner) {
                auto* fresh = qobject_cast<TNewLotteryForm*>(inner);
                ASSERT_NE(fresh, nullptr);
                ASSERT_TRUE(ActivateDialog(*fresh));
                fresh->Edit1->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(fresh->Edit1, QStringLiteral("Keyed"));
                PressOnFocus(Qt::Key_Return);
                // Noted before the closing click below, which would hide the dialog in either
                // case.
                created = !fresh->isVisible();
                if (fresh->isVisible())
                    fresh->RzBitBtn3->click();
            },
            modal);
        // Opens the new-lottery dialog and comes back only after the inner action has closed it;
        // then the outer dialog can be closed in turn.
        form->RzBitBtn1->click();
        form->RzBitBtn3->click();
    });
    f_.window().MnuWelcomeClick();
    EXPECT_TRUE(created);
    EXPECT_TRUE(LotteryNameExists(DataMod->QueLotteryEdit, QStringLiteral("Keyed")));
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

} // namespace
