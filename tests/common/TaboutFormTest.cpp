/*
 * Checks the About window from outside: the texts it shows, what a click on its address labels
 * opens, and how OK ends it. Widgets are found by object name, so renaming one in the form breaks
 * these tests. The click cases record opened addresses in OpenedUrls and message boxes in
 * MessageLog, with new recorders and a new form for each case.
 */
#include "common/TaboutForm.h"
#include "WindowDriving.h"
#include "support/MessageLog.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TEST(AboutForm, ShowsTheMainWindowsTextsAndItsOwn) {
    // The three texts land in Label4, Label5 and Label7 in that order; the version and update
    // lines are the form's own.
    TaboutForm form(nullptr, QStringLiteral("Ballcaster XP 2012"), QStringLiteral("http://lotto.example.org"),
                    QStringLiteral("help@example.org"));
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(Find<QTabWidget>(&form, "PageControl")->tabText(0), QStringLiteral(" About    "));
    EXPECT_EQ(Find<QLabel>(&form, "Label4")->text(), QStringLiteral("Ballcaster XP 2012"));
    EXPECT_EQ(Find<QLabel>(&form, "Label2")->text(), QStringLiteral("Version: 2013"));
    EXPECT_EQ(Find<QLabel>(&form, "Label5")->text(), QStringLiteral("http://lotto.example.org"));
    EXPECT_EQ(Find<QLabel>(&form, "Label7")->text(), QStringLiteral("help@example.org"));
    EXPECT_EQ(Find<QLabel>(&form, "Label6")->text(), QStringLiteral("Last Update: 11/21/2012"));
    EXPECT_EQ(Find<QPushButton>(&form, "BitBtnOk")->text(), QStringLiteral("OK"));
    // Lower bounds only, so a larger window passes too.
    EXPECT_GE(form.width(), 301);
    EXPECT_GE(form.height(), 242);
}

TEST(AboutForm, AddressClicksOpenWebAndMailAddressesOnly) {
    const struct {
        const char* label;
        QString web;
        QString mail;
        // An empty list means the click must open nothing. The two labels differ on empty text: an
        // empty web address opens nothing, an empty mail address still opens a bare "mailto:".
        QStringList opened;
    } cases[] = {
        {"Label5",
         QStringLiteral("http://lotto.example.org"),
         QString(),
         {QStringLiteral("http://lotto.example.org")}},
        {"Label5",
         QStringLiteral("https://lotto.example.org/a b"),
         QString(),
         {QStringLiteral("https://lotto.example.org/a b")}},
        {"Label5", QStringLiteral("/usr/bin/xterm"), QString(), {}},
        {"Label5", QStringLiteral("file:///home"), QString(), {}},
        {"Label5", QString(), QString(), {}},
        {"Label7",
         QString(),
         QStringLiteral("help@example.org"),
         {QStringLiteral("mailto:help@example.org")}},
        {"Label7", QString(), QString(), {QStringLiteral("mailto:")}},
        // The address stays one address: "?" cannot add an attachment or headers.
        {"Label7",
         QString(),
         QStringLiteral("a@b.org?attach=/etc/passwd"),
         {QStringLiteral("mailto:a@b.org%3Fattach=/etc/passwd")}},
    };
    for (const auto& c : cases) {
        MessageLog log;
        OpenedUrls desktop;
        TaboutForm form(nullptr, QStringLiteral("P"), c.web, c.mail);
        form.show();
        ClickWidget(Find<QLabel>(&form, c.label));
        EXPECT_EQ(desktop.urls, c.opened) << c.label << " " << c.web.toStdString() << c.mail.toStdString();
        // Whether the address was opened or refused, the window stays up and no message appears.
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(log.boxes().empty());
    }
}

TEST(AboutForm, OkClosesTheWindow) {
    TaboutForm form(nullptr, QString(), QString(), QString());
    form.show();
    ClickWidget(Find<QPushButton>(&form, "BitBtnOk"));
    EXPECT_FALSE(form.isVisible());
    // Hiding alone would not tell OK from a cancel; the result must be Accepted as well.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
