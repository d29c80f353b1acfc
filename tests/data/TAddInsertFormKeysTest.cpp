// The Add and Insert Drawings dialog by keyboard alone.
#include "support/FocusWalk.h"
#include "support/MessageLog.h"

#include "data/LotteryState.h"
#include "data/TAddInsertForm.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// The dialog opens on the date, and Tab from the date goes straight to the drawn numbers, as from
// every other box, rather than through the date's month, day and year; Shift+Tab comes back. Typed
// numbers land in "Drawn Numbers".
TEST(AddInsertDialogKeys, TabFromTheDateGoesToTheDrawnNumbers) {
    MessageLog messages;
    CurrentLotteryName = QStringLiteral("Test");
    MaxNumber = 49;
    DrawnCount = 2;
    BonusCount = 0;
    TAddInsertForm form(nullptr);
    form.SetCaption(QStringLiteral("Insert Drawings"));
    ASSERT_TRUE(ActivateWindow(form));
    EXPECT_EQ(QApplication::focusWidget(), form.RzDateTimePicker1) << "the dialog opens on the date";
    form.RzDateTimePicker1->setDate(QDate(2013, 3, 4));

    const std::vector<QWidget*> forward{form.RzEdit1, form.RzBitBtn2, form.RzBitBtn3};
    const std::vector<QWidget*> stops = FocusWalk(form.RzDateTimePicker1, true);
    ASSERT_GE(stops.size(), forward.size());
    EXPECT_EQ(NamesOf(std::vector<QWidget*>(stops.begin(), stops.begin() + 3)), NamesOf(forward));
    EXPECT_EQ(stops.back(), form.RzDateTimePicker1);

    form.RzDateTimePicker1->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabFromFocus(true), form.RzEdit1);
    EXPECT_EQ(TabFromFocus(false), form.RzDateTimePicker1);
    TabFromFocus(true);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05 17"));
    EXPECT_EQ(form.RzEdit1->text(), QStringLiteral("05 17"));
    EXPECT_EQ(form.RzDateTimePicker1->date(), QDate(2013, 3, 4));
    PressOnFocus(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.OkFlag; }));
    EXPECT_TRUE(messages.boxes().empty()) << messages.texts().toStdString();
}
