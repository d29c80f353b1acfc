// The picks of the main window: Select All, the line counts, Random, Input, Clear, toggling and
// Copy Selected Numbers.
#include "SelectionFixture.h"
#include "common/DriveModal.h"
#include "support/CutShortStarts.h"
#include "support/FileFaults.h"
#include "support/WorkingFolder.h"

#include "platform/IniFile.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <set>

namespace {

// A remembered text of the input line (the settings file gives it back without surrounding blanks).
QString Remembered(const char* section, const char* key) {
    // The path is taken from LotteryDir at the moment of the call, so a test must show its lottery
    // first. A key that is absent reads as the empty default, the same as an empty value.
    IniFile ini(LotteryDir + QStringLiteral("Current_Set.ini"));
    return ini.ReadString(QLatin1String(section), QLatin1String(key), QString());
}

TEST(NumberSelection, SelectAllPicksThePoolAndCountsItsLines) {
    const struct {
        // Numbers run from 1 to this value; match is how many of them make one ticket. For 49 and
        // 6 the expected line count is C(49, 6) = 13983816.
        int from;
        int match;
        const char* lines;
    } cases[] = {
        {49, 6, "Total: 13983816 Lines."},
        {10, 5, "Total: 252 Lines."},
        {80, 16, "Total: 26958221130508525 Lines."},
        // The Full Generator makes tickets of at most 16 numbers: none for a draw of 20.
        {80, 20, "Total: 0 Lines."},
    };
    for (const auto& c : cases) {
        // Each case gets its own fixture, so neither picks nor settings of one lottery can reach
        // the next.
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, c.from, c.match);
        w.MenuItem(QStringLiteral("SelectAllNumbers1"))->trigger();
        std::vector<int> pool;
        QStringList texts;
        for (int n = 1; n <= c.from; ++n) {
            pool.push_back(n);
            texts << NumberText(n);
        }
        EXPECT_EQ(PickedNumbers(w), pool) << c.from;
        EXPECT_EQ(SelectedNumberTexts, texts);
        EXPECT_EQ(w.RzEditSel->text(), RunText(1, c.from));
        // The info box holds three lines in a fixed order: how many numbers are picked, how many
        // tickets they make, and the picks themselves. The extra parentheses around the list are
        // needed because the preprocessor would otherwise split the macro's arguments at the
        // commas inside the braces.
        EXPECT_EQ(InfoLines(w), (QStringList{QStringLiteral("Total Selected: %1 Numbers.").arg(c.from),
                                             QLatin1String(c.lines),
                                             QStringLiteral("Selected Numbers: ") + RunText(1, c.from)}));
    }
}

// The count has to be exact integer arithmetic. C(80, 16) = 26958221130508525 is odd and lies
// above 2^53, so a double cannot hold it and would show a neighbouring value; it still fits a
// signed 64-bit integer. With fewer picks than a ticket needs, as with 4 picks for tickets of 5,
// the count is 0.
TEST(NumberSelection, TheFullGeneratorCountsEveryCombinationExactly) {
    // n picked numbers of a pool of 80, tickets of k numbers.
    const struct {
        int n;
        int k;
        long long count;
    } cases[] = {
        {4, 5, 0},
        {10, 5, 252},
        {80, 2, 3160},
        {80, 3, 82160},
        {49, 6, 13983816},
        {80, 10, 1646492110120},
        {58, 11, 227692286640},
        {59, 11, 279871768995},
        {80, 11, 10477677064400},
        {26, 15, 7726160},
        {80, 15, 6635869816740560},
        {24, 16, 735471},
        {80, 16, 26958221130508525},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 80, c.k);
        // The answer is set up before the click because the dialog is modal: click() returns only
        // once the dialog has been closed. A typed range such as 1-26 picks 26 numbers in one
        // step.
        AnswerInput(QStringLiteral("1-%1").arg(c.n));
        w.RzButton82->click();
        // A count is only worth comparing when exactly n numbers were picked, so a wrong selection
        // ends the test here.
        ASSERT_EQ(static_cast<int>(SelectedNumberTexts.size()), c.n);
        // value(1) gives an empty string when the box has no second line, so a missing line fails
        // the comparison instead of reading past the end.
        EXPECT_EQ(InfoLines(w).value(1), QStringLiteral("Total: %1 Lines.").arg(c.count))
            << "C(" << c.n << ", " << c.k << ")";
    }
}

