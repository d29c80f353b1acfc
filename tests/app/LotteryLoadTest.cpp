// Loading the current lottery into the main window.
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "data/TDrawingsForm.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Only the section header is added here, so playLottery has to bring its own key lines, each ended
// by \r\n. Call it before show() for the first load to see it; a window already open sees a new
// set only after LoadLotteryParams(), as the Empty.Txt and None.Txt cases do.
void WriteLotterySet(MainWindowFixture& f, const std::string& playLottery) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")), "[PlayLottery]\r\n" + playLottery);
}

} // namespace

TEST(LotteryLoad, ShowsTheButtonsOfThePoolAndTheBonusControlsOfTheLottery) {
    struct Case {
        std::string settings;
        int visibleButtons;
        bool bonusShown;
        // The expected text ends in the colon that the window adds to BounsName. A missing name
        // and one of blanks alone both fall back to "Bouns:", while "Extra" gives "Extra:".
        const char* bonusLabel;
    } cases[] = {
        {"LotteryName=Ten\r\nFrom=10\r\nMatch=3\r\nBouns=0\r\nLotteryFile=Ten.Txt\r\n", 10, false, "Bouns:"},
        {"LotteryName=Pick\r\nFrom=49\r\nMatch=6\r\nBouns=2\r\nLotteryFile=P.Txt\r\nBounsName=  \r\n", 49,
         true, "Bouns:"},
        {"LotteryName=Keno\r\nFrom=80\r\nMatch=20\r\nBouns=1\r\nLotteryFile=K.Txt\r\nBounsName=Extra\r\n", 80,
         true, "Extra:"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that buttons hidden for the pool of 10 cannot carry over
        // to the pools of 49 and 80.
        MainWindowFixture f;
        WriteLotterySet(f, c.settings);
        TfrmMaim& w = f.show();
        int visible = 0;
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents, so the count does not depend on what is on the screen.
        for (QPushButton* b : w.NumberButtons())
            visible += b->isHidden() ? 0 : 1;
        EXPECT_EQ(visible, c.visibleButtons) << c.settings;
        EXPECT_EQ(!w.bounsMemo->isHidden(), c.bonusShown) << c.settings;
        EXPECT_EQ(w.bounsLabel->text(), QString::fromLatin1(c.bonusLabel)) << c.settings;
        // This button must stay even with the pool of 10: hiding the number buttons beyond the
        // pool must not reach it.
        EXPECT_FALSE(w.RzButton83->isHidden());
        EXPECT_TRUE(QFileInfo(LotteryDir).isDir());
    }
}

TEST(LotteryLoad, ListsThePastDrawingsAndChoosesTheLast) {
    MainWindowFixture f;
    WriteLotterySet(f, "LotteryName=Five\r\nFrom=49\r\nMatch=5\r\nBouns=0\r\nLotteryFile=Five.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Five.Txt")),
               "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n");
    TfrmMaim& w = f.show();
    ASSERT_EQ(w.ComboDrawndata->count(), 2);
    EXPECT_EQ(w.ComboDrawndata->itemText(0), QStringLiteral("1/3/2012"));
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), 1);
    // The status text keeps the numbers as the file writes them, with leading zeros, while
    // LastDrawnNumbers holds integers: "02 09" becomes 2, 9.
    EXPECT_EQ(w.RzGlyphStatus1->text(), QStringLiteral("1/7/2012 - 02 09 11 30 41"));
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{2, 9, 11, 30, 41}));

    // The handler takes no argument, so the index is set before it is called. Choosing an older
    // drawing must change LastDrawnNumbers too, not just the text.
    w.ComboDrawndata->setCurrentIndex(0);
    w.ComboDrawndataChange();
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{1, 5, 17, 23, 44}));
}

TEST(LotteryLoad, ALineThatIsNoNumberListKeepsTheLastDrawnNumbers) {
    MainWindowFixture f;
    WriteLotterySet(f, "LotteryName=Five\r\nFrom=49\r\nMatch=5\r\nBouns=0\r\nLotteryFile=Five.Txt\r\n");
    // The bad line comes last on purpose: were it counted as a drawing, it would be the one chosen
    // at the start, and the text and the numbers below would not be those of 1/3/2012.
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Five.Txt")), "1/3/2012 01 05 17 23 44\r\nnoblank\r\n");
    TfrmMaim& w = f.show();
    // A line that is no drawing is left out of the list, as by every reader.
    EXPECT_EQ(w.ComboDrawndata->count(), 1);
    EXPECT_EQ(w.RzGlyphStatus1->text(), QStringLiteral("1/3/2012 - 01 05 17 23 44"));
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{1, 5, 17, 23, 44}));
    // The line is named once, by its line; the load goes on.
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("\"noblank\"")))
        << f.messages().texts().toStdString();
}

