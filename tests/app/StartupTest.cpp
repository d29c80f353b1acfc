// The program started headless in a fresh program folder: the default lottery, the files laid out
// at the first start, and the working state written at close and restored at the next start.
#include "support/MainWindowFixture.h"
#include "support/ProgramCopyRun.h"

#include "common/Tfrmflash.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/IniFile.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// Only builds the path, so the folder need not exist yet. It is tied to the default lottery's
// folder; a test that picks another lottery can't use it. Tests that write the file before the
// first show() must create the folder with mkpath first.
QString LotteryIni(MainWindowFixture& f) {
    return f.dir().file(QStringLiteral("Powerball-PB553/Current_Set.ini"));
}

// Puts the section header in front of raw key lines, so the caller ends each key with \r\n itself.
// Call it before show(), since the lottery is picked during the start.
void WriteLotterySet(MainWindowFixture& f, const std::string& playLottery) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")), "[PlayLottery]\r\n" + playLottery);
}

} // namespace

TEST(Startup, FirstStartLoadsTheDefaultLotteryAndLaysOutItsFolder) {
    MainWindowFixture f;
    // Guards the premise of the test: with a Lottery_Set.ini already in place, the values below
    // would come from that file and prove nothing about the default.
    ASSERT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("Lottery_Set.ini"))));
    TfrmMaim& w = f.show();

    EXPECT_EQ(CurrentLotteryName, QStringLiteral("Powerball-PB553"));
    EXPECT_EQ(MaxNumber, 55);
    EXPECT_EQ(DrawnCount, 5);
    EXPECT_EQ(BonusCount, 1);
    EXPECT_EQ(BonusName, QStringLiteral("Poweball"));
    EXPECT_EQ(DrawingsFilePath, f.dir().file(QStringLiteral("Drawings/PowerballPB553.Txt")));
    EXPECT_EQ(LotteryDir, f.dir().file(QStringLiteral("Powerball-PB553/")));
    EXPECT_EQ(TicketsFilePath, f.dir().file(QStringLiteral("Data/Tickets.Txt")));
    EXPECT_TRUE(QFileInfo::exists(LotteryIni(f))) << "the template is copied into the new lottery folder";
    // Compared byte for byte, so a copy that reordered keys or changed line ends would fail.
    EXPECT_EQ(ReadBytes(LotteryIni(f)), ReadBytes(f.dir().file(QStringLiteral("Current_Set.ini"))));

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ballcaster XP 2012"));
    EXPECT_EQ(w.RzFieldStatus->text(), QStringLiteral("Ballcaster XP 2012"));
    EXPECT_EQ(w.LabelLotteryName->text(), QStringLiteral("Lottery  Name: Powerball-PB553"));
    // A button's tag is the number it stands for, so 1 to 55 stay and 56 upward are hidden.
    // isHidden() reports only a widget's own hide, while isVisible() would also be false for a
    // button whose parent isn't showing.
    for (QPushButton* b : w.NumberButtons())
        EXPECT_EQ(b->isHidden(), Tag(b) > 55) << b->objectName().toStdString();
    EXPECT_FALSE(w.bounsMemo->isHidden());
    EXPECT_EQ(w.bounsLabel->text(), QStringLiteral("Poweball:"));
    EXPECT_EQ(w.ComboRight->currentText(), QStringLiteral("AND"))
        << "a new lottery opens with a logic text that Start Filtering reads";
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// Runs two starts on one folder: the first changes a value in several controls and closes, the
// files are then read straight from disk, and the second start must show the same values. Checking
// the files in between tells a writing error from a reading error.
TEST(Startup, CloseWritesTheWorkingStateAndTheNextStartRestoresIt) {
    MainWindowFixture f;
    {
        // The block keeps this reference to the first start; the second start takes its own from
        // show().
        TfrmMaim& w = f.show();
        // The button array counts from zero, so number n sits at n - 1: 3, 7 and 41 are at 2, 6
        // and 40, the indexes checked after the restart.
        for (int n : {3, 7, 41})
            w.RzButton[n - 1]->click();
        w.ComboRight->setCurrentText(QStringLiteral("OR"));
        w.GenRzPageControl->setCurrentIndex(2);
        w.posRzEdit[2]->setText(QStringLiteral("01 02 03"));
        w.inbRadioButton->setChecked(true);
        w.randomRzListBox->addItems({QStringLiteral("01 02 03 04 05 "), QStringLiteral("06 07 08 09 10 ")});
        f.close();
    }
    IniFile ini(LotteryIni(f));
    // Searched in the raw bytes to pin the exact form: two digits per number, a space after each
    // one including the last, then \r\n.
    EXPECT_NE(ReadBytes(LotteryIni(f)).find("SelectedNumbers=03 07 41 \r\n"), std::string::npos);
    EXPECT_EQ(ini.ReadString(QStringLiteral("LotteryParam"), QStringLiteral("RightCountValue"), QString()),
              QStringLiteral("OR"));
    // The default of -1 can't be a page index, so a missing key fails here instead of passing for
    // a stored page.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("GenActivePageIndex"), QStringLiteral("PageIndex"), -1), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("bounCheckBox"), QStringLiteral("randomRadioButton"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("bounCheckBox"), QStringLiteral("inbRadioButton"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), QString()),
              QStringLiteral("Ballcaster XP 2012"))
        << "the configuration texts of the template stay";
    // Each list item becomes one line ended by \r\n, and the space at the end of the item is kept.
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("randomlines.txt"))),
              "01 02 03 04 05 \r\n06 07 08 09 10 \r\n");
    // The first run has to be ended before show() is called again, or the checks below would not
    // be looking at a restored state.
    f.end();

    TfrmMaim& w = f.show();
    EXPECT_EQ(FontColor(w.RzButton[2]), TfrmMaim::kPicked);
    EXPECT_EQ(FontColor(w.RzButton[6]), TfrmMaim::kPicked);
    EXPECT_EQ(FontColor(w.RzButton[40]), TfrmMaim::kPicked);
    // Number 5 was never clicked. Its colour of 0 shows that the restore marks just the stored
    // picks and not the whole row.
    EXPECT_EQ(FontColor(w.RzButton[4]), 0u);
    EXPECT_EQ(SelectedNumberTexts, QStringList({"03", "07", "41"}));
    // The field joins the picks without the closing space that the ini line has.
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("03 07 41"));
    EXPECT_EQ(w.ComboRight->currentText(), QStringLiteral("OR"));
    EXPECT_EQ(w.GenRzPageControl->currentIndex(), 2);
    EXPECT_EQ(w.posRzEdit[2]->text(), QStringLiteral("01 02 03"));
    EXPECT_TRUE(w.inbRadioButton->isChecked());
    EXPECT_EQ(w.randomRzListBox->count(), 2);
}

