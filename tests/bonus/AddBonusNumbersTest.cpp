// The "Add Bouns Numbers" dialog, its command in the main window and the bonus controls beside
// the bonus memo, driven headless.
#include "support/DialogKeys.h"
#include "support/FocusWalk.h"
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"

#include "bonus/TbounsForm.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/IniFile.h"
#include "tickets/StoreBytes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the bonus number dialog on its own and through the main window's commands, then checks
// the ticket store, the settings section, the counts and the messages. Because the commands show
// the dialog modally, WithDialog queues the test's actions first and lets them run inside the
// dialog's event loop. BonusDialog tests build the form directly, whereas AddBonusCommand tests
// put bytes in the store, open the dialog from a menu item and read the store back. The lottery
// folder, store path and ticket counts are globals shared with the program, so tests set them
// before the dialog opens.
const QString kAddBouns = QStringLiteral("AddBouns");

// What a user can enter in the dialog; the defaults match a fresh form. countIndex is the position
// in the list, not the count: 0 means one bonus number per ticket, 9 means ten, and -1 means that
// nothing is chosen.
struct Inputs {
    QString numbers;
    int countIndex = 0;
    bool random = true;
};

void Fill(TbounsForm& form, const Inputs& in) {
    form.RzEdit1->setText(in.numbers);
    form.RzComboBox1->setCurrentIndex(in.countIndex);
    form.RzCheckBox1->setChecked(in.random);
}

// Runs `command`, which shows the dialog modally; `drive` acts on the dialog once it is up. The
// dialog is closed afterwards if `drive` left it open, so no test hangs.
void WithDialog(const std::function<void()>& command, const std::function<void(TbounsForm&)>& drive) {
    bool driven = false;
    // Queued before the command, since the command does not return until the dialog is closed. The
    // zero timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TbounsForm*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so `driven` stays false and the check after
        // the command fails as well.
        ASSERT_NE(form, nullptr) << "no dialog up";
        driven = true;
        drive(*form);
        // `drive` may have closed the dialog through Ok or Close already. One still open, also
        // after an assertion that cut `drive` short, would keep the command from returning.
        if (form->isVisible())
            form->close();
    });
    command();
    EXPECT_TRUE(driven);
}

// Opens the settings file anew on each call, so it sees what has reached the disk. The fallback
// text tells a missing key from one with an empty value.
QString Section(const QString& key) {
    IniFile ini(LotteryDir + QStringLiteral("Current_Set.ini"));
    return ini.ReadString(kAddBouns, key, QStringLiteral("<missing>"));
}

// The value of Bumbers as the file holds it (a settings file reads values without the blanks
// around them, but the text is written as typed).
QString WrittenNumbers() {
    const std::string bytes = ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini"));
    // The leading line end ties the match to the start of a line, so the key is not found inside
    // another key or a value. It also means that a key on the very first line would not be found.
    const std::string key = "\r\nBumbers=";
    const auto at = bytes.find(key);
    if (at == std::string::npos)
        return QStringLiteral("<missing>");
    const auto begin = at + key.size();
    // Takes the text up to the next line end: "\r\nBumbers= 09 03\r\n" gives " 09 03" with its
    // leading blank. If no line end follows, the length is huge and substr stops at the end of the
    // file.
    return QString::fromStdString(bytes.substr(begin, bytes.find("\r\n", begin) - begin));
}

// The dialog on its own, its settings file in a fresh lottery folder.
class BonusDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder keeps its closing slash because file names are appended to it directly. It
        // must exist before a dialog closes, as closing writes the settings there.
        LotteryDir = dir_.file(QStringLiteral("Lotto/"));
        QDir().mkpath(LotteryDir);
    }
    TestProgramDir dir_;
    MessageLog log_;
};