TEST(LotteryLoad, TheLastDrawingShownIsAlwaysOneOfTheCurrentLottery) {
    MainWindowFixture f;
    WriteLotterySet(f, "LotteryName=Five\r\nFrom=49\r\nMatch=5\r\nBouns=0\r\nLotteryFile=Five.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Five.Txt")),
               "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n");
    TfrmMaim& w = f.show();
    ASSERT_EQ(w.RzGlyphStatus1->text(), QStringLiteral("1/7/2012 - 02 09 11 30 41"));

    // The editor deletes the last drawing: the one before it is now the last.
    {
        // No load is asked for after this block, so the main window has to take up the deletion
        // through the editor's own work or its closing.
        TDrawingsForm editor(&w);
        editor.show();
        editor.drawsListBox->setCurrentRow(1);
        editor.RzBitBtn4->click(); // answered Yes
        editor.close();
    }
    EXPECT_EQ(w.ComboDrawndata->count(), 1);
    EXPECT_EQ(w.RzGlyphStatus1->text(), QStringLiteral("1/3/2012 - 01 05 17 23 44"));
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{1, 5, 17, 23, 44}));

    // A lottery whose drawings file is empty, then one without a drawings file: nothing is shown.
    for (const char* file : {"Empty.Txt", "None.Txt"}) {
        // None.Txt is never written, so the second round loads a lottery whose drawings file does
        // not exist.
        if (std::string(file) == "Empty.Txt")
            WriteBytes(f.dir().file(QStringLiteral("Drawings/Empty.Txt")), "");
        WriteLotterySet(f, std::string("LotteryName=Six\r\nFrom=49\r\nMatch=6\r\nBouns=0\r\nLotteryFile=") +
                               file + "\r\n");
        // The same window goes from one lottery to another here. LastDrawnNumbers outlives a load,
        // so the load must empty it, or the numbers of the lottery before would pass for this
        // one's.
        w.LoadLotteryParams();
        EXPECT_EQ(w.ComboDrawndata->count(), 0) << file;
        EXPECT_EQ(w.RzGlyphStatus1->text(), QString()) << file;
        EXPECT_TRUE(LastDrawnNumbers.empty()) << file;
    }
    // The question of the deletion is the only message of the whole test, so neither an empty nor
    // a missing drawings file may raise one.
    EXPECT_EQ(f.messages().texts(), QStringLiteral("Delete this line?"));
}

TEST(LotteryLoad, TheFolderIsPreparedOnlyAtTheFirstLoad) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    const QString ini = LotteryDir + QStringLiteral("Current_Set.ini");
    // These bytes differ from the settings the first load put there, so a second copy over them
    // would show.
    WriteBytes(ini, "[LotteryParam]\r\nProgramName=Mine\r\n");
    w.LoadLotteryParams();
    EXPECT_EQ(ReadBytes(ini), "[LotteryParam]\r\nProgramName=Mine\r\n") << "an existing file is kept";
}

// The lottery's settings copied at its first load onto a full disk: said, and no file cut short is
// left; the lottery is loaded all the same.
TEST(LotteryLoad, AFullDiskAtTheFirstCopyOfTheSettingsIsSaid) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // LotteryDir ends in a slash; the message names the folder without it.
    const QString folder = LotteryDir.chopped(1);
    SmallDisk disk(folder, 256);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    const QString ini = LotteryDir + QStringLiteral("Current_Set.ini");
    // With the file gone, the next load has to copy the settings again as a first load does.
    QFile::remove(ini);
    disk.Fill();
    f.messages().clear();
    w.LoadLotteryParams();
    EXPECT_EQ(
        f.messages().texts(),
        QStringLiteral("The disk that holds %1 is full: the settings of the lottery \"%2\" could not be "
                       "saved. The lottery is loaded all the same; its settings are copied again at its "
                       "next load. Make room on that disk, then try again.")
            .arg(folder, CurrentLotteryName));
    // A file cut short must not stay: a later load keeps a Current_Set.ini it finds, so the broken
    // one would never be replaced.
    EXPECT_FALSE(QFileInfo::exists(ini));
    // The temporary files begin with a dot, so they are listed only with QDir::Hidden.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden),
              QStringList());

    // With room on the disk again, the same call must now make the copy, without a message and
    // byte for byte equal to the program folder's file.
    QFile::remove(folder + QStringLiteral("/.fill"));
    f.messages().clear();
    w.LoadLotteryParams();
    EXPECT_EQ(f.messages().texts(), QString());
    EXPECT_EQ(ReadBytes(ini), ReadBytes(f.dir().file(QStringLiteral("Current_Set.ini"))));
}

TEST(MainWindowGrids, FilterGridsShowTheMarkTheNameAndTheConditionAndOnlyTheMarkIsChanged) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    QAbstractItemModel* model = w.DBGridEhFBase->model();
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Filter Name"));
    // Of columns 0 to 10, seven are hidden and four shown; the model keeps them all, so the
    // indexes used below are the model's, not positions on the screen.
    for (int hidden : {3, 4, 5, 7, 8, 9, 10})
        EXPECT_TRUE(w.DBGridEhFBase->isColumnHidden(hidden)) << hidden;
    for (int shown : {0, 1, 2, 6})
        EXPECT_FALSE(w.DBGridEhFBase->isColumnHidden(shown)) << shown;
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsUserCheckable);
    ASSERT_TRUE(model->setData(model->index(0, 1), Qt::Checked, Qt::CheckStateRole));
    // The mark is read back from the table rather than the model, which proves that setData stored
    // it. A count of 1 also shows that no other filter was marked.
    Query marked(DataMod->daConnect, QStringLiteral("select * from Filters where Checked = '1'"));
    marked.Open();
    EXPECT_EQ(marked.RecordCount(), 1);
}
