// Return and Escape in the condition dialogs whose purpose is their Ok: "Base Filters" and the
// "Text Editer". Return presses Ok wherever the focus stands but on another button, which Return
// presses itself, and but in the editor's text, where it starts a new line; Escape closes.
#include "EditorWindow.h"

#include "support/DialogKeys.h"

#include "conditions/TbasefiltersForm.h"
#include "conditions/TftexteditForm.h"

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

} // namespace
