// What each statistics page shows of its own: its distribution or none, its own table when the
// drawings file cannot be read, the Range titles only after a computation, whole column titles,
// the column that "Chart" charts, and the look of the grids and the colour box.
#include "StatisticWindowFixture.h"

#include "metrics/LineChart.h"
#include "platform/QueryModel.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// The texts of the first column of table tmp, as the distribution grids show it.
QStringList DistributionValues(const TstatisticForm& s) {
    QStringList values;
    for (int r = 0; r < s.tmpSource->rowCount(); ++r)
        values << s.tmpSource->index(r, 0).data().toString();
    return values;
}

QString Title(int column) {
    return statisticForm->DataSource->headerData(column, Qt::Horizontal).toString();
}

// A key pressed in a grid, as the keyboard delivers it.
void PressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST_F(StatisticWindowTest, APageWithoutAChartedColumnShowsNoDistributionOfAnotherPage) {
    TstatisticForm& s = Open(11);
    ClickCell(s.ResultGrids[11], 0, 3); // the count of remainder 0
    ASSERT_FALSE(DistributionValues(s).isEmpty());
    const QStringList divided = DistributionValues(s);

    s.RzPageControl->setCurrentIndex(0); // nothing charted on the Base page yet
    EXPECT_EQ(s.tmpSource->rowCount(), 0) << DistributionValues(s).join(' ').toStdString();
    EXPECT_EQ(s.DistributionGrids[0]->model()->rowCount(), 0);
    EXPECT_TRUE(s.Charts[0]->TitleText().isEmpty());
    EXPECT_EQ(s.Charts[0]->Paging().Points(), 0);

    s.RzPageControl->setCurrentIndex(11); // its own column again
    EXPECT_EQ(DistributionValues(s), divided);
    EXPECT_EQ(s.Charts[11]->TitleText(), QStringLiteral("Divided (") + Title(3) + QLatin1Char(')'));
}

TEST_F(StatisticWindowTest, AnUnreadableDrawingsFileShowsThePagesOwnTableEmptied) {
    TstatisticForm& s = Open(4);
    ClickCell(s.ResultGrids[4], 0, 2);
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 20);
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    f.messages().clear();

    s.RzPageControl->setCurrentIndex(7); // Sum
    EXPECT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(DataMod->tmpStatistic.TableName(), QStringLiteral("SumA"));
    EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 0);
    EXPECT_EQ(s.ResultGrids[7]->model()->rowCount(), 0);
    EXPECT_EQ(Title(2), DataMod->tmpStatistic.FieldNames().value(2));
    EXPECT_EQ(s.tmpSource->rowCount(), 0) << "no distribution of the Odd-Even page";
    EXPECT_TRUE(s.Charts[7]->TitleText().isEmpty());

    // The table itself is empty, not just the view of it.
    Query check(DataMod->daConnect, QStringLiteral("select count(*) from SumA"));
    check.Open();
    EXPECT_EQ(check.Value(0, 0).toInt(), 0);
}

TEST_F(StatisticWindowTest, AFailedRangeComputationWritesNoTitleAndHidesNoColumn) {
    TstatisticForm& s = Open(0, 25);
    const QString path = f.dir().file(QStringLiteral("Drawings/Test.Txt"));
    QFile::remove(path); // the Range page's computation cannot read its drawings
    f.messages().clear();
    s.RzPageControl->setCurrentIndex(9);
    EXPECT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    QTableView* grid = s.ResultGrids[9];
    ASSERT_EQ(grid->model()->columnCount(), 17);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    for (int c = 2; c <= 16; ++c) {
        EXPECT_EQ(Title(c), QStringLiteral("Tmp%1").arg(c - 1)) << c;
        EXPECT_FALSE(grid->isColumnHidden(c)) << c;
    }

    // With its drawings back the page computes, titles its runs and hides the rest.
    WriteBytes(path, TestHistory(25));
    ChooseItem(s.toComboBox, 24);
    EXPECT_EQ(Title(2), QStringLiteral("01-09"));
    EXPECT_TRUE(grid->isColumnHidden(7));
}

