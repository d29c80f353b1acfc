// What the reading of a drawings history tells the user: the lines left out, in a box that says
// what they are and what the user can do, fits a small screen, and is told once for the same bytes.
#include "support/MegaMillionsShape.h"
#include "support/MessageLog.h"
#include "support/SmallScreen.h"
#include "support/TestProgramDir.h"

#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The current lottery, as long as it lives: 5 from 70 and one bonus number, its drawings file in
// the program folder.
class CurrentLottery {
public:
    CurrentLottery(int highest, int drawn, int bonus)
        : saved_{MaxNumber, DrawnCount, BonusCount}, savedPath_(DrawingsFilePath) {
        MaxNumber = highest;
        DrawnCount = drawn;
        BonusCount = bonus;
        DrawingsFilePath = dir_.file(QStringLiteral("Drawings/Lottery.Txt"));
    }
    ~CurrentLottery() {
        MaxNumber = saved_[0];
        DrawnCount = saved_[1];
        BonusCount = saved_[2];
        DrawingsFilePath = savedPath_;
    }
    HistoryDrawings Write(const std::string& bytes) {
        WriteBytes(DrawingsFilePath, bytes);
        return CurrentDrawings();
    }

private:
    TestProgramDir dir_;
    int saved_[3];
    QString savedPath_;
};

int Occurrences(const QString& text, const QString& part) {
    return static_cast<int>(text.count(part));
}

} // namespace

// The box of the lines left out says what they are, states the rule once, lists a few lines, and
// says what the user can do; a number above the lottery's highest is named as a drawing of earlier
// rules or a slip, and nothing is said to need mending.
TEST(DrawingsHistoryTelling, TheBoxOfLinesLeftOutSaysWhatTheyAreAndWhatTheUserCanDo) {
    const MegaMillionsHistory mega = MegaMillionsShape();
    const struct {
        const char* name;
        std::string bytes;
        QStringList says;
        QStringList never;
    } cases[] = {
        {"the Mega Millions history",
         mega.bytes,
         {QStringLiteral("%1 lines of the drawings file").arg(mega.aboveToday),
          QStringLiteral("are no drawings of this lottery: every window leaves them out"),
          QStringLiteral("is above 70, the highest number of this lottery."),
          QStringLiteral("\n... and %1 more.").arg(mega.aboveToday - 8),
          QStringLiteral("\nA drawing holds 5 to 12 numbers, the first 5 different and from 1 to 70"),
          QStringLiteral(" A number above 70 is a drawing of the lottery's earlier rules, when its pool was "
                         "larger, or a slip of the keys."),
          QStringLiteral("You need do nothing to keep such lines.")},
         {QStringLiteral("Mend them"), QStringLiteral("; a drawing holds")}},
        {"a heading",
         "Date Numbers\r\n1/3/2012 01 02 03 04 05 06\r\n",
         {QStringLiteral("1 line of the drawings file"),
          QStringLiteral("is no drawing of this lottery: every window leaves it out"),
          QStringLiteral("the file keeps it as it stands."),
          QStringLiteral("\nLine 1: \"Date Numbers\" is not a drawing:"),
          QStringLiteral("\nA drawing holds 5 to 12 numbers")},
         {QStringLiteral("earlier rules"), QStringLiteral("lines of the drawings file"),
          QStringLiteral("more.")}},
        {"slips of every kind",
         "1/3/2012 01 02 03 04\r\n1/6/2012 01 02 03 03 05 06\r\n1/10/2012 01 02 03 04 05 06 07 08 09 10 11 "
         "12 "
         "13\r\n1/13/2012 01 02 03 04 05 0x\r\n1/17/2012 01 02 03 04 05 06\r\n",
         {QStringLiteral("4 lines of the drawings file"),
          QStringLiteral(
              "Line 1: \"1/3/2012 01 02 03 04\" is not a drawing of this lottery: it holds 4 numbers, "
              "fewer than 5.\n"),
          QStringLiteral("Line 2: \"1/6/2012 01 02 03 03 05 06\" is not a drawing of this lottery: 03 stands "
                         "twice among its first 5 numbers.\n"),
          QStringLiteral("it holds 13 numbers, more than 12.\n"), QStringLiteral("\"0x\" is not a number.")},
         {QStringLiteral("earlier rules"), QStringLiteral("more.")}},
    };
    for (const auto& c : cases) {
        CurrentLottery lottery(70, 5, 1);
        const HistoryDrawings history = lottery.Write(c.bytes);
        const QString text = LeftOutLinesText(DrawingsFilePath, history.leftOut);
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << c.name << ": " << part.toStdString() << "\n"
                                             << text.toStdString();
        for (const QString& part : c.never)
            EXPECT_FALSE(text.contains(part)) << c.name << ": " << part.toStdString() << "\n"
                                              << text.toStdString();
        EXPECT_EQ(Occurrences(text, QStringLiteral("drawing holds")), 1) << c.name << "\n"
                                                                         << text.toStdString();
        EXPECT_LE(Occurrences(text, QStringLiteral("\nLine ")), 8) << c.name;
    }
}

// The box of the Mega Millions history's lines left out, shown for real on a screen of 800x600:
// the whole box and its Ok stand on the screen, with its details open too, and the details hold
// every line named.
TEST(DrawingsHistoryTelling, TheBoxOfManyLinesLeftOutFitsASmallScreen) {
    if (!OnASmallScreen())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CurrentLottery lottery(70, 5, 1);
    const HistoryDrawings history = lottery.Write(MegaMillionsShape().bytes);
    ASSERT_GT(history.leftOut.size(), 100);
    QRect closed, opened, ok;
    QString details;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        closed = box->frameGeometry();
        ok = QRect(box->button(QMessageBox::Ok)->mapToGlobal(QPoint(0, 0)),
                   box->button(QMessageBox::Ok)->size());
        details = box->detailedText();
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click(); // "Show Details..."
        QApplication::processEvents();
        opened = box->frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    TellOfLeftOutLines(DrawingsFilePath, history.leftOut);
    const int titleBar = 30; // what a window manager adds above
    for (const QRect& shown : {closed, opened}) {
        EXPECT_LE(shown.height() + titleBar, screen.height()) << shown.height();
        EXPECT_LE(shown.width(), screen.width());
    }
    EXPECT_TRUE(screen.contains(ok)) << ok.y() << " " << ok.height();
    EXPECT_TRUE(details.contains(QStringLiteral("... and %1 more.").arg(history.leftOut.size() - 8)));
}

// A note is told once: not again in the same run, nor for a file of the same bytes after its
// record was read anew; a changed file is told again.
TEST(DrawingsHistoryTelling, ANoteIsToldOnceForTheSameBytes) {
    CurrentLottery lottery(70, 5, 1);
    MessageLog messages;
    const std::string bytes = "Date Numbers\r\n25/9/2025 01 02 03 04 05 06\r\n";
    TellOfHistoryReading(lottery.Write(bytes));
    ASSERT_EQ(messages.boxes().size(), 2u) << messages.texts().toStdString();
    EXPECT_EQ(messages.boxes()[0].caption, QStringLiteral("Drawings dates"));
    EXPECT_EQ(messages.boxes()[1].caption, QStringLiteral("Drawings left out"));
    TellOfHistoryReading(lottery.Write(bytes));
    EXPECT_EQ(messages.boxes().size(), 2u) << messages.texts().toStdString();
    // The record kept in the program folder names the file's bytes and what was told of them.
    EXPECT_NE(ReadBytes(ProgramDir() + QStringLiteral("Drawings_Told.ini")).find("Fingerprint="),
              std::string::npos);
    TellOfHistoryReading(lottery.Write(bytes + "26/9/2025 01 02 03 04 05 99\r\n"));
    ASSERT_EQ(messages.boxes().size(), 3u) << messages.texts().toStdString();
    EXPECT_TRUE(messages.boxes()[2].text.startsWith(QStringLiteral("1 line of")))
        << messages.texts().toStdString();
}
