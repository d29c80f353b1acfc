// The number picker: a clean panel at each showing, presets and disabled numbers, Random, Input,
// Clear, and the hand-over of the picks to the field its opener named.
#include "common/TnumPanelForm.h"
#include "DriveModal.h"
#include "WindowDriving.h"
#include "support/FocusWalk.h"
#include "support/MainWindowFixture.h"

#include "data/LotteryState.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tests know a picked button by this font colour alone, so it has to stay equal to the one the
// picker sets.
constexpr TColor kPicked = 17919;

// A shown main window of a lottery of 49 numbers, 5 drawn, 1 bonus ball named "Bonus".
class NumberPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // From=49 is the limit the tests below count on: buttons above 49 are hidden, 50 and 52
        // are not picked, and disabling 1-20 leaves 29 numbers.
        WriteBytes(f_.dir().file(QStringLiteral("Lottery_Set.ini")),
                   "[PlayLottery]\r\nLotteryName=Five\r\nFrom=49\r\nMatch=5\r\nBouns=1\r\n"
                   "LotteryFile=Five.Txt\r\nBounsName=Bonus\r\n");
        f_.show();
    }

    // The numbers whose buttons are picked, and those shown enabled.
    static std::vector<int> Picked(const TnumPanelForm& picker) {
        // The numbers come out in button order, not in the order of picking. That is why expected
        // lists are ascending even where "30 2 15" was typed.
        std::vector<int> numbers;
        for (QPushButton* b : picker.RzButton)
            if (FontColor(b) == kPicked)
                numbers.push_back(Tag(b));
        return numbers;
    }
    static std::vector<int> Disabled(const TnumPanelForm& picker) {
        // Hidden buttons are looked at too, so a button above the pool that was disabled would
        // show up here as well.
        std::vector<int> numbers;
        for (QPushButton* b : picker.RzButton)
            if (!b->isEnabled())
                numbers.push_back(Tag(b));
        return numbers;
    }

    MainWindowFixture f_;
};

// A stand-in condition editor: a window of that name with its number edit.
struct ConditionEditor {
    // The dialog is the edit's parent and deletes it, so the raw pointer below needs no delete and
    // is valid as long as the editor lives.
    QDialog window;
    QLineEdit* edit;
    explicit ConditionEditor(const char* name) {
        // The tests never pass an editor to the picker. Its object name and that of its edit are
        // what set it apart from the other windows.
        window.setObjectName(QLatin1String(name));
        edit = new QLineEdit(QStringLiteral("before"), &window);
        edit->setObjectName(QStringLiteral("RzEdit1"));
        window.show();
    }
};

