// "Text Editer": the rows of a condition list as lines, handed back after Ok only.
#include "conditions/TftexteditForm.h"

#include "common/DriveModal.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A line break typed at the end closes the last line, so "a\nb\n" gives two rows. The untouched
// rows "a" and "" also show as a text ending in a line break, yet both must come back, so changed
// and unchanged text are treated differently.
TEST(TextEditor, OkHandsBackTheLinesAsTheUserLeftThem) {
    struct Case {
        QStringList rows;
        // Null and empty differ here: the empty text of the second case clears the editor and
        // gives no rows at all, not one empty row.
        QString typed; // null: left as shown
        const char* button;
        // No value means that the dialog was cancelled, which a caller must be able to tell from
        // an Ok on an empty list.
        std::optional<QStringList> result;
    } cases[] = {
        {{"a[1 ][2]", "b"}, QString(), "BitBtnOk", QStringList{"a[1 ][2]", "b"}},
        {{"a", "b"}, QStringLiteral(""), "BitBtnOk", QStringList{}},
        {{"a"}, QStringLiteral("a\n\nb"), "BitBtnOk", QStringList{"a", "", "b"}},
        {{"a"}, QStringLiteral("a\nb\n"), "BitBtnOk", QStringList{"a", "b"}},
        {{"a"}, QStringLiteral("changed"), "BitBtnCnacel", std::nullopt},
        {{}, QString(), "BitBtnOk", QStringList{}},
        // Left as shown, the rows come back as given: empty rows at the end too.
        {{"a", ""}, QString(), "BitBtnOk", QStringList{"a", ""}},
        {{""}, QString(), "BitBtnOk", QStringList{""}},
        {{"a", "", ""}, QString(), "BitBtnOk", QStringList{"a", "", ""}},
    };
    for (const Case& c : cases) {
        QWidget owner;
        QString shown;
        // Starts at -1 so that the later comparison with 0 also proves that the callback ran.
        int flagBefore = -1;
        WhenModal([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Text Editer"));
            auto* memo = Child<QPlainTextEdit>(dialog, "textMemo");
            shown = memo->toPlainText();
            flagBefore = ftexteditForm->OkFlag;
            if (!c.typed.isNull())
                memo->setPlainText(c.typed);
            Child<QPushButton>(dialog, c.button)->click();
        });
        EXPECT_EQ(EditConditionRows(&owner, c.rows), c.result) << c.typed.toStdString();
        EXPECT_EQ(shown, c.rows.join(QLatin1Char('\n'))) << "one row a line";
        EXPECT_EQ(flagBefore, 0);
    }
}

TEST(TextEditor, TheCloseBoxHandsBackNothing) {
    QWidget owner;
    WhenModal([](QWidget* dialog) {
        Child<QPlainTextEdit>(dialog, "textMemo")->setPlainText(QStringLiteral("x"));
        // The text was changed first, so the missing result comes from the way of closing and not
        // from an untouched editor.
        dialog->close();
    });
    EXPECT_EQ(EditConditionRows(&owner, {QStringLiteral("a")}), std::nullopt);
}

} // namespace
