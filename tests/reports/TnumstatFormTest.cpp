// The "Tickets Numbers Statistics" window and its commands, driven headless.
#include "support/CutShortStarts.h"
#include "support/WorkingFolder.h"
#include "tickets/TicketsWindowFixture.h"

#include "ReportWindows.h"
#include "common/TprogresForm.h"
#include "data/DataMod.h"
#include "platform/IniFile.h"
#include "reports/TnumstatForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>

namespace {

// Drives the statistics window through refusal, opening, counting, its stored settings and a store
// that cannot be read. StatWindow prepares a lottery with tickets on view, and its Open runs a
// test's step on the form, where Rows reads the grid as text. The results pass through the nsStat
// table, which two tests fill beforehand to tell old rows from those of a run. The choices are
// kept under this section name in the lottery folder's Current_Set.ini, so one opening affects the
// next.
const QString kSection = QStringLiteral("Multi-Number Combination of Stat");

// The two default tickets share only the numbers 1 and 2, which gives one pair a count of 2 and
// keeps the others at 1 or 0. The store is written before the lottery is shown, and the ticket
// view is opened last.
struct StatWindow {
    explicit StatWindow(const std::string& store = StoreOf({{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}})) {
        WriteBytes(StorePath(f), store);
        ShowTestLottery(f, 49, 6);
        f.window().ShowNewTicketStore();
    }
    // The opener is the name of a menu item or of a button on the main window; the step runs while
    // the form is open.
    void Open(const std::function<void(TnumstatForm&)>& step, const char* opener = "NumbersStatistics1") {
        OpenReportWindow<TnumstatForm>(f, opener, step);
    }
    MainWindowFixture f;
};

// Gives each row as number, combination, count and share, for example "1|01 02|2|6.67%", in the
// order of the grid's model.
QStringList Rows(const TnumstatForm& form) {
    QStringList rows;
    const QAbstractItemModel* m = form.nsDBGridEh->model();
    for (int r = 0; r < m->rowCount(); ++r)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                         m->index(r, 2).data().toString(), m->index(r, 3).data().toString());
    return rows;
}

// After a start-up that did not finish no lottery is loaded: the window, which keeps its choices in
// the lottery's folder, is not opened; the command says why, and nothing is written anywhere, least
// of all into the folder the program was started from.
TEST(NumstatForm, AfterAStartThatDidNotFinishTheWindowIsRefused) {
    for (const CutShortStart& c : kCutShortStarts) {
        if (c.lotteryLoaded)
            continue;
        // Declared before the fixture, so it is there first and also sees files that the start-up
        // itself would leave.
        WorkingFolder started;
        MainWindowFixture f;
        TfrmMaim& w = ShowCutShort(f, c);
        f.messages().clear();
        for (const char* opener : {"NumbersStatistics1", "RzBitBtn7"}) {
            f.messages().clear();
            // The two openers are of different kinds: a name that belongs to no button is looked
            // up as a menu item.
            if (auto* button = w.findChild<QAbstractButton*>(QLatin1String(opener)))
                button->click();
            else
                w.MenuItem(QLatin1String(opener))->trigger();
            EXPECT_EQ(
                f.messages().texts(),
                QStringLiteral("No lottery is loaded, so the lottery's folder is not known: choose a "
                               "lottery (\"Lottery\" on the tool bar), then try again. Nothing was changed."))
                << opener;
            EXPECT_TRUE(numstatForm.isNull()) << opener;
        }
        EXPECT_EQ(started.appeared(), QStringList()) << c.what;
    }
}

TEST(NumstatForm, OpensWithItsCaptionsAndDefaultsAndAnEmptyGrid) {
    StatWindow w;
    // A row left from an earlier count: the grid has to open empty although the table is not.
    DataMod->daConnect.Exec(QStringLiteral("insert into nsStat values (1, '01', 3, '100.00%')"));
    for (const char* opener : {"NumbersStatistics1", "RzBitBtn7"}) {
        w.Open(
            [&](TnumstatForm& form) {
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickets Numbers Statistics"));
                EXPECT_EQ(form.nsRadioButton1->text(), QStringLiteral("1 Numbers: 49 lines"));
                // Choices from 49 numbers: 49 * 48 / 2 = 1176 pairs, and 49 * 48 * 47 / 6 = 18424
                // triples.
                EXPECT_EQ(form.nsRadioButton2->text(), QStringLiteral("2 Numbers: 1176 lines"));
                EXPECT_EQ(form.nsRadioButton3->text(), QStringLiteral("3 Numbers: 18424 lines"));
                EXPECT_EQ(form.statBitBtn->text(), QStringLiteral("Stat. "));
                EXPECT_TRUE(form.nsRadioButton2->isChecked());
                EXPECT_FALSE(form.nsRadioButton1->isChecked());
                EXPECT_TRUE(form.onlyCheckBox->isChecked());
                EXPECT_TRUE(Rows(form).isEmpty());
                form.onlyCheckBox->click(); // before a run: only the check mark changes
                EXPECT_TRUE(Rows(form).isEmpty());
                // Ticked again because the box is stored on closing, and the second opener expects
                // to find it ticked.
                form.onlyCheckBox->click();
            },
            opener);
    }
}

