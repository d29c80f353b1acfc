// The main window's commands of numbers files, recent drawing numbers, the drawings editor and the
// drawings download.
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"

#include "DownloadServer.h"
#include "ModalDriver.h"
#include "data/LotteryState.h"
#include "data/TDrawingsForm.h"
#include "data/TupdateForm.h"
#include "platform/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The main window on a lottery of 6 from 49 whose drawings file holds `drawings`.
// A 6-of-49 lottery with `bonus` bonus numbers whose drawings file holds `drawings`.
TfrmMaim& ShowLottery(MainWindowFixture& f, const std::string& drawings, int bonus = 0) {
    // Both files are written before the window is shown, and the name under LotteryFile must match
    // the drawings file written next. The drawings go to disk byte for byte, so the caller
    // supplies the line ends.
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Six\r\nFrom=49\r\nMatch=6\r\nBouns=" + std::to_string(bonus) +
                   "\r\nLotteryFile=Six 6-49.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Six 6-49.Txt")), drawings);
    return f.show();
}

// Tells the picks by the font colour of the number buttons, so the result follows the order of the
// buttons and not that of picking: 49, 3, 11 comes back as 03, 11, 49.
QStringList Picked(TfrmMaim& w) {
    QStringList picked;
    for (QPushButton* b : w.NumberButtons())
        if (FontColor(b) == TfrmMaim::kPicked)
            picked << b->text();
    return picked;
}

// Goes through the click handler, as a user's click would, so the edit field and the colours
// follow. Number n sits at index n - 1, hence n must be at least 1.
void Pick(TfrmMaim& w, std::initializer_list<int> numbers) {
    for (int n : numbers)
        w.RzButton1Click(w.RzButton[static_cast<std::size_t>(n - 1)]);
}

// Finds the menu item by its tag, so its place in the menu does not matter. Callers use the result
// without a check and ask only for 1 to 15; another number may give nullptr.
QAction* RecentItem(TfrmMaim& w, int n) {
    for (QAction* a : w.PopupMenu4->actions())
        if (Tag(a) == n)
            return a;
    return nullptr;
}

} // namespace

TEST(NumbersFileCommands, SavedPicksLoadBackAsTheyWere) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, "1/1/2012 01 02 03 04 05 06\r\n");
    // Picked out of order on purpose: the field must show them sorted, with a blank after the last
    // one.
    Pick(w, {49, 3, 11});
    ASSERT_EQ(w.RzEditSel->text(), QStringLiteral("03 11 49 "));
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"picks", "picks.Num"}, {"more.Num", "more.Num"}, {"low.num", "low.num.Num"}};
    // The ending ".Num" is added unless the chosen name already has it in just that case: "picks"
    // becomes "picks.Num", "more.Num" stays, and "low.num" becomes "low.num.Num".
    for (const auto& n : names) {
        const QString written = f.dir().file(QString::fromLatin1(n.written));
        WriteBytes(written, "old\r\n"); // replaced without a question
        // The answer to the file dialog has to be queued before the command is triggered, since
        // the command asks for it while it runs.
        f.messages().queueFile(f.dir().file(QString::fromLatin1(n.chosen)));
        w.MenuItem(QStringLiteral("SaveSelectedNumbers1"))->trigger();
        EXPECT_EQ(ReadBytes(written), "03 11 49\r\n") << n.chosen;
    }
    // The three files existed before they were saved, so an empty log also shows that replacing
    // them asked nothing.
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();

    w.RzButton83Click();
    f.messages().queueFile(f.dir().file(QStringLiteral("picks.Num")));
    w.MenuItem(QStringLiteral("LoadSelectedNumbers1"))->trigger();
    EXPECT_EQ(Picked(w), (QStringList{"03", "11", "49"}));
    // A loaded list is joined by single blanks and has no blank at its end, unlike the text that
    // picking by clicks leaves.
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("03 11 49"));
}

// Load Selected reads a numbers file as a drawing's numbers are read: blanks and tabs between them,
// the file's order kept, a number beyond the pool left out and named with the file and the line.
// A file of which no number can be taken (UTF-16 text, with a byte-order mark or without, an empty
// one, a word, nothing but numbers beyond the pool) is said so, and the picks stay as they were.
TEST(NumbersFileCommands, LoadingReadsTheNumbersOrSaysWhyAndKeepsThePicks) {
    const QString text = QStringLiteral("03 11 49\r\n");
    // Takes the memory of the QString as it stands, two bytes for each of its ten characters, 20
    // bytes in all. The byte order is that of the machine, and the mark FF FE put before it in one
    // case fits a little-endian one.
    const std::string utf16(reinterpret_cast<const char*>(text.utf16()),
                            static_cast<std::size_t>(text.size()) * 2);
    const struct {
        const char* name;
        std::string file;
        // The texts of the coloured buttons, in button order. For "05-07 02" the range is spread
        // out and the buttons read 02, 05, 06, 07.
        QStringList picked;
        // The same numbers in the order of the file, so "05-07 02" is listed as 05, 06, 07, 02. A
        // file that is refused leaves 20 in both lists.
        QStringList listed;
        const char* said; // nullptr: no box; else words of the one box, after the file's name
    } cases[] = {
        {"as saved, further lines not read",
         "05-07 02\r\nnot read",
         {"02", "05", "06", "07"},
         {"05", "06", "07", "02"},
         nullptr},
        {"a trailing blank", "03 11 \r\n", {"03", "11"}, {"03", "11"}, nullptr},
        {"tabs", "49\t03\t\t11\r\n", {"03", "11", "49"}, {"49", "03", "11"}, nullptr},
        {"two blanks", "49  03  11\r\n", {"03", "11", "49"}, {"49", "03", "11"}, nullptr},
        {"above the highest",
         "49 03 75 11\r\n",
         {"03", "11", "49"},
         {"49", "03", "11"},
         "\": 75 is above 49, the highest number of this lottery: left out."},
        {"nothing but above the highest",
         "\r\n75\r\n",
         {"20"},
         {"20"},
         "\": 75 is above 49, the highest number of this lottery: none of its numbers is one of this "
         "lottery's."},
        {"empty", "", {"20"}, {"20"}, "\" holds no numbers."},
        {"a word",
         "03 x 11\r\n",
         {"20"},
         {"20"},
         "\": \"03 x 11\" is no list of numbers: \"x\" is no number"},
        {"UTF-16 with a mark", "\xff\xfe" + utf16, {"20"}, {"20"}, "\" is saved as UTF-16 text"},
        {"UTF-16 without a mark", utf16, {"20"}, {"20"}, "\" is saved as UTF-16 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, "1/1/2012 01 02 03 04 05 06\r\n");
        // One pick stands before loading, and no file in the table holds 20. A file that is taken
        // must therefore replace it, and a refused one must leave it, which an empty start could
        // not tell apart.
        Pick(w, {20});
        const QString path = f.dir().file(QStringLiteral("load.Num"));
        WriteBytes(path, c.file);
        f.messages().queueFile(path);
        w.MenuItem(QStringLiteral("LoadSelectedNumbers1"))->trigger();
        EXPECT_EQ(Picked(w), c.picked);
        EXPECT_EQ(SelectedNumberTexts, c.listed);
        // A message alone does not mean refusal: "49 03 75 11" is reported for its 75 and still
        // loads the other three. Only when 20 is still the pick does the field keep the text of
        // the click, with its blank at the end; otherwise it shows the file's numbers joined.
        EXPECT_EQ(w.RzEditSel->text(), c.said != nullptr && c.picked == QStringList{"20"}
                                           ? QStringLiteral("20 ")
                                           : c.listed.join(QLatin1Char(' ')));
        // Files taken without a remark end here, as the checks below read the one box.
        if (c.said == nullptr) {
            EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
            continue;
        }
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        const QString box = f.messages().boxes().front().text;
        // The expected words begin with the quotation mark that closes the path, so this also
        // checks that the path stands right before them.
        EXPECT_TRUE(box.contains(QStringLiteral("numbers file \"") + path + QString::fromUtf8(c.said)))
            << box.toStdString();
        // A line is named only where one line is at fault. UTF-16 text and a file without numbers
        // are faults of the whole file, so their boxes must not say "Line ".
        const bool line = !QString::fromUtf8(c.said).contains(QStringLiteral("UTF-16")) &&
                          !QString::fromUtf8(c.said).contains(QStringLiteral("holds no"));
        EXPECT_EQ(box.contains(QStringLiteral("Line ")), line) << box.toStdString();
        // The closing sentence tells the user what became of the picks, and it has to agree with
        // the state checked above: kept when nothing was taken, replaced by the rest of the line
        // when only some numbers were left out.
        EXPECT_TRUE(box.endsWith(c.picked == QStringList{"20"}
                                     ? QStringLiteral("The picked numbers stay as they are.")
                                     : QStringLiteral("The other numbers of the line are picked.")))
            << box.toStdString();
    }
}

TEST(RecentNumbersCommand, PicksTheNumbersOfTheLastDrawingsUpToTheChosenOne) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLottery(f, ReadBytes(SharedDataFile("Lotto649.Txt")), 1);
    // The list holds one item for each drawing, so its last index is 3621, which the first case
    // below chooses.
    ASSERT_EQ(w.ComboDrawndata->count(), 3622);
    // The drawings taken end at the chosen one and reach back n - 1 rows. Row 1 with n = 2 joins
    // rows 0 and 1 into thirteen numbers, sorted and each listed once; row 0 with n = 3 has
    // nothing before it and gives the same seven as n = 1.
    const struct {
        int chosen;
        int n;
        QString listed;
    } cases[] = {
        {3621, 1, "05 14 17 28 31 42 48"},
        {0, 1, "03 11 12 13 14 41 43"},
        {1, 2, "03 08 09 11 12 13 14 33 36 37 39 41 43"},
        // Fewer drawings than asked for: the ones there are, no error.
        {0, 3, "03 11 12 13 14 41 43"},
    };
    // The cases share one window, so each command must replace the picks of the one before: 05, 17
    // and 28 of the first case may not show in the second.
    for (const auto& c : cases) {
        w.ComboDrawndata->setCurrentIndex(c.chosen);
        RecentItem(w, c.n)->trigger();
        EXPECT_EQ(w.RzEditSel->text(), c.listed) << c.chosen << " " << c.n;
        EXPECT_EQ(Picked(w).join(QLatin1Char(' ')), c.listed) << c.chosen << " " << c.n;
    }
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(RecentItem(w, n)->isEnabled()) << n;
}

