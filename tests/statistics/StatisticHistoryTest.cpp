// The statistics pages over a real history (6/49 with one bonus ball), checked against counts made
// here from the file's lines.
#include "StatisticWindowFixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

// The file's drawings: each line's six main numbers.
std::vector<std::vector<int>> MainNumbers(const std::string& file) {
    std::vector<std::vector<int>> drawings;
    for (const QString& line :
         QString::fromStdString(file).split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QStringList parts = line.trimmed().split(QLatin1Char(' '));
        // Index 0 is skipped and 1 to 6 are read below, so seven fields are the least. Blank lines
        // fall out here, and an index in the result counts drawings, not lines of the file.
        if (parts.size() < 7)
            continue;
        std::vector<int> numbers;
        for (int i = 1; i <= 6; ++i)
            numbers.push_back(parts[i].toInt());
        drawings.push_back(numbers);
    }
    return drawings;
}

// The number of different pairwise differences, less one fewer than the count of numbers. For 1 2
// 3 4 5 6 the differences are 1 to 5, so 5 - 5 = 0; six numbers whose 15 differences all differ
// give 10.
int AC(const std::vector<int>& n) {
    std::set<int> differences;
    for (std::size_t i = 0; i < n.size(); ++i)
        for (std::size_t j = i + 1; j < n.size(); ++j)
            differences.insert(std::abs(n[i] - n[j]));
    return static_cast<int>(differences.size()) - static_cast<int>(n.size() - 1);
}

QString Two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

TEST_F(StatisticWindowTest, EveryComputedPageOverTheWholeHistory) {
    const std::string file = ReadBytes(SharedDataFile("Lotto649.Txt"));
    const auto drawings = MainNumbers(file);
    const int n = static_cast<int>(drawings.size());
    // Keeps a misread file from passing on a handful of rows, and the row indexes below within
    // range.
    ASSERT_GT(n, 3000);
    ShowStatisticLottery(f, file);
    OpenStatisticForm(0);
    TstatisticForm& s = *statisticForm;
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
    // The window opens on 20 drawings; the first item stretches the range to the whole file, and
    // the pages visited below keep it.
    ChooseItem(s.fromComboBox, 0);
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: %1 Drawings").arg(n));

    const int rows[] = {0, 1, n / 2, n - 1};
    for (int page : {0, 1, 2, 6, 8, 10, 15}) {
        s.RzPageControl->setCurrentIndex(page);
        ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), n) << page;
        for (int r : rows) {
            // Row r of the table and drawings[r] are the same drawing; a page's own values start
            // at column 2.
            const auto& d = drawings[static_cast<std::size_t>(r)];
            const auto [low, high] = std::minmax_element(d.begin(), d.end());
            switch (page) {
            case 0: {
                int sum = 0, odd = 0;
                for (int v : d)
                    sum += v, odd += v % 2;
                EXPECT_EQ(Cell(r, 2), QString::number(odd)) << r;
                EXPECT_EQ(Cell(r, 7), QString::number(sum)) << r;
                EXPECT_EQ(Cell(r, 21), QString::number(AC(d))) << r;
                // Row 0 has no drawing before it to compare with.
                if (r > 0) {
                    const auto& before = drawings[static_cast<std::size_t>(r - 1)];
                    const int same = static_cast<int>(std::count_if(before.begin(), before.end(), [&](int v) {
                        return std::find(d.begin(), d.end(), v) != d.end();
                    }));
                    EXPECT_EQ(Cell(r, 22), QString::number(same)) << r;
                }
                break;
            }
            // Number v sits in column v + 1, so 49 is in column 50; a number not drawn leaves its
            // cell empty.
            case 1:
                for (int v = 1; v <= 49; ++v)
                    EXPECT_EQ(Cell(r, v + 1),
                              std::find(d.begin(), d.end(), v) != d.end() ? QString::number(v) : QString())
                        << r << " " << v;
                break;
            case 2:
                for (int k = 0; k < 6; ++k)
                    EXPECT_EQ(Cell(r, 2 + k), Two(d[static_cast<std::size_t>(k)])) << r;
                EXPECT_EQ(Cell(r, 8), QString()) << "the bonus position is not marked";
                break;
            case 6: {
                int longest = 0, run = 1;
                for (std::size_t k = 1; k < d.size(); ++k) {
                    // Only neighbours in stored order are compared, so the numbers must be
                    // ascending. 4 5 6 17 18 40 gives 3, and a drawing without consecutive numbers
                    // leaves 0, not 1.
                    run = d[k] == d[k - 1] + 1 ? run + 1 : 1;
                    if (run >= 2)
                        longest = std::max(longest, run);
                }
                EXPECT_EQ(Cell(r, 2), QString::number(longest)) << r;
                break;
            }
            case 8:
                EXPECT_EQ(Cell(r, 2), QString::number(*high - *low)) << r;
                break;
            case 10:
                EXPECT_EQ(Cell(r, 2), QString::number(AC(d))) << r;
                break;
            case 15: {
                int zeros = 0;
                // Both digits count: 7 is 07 and adds one for its tens, 10 adds one for its units.
                for (int v : d)
                    zeros += (v / 10 == 0) + (v % 10 == 0);
                EXPECT_EQ(Cell(r, 2), QString::number(zeros)) << r;
                break;
            }
            }
        }
    }
}

} // namespace