TEST(Startup, RestoredPicksKeepTheStoredOrderAndDropNumbersAboveTheLottery) {
    MainWindowFixture f;
    // From=40 sets the highest number of the lottery below the stored pick 41, and Bouns=0 takes
    // the bonus ball away.
    WriteLotterySet(f, "LotteryName=Powerball-PB553\r\nFrom=40\r\nMatch=5\r\nBouns=0\r\n");
    QDir().mkpath(f.dir().file(QStringLiteral("Powerball-PB553")));
    // This file is there before the start, so its values are used and not the template's. It has
    // no RightCountValue, which is why the logic box shows "&&" below and not the "AND" of a new
    // lottery.
    WriteBytes(LotteryIni(f), "[LotteryParam]\r\nSelectedNumbers=03 07 07 41\r\n");
    TfrmMaim& w = f.show();
    EXPECT_EQ(FontColor(w.RzButton[2]), TfrmMaim::kPicked);
    EXPECT_EQ(FontColor(w.RzButton[6]), TfrmMaim::kPicked);
    EXPECT_EQ(FontColor(w.RzButton[40]), 0u);
    // From 03 07 07 41 only 41 goes, being above 40. The repeated 07 stays, so the list may hold
    // duplicates while button 7 is simply marked once.
    EXPECT_EQ(SelectedNumberTexts, QStringList({"03", "07", "07"}));
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("03 07 07"));
    EXPECT_EQ(w.ComboRight->currentText(), QStringLiteral("&&")) << "a missing logic text reads as \"&&\"";
    EXPECT_TRUE(w.bounsMemo->isHidden()) << "no bonus ball: the bonus controls are hidden";
}

