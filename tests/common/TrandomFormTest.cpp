// The input line dialog: its Ok check per mode, Enter, Cancel and the remembered texts.
#include "common/TrandomForm.h"
#include "DriveModal.h"
#include "WindowDriving.h"
#include "support/MessageLog.h"
#include "support/TestProgramDir.h"

#include "data/LotteryState.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A lottery folder for the remembered texts.
class InputLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // File names are appended directly to LotteryDir, so it has to end with a slash.
        LotteryDir = dir_.path() + QStringLiteral("Lotto/");
        QDir().mkpath(LotteryDir);
    }
    QString Remembered(const char* section, const char* key) const {
        IniFile ini(LotteryDir + QStringLiteral("Current_Set.ini"));
        return ini.ReadString(QLatin1String(section), QLatin1String(key), QStringLiteral("<none>"));
    }
    TestProgramDir dir_;
    MessageLog log_;
};

TEST_F(InputLineTest, DesignTexts) {
    TrandomForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Random"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Please input random numbers count:"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("It's must be integer!"));
    EXPECT_EQ(form.BitBtnOk->text(), QStringLiteral("Ok(&O)"));
    EXPECT_EQ(form.BitBtnCnacel->text(), QStringLiteral("Cancel(&C)"));
    EXPECT_FALSE(form.OkFlag);
    // The constructor enters the form in the global randomForm, even without a parent.
    EXPECT_EQ(randomForm.data(), &form);
}

enum class Press { Ok, Enter, KeypadEnter };

// The window title selects the mode. "Random" wants an integer: a leading blank or a sign is fine,
// but "7 " and "7 8" are format errors. The other captions take any text that is not empty. Empty
// text is refused in both modes tried, silently, with the form left open.
TEST_F(InputLineTest, OkAcceptsWhatTheModeAccepts) {
    const struct {
        const char* caption;
        const char* text;
        bool accepted;
        bool formatError;
    } cases[] = {
        {"Random", "7", true, false},          {"Random", " 7", true, false},
        {"Random", "+7", true, false},         {"Random", "-3", true, false},
        {"Random", "7 ", false, true},         {"Random", "abc", false, true},
        {"Random", "7 8", false, true},        {"Random", "", false, false},
        {"Input Numbers", "abc", true, false}, {"Input Numbers", "1 2  3", true, false},
        {"Input Numbers", "", false, false},   {"Add a Ticket", "x", true, false},
        {"Something else", "y", true, false},
    };
    for (const auto& c : cases) {
        // The button, Return and the keypad's Enter must go through the same check, so each row
        // runs once with each.
        for (Press press : {Press::Ok, Press::Enter, Press::KeypadEnter}) {
            log_.clear();
            TrandomForm form(nullptr);
            form.setWindowTitle(QString::fromLatin1(c.caption));
            form.open();
            form.Edit1->setText(QString::fromLatin1(c.text));
            if (press == Press::Ok)
                ClickWidget(form.BitBtnOk);
            else
                PressKey(form.Edit1, press == Press::Enter ? Qt::Key_Return : Qt::Key_Enter);
            const std::string name =
                std::string(c.caption) + " [" + c.text + "] press " + std::to_string(static_cast<int>(press));
            EXPECT_EQ(form.OkFlag, c.accepted) << name;
            EXPECT_EQ(form.isVisible(), !c.accepted) << name;
            EXPECT_EQ(log_.shown(QStringLiteral("Formate error!")), c.formatError) << name;
            if (c.formatError) {
                EXPECT_EQ(log_.boxes().front().caption, ApplicationTitle()) << name;
                EXPECT_EQ(form.Edit1->text(), QString::fromLatin1(c.text)) << "the text stays for correction";
            } else {
                // Covers accepted texts and also the refused empty ones, which must not bring up a
                // message.
                EXPECT_TRUE(log_.boxes().empty()) << name;
            }
        }
    }
}

TEST_F(InputLineTest, OtherKeysAreLeftToTheEdit) {
    TrandomForm form(nullptr);
    form.open();
    form.Edit1->setText(QStringLiteral("7"));
    // The form reacts to Enter itself; a key such as Backspace must still reach the edit and do
    // its usual work.
    PressKey(form.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit1->text(), QString());
    EXPECT_TRUE(form.isVisible());
}

enum class Close { Ok, Cancel, CloseBox, Escape };

// Remembering does not depend on the Ok check or on OkFlag: "abc" would be refused by Ok in Random
// mode, yet it is stored when the close box is used. The caption decides the section and key.
TEST_F(InputLineTest, EveryCloseRemembersTheUntrimmedTextOfItsMode) {
    const struct {
        const char* caption;
        Close close;
        const char* text;
        const char* section;
        const char* key;
        bool okFlag;
    } cases[] = {
        {"Random", Close::Cancel, "12", "Ramdom", "RamdomNumbers", false},
        {"Random", Close::Ok, " 9", "Ramdom", "RamdomNumbers", true},
        {"Random", Close::CloseBox, "abc", "Ramdom", "RamdomNumbers", false},
        {"Input Numbers", Close::Ok, "4 7 13-16 ", "Select", "SelectNumbers", true},
        {"Input Numbers", Close::Escape, "1 2", "Select", "SelectNumbers", false},
        {"Add a Ticket", Close::Ok, "01 02 03", "AddSelect", "AddNumbers", true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.caption) + " [" + c.text + "]";
        {
            TrandomForm form(nullptr);
            form.setWindowTitle(QString::fromLatin1(c.caption));
            form.open();
            form.Edit1->setText(QString::fromLatin1(c.text));
            switch (c.close) {
            case Close::Ok:
                ClickWidget(form.BitBtnOk);
                break;
            case Close::Cancel:
                ClickWidget(form.BitBtnCnacel);
                break;
            case Close::CloseBox:
                form.close();
                break;
            case Close::Escape:
                PressKey(form.Edit1, Qt::Key_Escape);
                break;
            }
            EXPECT_FALSE(form.isVisible()) << name;
            EXPECT_EQ(form.OkFlag, c.okFlag) << name;
        }
        // The settings file gives values back without their surrounding blanks.
        EXPECT_EQ(Remembered(c.section, c.key), QString::fromLatin1(c.text).trimmed()) << name;
    }
    // Each mode keeps its own key: the last Random text is still there.
    EXPECT_EQ(Remembered("Ramdom", "RamdomNumbers"), QStringLiteral("abc"));
}