TEST(NumstatForm, ARunCountsThePairsAndTheCheckBoxHidesTheZeros) {
    StatWindow w;
    w.Open([&](TnumstatForm& form) {
        form.statBitBtn->click();
        QStringList rows = Rows(form);
        ASSERT_EQ(rows.size(), 29); // 15 pairs each, (1, 2) shared
        // The share is taken of all 30 pairs counted, not of the 29 different ones: 2 / 30 is
        // 6.67% and 1 / 30 is 3.33%.
        EXPECT_EQ(rows[0], QStringLiteral("1|01 02|2|6.67%"));
        EXPECT_EQ(rows[1], QStringLiteral("2|01 03|1|3.33%"));
        EXPECT_EQ(form.nsDBGridEh->model()->headerData(2, Qt::Horizontal).toString(),
                  QStringLiteral("Appear Count"));
        EXPECT_EQ(form.nsDBGridEh->columnWidth(1), 110);
        // Unticking brings in the pairs that never appear, without a second run.
        form.onlyCheckBox->click();
        rows = Rows(form);
        ASSERT_EQ(rows.size(), 1176);
        // The pairs starting with 1 to 6 come first, 48 + 47 + 46 + 45 + 44 + 43 = 273 of them, so
        // 07 08 is number 274, at index 273.
        EXPECT_EQ(rows[273], QStringLiteral("274|07 08|1|3.33%"));
        EXPECT_EQ(rows[274], QStringLiteral("275|07 09|1|3.33%"));
        EXPECT_EQ(rows[1175], QStringLiteral("1176|48 49|0|0.00%"));
        // Every title and the highest row number are shown whole.
        const QFontMetrics metrics(form.nsDBGridEh->font());
        for (int c = 0; c < 4; ++c)
            EXPECT_GT(
                form.nsDBGridEh->columnWidth(c),
                metrics.horizontalAdvance(form.nsDBGridEh->model()->headerData(c, Qt::Horizontal).toString()))
                << c;
        EXPECT_GT(form.nsDBGridEh->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("1176")));
    });
    EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
}

TEST(NumstatForm, SettingsStayInTheLotteryFolderEvenAfterASwitch) {
    StatWindow w;
    // As after a lottery switch: the main window's settings component points at Lottery_Set.ini.
    w.f.window().RzRegIniFile.SetPath(w.f.dir().file(QStringLiteral("Lottery_Set.ini")));
    // Both choices are moved away from their defaults, or the file could not show that they were
    // stored.
    w.Open([&](TnumstatForm& form) {
        form.nsRadioButton3->setChecked(true);
        form.onlyCheckBox->setChecked(false);
    });
    IniFile lottery(w.f.dir().file(QStringLiteral("Test/Current_Set.ini")));
    // Each default passed here is the opposite of the value expected, so a missing key fails the
    // check.
    EXPECT_TRUE(lottery.ReadBool(kSection, QStringLiteral("nsRadioButton3"), false));
    EXPECT_FALSE(lottery.ReadBool(kSection, QStringLiteral("nsRadioButton2"), true));
    EXPECT_FALSE(lottery.ReadBool(kSection, QStringLiteral("onlyCheckBox"), true));
    IniFile program(w.f.dir().file(QStringLiteral("Lottery_Set.ini")));
    EXPECT_FALSE(program.SectionExists(kSection));
    // Pointed at the program's file once more, so the second opening too has to find the lottery's
    // file by itself.
    w.f.window().RzRegIniFile.SetPath(w.f.dir().file(QStringLiteral("Lottery_Set.ini")));
    w.Open([&](TnumstatForm& form) {
        EXPECT_TRUE(form.nsRadioButton3->isChecked());
        EXPECT_FALSE(form.onlyCheckBox->isChecked());
    });
}

// The progress window is up before the store is read: a store that cannot be read fails only after
// the window has been shown (the pause that follows its showing has run).
TEST(NumstatForm, AStoreThatCannotBeReadLeavesTheTableAlone) {
    StatWindow w;
    DataMod->daConnect.Exec(QStringLiteral("insert into nsStat values (1, '01', 3, '100.00%')"));
    QFile::remove(StorePath(w.f));
    // A folder in the store's place still exists under that name but cannot be read as a file.
    QDir().mkdir(StorePath(w.f));
    w.Open([&](TnumstatForm& form) {
        QStringList shown;
        // Stands in for the pause after the progress window is shown, which makes it the moment to
        // look at that window while the click is still running.
        form.Sleep = [&](int) {
            ASSERT_FALSE(progresForm.isNull());
            EXPECT_TRUE(progresForm->isVisible());
            shown << progresForm->Label->text() +
                         QStringLiteral(" of %1").arg(progresForm->ProgressBar->maximum());
        };
        form.statBitBtn->click();
        // One entry means one pause. The maximum of 1176 is the number of pairs, the choice ticked
        // by default.
        EXPECT_EQ(shown, QStringList{QStringLiteral("Please wait ... of 1176")});
        EXPECT_TRUE(progresForm.isNull());
        EXPECT_TRUE(Rows(form).isEmpty());
    });
    EXPECT_EQ(w.f.messages().texts(), QStringLiteral("File error!"));
    // The grid is empty whether or not the table was touched, so the table is asked directly: its
    // old row must still be there.
    Query q(DataMod->daConnect, QStringLiteral("select * from nsStat"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

} // namespace
