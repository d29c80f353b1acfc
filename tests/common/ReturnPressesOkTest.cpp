// Return and Escape in the small dialogs whose purpose is their Ok: the input line, the page
// picker, the number picker and the arrangement of the chosen numbers. Return presses Ok wherever
// the focus stands but on another button, which Return presses itself, and but in a multi-line
// text, where it starts a new line; Escape closes the dialog.
#include "support/DialogKeys.h"
#include "support/MainWindowFixture.h"

#include "common/TcustomwheelForm.h"
#include "common/TgotoForm.h"
#include "common/TnumPanelForm.h"
#include "common/TrandomForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

// A number button takes Return as it takes Space (it picks the number); Return elsewhere is Ok.
TEST_F(SmallDialogKeys, NumberPicker) {
    TnumPanelForm form(&f_.window());
    std::vector<QPushButton*> buttons{form.RzButton[0], form.RzButton[16], form.RzButton81,
                                      form.RzButton83,  form.BitBtnCnacel, form.BitBtnOk};
    ExpectReturnPressesOk(form, form.BitBtnOk, {form.RzEditSel}, buttons);
    TnumPanelForm fresh(&f_.window());
    EXPECT_TRUE(EscapeCloses(fresh, fresh.RzButton[4]));
    EXPECT_FALSE(fresh.OkFlag);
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