TEST(DrawingsEditorCommand, ClosingReloadsTheLotteryOnlyWhenDrawingsWereAdded) {
    // The file starts with two drawings. One added makes 2 + 1 = 3 items in the list; one added
    // and one deleted makes 2 + 1 - 1 = 2.
    const struct {
        const char* name;
        bool deleteOne;
        int combo;
    } cases[] = {{"one add", false, 3}, {"one add and one delete", true, 2}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLottery(f, "1/1/2012 01 02 03 04 05 06\r\n1/2/2012 07 08 09 10 11 12\r\n");
        ASSERT_EQ(w.ComboDrawndata->count(), 2);
        // The handler is set before the command is triggered, because a modal dialog holds the
        // call until it closes. It captures by reference, which works as the loop's variables
        // outlive the trigger.
        WhenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<TDrawingsForm*>(modal);
            ASSERT_NE(editor, nullptr);
            // The second dialog opens from within the first, so its handler too must be in place
            // before the click on RzBitBtn2 below. The editor is passed along because it is
            // already modal at this point and is not the dialog meant.
            WhenModal(
                [](QWidget* add) {
                    Child<QLineEdit>(add, "RzEdit1")->setText(QStringLiteral("13 14 15 16 17 18"));
                    Child<QPushButton>(add, "RzBitBtn2")->click();
                },
                editor);
            editor->RzBitBtn2->click();
            if (c.deleteOne)
                editor->RzBitBtn4->click(); // the message log answers Yes
            editor->RzBitBtn3->click();
        });
        w.MenuItem(QStringLiteral("EditDraings"))->trigger();
        EXPECT_EQ(w.ComboDrawndata->count(), c.combo) << c.name;
        // The command must leave no editor behind: the global pointer is null again once it
        // returns.
        EXPECT_TRUE(DrawingsForm.isNull()) << c.name;
    }
}