// In mode All every combination of the bonus numbers is paired with every ticket. Three bonus
// numbers for one ball give 252 * C(3, 1) = 756, four for two balls give 252 * C(4, 2) = 1512, and
// two for three balls give 252 * 0 = 0. An empty memo leaves the plain 252 instead of turning it
// into 0, and the other two modes never multiply.
TEST(NumberSelection, BonusNumbersInModeAllMultiplyTheLineCount) {
    enum Mode { All, InTurn, Random };
    const struct {
        int bonus;
        const char* memo;
        Mode mode;
        long long lines; // ten picked numbers, tickets of five: 252 combinations
    } cases[] = {
        {1, "01 02 03", All, 756},
        {1, " 01 02 03 ", All, 756},
        {2, "01 02 03 04", All, 1512},
        {2, "01 02 03 04", InTurn, 252},
        {2, "01 02 03 04", Random, 252},
        {1, "", All, 252},
        {3, "01 02", All, 0},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 49, 5, c.bonus);
        w.bounsMemo->setPlainText(QLatin1String(c.memo));
        (c.mode == All      ? w.allbRadioButton
         : c.mode == InTurn ? w.inbRadioButton
                            : w.randonRadioButton)
            ->setChecked(true);
        // The picks come last, so the info box is worked out with the memo and the mode already in
        // place. setChecked() does not emit clicked(), so the test does not lean on a click
        // handler of the radio button.
        ClickNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        EXPECT_EQ(InfoLines(w).value(1), QStringLiteral("Total: %1 Lines.").arg(c.lines))
            << c.bonus << " [" << c.memo << "] mode " << c.mode;
    }
    // A lottery without bonus balls: the hidden "All" never counts.
    MainWindowFixture f;
    // With the memo filled and All checked just as in the first case above, only the missing bonus
    // ball keeps the result at 252 rather than 756.
    TfrmMaim& w = ShowLottery(f, 49, 5, 0);
    w.bounsMemo->setPlainText(QStringLiteral("01 02 03"));
    w.allbRadioButton->setChecked(true);
    ClickNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(InfoLines(w).value(1), QStringLiteral("Total: 252 Lines."));
}

TEST(NumberSelection, AfterARestartTheInfoBoxCountsWhatItCountedAtClose) {
    // Ten picked numbers, tickets of five: 252 combinations; three bonus numbers in mode All.
    for (QRadioButton* TfrmMaim::*mode :
         {&TfrmMaim::allbRadioButton, &TfrmMaim::inbRadioButton, &TfrmMaim::randonRadioButton}) {
        // The mode is held as a pointer to member because two windows are used in turn: the same
        // member picks the matching radio button first in the closed window and later in the
        // restarted one.
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 49, 5, 1);
        ClickNumbers(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Here the memo is filled after the picks and the mode is chosen with a real click, so the
        // box has to follow a change of the bonus settings while the picks stay as they are.
        w.bounsMemo->setPlainText(QStringLiteral("01 02 03"));
        (w.*mode)->click();
        // The lines are copied before the window closes, so the later comparison does not touch
        // the first window.
        const QStringList atClose = InfoLines(w);
        ASSERT_EQ(atClose.value(1),
                  QStringLiteral("Total: %1 Lines.").arg(mode == &TfrmMaim::allbRadioButton ? 756 : 252));
        f.close();
        f.end();
        TfrmMaim& again = f.show();
        const QStringList restored = InfoLines(again);
        // The sizes are asserted first because the loop indexes restored with the line numbers of
        // atClose.
        ASSERT_EQ(restored.size(), atClose.size());
        for (int line = 0; line < atClose.size(); ++line) // the selection text comes back trimmed
            EXPECT_EQ(restored[line].trimmed(), atClose[line].trimmed())
                << (again.*mode)->text().toStdString();
    }
}

TEST(NumberSelection, TheInfoBoxShowsNoSelectionWhileItHasNoFocus) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    ClickNumbers(w, {1, 2, 3, 4, 5, 6, 7});
    w.resize(1024, 740);
    // Pending layout and paint events are handled first, so that the picture taken below shows the
    // window at its new size.
    QApplication::processEvents();
    ASSERT_FALSE(w.MemInfo->hasFocus());
    // The selection has to exist, otherwise finding no highlighted pixel would prove nothing about
    // how the box paints it without focus.
    EXPECT_TRUE(w.MemInfo->textCursor().hasSelection()) << "the counts leave their selection";
    const QColor highlight = w.MemInfo->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage shown = w.MemInfo->viewport()->grab().toImage();
    int highlighted = 0;
    // Every pixel of the text area is compared with the exact highlight colour of the active
    // palette; a single match fails the test.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            highlighted += shown.pixelColor(x, y) == highlight ? 1 : 0;
    EXPECT_EQ(highlighted, 0);
}