TEST_F(StatisticWindowTest, EveryShownColumnTitleIsWhole) {
    TstatisticForm& s = Open(0);
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        s.RzPageControl->setCurrentIndex(page);
        QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)];
        const QFontMetrics metrics(grid->horizontalHeader()->font());
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(Title(c)) + 6)
                << page << " " << Title(c).toStdString();
        }
    }
    // After a zoom and after Undo as well.
    s.RzPageControl->setCurrentIndex(0);
    s.BtnInsertRecord->click();
    s.BtnUndo->click();
    QTableView* grid = s.ResultGrids[0];
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    EXPECT_GE(grid->columnWidth(17), metrics.horizontalAdvance(QStringLiteral("FirstLastDistance")) + 6);
}

TEST_F(StatisticWindowTest, TheDistributionGridShowsItsTitlesWholeWithAndWithoutRows) {
    TstatisticForm& s = Open(7); // Sum, nothing charted yet
    s.show();
    QApplication::processEvents();
    const auto expectWhole = [&](int page, const char* when) {
        QTableView* grid = s.DistributionGrids[static_cast<std::size_t>(page)];
        const QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(title) + 6)
                << when << " " << title.toStdString();
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), grid->viewport()->width())
                << when << " " << title.toStdString();
        }
    };
    ASSERT_EQ(s.tmpSource->rowCount(), 0);
    expectWhole(7, "empty");
    ClickCell(s.ResultGrids[7], 0, 2);
    ASSERT_GT(s.tmpSource->rowCount(), 0);
    expectWhole(7, "with rows");
    s.RzPageControl->setCurrentIndex(8); // Distance: empty again
    ASSERT_EQ(s.tmpSource->rowCount(), 0);
    expectWhole(8, "emptied");
}

TEST_F(StatisticWindowTest, ChartChartsTheColumnSelectedWithTheKeys) {
    TstatisticForm& s = Open(0);
    QTableView* grid = s.ResultGrids[0];
    ClickCell(grid, 2, 2);
    ASSERT_EQ(s.Charts[0]->TitleText(), QStringLiteral("Base (Odd)"));
    PressKey(grid, Qt::Key_Right);
    PressKey(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().column(), 4);
    EXPECT_EQ(s.Charts[0]->TitleText(), QStringLiteral("Base (Odd)")) << "moving charts nothing";
    s.BtnInsertImage->click();
    EXPECT_EQ(s.Charts[0]->TitleText(), QStringLiteral("Base (High)"));
    // The keys' column stays selected across a refresh.
    ChooseItem(s.fromComboBox, 0);
    EXPECT_EQ(s.Charts[0]->TitleText(), QStringLiteral("Base (High)"));
    EXPECT_EQ(grid->currentIndex().column(), 4);
}

TEST_F(StatisticWindowTest, TheGridTitlesAreNavy) {
    TstatisticForm& s = Open(0);
    const QColor navy(0, 0, 128);
    for (QTableView* grid : s.Grids())
        EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::ButtonText), navy)
            << grid->objectName().toStdString();
    // The title's letters are drawn in it.
    QHeaderView* header = s.ResultGrids[0]->horizontalHeader();
    const QImage titles =
        header->grab(QRect(header->sectionViewportPosition(2), 0, header->sectionSize(2), header->height()))
            .toImage();
    bool navyInk = false;
    for (int y = 0; y < titles.height() && !navyInk; ++y)
        for (int x = 0; x < titles.width() && !navyInk; ++x)
            navyInk = QColor(titles.pixel(x, y)) == navy;
    EXPECT_TRUE(navyInk);
}

TEST_F(StatisticWindowTest, TheColourBoxListsTheSystemColoursBeforeCustom) {
    TstatisticForm& s = Open(0);
    QComboBox* box = s.RzColorComboBox1;
    EXPECT_EQ(box->itemText(0), QStringLiteral("Default"));
    EXPECT_EQ(box->itemText(16), QStringLiteral("White"));
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("Custom"));
    QStringList system;
    for (int i = 17; i < box->count() - 1; ++i)
        system << box->itemText(i);
    EXPECT_EQ(system,
              (QStringList{"Window", "Window Text", "Menu", "Menu Text", "Button Face", "Button Text",
                           "Button Highlight", "3D Light", "Button Shadow", "3D Dark Shadow", "Highlight",
                           "Highlight Text", "Gray Text", "Info Background", "Info Text"}));
    const int highlight = box->findText(QStringLiteral("Highlight"));
    ASSERT_GT(highlight, 16); // any other choice could open the colour dialog
    ChooseItem(box, highlight);
    EXPECT_EQ(s.ResultGrids[5]->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace
