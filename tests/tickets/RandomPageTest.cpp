// The Random page: lines of random numbers into its list and "randomlines.txt", and its bonus
// controls.
#include "TicketsWindowFixture.h"

#include "data/LotteryState.h"
#include "data/ModalDriver.h"
#include "data/TLotteryForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>

namespace {

// Splitting at blanks and skipping empty parts keeps the blank that ends every generated line from
// adding a number of its own: "03 17 " gives 3 and 17. Text that is no number comes back from
// toInt as 0, which the callers' checks for at least 1 then catch.
std::vector<int> LineNumbers(const QString& line) {
    std::vector<int> numbers;
    for (const QString& text : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        numbers.push_back(text.toInt());
    return numbers;
}

// Each case opens a fresh window, sets the page's controls, generates once and checks count,
// layout, ranges and order of the lines, then the file. Bonus numbers are expected only where the
// lottery has bonus balls and the box is checked.
TEST(RandomPage, GenerateDrawsLinesIntoTheListAndTheFile) {
    const struct {
        int from, match, bonus;
        int countIndex; // of "1", "5", ..., "1000"
        int lines;
        bool bonusBox;
        // An index from 0 into a list that starts at 1, so the maximum is the index plus one: 19
        // stands for 20.
        int bonusMaxIndex;
    } cases[] = {
        {49, 5, 0, 1, 5, false, 0},     {49, 6, 0, 0, 1, false, 0},
        {10, 10, 0, 8, 1000, false, 0}, {49, 5, 1, 2, 10, true, 19}, // bonus numbers from 1 to 20
        {49, 5, 2, 1, 5, true, 1},                                   // two bonus numbers from 1 to 2
        {49, 5, 1, 1, 5, false, 19},                                 // the box unchecked: no bonus numbers
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, c.from, c.match, c.bonus);
        w.GenRzPageControl->setCurrentIndex(2);
        w.randomRzComboBox->setCurrentIndex(c.countIndex);
        w.ranbouRzCheckBox->setChecked(c.bonusBox);
        if (c.bonus > 0)
            w.bounmaxRzComboBox->setCurrentIndex(c.bonusMaxIndex);
        // Generate has to replace the list, not extend it: if this line stayed, the count below
        // would be one too high.
        w.randomRzListBox->addItem(QStringLiteral("an old line"));
        w.RzButton85->click();

        const std::string what = std::to_string(c.match) + "/" + std::to_string(c.from) + " +" +
                                 std::to_string(c.bonusBox ? c.bonus : 0);
        // Stops the test on a wrong count, because item(i) gives a null pointer beyond the end of
        // the list.
        ASSERT_EQ(w.randomRzListBox->count(), c.lines) << what;
        std::string file;
        for (int i = 0; i < c.lines; ++i) {
            const QString line = w.randomRzListBox->item(i)->text();
            // The expected file is built from the list itself, so the two must agree line for
            // line, down to the blank before each line end.
            file += line.toStdString() + "\r\n";
            const int bonus = c.bonusBox ? c.bonus : 0;
            // Every number takes two digits and a blank, so 5 numbers with 2 bonus numbers make 21
            // characters.
            EXPECT_EQ(line.size(), 3 * (c.match + bonus)) << what << ": " << line.toStdString();
            EXPECT_TRUE(line.endsWith(QLatin1Char(' '))) << what;
            const std::vector<int> numbers = LineNumbers(line);
            ASSERT_EQ(static_cast<int>(numbers.size()), c.match + bonus) << what;
            for (int k = 0; k < c.match; ++k) {
                EXPECT_GE(numbers[k], 1) << what;
                EXPECT_LE(numbers[k], c.from) << what;
                // Strictly less rules out repeats as well as disorder. In the 10 of 10 case it
                // leaves a single possible line, 1 to 10, which all 1000 lines must then show.
                if (k > 0) {
                    EXPECT_LT(numbers[k - 1], numbers[k])
                        << what << ": distinct and ascending: " << line.toStdString();
                }
            }
            // The bonus numbers have their own range, and their order starts anew at c.match, so a
            // bonus number may equal or fall below a drawn one. Two bonus numbers from 1 to 2 can
            // only be 1 and 2.
            for (int k = c.match; k < c.match + bonus; ++k) {
                EXPECT_GE(numbers[k], 1) << what;
                EXPECT_LE(numbers[k], c.bonusMaxIndex + 1) << what;
                if (k > c.match) {
                    EXPECT_LT(numbers[k - 1], numbers[k]) << what;
                }
            }
        }
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("randomlines.txt"))), file) << what;
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    }
}

TEST(RandomPage, GenerateThenImportsExactlyTheNewLines) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    w.GenRzPageControl->setCurrentIndex(2);
    w.randomRzComboBox->setCurrentIndex(2); // 10 lines
    w.RzButton85->click();
    w.BitBtnBuild->click();
    const std::vector<GridRow> rows = GridRows(w);
    ASSERT_EQ(rows.size(), 10u);
    // The list's lines end with a blank and the grid's texts do not, hence the added blank. The 10
    // rows asserted before keep both indexes in range.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[i].tickets + QLatin1Char(' '), w.randomRzListBox->item(i)->text());
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 10 Tickets."));
}

TEST(RandomPage, TheBonusBoxShowsTheBonusMaximum) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
    w.GenRzPageControl->setCurrentIndex(2);
    // isHidden asks about the box's own state, while isVisible below also needs every parent on
    // view. That is why the page is brought to the front first.
    EXPECT_TRUE(w.bounmaxRzComboBox->isHidden());
    EXPECT_EQ(w.bounmaxRzComboBox->count(), 49);
    // The box starts unchecked, so three clicks check, uncheck and check it again, and label and
    // list have to follow each time.
    for (bool checked : {true, false, true}) {
        w.ranbouRzCheckBox->click();
        EXPECT_EQ(w.ranbouRzCheckBox->isChecked(), checked);
        EXPECT_EQ(w.bounmaxLabel->isVisible(), checked);
        EXPECT_EQ(w.bounmaxRzComboBox->isVisible(), checked);
    }
}

