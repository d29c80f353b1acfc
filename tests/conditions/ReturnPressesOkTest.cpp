// Return and Escape in the condition dialogs whose purpose is their Ok: "Base Filters", the
// "Text Editer" and the advanced filters' editors. Return presses Ok wherever the focus stands but
// on another command button, which Return presses itself, and but in the editor's text, where it
// starts a new line; Escape closes. A number button of their picker never takes Return.
#include "EditorWindow.h"

#include "support/DialogKeys.h"
#include "support/NumberPickerClicks.h"

#include "common/TnumPanelForm.h"
#include "conditions/Tadv1Form.h"
#include "conditions/TbasefiltersForm.h"
#include "conditions/TftexteditForm.h"
#include "data/LotteryState.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ConditionDialogKeys, BaseFilters) {
    EditorWindow w;
    const QStringList before = w.Row(3);
    bool stepped = false;
    w.Open(3, [&](QWidget* dialog) {
        auto* form = qobject_cast<TbasefiltersForm*>(dialog);
        ASSERT_NE(form, nullptr);
        ExpectReturnPressesOk(*form, form->BitBtnOk, {form->filterEdit, form->seposCheckList},
                              {form->BitBtnCnacel, form->RzBitBtn1, form->RzBitBtn2});
        stepped = true;
        form->close();
    });
    EXPECT_TRUE(stepped);
    for (const char* name : {"filterEdit", "seposCheckList", "BitBtnOk"}) {
        w.Open(3, [&](QWidget* dialog) {
            auto* form = qobject_cast<TbasefiltersForm*>(dialog);
            ASSERT_NE(form, nullptr);
            form->filterEdit->setText(QStringLiteral("9"));
            EXPECT_TRUE(EscapeCloses(*form, form->findChild<QWidget*>(QLatin1String(name)))) << name;
            if (form->isVisible())
                form->close();
        });
    }
    EXPECT_EQ(w.Row(3), before) << "Escape stores nothing";
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

TEST(ConditionDialogKeys, TextEditorKeepsReturnInItsText) {
    QWidget owner;
    WhenModal([](QWidget* dialog) {
        auto* form = qobject_cast<TftexteditForm*>(dialog);
        ASSERT_NE(form, nullptr);
        ExpectReturnPressesOk(*form, form->BitBtnOk, {}, {form->BitBtnCnacel});
        ButtonPresses presses(*form);
        form->textMemo->moveCursor(QTextCursor::End);
        EXPECT_EQ(presses.ReturnOn(form->textMemo), "");
        EXPECT_EQ(form->textMemo->toPlainText(), QStringLiteral("a\n"));
        form->close();
    });
    EXPECT_EQ(EditConditionRows(&owner, {QStringLiteral("a")}), std::nullopt);

    WhenModal([](QWidget* dialog) {
        auto* form = qobject_cast<TftexteditForm*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(EscapeCloses(*form, form->textMemo));
        if (form->isVisible())
            form->close();
    });
    EXPECT_EQ(EditConditionRows(&owner, {QStringLiteral("a")}), std::nullopt);
}

// The editors of the advanced filters, each kind with its own controls shown, a row in the list:
// Return presses Ok at every control Tab stops at but the command buttons.
TEST(ConditionDialogKeys, AdvancedFilterEditors) {
    EditorWindow w;
    WriteBytes(DrawingsFilePath, "1/1/2020 01 02 03 04 05 06\r\n1/4/2020 07 08 09 10 11 12\r\n");
    const struct {
        int kind;
        const char* editor;
    } cases[] = {
        {22, "adv1Form"}, {25, "adv1Form"}, {26, "adv1Form"}, {27, "adv1Form"}, {28, "adv2Form"},
        {29, "adv2Form"}, {37, "adv2Form"}, {38, "adv3Form"}, {39, "adv3Form"},
    };
    for (const auto& c : cases) {
        const QStringList before = w.Row(c.kind);
        bool stepped = false;
        w.Open(c.kind, [&](QWidget* dialog) {
            auto* form = qobject_cast<QDialog*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->objectName(), QLatin1String(c.editor)) << c.kind;
            auto* list = form->findChild<QListWidget*>(QStringLiteral("conListBox"));
            ASSERT_NE(list, nullptr);
            list->addItem(QStringLiteral("01[1 ][1]"));
            SCOPED_TRACE(c.kind);
            ExpectReturnPressesOkAtEveryStop(*form,
                                             form->findChild<QPushButton*>(QStringLiteral("BitBtnOk")));
            stepped = true;
            form->close();
        });
        EXPECT_TRUE(stepped) << c.kind;
        EXPECT_EQ(w.Row(c.kind), before) << c.kind;
    }
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

// "Must Contain the Numbers": its numbers picked with the mouse and Return pressed on the last one
// clicked keep every pick, close the picker and fill the editor's numbers; Return then stores the
// condition, as Ok does.
TEST(ConditionDialogKeys, ReturnInTheNumberPickerOfMustContainKeepsThePicks) {
    EditorWindow w;
    bool stepped = false;
    w.Open(27, [&](QWidget* dialog) {
        auto* form = qobject_cast<Tadv1Form*>(dialog);
        ASSERT_NE(form, nullptr);
        WhenModal([](QWidget* modal) {
            auto* picker = qobject_cast<TnumPanelForm*>(modal);
            ASSERT_NE(picker, nullptr);
            ClickNumbersThenReturn(*picker, {1, 2, 4});
            EXPECT_FALSE(picker->isVisible());
            EXPECT_TRUE(picker->OkFlag);
            if (picker->isVisible())
                picker->BitBtnCnacel->click();
        });
        form->senumberRzBitBtn->click();
        EXPECT_EQ(form->RzEdit1->text(), QStringLiteral("01 02 04 "));
        form->addBitBtn->click();
        ASSERT_EQ(form->conListBox->count(), 1);
        ASSERT_TRUE(ActivateDialog(*form));
        form->RzEdit1->setFocus(Qt::TabFocusReason);
        PressOnFocus(Qt::Key_Return);
        stepped = !form->isVisible();
        if (form->isVisible())
            form->close();
    });
    EXPECT_TRUE(stepped) << "Return pressed Ok";
    EXPECT_TRUE(w.Field(27, QStringLiteral("Condition_Memo")).contains(QStringLiteral("01 02 04")))
        << w.Field(27, QStringLiteral("Condition_Memo")).toStdString();
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

} // namespace
