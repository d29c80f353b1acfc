// The Random page: lines of random numbers into its list and "randomlines.txt", and its bonus
// controls.
#include "TicketsWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

std::vector<int> LineNumbers(const QString& line) {
    std::vector<int> numbers;
    for (const QString& text : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        numbers.push_back(text.toInt());
    return numbers;
}

TEST(RandomPage, GenerateDrawsLinesIntoTheListAndTheFile) {
    const struct {
        int from, match, bonus;
        int countIndex; // of "1", "5", ..., "1000"
        int lines;
        bool bonusBox;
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
        w.randomRzListBox->addItem(QStringLiteral("an old line"));
        w.RzButton85->click();

        const std::string what = std::to_string(c.match) + "/" + std::to_string(c.from) + " +" +
                                 std::to_string(c.bonusBox ? c.bonus : 0);
        ASSERT_EQ(w.randomRzListBox->count(), c.lines) << what;
        std::string file;
        for (int i = 0; i < c.lines; ++i) {
            const QString line = w.randomRzListBox->item(i)->text();
            file += line.toStdString() + "\r\n";
            const int bonus = c.bonusBox ? c.bonus : 0;
            EXPECT_EQ(line.size(), 3 * (c.match + bonus)) << what << ": " << line.toStdString();
            EXPECT_TRUE(line.endsWith(QLatin1Char(' '))) << what;
            const std::vector<int> numbers = LineNumbers(line);
            ASSERT_EQ(static_cast<int>(numbers.size()), c.match + bonus) << what;
            for (int k = 0; k < c.match; ++k) {
                EXPECT_GE(numbers[k], 1) << what;
                EXPECT_LE(numbers[k], c.from) << what;
                if (k > 0) {
                    EXPECT_LT(numbers[k - 1], numbers[k])
                        << what << ": distinct and ascending: " << line.toStdString();
                }
            }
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
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[i].tickets + QLatin1Char(' '), w.randomRzListBox->item(i)->text());
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 10 Tickets."));
}

TEST(RandomPage, TheBonusBoxShowsTheBonusMaximum) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
    w.GenRzPageControl->setCurrentIndex(2);
    EXPECT_TRUE(w.bounmaxRzComboBox->isHidden());
    EXPECT_EQ(w.bounmaxRzComboBox->count(), 49);
    for (bool checked : {true, false, true}) {
        w.ranbouRzCheckBox->click();
        EXPECT_EQ(w.ranbouRzCheckBox->isChecked(), checked);
        EXPECT_EQ(w.bounmaxLabel->isVisible(), checked);
        EXPECT_EQ(w.bounmaxRzComboBox->isVisible(), checked);
    }
}

TEST(RandomPage, WithoutBonusBallsTheBonusControlsAreHidden) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 0);
    w.ranbouRzCheckBox->setChecked(true); // checked, but hidden: no bonus numbers
    w.GenRzPageControl->setCurrentIndex(2);
    EXPECT_FALSE(w.ranbouRzCheckBox->isVisible());
    EXPECT_FALSE(w.bounmaxRzComboBox->isVisible());
    EXPECT_FALSE(w.bounRzCheckBox->isVisibleTo(w.RzTabSheet2));
    w.RzButton85->click();
    EXPECT_EQ(w.randomRzListBox->item(0)->text().size(), 15);
}

} // namespace