// "Bouns Max:" offers the lottery's bonus numbers: on Powerball 1 to 26, its highest chosen, also
// after a restart that stored a higher choice and after a switch from a lottery of more numbers;
// Generate takes that choice.
TEST(RandomPage, OnPowerballTheBonusMaximumRunsToTheHighestBonusNumber) {
    // Nothing in these settings gives a highest bonus number, so the 26 expected below has to come
    // from the program's knowledge of the lottery.
    const std::string powerball =
        "[PlayLottery]\r\nLotteryName=Powerball\r\nFrom=69\r\nMatch=5\r\nBouns=1\r\n"
        "LotteryFile=Powerball569.Txt\r\n";
    const struct {
        const char* name;
        std::function<TfrmMaim&(MainWindowFixture&)> open;
    } cases[] = {
        {"first start",
         [&](MainWindowFixture& f) -> TfrmMaim& {
             // The settings have to lie in the folder before show() opens the window on them.
             WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")), powerball);
             return f.show();
         }},
        {"a stored choice of 69",
         [&](MainWindowFixture& f) -> TfrmMaim& {
             WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")), powerball);
             // Index 68 is the 69th item, which a list of 26 does not have. The choice has to end
             // up on the last item, 26.
             WriteBytes(f.dir().file(QStringLiteral("Powerball/Current_Set.ini")),
                        "[bounCheckBox]\r\nranbouCheckBox=1\r\n[bounsComboBox]\r\nbounmaxComboBox=68\r\n"
                        "[GenActivePageIndex]\r\nPageIndex=2\r\n");
             return f.show();
         }},
        {"a switch from 5 of 69 without a known bonus",
         [&](MainWindowFixture& f) -> TfrmMaim& {
             TfrmMaim& w = ShowTestLottery(f, 69, 5, 1);
             EXPECT_EQ(w.bounmaxRzComboBox->count(), 69);
             EXPECT_EQ(w.bounmaxRzComboBox->currentText(), QStringLiteral("69"));
             // The handler has to be in place before MnuWelcomeClick, since that call returns only
             // after the modal form has closed.
             WhenModal([](QWidget* modal) {
                 auto* form = qobject_cast<TLotteryForm*>(modal);
                 ASSERT_NE(form, nullptr);
                 form->ComboBoxState->setCurrentIndex(23); // Multi-State
                 form->ComboBoxStateChange();
                 form->SetRecNo(1);
                 form->DBGridEhFBaseCellClick();
                 form->RzBitBtn2->click(); // Ok
             });
             w.MnuWelcomeClick();
             // Confirms that the state and record picked above really led to Powerball, so that
             // the checks on 26 test the switch.
             EXPECT_EQ(CurrentLotteryName, QStringLiteral("Powerball"));
             return w;
         }},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = c.open(f);
        ASSERT_EQ(w.bounmaxRzComboBox->count(), 26) << c.name;
        EXPECT_EQ(w.bounmaxRzComboBox->itemText(0), QStringLiteral("1")) << c.name;
        EXPECT_EQ(w.bounmaxRzComboBox->currentText(), QStringLiteral("26")) << c.name;

        w.GenRzPageControl->setCurrentIndex(2);
        w.ranbouRzCheckBox->setChecked(true);
        w.randomRzComboBox->setCurrentIndex(8); // 1000 lines
        w.RzButton85->click();
        EXPECT_TRUE(f.messages().boxes().empty()) << c.name << ": " << f.messages().texts().toStdString();
        ASSERT_EQ(w.randomRzListBox->count(), 1000) << c.name;
        int highestBonus = 0;
        for (int i = 0; i < w.randomRzListBox->count(); ++i) {
            const std::vector<int> numbers = LineNumbers(w.randomRzListBox->item(i)->text());
            // Five drawn numbers and one bonus number, which makes index 5 the bonus number read
            // below.
            ASSERT_EQ(numbers.size(), 6u) << c.name;
            EXPECT_GE(numbers[5], 1) << c.name;
            highestBonus = std::max(highestBonus, numbers[5]);
        }
        // Equality catches a maximum that is too high as well as one that is too low. With even
        // draws, 1000 lines miss 26 with a chance of (25/26)^1000, about 1 in 10^17, so the check
        // does not fail by bad luck.
        EXPECT_EQ(highestBonus, 26) << c.name << ": 1000 draws of 1 to 26 reach 26";
    }
}

TEST(RandomPage, WithoutBonusBallsTheBonusControlsAreHidden) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 0);
    w.ranbouRzCheckBox->setChecked(true); // checked, but hidden: no bonus numbers
    w.GenRzPageControl->setCurrentIndex(2);
    EXPECT_FALSE(w.ranbouRzCheckBox->isVisible());
    EXPECT_FALSE(w.bounmaxRzComboBox->isVisible());
    // This box is asked relative to its sheet: isVisible would also be false merely because
    // another page is in front, whereas isVisibleTo tells whether it would show with the sheet on
    // view.
    EXPECT_FALSE(w.bounRzCheckBox->isVisibleTo(w.RzTabSheet2));
    w.RzButton85->click();
    // 15 characters are five numbers of two digits and a blank, so the checked but hidden box
    // added nothing.
    EXPECT_EQ(w.randomRzListBox->item(0)->text().size(), 15);
}

} // namespace
