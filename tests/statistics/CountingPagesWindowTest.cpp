// The counting pages in the statistics window: the Range and divisor boxes recompute and retitle
// their pages, Locked Number and Hot-Cold write rows of their own, the hits report goes into the
// memo, and a rejected drawing leaves what the page showed.
#include "StatisticWindowFixture.h"

#include "platform/QueryModel.h"

#include <QHeaderView>
#include <QPlainTextEdit>

namespace {

QString Title(int column) {
    return statisticForm->DataSource->headerData(column, Qt::Horizontal).toString();
}

// The titles of the shown columns from index 2 on.
QStringList ShownRunTitles(QTableView* grid) {
    QStringList titles;
    for (int c = 2; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            titles << Title(c);
    return titles;
}

TEST_F(StatisticWindowTest, TheRangeBoxRecountsAndRetitlesTheRuns) {
    TstatisticForm& s = Open(9);
    QTableView* grid = s.ResultGrids[9];
    EXPECT_EQ(s.IntervalRzComboBox->currentText(), QStringLiteral("5"));
    EXPECT_EQ(ShownRunTitles(grid).join(' '), QStringLiteral("01-09 10-18 19-27 28-36 37-49"));
    // Row 0 is drawing 11 of the test history: 12 to 17.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("0"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("6"));
    EXPECT_TRUE(Cell(0, 7).isEmpty());

    ChooseItem(s.IntervalRzComboBox, 13); // 15
    const QStringList fifteen = ShownRunTitles(grid);
    ASSERT_EQ(fifteen.size(), 15);
    EXPECT_EQ(fifteen.front(), QStringLiteral("01-03"));
    EXPECT_EQ(fifteen.back(), QStringLiteral("43-49"));
    EXPECT_EQ(Cell(0, 5) + Cell(0, 6) + Cell(0, 7), QStringLiteral("132")); // 10-12, 13-15, 16-18

    ChooseItem(s.IntervalRzComboBox, 3); // back to 5
    EXPECT_EQ(ShownRunTitles(grid).join(' '), QStringLiteral("01-09 10-18 19-27 28-36 37-49"));
    EXPECT_EQ(Title(7), QStringLiteral("Tmp6"));
    EXPECT_TRUE(grid->isColumnHidden(16));

    // The titles belong to the Range page alone.
    s.RzPageControl->setCurrentIndex(11);
    EXPECT_EQ(Title(2), QStringLiteral("ResiduePattern"));
}

TEST_F(StatisticWindowTest, TheDivisorBoxRecountsTheRemainders) {
    TstatisticForm& s = Open(11);
    QTableView* grid = s.ResultGrids[11];
    EXPECT_EQ(Cell(0, 2), QStringLiteral("222"));
    ChooseItem(s.divRzComboBox, 7); // 10
    EXPECT_EQ(Cell(0, 2), QStringLiteral("0011111100"));
    EXPECT_EQ(Cell(0, 12), QStringLiteral("0"));
    EXPECT_FALSE(grid->isColumnHidden(12));
    ChooseItem(s.divRzComboBox, 0); // 3
    EXPECT_EQ(Cell(0, 2), QStringLiteral("222"));
    EXPECT_EQ(Cell(0, 5), QStringLiteral("2"));
    EXPECT_TRUE(Cell(0, 6).isEmpty());
    EXPECT_TRUE(grid->isColumnHidden(6));
    EXPECT_FALSE(grid->isColumnHidden(5));
}

TEST_F(StatisticWindowTest, LockedNumberShowsOneRowPerNumber) {
    TstatisticForm& s = Open(13);
    QTableView* grid = s.ResultGrids[13];
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 49);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("01"));
    EXPECT_EQ(Cell(48, 0), QStringLiteral("49"));
    for (int c = 6; c <= 8; ++c)
        EXPECT_TRUE(grid->isColumnHidden(c)) << c;
    EXPECT_FALSE(grid->isColumnHidden(5));
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
}

TEST_F(StatisticWindowTest, HotColdEndsWithTheNextDrawing) {
    Open(3);
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 21);
    EXPECT_EQ(Cell(0, 2), QStringLiteral("0"));
    EXPECT_EQ(Cell(20, 0), QStringLiteral("Next Drawing"));
    EXPECT_EQ(Cell(20, 1), QStringLiteral(" ============== "));
    EXPECT_EQ(Cell(20, 5), QStringLiteral("0"));
    EXPECT_EQ(Cell(20, 2).split(' ').size(), 16);
}

TEST_F(StatisticWindowTest, TheHitsReportGoesIntoTheMemo) {
    TstatisticForm& s = Open(16);
    const QStringList lines = s.HitsMemo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 49 + 4);
    EXPECT_EQ(lines[0], QStringLiteral("Numbers  Hits"));
    // Drawings 11 to 30 of the test history hold 12 to 17 up to 31 to 36: 17 to 31 six times.
    EXPECT_EQ(lines[1], QStringLiteral(" 17           6"));
    EXPECT_EQ(s.HitsMemo->textCursor().position(), 0);
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
}

// A line the pages cannot read is left out of the range as by every reader, and named once by its
// line; the pages are computed on the drawings that are left.
TEST_F(StatisticWindowTest, ARejectedDrawingLeavesThePage) {
    TstatisticForm& s = Open(16, 30);
    std::string broken = TestHistory(30);
    broken.replace(broken.find("1/29/2020 ") + 10, 2, "x1");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), broken);
    ChooseItem(s.fromComboBox, 15);
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().texts().contains(QStringLiteral("\nLine 29: \"1/29/2020 x1")))
        << f.messages().texts().toStdString();
    EXPECT_EQ(s.fromComboBox->count(), 29);

    f.messages().clear();
    s.RzPageControl->setCurrentIndex(13);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

} // namespace