TEST_F(BonusDialog, DesignState) {
    TbounsForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add Bouns Numbers"));
    EXPECT_EQ(form.RzPageControl1->tabText(0), QStringLiteral("Add Bouns Numbers"));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("Add Count:"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Add Number:"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Example: 01 02 10-12"));
    EXPECT_EQ(form.RzBitBtn1->text(), QStringLiteral("Ok(&O)"));
    EXPECT_EQ(form.RzBitBtn3->text(), QStringLiteral("Close(&C)"));
    EXPECT_EQ(form.RzCheckBox1->text(), QStringLiteral("Random "));
    EXPECT_TRUE(form.RzCheckBox1->isChecked());
    EXPECT_FALSE(form.RzComboBox1->isEditable());
    ASSERT_EQ(form.RzComboBox1->count(), 10);
    // Item i reads i + 1, which is what lets the other tests give a count as a list index.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(form.RzComboBox1->itemText(i), QString::number(i + 1));
    EXPECT_EQ(form.RzComboBox1->currentIndex(), 0);
    EXPECT_EQ(form.RzEdit1->text(), QString());
    EXPECT_TRUE(form.RzBitBtn1->isDefault()) << "Return presses Ok";
    EXPECT_FALSE(form.RzBitBtn3->isDefault());
    EXPECT_FALSE(form.ResultFlag);
    EXPECT_EQ(form.size(), QSize(348, 193));
}

// Runs Ok over good and bad input. Accepted input closes the dialog and sets ResultFlag; refused
// input leaves it open, with a message or silently. Too few numbers for the count is a silent
// refusal: "01-09" gives nine where index 9 asks for ten, while "10-12" gives just the three that
// index 2 asks for.
TEST_F(BonusDialog, OkAcceptsOnlyInputThatCanBeServed) {
    // A highestBonus of 0 sets no limit of the lottery's own, and the bound is then 99, as the
    // message for 100 shows. With 26 the same message names 26 instead.
    const struct {
        const char* name;
        Inputs in;
        int highestBonus;
        bool accepted;
        const char* message; // "" for none
    } cases[] = {
        {"empty", {"", 0, true}, 0, false, ""},
        {"blanks only", {"   ", 2, false}, 0, false, ""},
        {"null", {"null", 0, false}, 0, false, ""},
        {"a range of three, count 3", {"10-12", 2, true}, 0, true, ""},
        {"a repeat counts, all combinations", {"01 01", 1, false}, 0, true, ""},
        {"a repeat cannot serve two different random picks",
         {"01 01", 1, true},
         0,
         false,
         "Random bonus numbers differ from each other: each ticket takes 2, but only 1 different number is "
         "given."},
        {"two blanks in a row", {"01  02", 1, false}, 0, false, "'' is not a valid integer value"},
        {"blanks around", {" 01 02 ", 1, true}, 0, true, ""},
        {"ten numbers, count 10", {"01-10", 9, true}, 0, true, ""},
        {"nine numbers, count 10", {"01-09", 9, true}, 0, false, ""},
        {"a number the store cannot hold",
         {"01 100", 0, true},
         0,
         false,
         "100 is not a bonus number: bonus numbers run from 1 to 99."},
        {"a number above the lottery's bonus pool",
         {"26 27", 0, false},
         26,
         false,
         "27 is not a bonus number: bonus numbers run from 1 to 26."},
        {"too many combinations",
         {"01-80", 9, false},
         0,
         false,
         "80 bonus numbers taken 10 at a time make 1646492110120 combinations, more than the 1137438 that "
         "can be "
         "held in memory."},
        {"too many combinations are no matter for random picks", {"01-80", 9, true}, 0, true, ""},
        {"no count chosen", {"01 02", -1, true}, 0, false, "'' is not a valid integer value"},
    };
    // The size check on combinations concerns only the mode that makes a ticket for each of them.
    // Random picks leave the number of tickets as it is, so "01-80" taken ten at a time passes
    // there.
    for (const auto& c : cases) {
        // Messages of the case before would spoil the check for exactly one box.
        log_.clear();
        TbounsForm form(nullptr);
        form.HighestBonus = c.highestBonus;
        Fill(form, c.in);
        // open() returns at once, unlike a modal exec, so the test can press Ok straight away
        // without a timer.
        form.open();
        form.RzBitBtn1->click();
        EXPECT_EQ(form.ResultFlag, c.accepted) << c.name;
        EXPECT_EQ(form.isVisible(), !c.accepted) << c.name;
        if (*c.message == '\0') {
            EXPECT_TRUE(log_.boxes().empty()) << c.name << ": " << log_.texts().toStdString();
        } else {
            ASSERT_EQ(log_.boxes().size(), 1u) << c.name;
            EXPECT_EQ(log_.boxes()[0].text, QString::fromUtf8(c.message)) << c.name;
        }
        if (c.accepted) {
            EXPECT_EQ(WrittenNumbers(), c.in.numbers) << c.name << ": written as typed";
        }
        // Refused cases leave the dialog open; it is closed here before the next case builds its
        // own.
        form.close();
    }
}

