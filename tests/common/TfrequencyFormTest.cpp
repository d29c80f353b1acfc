/*
 * Checks the window that lists hits per number: lines appended to its public Memo before it is
 * shown must appear unchanged, and its button must close it.
 */
#include "common/TfrequencyForm.h"
#include "WindowDriving.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(FrequencyForm, ShowsTheOpenersLinesWithTheFocusInTheText) {
    TfrequencyForm form(nullptr);
    // The blank entry checks that an empty line survives between filled ones.
    const QStringList lines{QStringLiteral("01: 12 Hits"), QStringLiteral("02: 9 Hits"), QString(),
                            QStringLiteral("49: 0 Hits")};
    for (const QString& line : lines)
        form.Memo->appendPlainText(line);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Numbers Hits"));
    EXPECT_EQ(Find<QTabWidget>(&form, "PageControl")->tabText(0), QStringLiteral("Numbers Hits"));
    auto* memo = Find<QPlainTextEdit>(&form, "Memo");
    EXPECT_EQ(memo->toPlainText(), lines.join(QLatin1Char('\n')));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Asks which child holds the window's focus, which does not depend on the window being active
    // on the desktop.
    EXPECT_EQ(form.focusWidget(), memo);
    EXPECT_EQ(form.size(), QSize(508, 349));
}

TEST(FrequencyForm, CloseButtonClosesTheWindow) {
    TfrequencyForm form(nullptr);
    form.show();
    auto* close = Find<QPushButton>(&form, "RzBitBtn3");
    // The "&" makes C the button's Alt shortcut.
    EXPECT_EQ(close->text(), QStringLiteral("Close(&C)"));
    ClickWidget(close);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