TEST(DrawingsUpdateCommand, ReplacesTheDrawingsAndRefillsTheLastDrawnList) {
    const std::string old = "1/1/2012 01 02 03 04 05 06\r\n";
    // A null message stands for a failure whose wording is not fixed; the text then only has to
    // differ from that of success. Each failure expects the old bytes and one item, so a bad
    // download may neither replace nor shorten the file. A last empty line is tolerated but not
    // stored, while one short line refuses the whole download.
    const struct {
        const char* name;
        DownloadServer::Answer answer;
        const char* message;
        const char* caption;
        std::string after;
        int combo;
    } cases[] = {
        {"drawings", DownloadServer::Ok("1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41 48\r\n"),
         "Update completed!", "Information", "1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41 48\r\n",
         2},
        {"not found", DownloadServer::Status(404, "Not Found"), "Can't get download files!", "Error", old, 1},
        {"empty body", DownloadServer::Ok(""), nullptr, "Error", old, 1},
        {"a line with too few numbers",
         DownloadServer::Ok("1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41\r\n"),
         "The drawings file was downloaded whole but not taken. Line 2 of the download: \"1/7/2012 02 09 11 "
         "30 "
         "41\" is not a drawing of this lottery: a drawing holds 6 to 12 numbers, the first 6 different and "
         "from 1 to 49, the others from 1 to 80, each of one or two digits, blanks or tabs between them (05 "
         "13 "
         "21 29 37 45). A downloaded file is taken only when every line of it is a drawing of this lottery. "
         "The drawings file keeps its drawings.",
         "Error", old, 1},
        {"drawings and a last empty line",
         DownloadServer::Ok("1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41 48\r\n\r\n"),
         "Update completed!", "Information", "1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41 48\r\n",
         2},
        {"an answer without end", DownloadServer::Endless(std::string(64 * 1024, 'x')),
         "Can't get download files! The download is larger than any drawings history (more than 32 MB). The "
         "drawings file keeps its drawings.",
         "Error", old, 1},
        {"no answer", DownloadServer::Silent(), nullptr, "Error", old, 1},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        DownloadServer server(c.answer);
        // UpdateHost sends the command to the test's own server. It is written before the window
        // is shown, as the lottery's settings are.
        WriteBytes(f.dir().file(QStringLiteral("Current_Set.ini")),
                   "[LotteryParam]\r\nProgramName=Ballcaster XP 2012\r\nUpdateHost=" +
                       server.Address().toStdString() + "\r\n");
        TfrmMaim& w = ShowLottery(f, old);
        // A loaded machine still answers in time; "no answer" waits it out, and an answer without
        // end is cut at its limit long before.
        w.DrawingsDownloadTimeoutMs = c.answer.endless ? 120000 : 3000;
        // The click only starts a wait of 3000 ms and shows the label; the fetch comes when the
        // timer fires. A timer fires from the event loop, so the checks here run before it even
        // after the interval is cut to 0.
        WhenModal([](QWidget* modal) {
            auto* form = qobject_cast<TupdateForm*>(modal);
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->Label1->isHidden());
            form->RzBitBtn1->click();
            EXPECT_FALSE(form->Label1->isHidden());
            EXPECT_TRUE(form->Timer1->isActive());
            EXPECT_EQ(form->Timer1->interval(), 3000);
            form->Timer1->setInterval(0); // the test does not wait the three seconds
            form->Timer1->start();
        });
        w.MenuItem(QStringLiteral("DrawingsUpdate2"))->trigger();
        // The name asked for is that of the drawings file without its blank and hyphen: "Six
        // 6-49.Txt" becomes "Six649.Txt". Comparing the whole list also shows that there was one
        // request and no second try, even after a failure.
        EXPECT_EQ(server.Paths(), QStringList{QStringLiteral("/download2/drawingsdownload/Six649.Txt")})
            << c.name;
        // Stops the test here when the count differs, since the checks below index the first box.
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.name << f.messages().texts().toStdString();
        if (c.message != nullptr) {
            EXPECT_EQ(f.messages().boxes()[0].text, QString::fromLatin1(c.message)) << c.name;
        } else {
            EXPECT_NE(f.messages().boxes()[0].text, QStringLiteral("Update completed!")) << c.name;
        }
        EXPECT_EQ(f.messages().boxes()[0].caption, QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Drawings/Six 6-49.Txt"))), c.after) << c.name;
        EXPECT_EQ(w.ComboDrawndata->count(), c.combo) << c.name;
        // The last drawing is the selected one after success and failure alike: index 1 with two
        // drawings, index 0 with the old one.
        EXPECT_EQ(w.ComboDrawndata->currentIndex(), c.combo - 1) << c.name;
        // The date tells whose drawings fill the list: 1/7/2012 comes from the download, 1/1/2012
        // from the old file.
        EXPECT_EQ(w.ComboDrawndata->currentText(),
                  c.combo == 2 ? QStringLiteral("1/7/2012") : QStringLiteral("1/1/2012"))
            << c.name;
        EXPECT_TRUE(updateForm.isNull()) << c.name;
    }
}