// Closing saves the inputs whichever way it happens, even ones that Ok would refuse, such as "x"
// or no count at all. Only Ok sets ResultFlag. The Count key holds the list index, so index 1,
// which stands for two numbers, is written as "1".
TEST_F(BonusDialog, EveryCloseWritesTheInputs) {
    enum class Way { Ok, Close, CloseBox, Escape };
    const struct {
        const char* name;
        Way way;
        Inputs in;
        const char* count;
        const char* random;
    } cases[] = {
        {"Ok", Way::Ok, {" 01 02 ", 1, false}, "1", "0"},
        {"Close", Way::Close, {"05-09", 4, true}, "4", "1"},
        {"close box", Way::CloseBox, {"x", 9, false}, "9", "0"},
        {"Escape", Way::Escape, {"", -1, true}, "-1", "1"},
    };
    for (const auto& c : cases) {
        TbounsForm form(nullptr);
        Fill(form, c.in);
        form.open();
        switch (c.way) {
        case Way::Ok:
            form.RzBitBtn1->click();
            break;
        case Way::Close:
            form.RzBitBtn3->click();
            break;
        case Way::CloseBox:
            form.close();
            break;
        case Way::Escape:
            // QDialog answers the Escape key with reject(), so calling it takes the same path as
            // the key.
            form.reject();
            break;
        }
        EXPECT_FALSE(form.isVisible()) << c.name;
        EXPECT_EQ(form.ResultFlag, c.way == Way::Ok) << c.name;
        EXPECT_EQ(Section(QStringLiteral("Count")), QString::fromLatin1(c.count)) << c.name;
        EXPECT_EQ(WrittenNumbers(), c.in.numbers) << c.name;
        EXPECT_EQ(Section(QStringLiteral("RandomChecked")), QString::fromLatin1(c.random)) << c.name;
    }
    EXPECT_TRUE(log_.boxes().empty()) << log_.texts().toStdString();
}

// Return presses Ok from the list, the numbers, the check box and the page's tab; on Close it
// presses Close. Escape closes the dialog from any of them, Ok not taken.
TEST_F(BonusDialog, ReturnPressesOkAndEscapeCloses) {
    {
        TbounsForm form(nullptr);
        // The first list holds the controls from which Return must reach Ok, the second those that
        // take Return for themselves. The tab bar has no member in the form, so it is looked up as
        // a child of the page control.
        ExpectReturnPressesOk(
            form, form.RzBitBtn1,
            {form.RzComboBox1, form.RzEdit1, form.RzCheckBox1, form.RzPageControl1->findChild<QTabBar*>()},
            {form.RzBitBtn3});
    }
    for (const char* name : {"RzComboBox1", "RzEdit1", "RzCheckBox1", "RzBitBtn1"}) {
        TbounsForm form(nullptr);
        // Valid input, so that an Ok pressed by mistake would be accepted and set ResultFlag. With
        // an empty field the check below would hold either way.
        form.RzEdit1->setText(QStringLiteral("01 02"));
        // Looks the control up by its object name, so the form has to give its controls these
        // names.
        EXPECT_TRUE(EscapeCloses(form, form.findChild<QWidget*>(QLatin1String(name)))) << name;
        EXPECT_FALSE(form.ResultFlag) << name;
    }
    EXPECT_TRUE(log_.boxes().empty()) << log_.texts().toStdString();
}

// The main window's command.
class AddBonusCommand : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = &f_.show();
        // Later checks count message boxes from zero, so a message shown while the window starts
        // up has to stop the test here.
        ASSERT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
    }
    // Triggers the menu item by name and returns only after the dialog has closed, so callers can
    // check the store and the settings right after it.
    void Open(const char* item, const std::function<void(TbounsForm&)>& drive) {
        WithDialog([&] { f_.window().MenuItem(QString::fromLatin1(item))->trigger(); }, drive);
    }
    // The raw store text. Each number is two digits and a "k", then come the ticket's tag letter
    // and a "w", and a "p" ends the store: "01k02ktwp" is one ticket of 01 and 02 with tag "t".
    std::string Store() { return ReadBytes(TicketsFilePath); }
    void SetStore(const std::string& bytes) { WriteBytes(TicketsFilePath, bytes); }

    MainWindowFixture f_;
    TfrmMaim* w_ = nullptr;
};

