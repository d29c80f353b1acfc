// Arrange Numbers: the dialog's preset, its checks of the typed order, and what OK stores.
#include "SelectionFixture.h"
#include "common/DriveModal.h"

#include "common/TcustomwheelForm.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// What the driven dialog showed: the text it opened with, and whether it was still visible after
// the button was pressed, which is how a refused entry shows.
struct DialogOutcome {
    QString preset;
    bool stillOpen = false;
};

// Opens the arrange dialog through its button, types `text` and presses OK; a dialog that stays
// open is closed with "Close" afterwards.
DialogOutcome Arrange(TfrmMaim& w, const QString& text, bool pressOk = true) {
    DialogOutcome outcome;
    // Set up before the click below, which opens the dialog: the handler works the dialog while
    // that click is still running and fills `outcome` before it returns.
    WhenModal([&](QWidget* dialog) {
        auto* memo = Child<QPlainTextEdit>(dialog, "MemInfo");
        outcome.preset = memo->toPlainText();
        memo->setPlainText(text);
        Child<QPushButton>(dialog, pressOk ? "BitBtnBuild" : "RzBitBtn1")->click();
        // Still visible after OK means that the text was refused. The dialog must then be closed
        // here, or the click that opened it would not return; with pressOk false the first click
        // has closed it already.
        outcome.stillOpen = dialog->isVisible();
        if (outcome.stillOpen)
            Child<QPushButton>(dialog, "RzBitBtn1")->click();
    });
    // A disabled button ignores click(), so it is enabled whatever state the selection has left it
    // in.
    w.arrangeButton->setEnabled(true);
    w.arrangeButton->click();
    return outcome;
}

TEST(ArrangeNumbers, TheDialogsDesign) {
    TcustomwheelForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Arrange Your Chosen Numbers"));
    EXPECT_EQ(form.Label1->text(),
              QStringLiteral("Arrange Your Chosen Numbers:  formate: 09 02 20 11 33 35 40 "));
    EXPECT_EQ(form.BitBtnBuild->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.RzBitBtn1->text(), QStringLiteral("Close"));
    // Both buttons show a picture, and not the same one.
    EXPECT_FALSE(form.BitBtnBuild->icon().isNull());
    EXPECT_FALSE(form.RzBitBtn1->icon().isNull());
    // QPixmap has no comparison of its own, so the icons are compared as images, pixel by pixel.
    EXPECT_NE(form.BitBtnBuild->icon().pixmap(16).toImage(), form.RzBitBtn1->icon().pixmap(16).toImage());
    EXPECT_EQ(form.MemInfo->toolTip(), QStringLiteral("Selected Numbers Information"));
}

TEST(ArrangeNumbers, OkStoresTheTypedOrderWhenItNamesOneNumberOfThePoolPerPick) {
    // A line break alone does not part two entries: "03 \n25" gives two, while "03\n25" stays one
    // and leaves four entries where five are needed. Repeats are accepted, as the row of five 40s
    // shows.
    const struct {
        const char* typed;
        QStringList arranged; // empty: refused
        const char* message;
    } cases[] = {
        {"17 03 25 40 08", {"17", "03", "25", "40", "08"}, nullptr},
        {"17 03  25 40 08", {"17", "03", "25", "40", "08"}, nullptr},
        {"  17 03 25 40 08 ", {"17", "03", "25", "40", "08"}, nullptr},
        {"17 03 \n25 40 08", {"17", "03", "25", "40", "08"}, nullptr},
        // Entries are kept as the two-digit texts the ticket generators use.
        {"17 3 25 40 8", {"17", "03", "25", "40", "08"}, nullptr},
        {"40 40 40 40 40", {"40", "40", "40", "40", "40"}, nullptr},
        {"17 03 25 40", {}, "Error Numbers Count"},
        {"17 03\n25 40 08", {}, "Error Numbers Count"},
        {"17 03 25 40 08 09", {}, "Error Numbers Count"},
        {"", {}, "Error Numbers Count"},
        {"17 03 25 40 50", {}, "'50' is not a number from 1 to 49!"},
        {"17 03 25 40 00", {}, "'00' is not a number from 1 to 49!"},
        {"17 03 25 40 ab", {}, "'ab' is not a number from 1 to 49!"},
        {"17 03 25 40 -8", {}, "'-8' is not a number from 1 to 49!"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 49, 5);
        // 8 is picked last, yet the preset expected below has it second: the dialog first offers
        // the numbers in ascending order.
        ClickNumbers(w, {3, 17, 25, 40, 8});
        const QString info = w.MemInfo->toPlainText();
        // Boxes from showing the window and picking numbers are dropped, so the counts below
        // belong to the dialog alone.
        f.messages().clear();
        const DialogOutcome outcome = Arrange(w, QLatin1String(c.typed));
        EXPECT_EQ(outcome.preset, QStringLiteral("03 08 17 25 40")) << c.typed;
        const bool accepted = !c.arranged.isEmpty();
        EXPECT_EQ(outcome.stillOpen, !accepted) << c.typed;
        EXPECT_EQ(w.ArrangedNumbers, c.arranged) << c.typed;
        EXPECT_EQ(FontColor(w.arrangeButton), accepted ? clRed : clNavy) << c.typed;
        if (accepted) {
            EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
            QStringList lines = info.split(QLatin1Char('\n'));
            // The third line of the memo shows the text as typed, not as stored: "17 3 25 40 8"
            // stands there unchanged while ArrangedNumbers holds "03" and "08".
            lines[2] = QStringLiteral("Selected Numbers: ") + QLatin1String(c.typed);
            EXPECT_EQ(w.MemInfo->toPlainText(), lines.join(QLatin1Char('\n'))) << c.typed;
        } else {
            ASSERT_EQ(f.messages().boxes().size(), 1u) << c.typed;
            EXPECT_EQ(f.messages().boxes()[0].text, QLatin1String(c.message));
            EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Tip"));
            EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information);
            EXPECT_EQ(w.MemInfo->toPlainText(), info) << c.typed;
        }
        EXPECT_EQ(SelectedNumberTexts.join(QLatin1Char(' ')), QStringLiteral("03 08 17 25 40"))
            << "the selection itself keeps its order";
    }
}

TEST(ArrangeNumbers, TheArrangementIsOfferedAgainUntilTheSelectionChanges) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 5);
    ClickNumbers(w, {3, 17, 25, 40, 8});
    Arrange(w, QStringLiteral("17 03 25 40 08"));
    // The empty text goes in with Close, not OK, so it is never stored and the call only reads
    // what the dialog offers.
    EXPECT_EQ(Arrange(w, QString(), false).preset, QStringLiteral("17 03 25 40 08"));
    EXPECT_EQ(FontColor(w.arrangeButton), clRed) << "Close keeps the arrangement";
    EXPECT_EQ(w.ArrangedNumbers.size(), 5);

    // A sixth pick ends the arrangement of five: the list empties, the button goes back to navy,
    // and the next dialog offers all six numbers in ascending order.
    ClickNumbers(w, {44});
    EXPECT_TRUE(w.ArrangedNumbers.isEmpty());
    EXPECT_EQ(FontColor(w.arrangeButton), clNavy);
    EXPECT_EQ(Arrange(w, QString(), false).preset, QStringLiteral("03 08 17 25 40 44"));
}

} // namespace