// When several keys are 1, the later of all, random and inb wins, as the third case shows. A
// missing random key counts as set, which the fifth case shows. The fourth case therefore proves
// that randombRadioButton is read: if it were ignored, random would count as set and beat
// allbRadioButton=1.
TEST(Startup, BonusModeIsRestoredFromTheKeyTheWriterUsesAndFromTheOldOne) {
    struct Case {
        const char* keys;
        // Holds the widget's object name, which differs from the ini key: the key is
        // randomRadioButton, the widget randonRadioButton.
        const char* expected;
    } cases[] = {
        {"allbRadioButton=1\r\nrandomRadioButton=0\r\ninbRadioButton=0\r\n", "allbRadioButton"},
        {"allbRadioButton=0\r\nrandomRadioButton=1\r\ninbRadioButton=0\r\n", "randonRadioButton"},
        {"allbRadioButton=1\r\nrandomRadioButton=1\r\ninbRadioButton=1\r\n", "inbRadioButton"},
        {"allbRadioButton=1\r\nrandombRadioButton=0\r\ninbRadioButton=0\r\n", "allbRadioButton"},
        {"allbRadioButton=0\r\ninbRadioButton=0\r\n", "randonRadioButton"},
        {"allbRadioButton=0\r\nrandomRadioButton=0\r\ninbRadioButton=0\r\n", ""},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that nothing stored by the case before can decide the
        // result.
        MainWindowFixture f;
        QDir().mkpath(f.dir().file(QStringLiteral("Powerball-PB553")));
        WriteBytes(LotteryIni(f), std::string("[bounCheckBox]\r\n") + c.keys);
        TfrmMaim& w = f.show();
        // All three buttons are checked, so a case also fails when a second button is on beside
        // the expected one.
        for (QRadioButton* b : {w.allbRadioButton, w.randonRadioButton, w.inbRadioButton})
            EXPECT_EQ(b->isChecked(), b->objectName() == QLatin1String(c.expected)) << c.keys;
    }
}

TEST(Startup, StoredCountersOutOfRangeAreClampedWithoutAnError) {
    MainWindowFixture f;
    QDir().mkpath(f.dir().file(QStringLiteral("Powerball-PB553")));
    // Two drawings make 1 the last valid index, to which the stored DraingsIndex of 99 is brought
    // back.
    WriteBytes(f.dir().file(QStringLiteral("Drawings/PowerballPB553.Txt")),
               "1/3/2012 01 05 17 23 44 10\r\n1/7/2012 02 09 11 30 41 12\r\n");
    std::string store;
    // Each ticket is six numbers, each followed by k, and then tw. A p closes a page: after ticket
    // 100 and after ticket 150, so the store has one full page and one of 50.
    for (int i = 0; i < 150; ++i)
        store += std::string("01k02k03k04k05k06ktw") + (i == 99 || i == 149 ? "p" : "");
    WriteBytes(f.dir().file(QStringLiteral("Data/Tickets.Txt")), store);
    // The page total and ticket count agree with the store here. Only the positions are out of
    // range: current page 50 of 2, tab 7 and random box entry 40.
    WriteBytes(LotteryIni(f), "[LotteryParam]\r\nDraingsIndex=99\r\ni_TotalPage=2\r\ng_iCurrentPage=50\r\n"
                              "iz_Count=150\r\n[GenActivePageIndex]\r\nPageIndex=7\r\n"
                              "[randomComboBox]\r\nranComboBox=40\r\n");
    TfrmMaim& w = f.show();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), 1);
    EXPECT_EQ(CurrentPage, 2);
    EXPECT_EQ(TotalPages, 2);
    EXPECT_EQ(w.GenRzPageControl->currentIndex(), 2);
    EXPECT_EQ(w.randomRzComboBox->currentIndex(), w.randomRzComboBox->count() - 1);
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 2 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
    // The status text follows the clamped index, so it shows the second drawing, with its date and
    // numbers joined by a dash.
    EXPECT_EQ(w.RzGlyphStatus1->text(), QStringLiteral("1/7/2012 - 02 09 11 30 41 12"));
}

