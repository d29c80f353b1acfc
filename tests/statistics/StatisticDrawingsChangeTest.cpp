// The statistics window while its drawings file changes: the From and To lists follow the file,
// keeping the chosen drawings where their dates still stand, and the page shows the range they name.
#include "StatisticWindowFixture.h"

#include "../data/DownloadServer.h"
#include "../data/ModalDriver.h"
#include "data/TupdateForm.h"

#include <QDate>
#include <QPushButton>
#include <QTimer>

namespace {

// The date key of day `day` of 2020 (day 1 is "1/1/2020").
QString Date(int day) {
    return QDate(2020, 1, 1).addDays(day - 1).toString(QStringLiteral("M/d/yyyy"));
}

// Drawings on the days first .. last of 2020, each with the numbers day mod 40 + shift + 1 .. + 5
// and the bonus 49, so that two files with the same dates can hold different numbers.
std::string History(int first, int last, int shift = 0) {
    std::string text;
    for (int day = first; day <= last; ++day) {
        text += Date(day).toStdString();
        for (int k = 0; k < 6; ++k) {
            const int n = day % 40 + shift + 1 + k;
            text += n < 10 ? " 0" : " ";
            text += std::to_string(n);
        }
        text += " 49\r\n";
    }
    return text;
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList Days(int first, int last) {
    QStringList dates;
    for (int day = first; day <= last; ++day)
        dates << Date(day);
    return dates;
}

class StatisticDrawingsChange : public StatisticWindowTest {
protected:
    QString DrawingsFile() { return f.dir().file(QStringLiteral("Drawings/Test.Txt")); }
};

// The drawings change under the window (older ones dropped, newer ones added, numbers corrected):
// the lists name the new drawings, the user's From and To stay on their dates, and the page shows
// those drawings as the new file holds them.
TEST_F(StatisticDrawingsChange, TheListsFollowTheUpdateKeepingTheChosenDates) {
    TstatisticForm& s = Open(0, 30);
    ChooseItem(s.fromComboBox, 15); // 1/16/2020
    ChooseItem(s.toComboBox, 24);   // 1/25/2020
    ASSERT_EQ(s.totalLabel->text(), QStringLiteral("Total: 10 Drawings"));

    WriteBytes(DrawingsFile(), History(6, 40, 3));
    StatisticDrawingsChanged();
    EXPECT_EQ(Items(s.fromComboBox), Days(6, 40));
    EXPECT_EQ(Items(s.toComboBox), Days(6, 40));
    EXPECT_EQ(s.fromComboBox->currentText(), QStringLiteral("1/16/2020"));
    EXPECT_EQ(s.toComboBox->currentText(), QStringLiteral("1/25/2020"));
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 10 Drawings"));
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 10);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1/16/2020"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("20 21 22 23 24 25 49")) << "the numbers of the new file";
    EXPECT_EQ(Cell(9, 0), QStringLiteral("1/25/2020"));
}

// Any recomputation reads the file as it now stands and brings the lists in line with it first: a
// To date that is gone gives way to the last drawing, and the page shows what the lists name.
TEST_F(StatisticDrawingsChange, ARecomputationAfterAChangeShowsTheRangeTheListsName) {
    TstatisticForm& s = Open(0, 30); // 1/11 .. 1/30
    WriteBytes(DrawingsFile(), History(1, 25));
    s.RzPageControl->setCurrentIndex(4);
    EXPECT_EQ(Items(s.fromComboBox), Days(1, 25));
    EXPECT_EQ(s.fromComboBox->currentText(), QStringLiteral("1/11/2020"));
    EXPECT_EQ(s.toComboBox->currentText(), QStringLiteral("1/25/2020"));
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 15 Drawings"));
    ASSERT_EQ(DataMod->tmpStatistic.RecordCount(), 15);
    EXPECT_EQ(Cell(0, 0), s.fromComboBox->currentText());
    EXPECT_EQ(Cell(14, 0), s.toComboBox->currentText());

    // Every drawing of the range gone: the last twenty of the new file.
    WriteBytes(DrawingsFile(), History(101, 130));
    StatisticDrawingsChanged();
    EXPECT_EQ(s.fromComboBox->currentText(), Date(111));
    EXPECT_EQ(s.toComboBox->currentText(), Date(130));
    EXPECT_EQ(DataMod->tmpStatistic.RecordCount(), 20);
    EXPECT_EQ(Cell(0, 0), Date(111));
}

// A file that could not be read when the window opened: the lists stay empty and nothing is
// computed until the drawings change; then the window opens on the last twenty.
TEST_F(StatisticDrawingsChange, AFileReadAfterAFailedOpeningFillsTheLists) {
    ShowStatisticLottery(f, History(1, 30));
    ASSERT_TRUE(QFile::remove(DrawingsFile()));
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    TstatisticForm& s = *statisticForm;
    EXPECT_EQ(s.fromComboBox->count(), 0);
    EXPECT_FALSE(f.messages().boxes().empty()) << "the file error is shown";
    WriteBytes(DrawingsFile(), History(1, 30));
    StatisticDrawingsChanged();
    EXPECT_EQ(s.fromComboBox->count(), 30);
    EXPECT_EQ(s.fromComboBox->currentText(), QStringLiteral("1/11/2020"));
    EXPECT_EQ(s.totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
}

// F4 runs the download window and leaves the statistics window open: after the update the window
// lists the downloaded drawings.
TEST_F(StatisticDrawingsChange, DrawingsUpdateWithTheWindowOpen) {
    DownloadServer server(DownloadServer::Ok(History(1, 35)));
    WriteBytes(f.dir().file(QStringLiteral("Current_Set.ini")),
               "[LotteryParam]\r\nUpdateHost=" + server.Address().toStdString() + "\r\n");
    TfrmMaim& w = ShowStatisticLottery(f, History(1, 30));
    OpenStatisticForm(3);
    ASSERT_NE(statisticForm, nullptr);
    TstatisticForm& s = *statisticForm;
    ChooseItem(s.fromComboBox, 25); // 1/26 .. 1/30
    w.DrawingsDownloadTimeoutMs = 3000;
    WhenModal([&s](QWidget* modal) {
        auto* form = qobject_cast<TupdateForm*>(modal);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(s.windowFlags() & Qt::WindowStaysOnTopHint)
            << "the download window is not hidden under it";
        form->RzBitBtn1->click();
        form->Timer1->setInterval(0); // the test does not wait the three seconds
        form->Timer1->start();
    });
    w.MenuItem(QStringLiteral("DrawingsUpdate1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text.toStdString(), "Update completed!");
    ASSERT_EQ(statisticForm, &s) << "F4 leaves the window open";
    EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint) << "on top again";
    EXPECT_EQ(Items(s.toComboBox), Days(1, 35));
    EXPECT_EQ(s.fromComboBox->currentText(), QStringLiteral("1/26/2020"));
    EXPECT_EQ(s.toComboBox->currentText(), QStringLiteral("1/30/2020"));
    EXPECT_EQ(s.RzPageControl->currentIndex(), 3);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1/26/2020"));
    EXPECT_EQ(Cell(4, 0), QStringLiteral("1/30/2020"));
    EXPECT_EQ(Cell(5, 0), QStringLiteral("Next Drawing"));
}

} // namespace