TEST(NumberSelection, DisabledNumberButtonsAndArrangeNumbersLookDisabled) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    ClickNumbers(w, {1}); // picked: button 1 in the pick colour; Arrange Numbers in navy
    // Index 0 is the button of number 1, which is picked, and index 1 that of number 2, which is
    // not, so both states of a number button are covered beside Arrange Numbers.
    for (QPushButton* b : {w.RzButton[0], w.RzButton[1], w.arrangeButton}) {
        const TColor colour = FontColor(b);
        b->setEnabled(false);
        const QColor disabled = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
        // QApplication::palette(b) is the application's default for this kind of widget, so a
        // button with its own text colour must still fall back to the common disabled grey or
        // whatever the style uses.
        EXPECT_EQ(disabled, QApplication::palette(b).color(QPalette::Disabled, QPalette::ButtonText))
            << b->objectName().toStdString();
        // Without a visible difference between the two groups, the equality above could hold while
        // the button still looked enabled.
        EXPECT_NE(disabled, b->palette().color(QPalette::Active, QPalette::ButtonText))
            << b->objectName().toStdString();
        // FontColor must go on reporting the pick colour while the button is disabled, and that
        // colour must be back on screen once it is enabled again.
        EXPECT_EQ(FontColor(b), colour) << "the colour keeps its meaning";
        b->setEnabled(true);
        EXPECT_EQ(b->palette().color(b->foregroundRole()), ToQColor(colour)) << b->objectName().toStdString();
    }
}

TEST(NumberSelection, TheWheelsGeneratorWithoutAMatchingDesignCountsNoLines) {
    MainWindowFixture f;
    // The designs are removed before the window is shown, so none can have been loaded earlier.
    QDir(f.dir().file(QStringLiteral("Formula"))).removeRecursively(); // no wheel design at all
    TfrmMaim& w = ShowLottery(f, 49, 6);
    w.RadWheels->setChecked(true);
    // Nineteen numbers are enough for tickets of six: the full count would be C(19, 6) = 27132.
    // The 0 below therefore comes from the lack of a design and not from too few picks.
    ClickNumbers(w, {3, 9, 14, 22, 31, 40, 44, 47, 49, 11, 18, 27, 33, 35, 36, 37, 38, 39, 41});
    EXPECT_EQ(InfoLines(w).value(1), QStringLiteral("Total: 0 Lines."));
}

// The typed count is limited to the pool: 60 picks all 49 numbers, while 0 and -5 pick none. Even
// then the three earlier picks and the bonus memo are emptied, since Random replaces the selection
// and does not add to it.
TEST(NumberSelection, RandomPicksTheCountAfresh) {
    const struct {
        const char* typed;
        int picks;
    } cases[] = {{"7", 7}, {" 7", 7}, {"60", 49}, {"49", 49}, {"1", 1}, {"0", 0}, {"-5", 0}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 49, 6, 1);
        // Written after the lottery is shown, when LotteryDir points to its folder. The dialog
        // must offer this 9, so the remembered count has to be read when the command runs.
        WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"), "[Ramdom]\r\nRamdomNumbers=9\r\n");
        ClickNumbers(w, {1, 2, 3});
        w.bounsMemo->setPlainText(QStringLiteral("04 05"));
        QString offered;
        // The lambda runs while click() below is still waiting for the dialog. It captures by
        // reference, so offered has to live outside it and is read only after click() has
        // returned.
        WhenModal([&](QWidget* dialog) {
            offered = Child<QLineEdit>(dialog, "Edit1")->text();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Random"));
            TypeAndClick(dialog, "Edit1", QLatin1String(c.typed), "BitBtnOk");
        });
        w.RzButton81->click();
        EXPECT_EQ(offered, QStringLiteral("9")) << "the last count is offered";
        const std::vector<int> picked = PickedNumbers(w);
        EXPECT_EQ(static_cast<int>(picked.size()), c.picks) << c.typed;
        // A set drops duplicates, so equal sizes mean that no number was drawn twice.
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size());
        QStringList texts;
        for (int n : picked) {
            EXPECT_TRUE(n >= 1 && n <= 49) << n;
            texts << NumberText(n);
        }
        EXPECT_EQ(SelectedNumberTexts, texts) << "ascending";
        EXPECT_EQ(w.bounsMemo->toPlainText(), QString()) << c.typed;
        // What is remembered is the typed text, not the number of picks: after 60 the file holds
        // 60 although 49 numbers were picked.
        EXPECT_EQ(Remembered("Ramdom", "RamdomNumbers"), QString::fromLatin1(c.typed).trimmed());
    }
}