// Each of 150 tickets is replaced by one ticket per combination. Two numbers taken one at a time
// make 300 tickets, or 3 pages of 100.
TEST_F(AddBonusCommand, AllCombinationsRewriteTheStoreAndShowPageOne) {
    std::vector<std::string> tickets;
    for (int i = 0; i < 150; ++i)
        tickets.push_back(TicketBytes({1, 2, i % 50 + 3}, i == 0 ? 'y' : 't'));
    SetStore(StoreBytes(tickets));
    // The store was replaced without the window knowing, so the counts are set by hand to match
    // it. Starting on page 2 makes the return to page 1 visible.
    TotalPages = 2;
    TotalTickets = 150;
    CurrentPage = 2;
    Open("AddBounsNumber1", [](TbounsForm& form) {
        Fill(form, {" 09 03", 0, false}), form.RzBitBtn1->click();
    });

    std::vector<std::string> expected;
    // Tickets keep their order, and within a ticket the bonus numbers follow the order typed, 9
    // before 3. The first ticket's "y" tag is expected back as the default one.
    for (int i = 0; i < 150; ++i)
        for (int bonus : {9, 3})
            expected.push_back(TicketBytes({1, 2, i % 50 + 3, bonus}));
    EXPECT_EQ(Store(), StoreBytes(expected));
    EXPECT_EQ(TotalTickets, 300);
    EXPECT_EQ(TotalPages, 3);
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(w_->LabelTotal->text(), QStringLiteral("Total 300 Tickets."));
    EXPECT_EQ(w_->LabelPage->text(), QStringLiteral("Total 3 Pages."));
    EXPECT_EQ(w_->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
    Query& page = DataMod->QueTickets;
    ASSERT_EQ(page.RecordCount(), 100);
    EXPECT_EQ(page.RecNo(), 0);
    EXPECT_EQ(page.Value(0, 1).toString(), QStringLiteral("01 02 03 09"));
    EXPECT_EQ(page.Value(0, 2).toString(), QStringLiteral(" ")) << "the tag is reset";
    EXPECT_EQ(page.Value(99, 0).toString(), QStringLiteral("100"));
    // Row 99 is the 100th new ticket: the second one made from old ticket i = 49, whose last
    // number is 49 + 3 = 52, with bonus 03.
    EXPECT_EQ(page.Value(99, 1).toString(), QStringLiteral("01 02 52 03"));
    EXPECT_EQ(Section(QStringLiteral("Count")), QStringLiteral("0"));
    EXPECT_EQ(WrittenNumbers(), QStringLiteral(" 09 03"));
    EXPECT_EQ(Section(QStringLiteral("RandomChecked")), QStringLiteral("0"));
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
    EXPECT_TRUE(bounsForm.isNull()) << "the dialog is freed";
}

TEST_F(AddBonusCommand, RandomPicksFromThePopupMenu) {
    SetStore("01k02ktw03k04kywp");
    Open("AddBonusNumber1", [](TbounsForm& form) {
        // Two different picks out of two numbers leave chance no say, so the result can be
        // compared exactly. The picks are stored in ascending order, 03 before 09, although typed
        // the other way round.
        Fill(form, {"09 03", 1, true}), form.RzBitBtn1->click();
    });
    EXPECT_EQ(Store(), "01k02k03k09ktw03k04k03k09ktwp");
    EXPECT_EQ(TotalTickets, 2);
    EXPECT_EQ(TotalPages, 1);
    EXPECT_EQ(w_->LabelTotal->text(), QStringLiteral("Total 2 Tickets."));
    EXPECT_EQ(w_->LabelPage->text(), QStringLiteral("Total 1 Pages."));
    EXPECT_EQ(DataMod->QueTickets.RecordCount(), 2);
}

// Close adds nothing to the tickets but still saves the inputs, and the next dialog is filled from
// that file. The blank at the end is written, then lost on reading.
TEST_F(AddBonusCommand, TheNextOpeningShowsWhatTheLastLeft) {
    SetStore("01k02ktwp");
    Open("AddBounsNumber1", [](TbounsForm& form) {
        Fill(form, {"05 07 ", 3, false}), form.RzBitBtn3->click();
    });
    EXPECT_EQ(Store(), "01k02ktwp") << "Close leaves the store alone";
    Inputs shown;
    Open("AddBounsNumber1", [&](TbounsForm& form) {
        shown = {form.RzEdit1->text(), form.RzComboBox1->currentIndex(), form.RzCheckBox1->isChecked()};
    });
    EXPECT_EQ(shown.numbers, QStringLiteral("05 07")) << "read back without the blanks around";
    EXPECT_EQ(shown.countIndex, 3);
    EXPECT_FALSE(shown.random);
}

TEST_F(AddBonusCommand, SettingsOfTheSectionAreRestored) {
    const struct {
        const char* name;
        std::string section;
        Inputs expected;
    } cases[] = {
        {"no section", "", {"", 0, true}},
        {"all keys", "[AddBouns]\r\nCount=4\r\nBumbers= 1-9\r\nRandomChecked=0\r\n", {"1-9", 4, false}},
        {"any value but 0 checks Random", "[AddBouns]\r\nRandomChecked=7\r\n", {"", 0, true}},
        {"a count beyond the list selects nothing", "[AddBouns]\r\nCount=12\r\n", {"", -1, true}},
    };
    for (const auto& c : cases) {
        // Replaces the whole settings file before the dialog opens, since it is read on opening.
        // WithDialog closes the dialog afterwards, which writes the section again, so each case
        // has to start by overwriting it.
        WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"), c.section);
        Inputs shown;
        Open("AddBounsNumber1", [&](TbounsForm& form) {
            shown = {form.RzEdit1->text(), form.RzComboBox1->currentIndex(), form.RzCheckBox1->isChecked()};
        });
        EXPECT_EQ(shown.numbers, c.expected.numbers) << c.name;
        EXPECT_EQ(shown.countIndex, c.expected.countIndex) << c.name;
        EXPECT_EQ(shown.random, c.expected.random) << c.name;
    }
}

// Index 12 lies beyond the ten items and selects nothing, so Ok meets an empty count and refuses.
// The close that follows replaces the 12 in the file with -1.
TEST_F(AddBonusCommand, NoCountChosenIsReportedAndWrittenAsMinusOne) {
    SetStore("01k02ktwp");
    WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"), "[AddBouns]\r\nCount=12\r\nBumbers=01 02\r\n");
    bool stayedOpen = false;
    Open("AddBounsNumber1", [&](TbounsForm& form) {
        form.RzBitBtn1->click();
        // Noted while the dialog is still up, because WithDialog closes it as soon as this
        // function returns.
        stayedOpen = form.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(f_.messages().shown(QStringLiteral("'' is not a valid integer value")))
        << f_.messages().texts().toStdString();
    EXPECT_EQ(Section(QStringLiteral("Count")), QStringLiteral("-1"));
    EXPECT_EQ(Store(), "01k02ktwp");
}

TEST_F(AddBonusCommand, NumbersBeyondTheLotterysBonusPoolAreRefused) {
    // The default lottery draws its bonus ball from 1 to 42.
    SetStore("01k02ktwp");
    QString refused;
    Open("AddBounsNumber1", [&](TbounsForm& form) {
        Fill(form, {"42 43", 0, true});
        form.RzBitBtn1->click();
        // The message is taken only if the dialog stayed open; an accepted Ok leaves the text
        // empty and fails the comparison. 42 itself is within the pool, so only 43 is named.
        refused = form.isVisible() ? f_.messages().texts() : QString();
    });
    EXPECT_EQ(refused, QStringLiteral("43 is not a bonus number: bonus numbers run from 1 to 42."));
    EXPECT_EQ(Store(), "01k02ktwp");
}

TEST_F(AddBonusCommand, AnEmptyStoreIsReportedAndTheCountsStay) {
    SetStore("");
    // A count that does not match the empty store, so that any update of it after the failed read
    // would show.
    TotalTickets = 5;
    Open("AddBounsNumber1", [](TbounsForm& form) {
        Fill(form, {"09 03", 0, true}), form.RzBitBtn1->click();
    });
    EXPECT_EQ(f_.messages().texts(), QStringLiteral("Read File Error: ") + TicketsFilePath);
    EXPECT_EQ(Store(), "");
    EXPECT_EQ(TotalTickets, 5);
    EXPECT_TRUE(bounsForm.isNull()) << "the dialog is freed also after an error";
}

// Six numbers in tickets of five make 6 lines in a full wheel. With "All" each line is made once
// per bonus number, 6 x 3 = 18; "In turn" and "Random" give each line a single one, so 6 remain.
// Going back to "All" between the steps makes each of them change the total.
TEST_F(AddBonusCommand, BonusControlsRefreshTheLineCount) {
    for (int n : {1, 2, 3, 4, 5, 6})
        w_->RzButton[n - 1]->click();
    w_->RadFullWheels->setChecked(true);
    w_->bounsMemo->setPlainText(QStringLiteral("01 02 03"));
    // The total stands on the second line of the info text; value(1) gives an empty string if
    // there is no such line.
    auto lines = [&] { return w_->MemInfo->toPlainText().split(QLatin1Char('\n')).value(1); };
    const struct {
        const char* name;
        QAbstractButton* button;
        const char* lines;
    } steps[] = {
        {"All", w_->allbRadioButton, "Total: 18 Lines."},
        {"In turn", w_->inbRadioButton, "Total: 6 Lines."},
        {"All again", w_->allbRadioButton, "Total: 18 Lines."},
        {"Random", w_->randonRadioButton, "Total: 6 Lines."},
        {"All once more", w_->allbRadioButton, "Total: 18 Lines."},
        {"Clear", w_->bomclearButton, "Total: 6 Lines."},
    };
    for (const auto& s : steps) {
        s.button->click();
        EXPECT_EQ(lines(), QString::fromLatin1(s.lines)) << s.name;
    }
    EXPECT_EQ(w_->bounsMemo->toPlainText(), QString());
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

// The number picker is one form shared with other uses. The bonus button changes its face for the
// time it is shown, and has to restore the hidden buttons, the label and the preset afterwards.
TEST_F(AddBonusCommand, PickFillsTheBonusMemoThroughTheSharedPicker) {
    ASSERT_FALSE(numPanelForm.isNull());
    w_->bounsMemo->setPlainText(QStringLiteral("03"));
    // Holds what the picker looked like while it was up. These things are undone when it closes,
    // so they cannot be looked at later.
    struct {
        bool randomHidden = false;
        bool statHidden = false;
        bool labelShown = false;
        QString label;
        QString preset;
    } during;
    bool driven = false;
    // Same pattern as WithDialog, which cannot be used here because it expects a TbounsForm.
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<TnumPanelForm*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        driven = true;
        during = {picker->RzButton81->isHidden(), picker->statRzButton->isHidden(),
                  !picker->posLabel->isHidden(), picker->posLabel->text(), picker->PresetNumbers};
        // Buttons are indexed from 0, so this one is number 5. It joins the preset 03 and does not
        // replace it.
        picker->RzButton[4]->click();
        picker->BitBtnOk->click();
    });
    w_->bounsselButton->click();
    ASSERT_TRUE(driven);
    EXPECT_TRUE(during.randomHidden);
    EXPECT_TRUE(during.statHidden);
    EXPECT_TRUE(during.labelShown);
    EXPECT_EQ(during.label, QStringLiteral("Poweball:"));
    EXPECT_EQ(during.preset, QStringLiteral("03"));
    EXPECT_EQ(w_->bounsMemo->toPlainText().trimmed(), QStringLiteral("03 05"));
    // isHidden() reports a control's own state, whereas isVisible() would be false for any child
    // of a picker that is closed.
    EXPECT_FALSE(numPanelForm->RzButton81->isHidden()) << "the picker is back to its usual face";
    EXPECT_TRUE(numPanelForm->posLabel->isHidden());
    EXPECT_EQ(numPanelForm->posLabel->text(), QString());
    EXPECT_EQ(numPanelForm->PresetNumbers, QString());
    EXPECT_EQ(numPanelForm->DisabledNumbers, QString());
}

} // namespace

// The default lottery's tickets hold 5 numbers and 1 bonus number. The dialog opens whatever the
// store holds; its Ok refuses a store with a ticket that long, naming the first one.
TEST_F(AddBonusCommand, TicketsThatHoldTheirBonusNumbersTakeNoMore) {
    // The limit is the length of a full ticket, 5 + 1 = 6 numbers, and longer tickets count as
    // full too. Tickets are numbered from 1 in store order in the refusal.
    const struct {
        const char* what;
        std::string store;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {"every ticket with its bonus number",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5, 9}), TicketBytes({6, 7, 8, 9, 10, 3})}),
         "Ticket 1 (01 02 03 04 05 09) already holds its bonus numbers: a ticket of Powerball-PB553 holds 5 "
         "numbers and 1 bonus number. No bonus numbers were added."},
        {"one ticket with it among others",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5}), TicketBytes({6, 7, 8, 9, 10, 3})}),
         "Ticket 2 (06 07 08 09 10 03) already holds its bonus numbers: a ticket of Powerball-PB553 holds 5 "
         "numbers and 1 bonus number. No bonus numbers were added."},
        {"longer tickets of another lottery",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5}), TicketBytes({1, 2, 3, 4, 5}),
                     TicketBytes({11, 12, 13, 14, 15, 16, 17}, 'y')}),
         "Ticket 3 (11 12 13 14 15 16 17) already holds its bonus numbers: a ticket of Powerball-PB553 holds "
         "5 numbers and 1 bonus number. No bonus numbers were added."},
        {"tickets without bonus numbers",
         StoreBytes({TicketBytes({1, 2, 3, 4, 5}), TicketBytes({6, 7, 8, 9, 10})}), nullptr},
    };
    for (const auto& c : cases) {
        SetStore(c.store);
        f_.messages().clear();
        bool opened = false;
        bool openAfterOk = false;
        Open("AddBounsNumber1", [&](TbounsForm& form) {
            opened = true;
            // One number and one pick, so the random mode can only choose 09 and the outcome is
            // known.
            Fill(form, {"09", 0, true});
            form.RzBitBtn1->click();
            openAfterOk = form.isVisible();
            if (openAfterOk)
                form.RzBitBtn3->click();
        });
        EXPECT_TRUE(opened) << c.what;
        if (c.refusal != nullptr) {
            ASSERT_EQ(f_.messages().boxes().size(), 1u) << c.what;
            EXPECT_EQ(f_.messages().boxes()[0].text, QString::fromLatin1(c.refusal)) << c.what;
            EXPECT_EQ(f_.messages().boxes()[0].caption, QStringLiteral("Tip")) << c.what;
            EXPECT_TRUE(openAfterOk) << c.what << ": the dialog stays for the user to close";
            // A refusal covers the whole store: the shorter tickets ahead of the full one get no
            // bonus number either.
            EXPECT_EQ(Store(), c.store) << c.what;
        } else {
            EXPECT_FALSE(openAfterOk) << c.what;
            // The second ticket already has 9 among its main numbers and still takes 9 as its
            // bonus number; the two are not checked against each other.
            EXPECT_EQ(Store(),
                      StoreBytes({TicketBytes({1, 2, 3, 4, 5, 9}), TicketBytes({6, 7, 8, 9, 10, 9})}))
                << c.what;
            EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
        }
        EXPECT_TRUE(bounsForm.isNull()) << c.what;
    }
}

