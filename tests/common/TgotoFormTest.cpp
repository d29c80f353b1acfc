/*
 * Exercises the page chooser through simulated clicks and key presses. A page list is put into the
 * form's combo box, the form is opened without blocking, one action is sent, and the outcome is
 * read from two places: OkFlag tells whether the choice was confirmed, the combo box's current
 * text tells which page it names. Both matter, since a cancelled form still shows a page.
 */
#include "common/TgotoForm.h"
#include "WindowDriving.h"
#include "support/MessageLog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Fills the page list as the tickets grid does and selects the current page.
void FillPages(TgotoForm& form, int pages, int current) {
    for (int page = 1; page <= pages; ++page)
        form.ComboPage->addItem(QString::number(page));
    // Rows count from 0 and pages from 1, so page 3 is row 2. This has to follow the filling,
    // because an index outside the list would leave nothing selected.
    form.ComboPage->setCurrentIndex(current - 1);
}

TEST(GotoForm, DesignTexts) {
    TgotoForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Goto Specify Page"));
    EXPECT_EQ(Find<QLabel>(&form, "Label1")->text(), QStringLiteral("Specify Page:"));
    EXPECT_EQ(Find<QPushButton>(&form, "BitBtnOk")->text(), QStringLiteral("Ok(&O)"));
    EXPECT_EQ(Find<QPushButton>(&form, "BitBtnCnacel")->text(), QStringLiteral("Cancel(&C)"));
    auto* combo = Find<QComboBox>(&form, "ComboPage");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->maxVisibleItems(), 15);
    EXPECT_FALSE(form.OkFlag);
}

enum class Action { Ok, Cancel, CloseBox, EnterInList, KeypadEnterInList, EscapeInList, DownInList };

TEST(GotoForm, OnlyOkSetsTheFlag) {
    // Down is the one action that keeps the form open: it moves from page 3 to 4 and leaves OkFlag
    // false. The other six close the form with page 3 still selected.
    const struct {
        const char* name;
        Action action;
        bool okFlag;
        bool stillOpen;
        QString page;
    } cases[] = {
        {"Ok", Action::Ok, true, false, QStringLiteral("3")},
        {"Cancel", Action::Cancel, false, false, QStringLiteral("3")},
        {"close box", Action::CloseBox, false, false, QStringLiteral("3")},
        {"Enter", Action::EnterInList, true, false, QStringLiteral("3")},
        {"keypad Enter", Action::KeypadEnterInList, true, false, QStringLiteral("3")},
        {"Escape", Action::EscapeInList, false, false, QStringLiteral("3")},
        {"Down", Action::DownInList, false, true, QStringLiteral("4")},
    };
    for (const auto& c : cases) {
        // A new log and form for each row keep the flag or a message of one action out of the
        // next.
        MessageLog log;
        TgotoForm form(nullptr);
        FillPages(form, 5, 3);
        form.open();
        switch (c.action) {
        case Action::Ok:
            ClickWidget(form.BitBtnOk);
            break;
        case Action::Cancel:
            ClickWidget(form.BitBtnCnacel);
            break;
        case Action::CloseBox:
            form.close();
            break;
        case Action::EnterInList:
            PressKey(form.ComboPage, Qt::Key_Return);
            break;
        case Action::KeypadEnterInList:
            PressKey(form.ComboPage, Qt::Key_Enter);
            break;
        case Action::EscapeInList:
            PressKey(form.ComboPage, Qt::Key_Escape);
            break;
        case Action::DownInList:
            PressKey(form.ComboPage, Qt::Key_Down);
            break;
        }
        EXPECT_EQ(form.OkFlag, c.okFlag) << c.name;
        EXPECT_EQ(form.isVisible(), c.stillOpen) << c.name;
        EXPECT_EQ(form.ComboPage->currentText(), c.page) << c.name;
        EXPECT_TRUE(log.boxes().empty()) << c.name;
    }
}

TEST(GotoForm, OkAfterChoosingAnotherPageGivesThatPage) {
    TgotoForm form(nullptr);
    FillPages(form, 40, 1);
    form.open();
    // Row 26 holds page 27, the text expected below.
    form.ComboPage->setCurrentIndex(26);
    ClickWidget(form.BitBtnOk);
    EXPECT_TRUE(form.OkFlag);
    EXPECT_EQ(form.ComboPage->currentText(), QStringLiteral("27"));
}

} // namespace