// After a start-up that did not finish no lottery is loaded: Random and Input keep the text typed
// for the session and write it nowhere, least of all into the folder the program was started from;
// once the lottery's folder is known the dialogs keep it there again.
TEST(NumberSelection, AfterAStartThatDidNotFinishRandomAndInputKeepTheirTextInMemory) {
    for (const CutShortStart& c : kCutShortStarts) {
        // Declared before the fixture, so it is set up before the window starts and is destroyed
        // only after the window has gone.
        WorkingFolder started;
        MainWindowFixture f;
        TfrmMaim& w = ShowCutShort(f, c);
        // The unfinished start shows exactly one message. It is cleared below, so that the later
        // check for no messages covers the two dialogs alone.
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what;
        ASSERT_EQ(LotteryLoaded(), c.lotteryLoaded) << c.what;
        f.messages().clear();
        // Taken after the start and before the first dialog, so any difference found later was
        // caused by Random or Input.
        const auto before = FolderPicture(f.dir().path());
        const struct {
            QPushButton* button;
            const char* typed;
        } dialogs[] = {{w.RzButton81, "4"}, {w.RzButton82, "1 2 3"}};
        for (const auto& d : dialogs) {
            // The order matters: the OK round leaves the typed text behind, and the Cancel round
            // opens the dialog again and must be offered that text. What the first round offers is
            // not compared.
            for (const char* answer : {"BitBtnOk", "BitBtnCnacel"}) {
                QString offered;
                WhenModal([&](QWidget* dialog) {
                    offered = Child<QLineEdit>(dialog, "Edit1")->text();
                    TypeAndClick(dialog, "Edit1", QLatin1String(d.typed), answer);
                });
                d.button->click();
                // Going through string_view compares the characters; == on two const char pointers
                // would compare addresses.
                if (answer == std::string_view("BitBtnCnacel")) {
                    EXPECT_EQ(offered, QLatin1String(d.typed)) << c.what << ": the text typed before";
                }
            }
        }
        EXPECT_EQ(f.messages().texts(), QString()) << c.what;
        // With a lottery loaded its folder is known, so both texts must be in its settings file;
        // otherwise the fixture's folder must look just as it did before the dialogs.
        if (c.lotteryLoaded) {
            EXPECT_EQ(Remembered("Ramdom", "RamdomNumbers"), QStringLiteral("4")) << c.what;
            EXPECT_EQ(Remembered("Select", "SelectNumbers"), QStringLiteral("1 2 3")) << c.what;
        } else {
            EXPECT_TRUE(FolderPicture(f.dir().path()) == before) << c.what << ": nothing written";
        }
        EXPECT_EQ(started.appeared(), QStringList()) << c.what;
        EXPECT_EQ(started.entries(), QStringList()) << c.what;
    }
}

// One repeated draw would be possible by chance, so five are collected and only two different ones
// are required. With even odds, five equal draws of 6 from 49 have a chance of 1 in 13983816 to
// the fourth power, while a generator restarted with the same seed would leave one entry in the
// set.
TEST(NumberSelection, RandomDrawsDifferentPicksFromOneRunToTheNext) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    std::set<std::vector<int>> seen;
    for (int run = 0; run < 5; ++run) {
        AnswerInput(QStringLiteral("6"));
        w.MenuItem(QStringLiteral("Random1"))->trigger();
        seen.insert(PickedNumbers(w));
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(NumberSelection, CancelledRandomOrInputChangesNothing) {
    for (const char* command : {"Random1", "InputNumbers1"}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, 49, 6, 1);
        ClickNumbers(w, {5, 12});
        w.bounsMemo->setPlainText(QStringLiteral("01 02"));
        const QString info = w.MemInfo->toPlainText();
        // A 7 is typed before cancelling, so a command that ignored the Cancel would show: Random
        // would pick seven numbers and Input the single number 07.
        AnswerInput(QStringLiteral("7"), "BitBtnCnacel");
        w.MenuItem(QLatin1String(command))->trigger();
        EXPECT_EQ(PickedNumbers(w), (std::vector<int>{5, 12})) << command;
        EXPECT_EQ(w.bounsMemo->toPlainText(), QStringLiteral("01 02")) << command;
        EXPECT_EQ(w.MemInfo->toPlainText(), info) << command;
        EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("05 12 ")) << command;
    }
}