// After an unclean exit the stored counters may describe another store: the store is counted and
// the stored page brought into it.
TEST(Startup, StaleCountersAreReplacedByTheCountOfTheStore) {
    struct Case {
        const char* counters;
        // The page expected after the start. The store has 3 pages, so 139840 comes down to 3, 2
        // is kept and 0 is raised to 1. The type matches the 3LL in std::min below, which needs
        // both arguments alike.
        long long page;
    } cases[] = {
        {"i_TotalPage=0\r\ng_iCurrentPage=139840\r\niz_Count=0\r\n", 3},
        {"i_TotalPage=139840\r\ng_iCurrentPage=2\r\niz_Count=13983816\r\n", 2},
        {"i_TotalPage=1\r\ng_iCurrentPage=0\r\niz_Count=5\r\n", 1},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        QDir().mkpath(f.dir().file(QStringLiteral("Powerball-PB553")));
        std::string store;
        // The first number runs through 01 to 40 and starts again, staying below the fixed 50 and
        // 55, so each ticket is in ascending order.
        for (int i = 0; i < 250; ++i) {
            // Pads one-digit numbers: i = 8 gives 09, and i = 9 gives 10 without the extra zero.
            if (i % 40 < 9)
                store += '0';
            store += std::to_string(i % 40 + 1);
            store += "k50k55ktw";
            // Closes a page after tickets 100 and 200, and once more after the last ticket, which
            // makes 100 + 100 + 50 tickets on three pages.
            if (i % 100 == 99 || i == 249)
                store += 'p';
        }
        WriteBytes(f.dir().file(QStringLiteral("Data/Tickets.Txt")), store);
        WriteBytes(LotteryIni(f), std::string("[LotteryParam]\r\n") + c.counters);
        TfrmMaim& w = f.show();
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        EXPECT_EQ(TotalPages, 3) << c.counters;
        EXPECT_EQ(TotalTickets, 250) << c.counters;
        EXPECT_EQ(CurrentPage, c.page) << c.counters;
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 3 Pages.")) << c.counters;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 250 Tickets.")) << c.counters;
        const QAbstractItemModel* grid = w.DBGridEhTickets->model();
        // Stops here on an empty grid, since the next check reads its first row.
        ASSERT_GT(grid->rowCount(), 0) << c.counters;
        // The first cell holds the ticket's running number in the whole store, with 100 to a page:
        // page 3 starts at 201, page 2 at 101 and page 1 at 1.
        EXPECT_EQ(grid->index(0, 0).data().toString(), QString::number((c.page - 1) * 100 + 1)) << c.counters;

        w.BitBtnNext->click();
        // From page 1 the click leads to 2 and from 2 to 3, while on page 3 it stays at 3.
        EXPECT_EQ(CurrentPage, std::min(c.page + 1, 3LL)) << "paging moves within the counted store";
    }
}

TEST(Startup, AWorkingStateThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    MainWindowFixture f;
    // The start comes first so that it runs on a normal folder; the obstacle is put in place only
    // for the write at close.
    TfrmMaim& w = f.show();
    // A folder where the file should be: it cannot be replaced.
    QFile::remove(LotteryIni(f));
    QDir().mkpath(LotteryIni(f));
    f.close();
    EXPECT_FALSE(w.isVisible());
    // An assertion rather than an expectation, because the lines below index the first box.
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("Current_Set.ini")));
}

TEST(Startup, EveryWayOfClosingWritesTheWorkingState) {
    for (const char* how : {"menu", "button", "window"}) {
        MainWindowFixture f;
        TfrmMaim& w = f.show();
        // Removed after the start, which lays the file out itself. Its presence at the end can
        // then only come from the close.
        QFile::remove(LotteryIni(f));
        if (std::string(how) == "menu")
            w.MenuItem(QStringLiteral("MnuExit"))->trigger();
        else if (std::string(how) == "button")
            w.BtnExit->click();
        else
            w.close();
        // Lets queued events run before the checks, so a way of closing that works through the
        // event loop has finished too.
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << how;
        EXPECT_TRUE(QFileInfo::exists(LotteryIni(f))) << how;
    }
}