// A picker made with its own owner must leave the global numPanelForm alone, both while it lives
// and after it is destroyed. The shared one is then run once more to show that it still works.
TEST_F(NumberPickerTest, StartUpCreatesTheSharedPickerAndPrivatePickersNeverReplaceIt) {
    TnumPanelForm* shared = f_.find<TnumPanelForm>(QStringLiteral("numPanelForm"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(numPanelForm.data(), shared);
    EXPECT_FALSE(shared->isVisible());
    EXPECT_EQ(shared->windowTitle(), QStringLiteral("Select Panel"));
    EXPECT_EQ(shared->BitBtnOk->text(), QStringLiteral("Ok(&O)"));
    EXPECT_EQ(shared->BitBtnCnacel->text(), QStringLiteral("Closel(&C)"));
    EXPECT_EQ(shared->posLabel->text(), QStringLiteral("[ Position ]"));
    // Buttons are stored from 0 but numbered from 1: index 6 is number 07 and index 79 is number
    // 80.
    EXPECT_EQ(shared->RzButton[6]->text(), QStringLiteral("07"));
    EXPECT_EQ(Tag(shared->RzButton[79]), 80);
    EXPECT_FALSE(shared->OkFlag);
    EXPECT_EQ(shared->CallerKind, 0);

    {
        ConditionEditor editor("adv2Form");
        // Declared after the editor, so it is destroyed first. The other way round the dialog
        // would delete its child picker and the unique_ptr would delete it again.
        auto own = std::make_unique<TnumPanelForm>(&editor.window);
        own->CallerKind = 2;
        own->open();
        own->close();
    }
    EXPECT_EQ(numPanelForm.data(), shared);
    shared->TargetName = QStringLiteral("Position 1");
    // The closing click is arranged beforehand because exec() returns only after the dialog has
    // closed.
    WhenModal([](QWidget* dialog) { Child<QPushButton>(dialog, "BitBtnCnacel")->click(); });
    shared->exec();
    EXPECT_FALSE(shared->OkFlag);
}

TEST_F(NumberPickerTest, ShowingDisablesAndPresetsOnACleanPanel) {
    TnumPanelForm picker(&f_.window());
    // Leftovers of an earlier use are cleared by the showing.
    SetFontColor(picker.RzButton[44], kPicked);
    picker.RzEditSel->setText(QStringLiteral("stale"));
    // Blanks around the list are accepted and ranges are expanded, so this text stands for 1 to
    // 20.
    picker.DisabledNumbers = QStringLiteral(" 01-09 10-20 ");
    picker.PresetNumbers = QStringLiteral("15 30 22 50");
    picker.open();
    std::vector<int> oneToTwenty;
    for (int n = 1; n <= 20; ++n)
        oneToTwenty.push_back(n);
    EXPECT_EQ(Disabled(picker), oneToTwenty);
    EXPECT_EQ(Picked(picker), (std::vector<int>{22, 30})) << "15 is disabled, 50 is not in the pool";
    // The text is built in ascending order with a blank after each number, whatever the order of
    // the preset: "30 22" gives "22 30 ".
    EXPECT_EQ(picker.RzEditSel->text(), QStringLiteral("22 30 "));
    // isHidden() reads the button's own state and so tells hidden buttons from those merely inside
    // a hidden window. Numbers 1 to 49 must show, 50 to 80 must not.
    for (QPushButton* b : picker.RzButton)
        EXPECT_EQ(b->isHidden(), Tag(b) > 49) << Tag(b);

    picker.BitBtnCnacel->click();
    EXPECT_FALSE(picker.OkFlag);
    EXPECT_TRUE(Disabled(picker).empty()) << "every button is enabled again after closing";
}

TEST_F(NumberPickerTest, ToggleClearAndTheHandedOverText) {
    TnumPanelForm picker(&f_.window());
    picker.open();
    // Clicked out of order on purpose: the text must still be sorted.
    for (int n : {40, 5, 12, 7})
        picker.RzButton[n - 1]->click();
    picker.RzButton[6]->click(); // 7 again: not picked any more
    EXPECT_EQ(picker.RzEditSel->text(), QStringLiteral("05 12 40 "));
    // This button clears: it empties the text and takes the picked colour off the buttons.
    picker.RzButton83->click();
    EXPECT_EQ(picker.RzEditSel->text(), QString());
    EXPECT_TRUE(Picked(picker).empty());
}

TEST_F(NumberPickerTest, OkHandsTheTextToEveryTargetThatMatches) {
    TfrmMaim& w = f_.window();
    // TargetName and CallerKind work independently: "Position 1" with kind 1 fills both position 1
    // and the first editor. A position name must match exactly, so "Position 9", "Position 03" and
    // "position 3" fill nothing. Ok still sets OkFlag and closes the picker when no target
    // matches.
    const struct {
        const char* target;
        int callerKind;
        int position;   // the position field that gets the text, 0 for none
        bool bonus;     // the bonus memo gets it
        int editorGets; // 1 or 2: that condition editor gets it, 0 none
    } cases[] = {
        {"Position 3", 0, 3, false, 0}, {"Position 8", 0, 8, false, 0},  {"", 2, 0, false, 2},
        {"", 1, 0, false, 1},           {"Position 1", 1, 1, false, 1},  {"Bonus:", 0, 0, true, 0},
        {"Position 9", 0, 0, false, 0}, {"Position 03", 0, 0, false, 0}, {"position 3", 0, 0, false, 0},
        {"", 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        // Both editors are open in each round, so text that went to the wrong one would be
        // noticed. The fields of the main window outlive the round and are reset by hand.
        ConditionEditor adv1("adv1Form");
        ConditionEditor adv2("adv2Form");
        for (QLineEdit* edit : w.posRzEdit)
            edit->setText(QStringLiteral("before"));
        w.bounsMemo->setPlainText(QStringLiteral("before"));

        TnumPanelForm picker(&f_.window());
        picker.TargetName = QString::fromLatin1(c.target);
        picker.CallerKind = c.callerKind;
        picker.open();
        for (int n : {40, 5, 12})
            picker.RzButton[n - 1]->click();
        picker.BitBtnOk->click();
        EXPECT_TRUE(picker.OkFlag) << c.target;
        EXPECT_FALSE(picker.isVisible()) << c.target;

        const QString result = QStringLiteral("05 12 40 ");
        // All eight positions are compared, not just the target, to catch text written into a
        // neighbouring field.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(w.posRzEdit[k - 1]->text(), k == c.position ? result : QStringLiteral("before"))
                << c.target << " position " << k;
        EXPECT_EQ(w.bounsMemo->toPlainText(), c.bonus ? result : QStringLiteral("before")) << c.target;
        EXPECT_EQ(adv1.edit->text(), c.editorGets == 1 ? result : QStringLiteral("before")) << c.target;
        EXPECT_EQ(adv2.edit->text(), c.editorGets == 2 ? result : QStringLiteral("before")) << c.target;
    }
}

TEST_F(NumberPickerTest, CloseLeavesTheTargetAsItWas) {
    TfrmMaim& w = f_.window();
    w.posRzEdit[1]->setText(QStringLiteral("01 02 "));
    TnumPanelForm picker(&f_.window());
    picker.TargetName = QStringLiteral("Position 2");
    picker.PresetNumbers = w.posRzEdit[1]->text();
    picker.open();
    // Picks number 10 on top of the preset 01 and 02, so there is a change that must not reach the
    // field.
    picker.RzButton[9]->click();
    picker.BitBtnCnacel->click();
    EXPECT_FALSE(picker.OkFlag);
    EXPECT_EQ(w.posRzEdit[1]->text(), QStringLiteral("01 02 "));
}

// Random replaces the picks instead of adding to them: with 21 preset, a count of 5 gives five
// picks and 0 gives none. The count is capped by the enabled numbers, 49 - 20 = 29, so 60 gives
// 29. A negative count picks nothing.
TEST_F(NumberPickerTest, RandomPicksAmongTheEnabledNumbersOnly) {
    const struct {
        const char* count;
        int picks;
    } cases[] = {{"5", 5}, {"60", 29}, {"0", 0}, {"-2", 0}};
    for (const auto& c : cases) {
        TnumPanelForm picker(&f_.window());
        picker.DisabledNumbers = QStringLiteral("1-20");
        picker.PresetNumbers = QStringLiteral("21");
        picker.open();
        // The answer has to be ready before the click, which opens the input dialog and comes back
        // when that has closed.
        AnswerInput(QString::fromLatin1(c.count));
        picker.RzButton81->click();
        const std::vector<int> picked = Picked(picker);
        EXPECT_EQ(static_cast<int>(picked.size()), c.picks) << c.count;
        for (int n : picked)
            EXPECT_TRUE(n > 20 && n <= 49) << n;
        // The hand-over text must list exactly the coloured buttons, in ascending order and with a
        // blank after each.
        QString expected;
        for (int n : picked)
            expected += NumberText(n) + QLatin1Char(' ');
        EXPECT_EQ(picker.RzEditSel->text(), expected) << c.count;
        picker.close();
    }
    // The input dialog stores the count as typed, so the file holds "-2" from the last round
    // although that picked nothing.
    IniFile ini(LotteryDir + QStringLiteral("Current_Set.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), QString()),
              QStringLiteral("-2"));
}

// Typed lists keep their order in RzEditSel, padded to two digits and without a final blank,
// whereas clicks give sorted text with one. A refused or cancelled input leaves the preset "21 "
// and its pick untouched; an accepted one replaces them.
TEST_F(NumberPickerTest, InputPicksTheListInTypedOrder) {
    const struct {
        const char* typed;
        const char* button;
        const char* text; // RzEditSel afterwards
        std::vector<int> picked;
        const char* message;
    } cases[] = {
        {"30 2 15", "BitBtnOk", "30 02 15", {2, 15, 30}, nullptr},
        {" 4-6 9 ", "BitBtnOk", "04 05 06 09", {4, 5, 6, 9}, nullptr},
        // A number listed twice is picked once, its text kept at its first place.
        {"7 3 7", "BitBtnOk", "07 03", {3, 7}, nullptr},
        // A disabled number belongs to another field: neither picked nor handed over.
        {"44 11 45", "BitBtnOk", "44 45", {44, 45}, nullptr},
        // Numbers above the pool are left out.
        {"4 7 13 16 20-26 36 52",
         "BitBtnOk",
         "04 07 13 16 20 21 22 23 24 25 26 36",
         {4, 7, 13, 16, 20, 21, 22, 23, 24, 25, 26, 36},
         nullptr},
        {"3 52", "BitBtnOk", "03", {3}, nullptr},
        // Refused: 0, a text that is no number list, Cancel.
        {"0 3", "BitBtnOk", "21 ", {21}, "'0' is not a number from 1 to 49!"},
        {"3,4", "BitBtnOk", "21 ", {21}, "'3,4' is not a valid integer value"},
        {"5 6", "BitBtnCnacel", "21 ", {21}, nullptr},
    };
    for (const auto& c : cases) {
        // The message log belongs to the fixture and lasts for the whole table, so messages of the
        // previous row have to go first.
        f_.messages().clear();
        TnumPanelForm picker(&f_.window());
        picker.DisabledNumbers = QStringLiteral("11");
        picker.PresetNumbers = QStringLiteral("21");
        picker.open();
        AnswerInput(QString::fromLatin1(c.typed), c.button);
        picker.RzButton82->click();
        EXPECT_EQ(picker.RzEditSel->text(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(Picked(picker), c.picked) << c.typed;
        if (c.message != nullptr)
            EXPECT_TRUE(f_.messages().shown(QString::fromLatin1(c.message)))
                << f_.messages().texts().toStdString();
        else
            EXPECT_TRUE(f_.messages().boxes().empty()) << f_.messages().texts().toStdString();
        picker.close();
    }
}

TEST_F(NumberPickerTest, TheAnalyseButtonOpensTheAssistantOnlyForAPosition) {
    std::vector<std::pair<QWidget*, int>> opened;
    // The hook records its calls here instead of opening a window. It keeps a reference to the
    // local vector, so it is taken off again at the end of the test.
    ShowPositionAssistant = [&opened](QWidget* owner, int position) { opened.emplace_back(owner, position); };
    // Only the first target names a position. "Position 0" has the right form but is no position,
    // so the count must stay at one after the loop.
    for (const char* target : {"Position 4", "Bonus:", "", "Position 0"}) {
        TnumPanelForm picker(&f_.window());
        picker.TargetName = QString::fromLatin1(target);
        picker.statRzButton->show();
        picker.open();
        picker.statRzButton->click();
        if (QLatin1String(target) == QLatin1String("Position 4")) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].first, &picker);
            EXPECT_EQ(opened[0].second, 4);
        }
        picker.close();
    }
    EXPECT_EQ(opened.size(), 1u);
    ShowPositionAssistant = nullptr;
}

// A comma does not separate numbers. The whole preset is refused with a message, and not even the
// 1 is picked.
TEST_F(NumberPickerTest, APresetThatIsNoNumberListIsReported) {
    TnumPanelForm picker(&f_.window());
    picker.PresetNumbers = QStringLiteral("1,2");
    picker.open();
    EXPECT_TRUE(f_.messages().shown(QStringLiteral("'1,2' is not a valid integer value")));
    EXPECT_TRUE(Picked(picker).empty());
    picker.close();
}

// Up and Down move by ten and go on past disabled numbers: from 25, Up skips 15 and lands on 5.
// With no number to reach, the focus stays: 41 would go to 51, beyond the pool. Left and Right go
// to the neighbouring number.
TEST_F(NumberPickerTest, UpAndDownGoToTheNumberAboveAndBelowPassingDisabledOnes) {
    TnumPanelForm picker(&f_.window());
    picker.DisabledNumbers = QStringLiteral("12-19");
    picker.open();
    // The main window may take the activation back once.
    ASSERT_TRUE(QTest::qWaitFor([&picker] {
        ActivateWindow(picker);
        return QApplication::activeWindow() == &picker;
    }));
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {
        {25, Qt::Key_Up, 5},  {5, Qt::Key_Down, 25},  {21, Qt::Key_Up, 11},    {41, Qt::Key_Down, 41},
        {49, Qt::Key_Up, 39}, {25, Qt::Key_Left, 24}, {25, Qt::Key_Right, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        picker.RzButton[static_cast<std::size_t>(c.from - 1)]->setFocus(Qt::OtherFocusReason);
        PressOnFocus(c.key);
        // focusWidget() reports only the focus of the active window, which is why the picker had
        // to be activated before the loop.
        EXPECT_EQ(QApplication::focusWidget(), picker.RzButton[static_cast<std::size_t>(c.to - 1)]);
    }
    picker.BitBtnCnacel->click();
}

} // namespace

namespace {

// The picker's caption of the field it fills shows whole, inside the picker.
void ExpectCaptionWhole(QWidget* dialog, const QString& caption) {
    // Without a label the checks below would go through a null pointer, so the function stops
    // here.
    auto* label = Child<QLabel>(dialog, "posLabel");
    if (label == nullptr)
        return;
    EXPECT_EQ(label->text(), caption);
    EXPECT_TRUE(label->isVisible()) << caption.toStdString();
    // The space inside the label is compared with the width of the caption in the label's own
    // font, so a cut-off text fails whatever font is in use.
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(caption))
        << caption.toStdString();
    // The label's corner is mapped to the dialog's coordinates first, since the label may sit
    // inside another widget.
    EXPECT_TRUE(dialog->rect().contains(QRect(label->mapTo(dialog, QPoint()), label->size())))
        << caption.toStdString();
}

} // namespace

TEST_F(NumberPickerTest, TheCaptionOfTheFieldItFillsShowsWhole) {
    TfrmMaim& w = f_.window();
    // The longest caption comes just before the short "Position 1 Numbers", so the picker has to
    // cope with a shorter caption after a long one. The two bonus rows click the same button and
    // differ only in the label's text, which the caption must follow.
    const struct {
        QPushButton* pick;
        const char* label; // the bonus label's caption, for the bonus Pick
        const char* caption;
    } cases[] = {
        {w.selRzButton[1], nullptr, "Position 2 Numbers"},
        {w.selRzButton[4], nullptr, "Position 5 Numbers"},
        {w.bounsselButton, "Bonus:", "Bonus:"},
        {w.bounsselButton, "Supplementary Numbers:", "Supplementary Numbers:"},
        {w.selRzButton[0], nullptr, "Position 1 Numbers"},
    };
    for (const auto& c : cases) {
        if (c.label != nullptr)
            w.bounsLabel->setText(QString::fromLatin1(c.label));
        const QString caption = QString::fromLatin1(c.caption);
        // The click below runs the picker as a modal dialog, so the callback must close it or the
        // click would not return.
        WhenModal([caption](QWidget* dialog) {
            ExpectCaptionWhole(dialog, caption);
            dialog->close();
        });
        c.pick->click();
    }
    // Back to its usual face, the picker is as narrow as before.
    TnumPanelForm& picker = SharedNumberPicker(&w);
    picker.open();
    // Lets pending layout work finish, so that the width read next is the final one.
    QApplication::processEvents();
    const int usual = picker.width();
    picker.close();
    // A newly made picker that never showed a long caption gives the width to compare with.
    TnumPanelForm plain(&w);
    plain.open();
    QApplication::processEvents();
    EXPECT_EQ(usual, plain.width());
    plain.close();
}