// The server would answer with a valid drawing, so a fetch that slipped through would show in its
// list of paths or in a message box.
TEST(DrawingsUpdateCommand, ClosingBeforeTheTimerFiresFetchesNothing) {
    MainWindowFixture f;
    DownloadServer server(DownloadServer::Ok("1/3/2012 01 05 17 23 44 49\r\n"));
    WriteBytes(f.dir().file(QStringLiteral("Current_Set.ini")),
               "[LotteryParam]\r\nUpdateHost=" + server.Address().toStdString() + "\r\n");
    TfrmMaim& w = ShowLottery(f, "1/1/2012 01 02 03 04 05 06\r\n");
    WhenModal([](QWidget* modal) {
        auto* form = qobject_cast<TupdateForm*>(modal);
        ASSERT_NE(form, nullptr);
        // The first click starts the wait and the second closes the form at once, long before the
        // three seconds are over.
        form->RzBitBtn1->click();
        form->BitBtnOk->click();
    });
    w.MenuItem(QStringLiteral("DrawingsUpdate1"))->trigger();
    // Lets events still waiting run after the form has closed, so that a fetch left in the queue
    // would be seen by the checks that follow.
    QApplication::processEvents();
    EXPECT_TRUE(server.Paths().isEmpty());
    EXPECT_TRUE(f.messages().boxes().empty());
}

TEST(DrawingsUpdateCommand, AFullDiskIsSaidOnceAndTheDrawingsFileKeepsItsDrawings) {
    MainWindowFixture f;
    DownloadServer server(DownloadServer::Ok("1/3/2012 01 05 17 23 44 49\r\n1/7/2012 02 09 11 30 41 48\r\n"));
    WriteBytes(f.dir().file(QStringLiteral("Current_Set.ini")),
               "[LotteryParam]\r\nUpdateHost=" + server.Address().toStdString() + "\r\n");
    const std::string old = "1/1/2012 01 02 03 04 05 06\r\n";
    TfrmMaim& w = ShowLottery(f, old);
    const QString folder = f.dir().file(QStringLiteral("Drawings"));
    // Mounted only after ShowLottery has written the drawings file and filled the list. The checks
    // at the end look for that file in the mounted folder.
    SmallDisk disk(folder, 64);
    // Mounting needs rights that an ordinary account may lack; the test is then skipped and does
    // not fail.
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    // Filled before the command runs, so the download itself succeeds and it is the saving that
    // finds no room.
    disk.Fill();
    bool openAfterwards = false;
    WhenModal([&](QWidget* modal) {
        auto* form = qobject_cast<TupdateForm*>(modal);
        ASSERT_NE(form, nullptr);
        form->RzBitBtn1->click();
        form->Timer1->stop(); // the test does not wait the three seconds
        // Called directly with the timer stopped, so the download and its failure are over when
        // the next line looks at the form. The stop also keeps the timer from firing a second
        // fetch, which could add another box.
        form->Timer1Timer();
        openAfterwards = form->isVisible(); // the user may make room and try again
        form->BitBtnOk->click();
    });
    w.MenuItem(QStringLiteral("DrawingsUpdate1"))->trigger();
    EXPECT_TRUE(openAfterwards);
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Error"));
    // The message names the folder in its cleaned form, so the path is cleaned here before it is
    // compared.
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the downloaded drawings could not be saved. The "
                       "drawings file keeps its drawings. Make room on that disk, then try again.")
            .arg(QDir::cleanPath(folder)));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Drawings/Six 6-49.Txt"))), old);
    // Besides the file that fills the disk only the drawings file may remain. Hidden files are
    // listed too, so a partly written copy would be noticed under either kind of name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".fill"), QStringLiteral("Six 6-49.Txt")}));
    // The list still shows the one old drawing, in step with the file that was kept.
    EXPECT_EQ(w.ComboDrawndata->count(), 1);
}