// A Lottery_Set.ini whose lottery has no name names no lottery: the program folder is not taken for
// its folder, nothing is laid out or written for it, and the template Current_Set.ini stays as it
// was shipped when the window closes. The user is told so once, at the start.
TEST(Startup, AnEmptyLotteryNameIsNoLotteryAndTheTemplateIsNotWritten) {
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        MainWindowFixture f;
        WriteLotterySet(f, std::string("LotteryName=") + name +
                               "\r\nFrom=49\r\nMatch=6\r\nBouns=0\r\nLotteryFile=Test.Txt\r\n");
        const QString templatePath = f.dir().file(QStringLiteral("Current_Set.ini"));
        const std::string shipped = ReadBytes(templatePath);
        // Taken before the start and compared after the close, so an entry added or lost at either
        // moment is caught. The listing covers the top level of the program folder and does not go
        // into subfolders.
        const QStringList before = QDir(f.dir().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        TfrmMaim& w = f.show();
        EXPECT_FALSE(LotteryLoaded());
        // The window opens as a new lottery's does, from the template.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ballcaster XP 2012"));
        EXPECT_EQ(w.ComboRight->currentText(), QStringLiteral("AND"));
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        EXPECT_EQ(
            f.messages().boxes()[0].text,
            QStringLiteral("Lottery_Set.ini names no lottery, so no lottery is loaded: the picks and "
                           "settings of this session will not be kept. Choose a lottery (\"Lottery\" on "
                           "the tool bar) to mend it."));
        EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Warning);
        // Makes a pick so that the session has something to lose; the close must still leave the
        // template as it was.
        w.RzButton[6]->click();
        // Drops the warning from the start, so that the check for no boxes below speaks of the
        // close alone.
        f.messages().clear();
        f.close();

        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        EXPECT_EQ(ReadBytes(templatePath), shipped);
        EXPECT_EQ(QDir(f.dir().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

TEST(Startup, AMissingMainDatabaseIsLaidAnew) {
    MainWindowFixture f;
    // Deleted before the start, which is when the database is laid out. The test asks only that
    // the file is back and no box appeared, not what it contains.
    QFile::remove(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb")));
    f.show();
    EXPECT_TRUE(QFileInfo::exists(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb"))));
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

TEST(Startup, AHintReplacesTheProgramTitleInTheStatusField) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    QStatusTipEvent tip(QStringLiteral("Select a Lottery"));
    // sendEvent handles the event before it returns, so the text can be checked at once and the
    // event may live on the stack.
    QApplication::sendEvent(&w, &tip);
    EXPECT_EQ(w.RzFieldStatus->text(), QStringLiteral("Select a Lottery"));
    // Leaving the control gives the empty hint, which empties the field.
    QStatusTipEvent none{QString()};
    // The event is built with braces because none(QString()) in parentheses would declare a
    // function.
    QApplication::sendEvent(&w, &none);
    EXPECT_EQ(w.RzFieldStatus->text(), QString());
}

// Calls StartUp directly instead of going through the fixture, because the test needs its own wait
// function to look at the windows while the start is paused.
TEST(Startup, TheSplashStaysUpForASecondBeforeTheWindowsAreCreatedAndClosesAfter) {
    TestProgramDir dir;
    MessageLog messages;
    // The flags start with the opposite of what is expected, so the test fails if the wait
    // function is never called.
    bool splashShownDuringSleep = false;
    bool splashPaintedBeforeSleep = false;
    bool windowExistedDuringSleep = true;
    int slept = 0;
    // Stands in for the real wait: it adds up the milliseconds asked for, notes the state of the
    // windows and returns at once, so the test takes no extra second.
    auto windows = StartUp([&](int ms) {
        slept += ms;
        // The pointer is tested first, since the splash may not exist at this moment and would
        // then be dereferenced.
        splashShownDuringSleep = frmflash && frmflash->isVisible();
        splashPaintedBeforeSleep = frmflash && frmflash->Painted() && frmflash->windowHandle()->isExposed();
        windowExistedDuringSleep = frmMaim != nullptr;
    });
    QApplication::processEvents();
    EXPECT_EQ(slept, 1000);
    EXPECT_TRUE(splashShownDuringSleep);
    EXPECT_TRUE(splashPaintedBeforeSleep) << "the splash is painted before the wait, not after it";
    EXPECT_FALSE(windowExistedDuringSleep);
    // Either outcome will do: the splash may be deleted, which leaves the pointer null, or merely
    // hidden.
    EXPECT_TRUE(frmflash.isNull() || !frmflash->isVisible())
        << "the splash is closed before the message loop";
    ASSERT_NE(windows->mainWindow, nullptr);
    // StartUp creates the main window but leaves showing it to the caller.
    EXPECT_FALSE(windows->mainWindow->isVisible());
}

// Damaged records of saves cut short (a FIFO, a number above 2^64-1, a folder) and a FIFO in the
// place of the scratch-file list neither stop nor hang the start: each is set aside under a name
// the one notice gives, and the next start has nothing to say.
TEST(Startup, DamagedRecordsOfCutSavesAreSetAsideWithOneNoticeAndTheProgramStarts) {
    MainWindowFixture f;
    // An ordinary start and end first, so that the damage is planted in a folder that is already
    // laid out.
    f.show();
    f.end();
    const QString data = f.dir().file(QStringLiteral("Data/"));
    const std::string fifo = (data + QStringLiteral("FileSet-Fifo01.journal")).toStdString();
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A start
    // that simply opened the record would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // mkfifo fails when the name is taken, so the list has to go first.
    QFile::remove(data + QStringLiteral("ScratchFiles.txt"));
    ASSERT_EQ(::mkfifo((data + QStringLiteral("ScratchFiles.txt")).toStdString().c_str(), 0600), 0);
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. The number stands in
    // a literal of its own because \0 followed directly by 1 would be read as a longer octal
    // escape. Its value is 2^64, one more than an unsigned 64-bit integer can hold.
    WriteBytes(data + QStringLiteral("FileSet-Big001.journal"),
               "file set 3\0file\0/a/b\0/a/.b.tmp-Ab12Cd\0"s + "18446744073709551616\0"s + "end\0"s);
    QDir().mkpath(data + QStringLiteral("FileSet-Dir001.journal"));

    const QByteArray output = RunACopy(f, {}, "running\n");
    ASSERT_TRUE(output.contains("running\n")) << output.toStdString();
    // Four damaged entries, yet one box: the notice gathers them all, and the loop below looks for
    // each new name in the output.
    EXPECT_EQ(output.count("box on top: "), 1) << output.toStdString();
    for (const char* aside : {"FileSet-Fifo01.journal.damaged", "FileSet-Big001.journal.damaged",
                              "FileSet-Dir001.journal.damaged", "ScratchFiles.txt.damaged"}) {
        EXPECT_TRUE(output.contains(aside)) << aside << "\n" << output.toStdString();
        EXPECT_TRUE(QFileInfo::exists(data + QLatin1String(aside))) << aside;
    }
    // The FIFO has been moved away and a regular file stands under the old name again.
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("ScratchFiles.txt")).isFile());
    // Compared as a whole, not searched: any further box would add to the output and fail the
    // test.
    EXPECT_EQ(RunACopy(f, {}, "running\n"), "running\n");
}

// A history with a heading and day/month/year dates: its notes are told at the first start, not at
// the next ones while the file keeps its bytes, and again once it changed.
TEST(Startup, TheNotesOfAnUnchangedHistoryAreNotToldAgainAtTheNextStart) {
    MainWindowFixture f;
    WriteBytes(
        f.dir().file(QStringLiteral("Lottery_Set.ini")),
        "[PlayLottery]\r\nLotteryName=Six\r\nFrom=49\r\nMatch=6\r\nBouns=0\r\nLotteryFile=Six 6-49.Txt\r\n");
    const QString history = f.dir().file(QStringLiteral("Drawings/Six 6-49.Txt"));
    // The heading is the one line that is no drawing, and 25 and 27 can't be months, so the dates
    // must be day first. Each of the two facts gives a note, hence two boxes.
    const std::string bytes =
        "Date Numbers\r\n25/9/2025 01 02 03 04 05 06\r\n27/9/2025 07 08 09 10 11 12\r\n";
    WriteBytes(history, bytes);
    const QByteArray first = RunACopy(f, {}, "running\n");
    EXPECT_EQ(first.count("box: "), 2) << first.toStdString();
    EXPECT_TRUE(first.contains("writes its dates day/month/year")) << first.toStdString();
    EXPECT_TRUE(first.contains("1 line of the drawings file")) << first.toStdString();
    EXPECT_EQ(RunACopy(f, {}, "running\n"), "running\n");
    // Adds a valid drawing and leaves heading and date order as they were. The same two notes come
    // back because the bytes changed, not because there is a new problem.
    WriteBytes(history, bytes + "30/9/2025 13 14 15 16 17 18\r\n");
    const QByteArray changed = RunACopy(f, {}, "running\n");
    EXPECT_EQ(changed.count("box: "), 2) << changed.toStdString();
    // The changed file is remembered in its turn, so its notes are also told just once.
    EXPECT_EQ(RunACopy(f, {}, "running\n"), "running\n");
}
