// Running out of room: the program says so once, in the user's words, keeps showing what is on
// disk and never replaces the working state file with a state it did not restore.
#include "support/CutShortStarts.h"
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"
#include "support/WorkingFolder.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// A store of n tickets of one lottery of 6 numbers, 100 a page.
std::string Store(int n) {
    std::string store;
    for (int i = 0; i < n; ++i) {
        store += "01k02k03k04k05k";
        store += i % 40 < 9 ? "0" : "";
        store += std::to_string(i % 40 + 1) + "ktw";
        if (i % 100 == 99 || i == n - 1)
            store += 'p';
    }
    return store;
}

const char* kWorkingState =
    "[LotteryParam]\r\nSelectedNumbers=03 07 41\r\ni_TotalPage=81\r\ng_iCurrentPage=2\r\n"
    "iz_Count=8008\r\n[bounCheckBox]\r\nallbRadioButton=0\r\nrandomRadioButton=0\r\n"
    "inbRadioButton=1\r\n";

QString Folder(const QString& path) {
    return QDir::cleanPath(path);
}

} // namespace

TEST(FullDisk, AStartOnAFullDiskSaysSoOnceShowsWhatIsOnDiskAndKeepsTheWorkingStateFile) {
    MainWindowFixture f;
    const QString lottery = f.dir().file(QStringLiteral("Powerball-PB553"));
    WriteBytes(f.dir().file(QStringLiteral("Data/Tickets.Txt")), Store(8008));
    WriteBytes(lottery + QStringLiteral("/Current_Set.ini"), kWorkingState);
    f.show(); // the page on view goes into the database
    f.end();
    WriteBytes(lottery + QStringLiteral("/Current_Set.ini"), kWorkingState);

    SmallDisk data(f.dir().file(QStringLiteral("Data")), 2048);
    SmallDisk settings(lottery, 256);
    if (!data.mounted() || !settings.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    data.Fill();
    settings.Fill();

    TfrmMaim& w = f.show();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the page of tickets on view could not be saved. "
                       "Make room on that disk, then try again.")
            .arg(Folder(f.dir().file(QStringLiteral("Data")))));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 8008 Tickets."));
    EXPECT_EQ(w.DBGridEhTickets->model()->rowCount(), 100) << "the page kept in the database is shown";
    EXPECT_TRUE(w.inbRadioButton->isChecked());
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("03 07 41"));

    // A tick of a filter cannot be saved either.
    f.messages().clear();
    QAbstractItemModel* filters = w.DBGridEhFBase->model();
    EXPECT_FALSE(filters->setData(filters->index(0, 1), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("The disk that holds %1 is full: the change to the filters could not be saved. "
                             "Make room on that disk, then try again.")
                  .arg(Folder(f.dir().file(QStringLiteral("Data")))));

    f.messages().clear();
    f.close();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the picks and settings of Powerball-PB553 could not "
                       "be saved. The program ends without them; what was saved before is kept.")
            .arg(Folder(lottery)));
    EXPECT_EQ(ReadBytes(lottery + QStringLiteral("/Current_Set.ini")), kWorkingState);
}

// The program ends after the box: it says what was not saved, and gives no advice to try again.
TEST(FullDisk, AnExitWithTheLotteryFolderFullSaysWhatWasNotSavedAndKeepsTheFile) {
    for (const char* exit : {"BtnExit", "MnuExit"}) {
        MainWindowFixture f;
        const QString lottery = f.dir().file(QStringLiteral("Powerball-PB553"));
        const QString ini = lottery + QStringLiteral("/Current_Set.ini");
        WriteBytes(ini, kWorkingState);
        SmallDisk settings(lottery, 64);
        if (!settings.mounted())
            GTEST_SKIP() << "no right to mount a small file system";
        settings.Fill();
        TfrmMaim& w = f.show();
        ASSERT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        w.RzEditSel->setText(QStringLiteral("01 02 03")); // a change that cannot be kept
        if (auto* button = f.find<QAbstractButton>(QLatin1String(exit)))
            button->click();
        else
            w.MenuItem(QLatin1String(exit))->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << exit;
        ASSERT_EQ(f.messages().boxes().size(), 1u) << exit << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(
            f.messages().boxes()[0].text,
            QStringLiteral("The disk that holds %1 is full: the picks and settings of Powerball-PB553 could "
                           "not be saved. The program ends without them; what was saved before is kept.")
                .arg(Folder(lottery)))
            << exit;
        EXPECT_EQ(ReadBytes(ini), kWorkingState) << exit;
    }
}

// Cut short before the lottery is loaded (no lottery folder yet) and after it (the folder known):
// the close writes nothing, neither the lottery's file nor one in the folder the program was
// started from.
TEST(FullDisk, AShowSequenceCutShortLeavesTheWorkingStateFileAsItIs) {
    for (const CutShortStart& c : kCutShortStarts) {
        WorkingFolder started;
        MainWindowFixture f;
        const QString ini = f.dir().file(QStringLiteral("Powerball-PB553/Current_Set.ini"));
        WriteBytes(ini, kWorkingState);
        ShowCutShort(f, c);
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": the show sequence ends at the table";
        ASSERT_EQ(!LotteryDir.isEmpty(), c.lotteryLoaded) << c.what;
        f.close();
        EXPECT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(ReadBytes(ini), kWorkingState) << c.what << ": the bonus mode and the counters stay";
        EXPECT_EQ(started.entries(), QStringList()) << c.what;
    }
}