// Two orders are kept side by side: the picked buttons read in ascending order, while the texts
// follow the typing, with a range expanded in place and a repeated number kept only at its first
// position, as in "9 1 9 9" giving 09 01. Numbers above the pool are dropped silently, so "52"
// alone leaves nothing picked. A refused text changes no pick at all. A backward range such as
// 3--1 adds nothing, and a double blank between numbers is refused as an empty number.
TEST(NumberSelection, InputPicksTheListAndKeepsItsOrder) {
    const struct {
        int from;
        const char* typed;
        std::vector<int> picked;
        const char* texts; // SelectedNumberTexts joined by blanks, also RzEditSel
        const char* message;
    } cases[] = {
        {56,
         "4 7 13 16 20-26 36 52",
         {4, 7, 13, 16, 20, 21, 22, 23, 24, 25, 26, 36, 52},
         "04 07 13 16 20 21 22 23 24 25 26 36 52",
         nullptr},
        {49, "30 2 15", {2, 15, 30}, "30 02 15", nullptr},
        {49, "  8 1-3  ", {1, 2, 3, 8}, "08 01 02 03", nullptr},
        {49, "9 1 9 9", {1, 9}, "09 01", nullptr},
        // The dialog's own example on a lottery of 49 numbers: 52 has no button and is left out.
        {49,
         "4 7 13 16 20-26 36 52",
         {4, 7, 13, 16, 20, 21, 22, 23, 24, 25, 26, 36},
         "04 07 13 16 20 21 22 23 24 25 26 36",
         nullptr},
        {49, "50 2 80 49", {2, 49}, "02 49", nullptr},
        {49, "52", {}, "", nullptr},
        // 0 would be the number text "00": refused with a message; the earlier picks 05 and 12 stay.
        {49, "0", {5, 12}, "05 12", "'0' is not a number from 1 to 49!"},
        {49, "3 00 52", {5, 12}, "05 12", "'0' is not a number from 1 to 49!"},
        {49, "0-2 5", {5, 12}, "05 12", "'0' is not a number from 1 to 49!"},
        {49, "3--1 8", {8}, "08", nullptr},
        {49, "1  2", {5, 12}, "05 12", "'' is not a valid integer value"},
        {49, "1;2", {5, 12}, "05 12", "'1;2' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, c.from, 5);
        // These earlier picks tell the outcomes apart: an accepted text replaces them, a refused
        // one leaves 05 12 standing.
        ClickNumbers(w, {5, 12});
        f.messages().clear();
        AnswerInput(QLatin1String(c.typed));
        w.RzButton82->click();
        EXPECT_EQ(PickedNumbers(w), c.picked) << c.typed;
        EXPECT_EQ(SelectedNumberTexts.join(QLatin1Char(' ')), QLatin1String(c.texts)) << c.typed;
        // Trimmed because the line ends in a blank after clicked numbers ("05 12 ") but not after
        // typed ones ("30 02 15").
        EXPECT_EQ(w.RzEditSel->text().trimmed(), QLatin1String(c.texts)) << c.typed;
        if (c.message != nullptr) {
            ASSERT_EQ(f.messages().boxes().size(), 1u) << c.typed;
            EXPECT_EQ(f.messages().boxes()[0].text, QLatin1String(c.message));
        } else {
            EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        }
        // The text is remembered even when it was refused, so it can be offered again for
        // correction.
        EXPECT_EQ(Remembered("Select", "SelectNumbers"), QString::fromLatin1(c.typed).trimmed());
    }
}

TEST(NumberSelection, InputShowsTheAscendingPicksInTheInformationLines) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    // Written after the lottery is shown, since LotteryDir must already point to its folder; the
    // dialog has to offer this text when it opens.
    WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"), "[Select]\r\nSelectNumbers=1 2 3\r\n");
    QString offered;
    WhenModal([&](QWidget* dialog) {
        offered = Child<QLineEdit>(dialog, "Edit1")->text();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Numbers"));
        EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Please inpute your numbers:"));
        EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Formate: 4 7 13 16 20-26 36 52"));
        TypeAndClick(dialog, "Edit1", QStringLiteral("30 2 15"), "BitBtnOk");
    });
    w.MenuItem(QStringLiteral("InputNumbers1"))->trigger();
    EXPECT_EQ(offered, QStringLiteral("1 2 3"));
    EXPECT_EQ(SelectedNumberTexts,
              (QStringList{QStringLiteral("30"), QStringLiteral("02"), QStringLiteral("15")}));
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("30 02 15"));
    // The info box sorts the picks, unlike the selection line above, which keeps the typed order.
    // Three picks cannot fill a ticket of six, hence 0 lines.
    EXPECT_EQ(InfoLines(w),
              (QStringList{QStringLiteral("Total Selected: 3 Numbers."), QStringLiteral("Total: 0 Lines."),
                           QStringLiteral("Selected Numbers: 02 15 30 ")}));
}

