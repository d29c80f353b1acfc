// "Base Filters": the condition and positions of a base filter, opened through the Condition
// cell's ellipsis and stored into the filter's row by Ok or Enter only.
#include "conditions/TbasefiltersForm.h"

#include "EditorWindow.h"
#include "PositionListChecks.h"

#include "data/LotteryState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A tick pattern has one character per position, so "011100" means 2, 3 and 4. Blank or empty
// positions show the five main ones. A range such as 2-4 is spread out, outer blanks are ignored,
// and 9 and 0, which are no positions of the list, are skipped.
TEST(BaseFilterDialog, ShowsTheRowsConditionPositionsAndHint) {
    struct Case {
        int id;
        const char* includePos;
        const char* ticks;
        const char* hint;
    } cases[] = {
        {1, " ", "111110", "Formate: 1-2 5 7"},   {1, "", "111110", "Formate: 1-2 5 7"},
        {1, "2-4", "011100", "Formate: 1-2 5 7"}, {1, " 1 2 9 ", "110000", "Formate: 1-2 5 7"},
        {1, "6 0", "000001", "Formate: 1-2 5 7"}, {41, "1 3", "101000", "Even = 0; Odd = 1"},
    };
    EditorWindow w;
    for (const Case& c : cases) {
        w.Set(c.id, QStringLiteral("IncludePos"), QLatin1String(c.includePos));
        w.Set(c.id, QStringLiteral("Condition"), QStringLiteral("1-2 5"));
        w.Open(c.id, [&](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("basefiltersForm"));
            EXPECT_EQ(dialog->windowTitle(),
                      QStringLiteral("Base Filters: ") + w.Field(c.id, "Condition_Caption"));
            EXPECT_EQ(Child<QLineEdit>(dialog, "filterEdit")->text(), QStringLiteral("1-2 5"));
            auto* list = Child<QListWidget>(dialog, "seposCheckList");
            EXPECT_EQ(PositionItemsOf(list), (QStringList{"1", "2", "3", "4", "5", "6"}));
            EXPECT_EQ(TickPattern(list), QLatin1String(c.ticks)) << c.includePos;
            EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QLatin1String(c.hint));
            // Closed without storing, so the row changes only through the Set calls of each case.
            Child<QPushButton>(dialog, "BitBtnCnacel")->click();
        });
    }
    // Skipping the unknown positions 9 and 0 must happen silently, without a message.
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

// The condition is stored without any check of its form: both an empty text and "abc" are
// accepted. The ticks are stored as numbers separated by blanks, so "101001" becomes "1 3 6".
TEST(BaseFilterDialog, OkAndEnterStoreTheConditionAsTypedAndTheTickedPositions) {
    struct Case {
        const char* ticks;
        const char* condition;
        bool enter;
        const char* stored;
    } cases[] = {
        {"101001", "3", false, "1 3 6"},
        {"111111", "", false, "1 2 3 4 5 6"},
        {"000000", "abc", true, ""},
    };
    EditorWindow w;
    for (const Case& c : cases) {
        w.Open(3, [&](QWidget* dialog) {
            SetTicks(Child<QListWidget>(dialog, "seposCheckList"), QLatin1String(c.ticks));
            auto* edit = Child<QLineEdit>(dialog, "filterEdit");
            edit->setText(QLatin1String(c.condition));
            // Return pressed in the edit box must do the same as Ok.
            if (c.enter)
                PressKey(edit, Qt::Key_Return);
            else
                Child<QPushButton>(dialog, "BitBtnOk")->click();
        });
        EXPECT_EQ(w.Field(3, "Condition"), QLatin1String(c.condition));
        EXPECT_EQ(w.Field(3, "IncludePos"), QLatin1String(c.stored));
        EXPECT_EQ(basefiltersForm.data(), nullptr) << "freed after it closed";
    }
    // Stored without ticks, the positions show as the main positions again.
    w.Open(3, [](QWidget* dialog) {
        // Clearing all ticks does not last: the empty text stored for it reads as the default, so
        // the dialog shows 111110 and not 000000.
        EXPECT_EQ(TickPattern(Child<QListWidget>(dialog, "seposCheckList")), QStringLiteral("111110"));
        dialog->close();
    });
}

TEST(BaseFilterDialog, CloseAndTheCloseBoxLeaveTheRowAsItWas) {
    EditorWindow w;
    w.Set(2, QStringLiteral("Condition"), QStringLiteral("2-3"));
    // The whole row is compared, so a change to any of its fields would be noticed, not only one
    // to the condition or the positions.
    const QStringList before = w.Row(2);
    for (bool closeBox : {false, true})
        w.Open(2, [&](QWidget* dialog) {
            Child<QLineEdit>(dialog, "filterEdit")->setText(QStringLiteral("9"));
            SetTicks(Child<QListWidget>(dialog, "seposCheckList"), QStringLiteral("000001"));
            if (closeBox)
                dialog->close();
            else
                Child<QPushButton>(dialog, "BitBtnCnacel")->click();
        });
    EXPECT_EQ(w.Row(2), before);
}

TEST(BaseFilterDialog, AMalformedPositionsTextIsReportedAndTheDialogOpensUnticked) {
    EditorWindow w;
    // The two blanks leave an empty piece between 1 and 2, and that piece is the '' quoted in the
    // message. The 1 before it is not ticked either: a text that fails is dropped as a whole.
    w.Set(1, QStringLiteral("IncludePos"), QStringLiteral("1  2"));
    w.Open(1, [](QWidget* dialog) {
        auto* list = Child<QListWidget>(dialog, "seposCheckList");
        EXPECT_EQ(TickPattern(list), QStringLiteral("000000"));
        // Two characters are enough: the list opened without ticks, so only position 2 is ticked
        // and stored.
        SetTicks(list, QStringLiteral("01"));
        Child<QPushButton>(dialog, "BitBtnOk")->click();
    });
    ASSERT_EQ(w.messages().boxes().size(), 1u);
    EXPECT_EQ(w.messages().boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(w.Field(1, "IncludePos"), QStringLiteral("2"));
}

// A lottery of 20 drawn numbers and a bonus ball: the dialog, no wider than before, reaches every
// position of its list.
TEST(BaseFilterDialog, EveryPositionOfALotteryOfTwentyDrawnNumbersIsReachableAndWhole) {
    EditorWindow w;
    // These settings are shared by the whole program, so they are saved here and put back at the
    // end; otherwise tests that run later would see a lottery of twenty drawn numbers.
    const int drawn = DrawnCount, bonus = BonusCount;
    DrawnCount = 20;
    BonusCount = 1;
    w.Open(1, [&](QWidget* dialog) {
        auto* list = Child<QListWidget>(dialog, "seposCheckList");
        // Twenty drawn numbers and one bonus ball make 21 positions, which have to fit a dialog
        // that keeps its width of 520.
        EXPECT_EQ(list->count(), 21);
        EXPECT_EQ(dialog->width(), 520);
        ExpectEveryPositionWhole(list, "base filter dialog");
        Child<QPushButton>(dialog, "BitBtnCnacel")->click();
    });
    DrawnCount = drawn;
    BonusCount = bonus;
}

} // namespace