// The dialog keeps its settings in the lottery's working state file: with that folder's disk full,
// its close says so once in the full-disk words and the file stays as it was.
TEST_F(AddBonusCommand, AFullDiskAtTheCloseIsSaidInTheFullDiskWords) {
    SetStore("01k02ktwp");
    // The message names the folder without the closing slash that LotteryDir carries, and
    // cleanPath takes it off.
    const QString folder = QDir::cleanPath(LotteryDir);
    const QString settings = LotteryDir + QStringLiteral("Current_Set.ini");
    SmallDisk disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    disk.Fill();
    // Read once the disk is full, so the comparison after the close covers just what that close
    // did.
    const std::string before = ReadBytes(settings);
    Open("AddBounsNumber1", [](TbounsForm& form) {
        Fill(form, {"05 07", 3, false}), form.RzBitBtn3->click();
    });
    ASSERT_EQ(f_.messages().boxes().size(), 1u) << f_.messages().texts().toStdString();
    EXPECT_EQ(
        f_.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: Current_Set.ini could not be saved. The "
                       "Current_Set.ini that was there is as it was. Make room on that disk, then try again.")
            .arg(folder));
    EXPECT_EQ(ReadBytes(settings), before);
    f_.messages().clear();
}

// By keyboard alone: the dialog opens on the Add Count list, and Tab goes on down the page to the
// numbers to fill in, the check box, then the buttons as they stand, Ok before Close; Alt+O is Ok.
TEST_F(AddBonusCommand, ByKeysAloneTheNumbersComeRightAfterTheCountAndOkTakesThem) {
    SetStore("01k02ktw03k04kywp");
    Open("AddBounsNumber1", [](TbounsForm& form) {
        // Keyboard focus belongs to the active window, so the dialog has to be active before the
        // focus is checked or keys are sent.
        ASSERT_TRUE(ActivateDialog(form));
        ASSERT_EQ(QApplication::focusWidget(), form.RzComboBox1);
        QWidget* tabs = form.RzPageControl1->findChild<QTabBar*>();
        // One full round from the count list, which therefore comes last. The tab bar sits between
        // Close and the list.
        const std::vector<QWidget*> forward{form.RzEdit1, form.RzCheckBox1, form.RzBitBtn1, form.RzBitBtn3,
                                            tabs,         form.RzComboBox1};
        EXPECT_EQ(NamesOf(FocusWalk(form.RzComboBox1, true)), NamesOf(forward));
        // The way back is the same ring reversed. The list is left out at the front, since the
        // walk starts on it, and is put at the end where the walk returns.
        std::vector<QWidget*> backward(forward.rbegin() + 1, forward.rend());
        backward.push_back(form.RzComboBox1);
        EXPECT_EQ(NamesOf(FocusWalk(form.RzComboBox1, false)), NamesOf(backward));

        // The walks have moved the focus about, so typing starts again from a known control.
        form.RzComboBox1->setFocus(Qt::OtherFocusReason);
        PressOnFocus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form.RzEdit1);
        QTest::keyClicks(form.RzEdit1, QStringLiteral("09 03"));
        PressOnFocus(Qt::Key_Tab);
        PressOnFocus(Qt::Key_Space); // "Random " cleared: all combinations
        // The letter comes from the "&O" in the button's text, "Ok(&O)".
        PressOnFocus(Qt::Key_O, Qt::AltModifier);
        // A button pressed by its letter shows itself pressed for a moment before it clicks.
        EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }));
    });
    // The count was left at its first item, one number per ticket, so two tickets and two numbers
    // make four tickets, 09 before 03 as typed.
    EXPECT_EQ(Store(), "01k02k09ktw01k02k03ktw03k04k09ktw03k04k03ktwp");
    EXPECT_EQ(WrittenNumbers(), QStringLiteral("09 03"));
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}

// By keyboard alone with Return: the numbers typed, the check box cleared with Space, and Return
// on it takes them as Ok does.
TEST_F(AddBonusCommand, ReturnTakesTheNumbersAsOkDoes) {
    SetStore("01k02ktw03k04kywp");
    Open("AddBounsNumber1", [](TbounsForm& form) {
        ASSERT_TRUE(ActivateDialog(form));
        ASSERT_EQ(QApplication::focusWidget(), form.RzComboBox1);
        PressOnFocus(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("09 03"));
        PressOnFocus(Qt::Key_Tab);
        PressOnFocus(Qt::Key_Space);
        // Makes sure that Return is sent to the check box and not to Ok itself. The check box
        // leaves the key unused, and the dialog passes it on to its default button.
        ASSERT_EQ(QApplication::focusWidget(), form.RzCheckBox1);
        PressOnFocus(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }));
        if (form.isVisible())
            form.RzBitBtn3->click();
    });
    EXPECT_EQ(Store(), "01k02k09ktw01k02k03ktw03k04k09ktw03k04k03ktwp");
    EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
}