TEST(NumberSelection, ClearEmptiesThePicksAndTheNextToggleCountsAgain) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 2, 1);
    ClickNumbers(w, {5, 12, 40});
    w.bounsMemo->setPlainText(QStringLiteral("01"));
    w.MenuItem(QStringLiteral("ClearNumbers1"))->trigger();
    EXPECT_TRUE(PickedNumbers(w).empty());
    EXPECT_TRUE(SelectedNumberTexts.isEmpty());
    EXPECT_EQ(w.RzEditSel->text(), QString());
    EXPECT_EQ(w.MemInfo->toPlainText(), QString());
    EXPECT_EQ(w.bounsMemo->toPlainText(), QString());
    // Clear left the info box empty, so these clicks must build all three lines anew. Two picks
    // for tickets of two make C(2, 2) = 1 line; a leftover pick would raise both counts.
    ClickNumbers(w, {7, 3});
    EXPECT_EQ(InfoLines(w),
              (QStringList{QStringLiteral("Total Selected: 2 Numbers."), QStringLiteral("Total: 1 Lines."),
                           QStringLiteral("Selected Numbers: 03 07 ")}));
}

TEST(NumberSelection, TogglingTwiceRestoresTheEarlierState) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    ClickNumbers(w, {4, 18, 33});
    const QStringList texts = SelectedNumberTexts;
    const QString selection = w.RzEditSel->text();
    const QString info = w.MemInfo->toPlainText();
    // 18 is already picked, so its first click removes it and the second brings it back, between
    // 04 and 33 and not at the end. 49 is not picked, so it goes the other way round.
    for (int n : {18, 49}) {
        ClickNumbers(w, {n});
        // Shows that the first click had an effect; a button that did nothing would pass the
        // comparisons below.
        EXPECT_NE(w.MemInfo->toPlainText(), info);
        ClickNumbers(w, {n});
        EXPECT_EQ(SelectedNumberTexts, texts) << n;
        EXPECT_EQ(w.RzEditSel->text(), selection) << n;
        EXPECT_EQ(w.MemInfo->toPlainText(), info) << n;
    }
}

TEST(NumberSelection, CopySelectedNumbersPutsTheSelectionTextOnTheClipboard) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    ClickNumbers(w, {12, 5});
    // A known other text is put there first, so something left on the clipboard cannot pass for
    // the copied selection.
    QApplication::clipboard()->setText(QStringLiteral("other"));
    w.MenuItem(QStringLiteral("CopySelectedNumbers1"))->trigger();
    // The text is copied as the selection line shows it: sorted and with a closing blank after
    // clicks, in typed order and without that blank after Input.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("05 12 "));
    AnswerInput(QStringLiteral("30 2"));
    w.RzButton82->click();
    w.MenuItem(QStringLiteral("CopySelectedNumbers1"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("30 02"));
}

TEST(NumberSelection, TheCommandsAreBoundToTheirMenuItems) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, 49, 6);
    // Checked right after the lottery is shown, with nothing picked, so Clear and Copy must be
    // available even then. The tests above trigger each of these five items.
    for (const char* item :
         {"SelectAllNumbers1", "ClearNumbers1", "Random1", "InputNumbers1", "CopySelectedNumbers1"})
        EXPECT_TRUE(w.MenuItem(QLatin1String(item))->isEnabled()) << item;
}

} // namespace
