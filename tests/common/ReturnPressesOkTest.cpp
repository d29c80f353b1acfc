// Return and Escape in the small dialogs whose purpose is their Ok: the input line, the page
// picker, the number picker and the arrangement of the chosen numbers. Return presses Ok wherever
// the focus stands but on another command button, which Return presses itself, and but in a
// multi-line text, where it starts a new line; a number button never takes it; Escape closes.
#include "DriveModal.h"
#include "support/DialogKeys.h"
#include "support/MainWindowFixture.h"
#include "support/NumberPickerClicks.h"

#include "app/MainWindow.h"

#include "common/TcustomwheelForm.h"
#include "common/TgotoForm.h"
#include "common/TnumPanelForm.h"
#include "common/TrandomForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SmallDialogKeys : public ::testing::Test {
protected:
    void SetUp() override { f_.show(); }
    MainWindowFixture f_;
};

TEST_F(SmallDialogKeys, InputLine) {
    // Return in the edit line runs Ok itself (InputLineTest); Ok is the default for the rest.
    TrandomForm form(&f_.window());
    ExpectReturnPressesOk(form, form.BitBtnOk, {}, {form.BitBtnCnacel});
    for (const char* name : {"Edit1", "BitBtnOk"}) {
        TrandomForm fresh(&f_.window());
        EXPECT_TRUE(EscapeCloses(fresh, fresh.findChild<QWidget*>(QLatin1String(name)))) << name;
        EXPECT_FALSE(fresh.OkFlag) << name;
    }
}

TEST_F(SmallDialogKeys, PagePicker) {
    TgotoForm form(&f_.window());
    form.ComboPage->addItems({QStringLiteral("1"), QStringLiteral("2")});
    ExpectReturnPressesOk(form, form.BitBtnOk, {form.ComboPage}, {form.BitBtnCnacel});
    TgotoForm fresh(&f_.window());
    EXPECT_TRUE(EscapeCloses(fresh, fresh.ComboPage));
    EXPECT_FALSE(fresh.OkFlag);
}

// A number button picks or un-picks its number with Space and the mouse, never with Return: on it
// Return is Ok, as in the edit; the command buttons take Return themselves.
TEST_F(SmallDialogKeys, NumberPicker) {
    TnumPanelForm form(&f_.window());
    ExpectReturnPressesOk(
        form, form.BitBtnOk, {form.RzEditSel, form.RzButton[0], form.RzButton[16]},
        {form.RzButton81, form.RzButton82, form.RzButton83, form.BitBtnCnacel, form.BitBtnOk});
    TnumPanelForm fresh(&f_.window());
    EXPECT_TRUE(EscapeCloses(fresh, fresh.RzButton[4]));
    EXPECT_FALSE(fresh.OkFlag);
}

// As a user: the Pick of a position or of the bonus numbers, numbers clicked with the mouse and
// Return pressed on the last one clicked, which has the focus: the picks are kept, Ok is pressed
// and the field gets them.
TEST_F(SmallDialogKeys, ReturnAfterClickingNumbersKeepsThePicksAndPressesOk) {
    TfrmMaim& w = f_.window();
    const struct {
        QPushButton* pick;
        std::function<QString()> field;
    } cases[] = {
        {w.selRzButton[1], [&w] { return w.posRzEdit[1]->text(); }},
        {w.bounsselButton, [&w] { return w.bounsMemo->toPlainText(); }},
    };
    for (const auto& c : cases) {
        bool stepped = false;
        WhenModal([&stepped](QWidget* dialog) {
            auto* picker = qobject_cast<TnumPanelForm*>(dialog);
            ASSERT_NE(picker, nullptr);
            ClickNumbersThenReturn(*picker, {1, 2, 4});
            EXPECT_EQ(picker->RzEditSel->text(), QStringLiteral("01 02 04 "));
            EXPECT_FALSE(picker->isVisible());
            EXPECT_EQ(picker->result(), QDialog::Accepted);
            EXPECT_TRUE(picker->OkFlag);
            stepped = true;
            if (picker->isVisible())
                picker->BitBtnCnacel->click();
        });
        c.pick->click();
        EXPECT_TRUE(stepped);
        EXPECT_EQ(c.field(), QStringLiteral("01 02 04 "));
    }
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

// Every control Tab stops at, from the one the dialog opens with (the input line's edit runs Ok
// itself: InputLineTest).
TEST_F(SmallDialogKeys, ReturnAtEveryStop) {
    {
        TgotoForm form(&f_.window());
        form.ComboPage->addItems({QStringLiteral("1"), QStringLiteral("2")});
        ExpectReturnPressesOkAtEveryStop(form, form.BitBtnOk);
    }
    TnumPanelForm form(&f_.window());
    ExpectReturnPressesOkAtEveryStop(form, form.BitBtnOk, {form.RzButton.begin(), form.RzButton.end()});
}

TEST_F(SmallDialogKeys, ArrangeNumbersKeepsReturnInItsText) {
    TcustomwheelForm form(&f_.window());
    ExpectReturnPressesOk(form, form.BitBtnBuild, {}, {form.RzBitBtn1});
    ButtonPresses presses(form);
    form.MemInfo->setPlainText(QStringLiteral("09 02"));
    form.MemInfo->moveCursor(QTextCursor::End);
    EXPECT_EQ(presses.ReturnOn(form.MemInfo), "");
    EXPECT_EQ(form.MemInfo->toPlainText(), QStringLiteral("09 02\n"));
    TcustomwheelForm fresh(&f_.window());
    EXPECT_TRUE(EscapeCloses(fresh, fresh.MemInfo));
}

} // namespace