// Captions are compared exactly, including case, so "random" and "Input numbers" belong to no
// remembering mode. Ok still accepts their text, but the settings file is not even created.
TEST_F(InputLineTest, AnotherCaptionRemembersNothing) {
    for (const char* caption : {"random", "Input numbers", "Select Panel"}) {
        TrandomForm form(nullptr);
        form.setWindowTitle(QString::fromLatin1(caption));
        form.open();
        form.Edit1->setText(QStringLiteral("5"));
        ClickWidget(form.BitBtnOk);
        EXPECT_TRUE(form.OkFlag) << caption;
    }
    EXPECT_FALSE(QFileInfo::exists(LotteryDir + QStringLiteral("Current_Set.ini")));
}

TEST_F(InputLineTest, RememberingKeepsTheOtherSettingsOfTheFile) {
    // The file starts with a foreign section and an old count. Only the count may change when the
    // form stores its text.
    WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"),
               "[ForWheels]\r\nSelectedNumbers=01 02\r\n[Ramdom]\r\nRamdomNumbers=3\r\n");
    TrandomForm form(nullptr);
    form.open();
    form.Edit1->setText(QStringLiteral("8"));
    ClickWidget(form.BitBtnOk);
    EXPECT_EQ(Remembered("Ramdom", "RamdomNumbers"), QStringLiteral("8"));
    EXPECT_EQ(Remembered("ForWheels", "SelectedNumbers"), QStringLiteral("01 02"));
}

// A run of blanks that contains a tab or a line end shrinks to one blank, so " \r\n " between 05
// and 10 becomes a single one. A run at either end leaves one blank too and is not trimmed.
TEST_F(InputLineTest, TabsAndLineEndsOfAPastedTextReadAsBlanks) {
    const struct {
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"05\t10\t15\n20 25", "05 10 15 20 25"},
        {"05 \r\n 10\r\n", "05 10 "},
        {"05  10", "05  10"}, // blanks alone stay as typed
        {"\t7", " 7"},
    };
    for (const auto& c : cases) {
        TrandomForm form(nullptr);
        form.setWindowTitle(QStringLiteral("Input Numbers"));
        form.open();
        form.Edit1->insert(QString::fromLatin1(c.pasted)); // as a paste inserts it
        EXPECT_EQ(form.Edit1->text(), QString::fromLatin1(c.shown)) << c.pasted;
        // The cursor must end up behind the converted text, which is shorter than the pasted one
        // in the second row, so that typing goes on at the end.
        EXPECT_EQ(form.Edit1->cursorPosition(), form.Edit1->text().size()) << c.pasted;
    }
}

TEST_F(InputLineTest, APastedListOfNumbersIsReadAndRememberedWithoutAnError) {
    // Sets the pool the typed numbers have to fit in.
    MaxNumber = 49;
    // Registered before the question is asked, because AskPoolNumbers returns only after its
    // dialog has closed.
    WhenModal([](QWidget* modal) {
        auto* form = qobject_cast<TrandomForm*>(modal);
        // The cast gives null if some other dialog came up, and the steps below need the input
        // form.
        ASSERT_NE(form, nullptr);
        form->Edit1->clear();
        form->Edit1->insert(QStringLiteral("05\t10\t15\n20 25"));
        ClickWidget(form->BitBtnOk);
    });
    IniFile ini;
    const auto numbers = AskPoolNumbers(nullptr, ini);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(*numbers, (std::vector<int>{5, 10, 15, 20, 25}));
    EXPECT_TRUE(log_.boxes().empty()) << log_.texts().toStdString();
    EXPECT_EQ(Remembered("Select", "SelectNumbers"), QStringLiteral("05 10 15 20 25"));

    // A count pasted with its line end is no count: the mode's own message, nothing else.
    WhenModal([](QWidget* modal) {
        auto* form = qobject_cast<TrandomForm*>(modal);
        ASSERT_NE(form, nullptr);
        form->Edit1->insert(QStringLiteral("7\r\n"));
        // The line end became a blank, so the edit holds "7 ", which Random mode refuses. The form
        // therefore stays open, and the callback has to cancel it to let AskRandomCount return.
        ClickWidget(form->BitBtnOk);
        EXPECT_TRUE(form->isVisible());
        ClickWidget(form->BitBtnCnacel);
    });
    EXPECT_FALSE(AskRandomCount(nullptr, ini).has_value());
    // The log covers the whole test, so this also shows that nothing was reported besides the one
    // refusal.
    EXPECT_EQ(log_.texts(), QStringLiteral("Formate error!"));
    // Cancel stores the text as well; the blank after 7 is lost when the file is read back.
    EXPECT_EQ(Remembered("Ramdom", "RamdomNumbers"), QStringLiteral("7"));
}

} // namespace
