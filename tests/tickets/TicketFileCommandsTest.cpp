// Ticket files from the main window: ".Tck" copies of the store, text files, and the drawings of
// the current lottery loaded as tickets.
#include "TicketsWindowFixture.h"

#include "support/FileFaults.h"
#include "support/HeldSync.h"
#include "support/SmallDisk.h"
#include "tickets/TicketsFileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The tickets most tests start from: the first carries the tag 'y', the second is built without a
// tag argument. In the grid they show as "01 02 03 04 05" with an "x" and "06 07 08 09 10" with a
// blank, and tests compare store files with these bytes to prove that nothing was changed.
const std::string kTwoTickets =
    StoreBytes({TicketBytes({1, 2, 3, 4, 5}, 'y'), TicketBytes({6, 7, 8, 9, 10})});

// Puts the given bytes straight into the store file and then has the window show them. The order
// matters: the window is told of a new store only once the file holds it, so grid, labels and file
// agree when a test begins its command.
void ShowStoreBytes(MainWindowFixture& f, TfrmMaim& w, const std::string& bytes) {
    WriteBytes(StorePath(f), bytes);
    w.ShowNewTicketStore();
}

// Files of the program folder that a command left behind besides the ones it should write.
QStringList ScratchFilesIn(const QString& folder) {
    // The second pattern fits names such as ".week1.Tck.tmp-" with an ending, which start with a
    // dot. On Unix such files are hidden, so without QDir::Hidden they would be missed and the
    // check would pass wrongly. The list does not go into subfolders: a call for the program
    // folder says nothing about Data or Plays, which need a call of their own.
    return QDir(folder).entryList({QStringLiteral("tmp*"), QStringLiteral(".*.tmp-*")},
                                  QDir::Files | QDir::Hidden);
}

// Presses the progress window's Abort as a user would, by a mouse click that the window gets once
// the program next handles its events.
void PostAbortClick() {
    // Without a progress window there is no Abort button to press, so nothing is posted. A test
    // that relies on the click must therefore call this while the window is up.
    if (progresForm.isNull())
        return;
    QPushButton* abort = progresForm->BtnAbort;
    // A Qt button counts a click only if the release lies inside it too, so both events use the
    // centre.
    const QPointF at = QRectF(abort->rect()).center();
    // The press must be queued before the release, as posted events of one receiver are delivered
    // in the order they were posted. The event queue owns the events and deletes them after
    // delivery, so they have to be made with new and not be deleted here. The buttons argument is
    // the state after the event: the left button is down after the press and no button is down
    // after the release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            abort, new QMouseEvent(type, at, abort->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier));
}

} // namespace

// Runs the save command once for each name and looks for the file under the completed name. ".Tck"
// and ".tck" count as the ending and stay; any other name gets ".Tck" added, so "week1.TCK"
// becomes "week1.TCK.Tck". The dot in the folder "plays.2012" must not be taken for the start of
// an ending.
TEST(TicketFiles, SaveTicketsFileWritesAByteCopyUnderTheNameItCompletes) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"week1", "week1.Tck"},
        {"week1.tck", "week1.tck"},
        {"week1.Tck", "week1.Tck"},
        {"week1.TCK", "week1.TCK.Tck"},
        {"plays.2012/week1", "plays.2012/week1.Tck"},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps queued answers, recorded boxes and files from one case
        // out of the next.
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kTwoTickets);
        QDir().mkpath(f.dir().file(QStringLiteral("plays.2012")));
        // The dialog is answered from this queue while trigger() runs, so the file has to be
        // queued first.
        f.messages().queueFile(f.dir().file(QLatin1String(c.chosen)));
        w.MenuItem(QStringLiteral("SaveTicketsFile1"))->trigger();
        // An ASSERT, because the next lines read element 0. It leaves the whole test when it
        // fails, so the cases after this one do not run either.
        ASSERT_EQ(f.messages().fileDialogs().size(), 1u) << c.chosen;
        EXPECT_EQ(f.messages().fileDialogs()[0].kind, FileDialogRequest::Save);
        EXPECT_EQ(f.messages().fileDialogs()[0].filter, QStringLiteral("Tickets file(*.Tck)"));
        EXPECT_EQ(ReadBytes(f.dir().file(QLatin1String(c.written))), kTwoTickets) << c.chosen;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.chosen << ": " << f.messages().texts().toStdString();
    }
}

// Separates consent from success: the old file may go only after a Yes and a copy that worked. The
// third case answers Yes but has no store to copy, so the command fails after the question and the
// target must still hold "old".
TEST(TicketFiles, SavingOverAnExistingFileAsksAndKeepsTheOldFileUnlessTheCopyIsWhole) {
    const struct {
        const char* what;
        bool storeExists;
        int answer;
        std::string expected; // the file afterwards
        bool failureReported;
    } cases[] = {
        {"No keeps the old file", true, mrNo, "old", false},
        {"Yes replaces it", true, mrYes, kTwoTickets, false},
        {"Yes without a store keeps the old file and says so", false, mrYes, "old", true},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // In the failing case the store is removed only after the window is up, so it is the save
        // command itself that meets the missing file.
        if (c.storeExists)
            ShowStoreBytes(f, w, kTwoTickets);
        else
            QFile::remove(StorePath(f));
        // The name already has its ending, so the file the command writes is the very one that
        // exists here and the question has to come.
        const QString target = f.dir().file(QStringLiteral("week1.Tck"));
        WriteBytes(target, "old");
        f.messages().queueFile(target);
        f.messages().queueAnswer(c.answer);
        w.RzBitBtn[1]->click(); // "Save Tickets File"
        // At least one box and not exactly one, since a failed copy adds a second box. The exact
        // count is checked further down, after the question itself.
        ASSERT_GE(f.messages().boxes().size(), 1u) << c.what;
        const MessageRecord& question = f.messages().boxes()[0];
        // The question mark in the expected text is the full-width character, not the ASCII one.
        // Typing a plain "?" here would make the comparison fail.
        EXPECT_EQ(question.text, QStringLiteral("File already exists, overwrite？")) << c.what;
        EXPECT_EQ(question.caption, QStringLiteral("Tip!"));
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.icon, MsgIcon::Warning);
        EXPECT_EQ(ReadBytes(target), c.expected) << c.what;
        EXPECT_EQ(f.messages().boxes().size(), c.failureReported ? 2u : 1u) << c.what;
        // The EXPECT before this does not stop the test, so the size is asked again before element
        // 1 is read.
        if (c.failureReported && f.messages().boxes().size() == 2) {
            EXPECT_EQ(f.messages().boxes()[1].icon, MsgIcon::Error);
            EXPECT_TRUE(f.messages().boxes()[1].text.contains(QStringLiteral("week1.Tck")));
        }
        EXPECT_TRUE(ScratchFilesIn(f.dir().path()).isEmpty()) << c.what;
    }
}

// The copy is made under the progress window, on a thread of its own: the window is up with its
// bar and Abort while the copy is synced. Abort until then leaves an old file as it was, makes no
// new one and leaves no scratch file, and says so; otherwise the copy is put in place whole. An
// Abort pressed while the copy was put in place came too late: the file is saved, and that is said.
TEST(TicketFiles, SaveTicketsFileCopiesUnderTheProgressWindowAndAnAbortKeepsTheOldFile) {
    // Crosses a new or an old target with three courses: left to finish, aborted while the copy is
    // held at its sync, and aborted after the rename. Only the second course may leave the folder
    // unchanged; the late Abort changes what is said, not what is saved.
    const struct {
        const char* what;
        bool existing;
        HeldSync::Then then;
        bool lateAbort;   // pressed just after the copy was put in place
        const char* said; // "" for nothing
    } cases[] = {
        {"a new file", false, HeldSync::Then::GoOn, false, ""},
        {"over an old file", true, HeldSync::Then::GoOn, false, ""},
        {"a new file, aborted", false, HeldSync::Then::Abort, false,
         "Save Tickets File aborted: no file week1.Tck was made."},
        {"over an old file, aborted", true, HeldSync::Then::Abort, false,
         "Save Tickets File aborted: the week1.Tck that was there was left as it was."},
        {"a new file, aborted too late", false, HeldSync::Then::GoOn, true,
         "The tickets file week1.Tck was saved: the Abort came after the file was in place."},
        {"over an old file, aborted too late", true, HeldSync::Then::GoOn, true,
         "The tickets file week1.Tck was saved: the Abort came after the file was in place."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        const std::string tickets = StoreBytes(SampleTickets(3000));
        ShowStoreBytes(f, w, tickets);
        const QString plays = f.dir().file(QStringLiteral("Plays/"));
        QDir().mkpath(plays);
        if (c.existing)
            WriteBytes(plays + QStringLiteral("week1.Tck"), "old");
        // Taken after the old file is written, so one comparison serves both aborted cases: the
        // folder must again be empty, or hold just the old file.
        const auto before = FolderPicture(plays);
        {
            // Picks out the sync of the scratch copy by the start of its name, which is the
            // target's name with a dot before it and ".tmp-" after it. The object lives only in
            // this block, so SeenWithAbort has to be asked before the block ends.
            HeldSync copy(".week1.Tck.tmp-", c.then);
            // The late Abort hangs on the rename onto week1.Tck, when the new file is already in
            // place. The click is only posted at that moment and reaches the button when the
            // program next handles its events.
            AfterRenameOnto(c.lateAbort ? "/Plays/week1.Tck" : "", PostAbortClick);
            f.messages().queueFile(plays + QStringLiteral("week1"));
            // Queued for a new file as well, where no question is expected. The count of boxes
            // shows whether the command asked without need.
            f.messages().queueAnswer(mrYes);
            w.RzBitBtn[1]->click(); // "Save Tickets File"
            // Takes the hook off again, so that renames in the next case do not call it.
            AfterRenameOnto("", nullptr);
            EXPECT_TRUE(copy.SeenWithAbort()) << c.what;
        }
        EXPECT_TRUE(progresForm.isNull()) << c.what;
        const std::size_t asked = c.existing ? 1u : 0u; // the question before an old file is replaced
        const bool says = *c.said != '\0';
        // The question and the closing message are counted apart. An aborted save over an old file
        // gives 1 + 1 = 2 boxes, while a new file left to finish gives 0 + 0 = 0.
        ASSERT_EQ(f.messages().boxes().size(), asked + (says ? 1u : 0u))
            << c.what << ": " << f.messages().texts().toStdString();
        if (says) {
            // The message comes after the question, if there was one, so it is the last box in
            // either case.
            const MessageRecord& box = f.messages().boxes().back();
            EXPECT_EQ(box.text, QLatin1String(c.said)) << c.what;
            EXPECT_EQ(box.caption, QStringLiteral("Tip"));
            EXPECT_EQ(box.icon, MsgIcon::Information);
        }
        if (c.then == HeldSync::Then::Abort) {
            // Comparing the whole folder covers three things at once: the old file's presence, no
            // new file, and no scratch file.
            EXPECT_TRUE(FolderPicture(plays) == before) << c.what;
        } else {
            EXPECT_EQ(ReadBytes(plays + QStringLiteral("week1.Tck")), tickets) << c.what;
            EXPECT_EQ(FolderPicture(plays).size(), 1u) << c.what << ": no scratch file beside it";
        }
        // Must hold nothing after a finished save and after an aborted one alike.
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt"))), "") << c.what;
        EXPECT_EQ(ReadBytes(StorePath(f)), tickets) << c.what;
    }
}

TEST(TicketFiles, SavingOntoAFullDiskSaysSoOnceInTheFullDiskWordsAndLeavesTheFilesAsTheyAre) {
    const struct {
        const char* what;
        bool existing;
        const char* outcome;
    } cases[] = {
        {"a new file", false, "No file was made, and the tickets are unchanged."},
        {"over an old file", true,
         "The week1.Tck that was there is as it was, and the tickets are unchanged."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kTwoTickets);
        const QString plays = f.dir().file(QStringLiteral("Plays"));
        const QString target = plays + QStringLiteral("/week1.Tck");
        // The old file is written before the small disk is put on the same folder and is looked
        // for there afterwards, so the test relies on SmallDisk keeping what the folder held.
        if (c.existing)
            WriteBytes(target, "old");
        SmallDisk disk(plays, 64);
        // Mounting needs rights that an ordinary account may lack. The skip leaves the whole test,
        // not just this case.
        if (!disk.mounted())
            GTEST_SKIP() << "no right to mount a small file system";
        // Filled only after the mount, so that the small disk is the one without room. The store
        // lies in another folder and can still be read, which leaves the target as the only reason
        // to fail.
        disk.Fill();
        f.messages().queueFile(plays + QStringLiteral("/week1"));
        if (c.existing)
            f.messages().queueAnswer(mrYes);
        w.RzBitBtn[1]->click(); // "Save Tickets File"
        // The full disk is told in exactly one box. The old file adds the overwrite question
        // before it, which makes 2.
        ASSERT_EQ(f.messages().boxes().size(), c.existing ? 2u : 1u)
            << c.what << ": " << f.messages().texts().toStdString();
        const MessageRecord& box = f.messages().boxes().back();
        // Both arguments go into one arg() call, which puts them in together, so a "%2" that
        // happened to be in the path would not be replaced. The outcome differs by case because
        // only one of them has an old file to speak of.
        EXPECT_EQ(box.text,
                  QStringLiteral("The disk that holds %1 is full: the tickets file week1.Tck could not be "
                                 "saved. %2 Make room on that disk, then try again.")
                      .arg(QDir::cleanPath(plays), QLatin1String(c.outcome)))
            << c.what;
        EXPECT_EQ(box.caption, QStringLiteral("Error"));
        EXPECT_EQ(box.icon, MsgIcon::Error);
        EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets) << c.what;
        // Checks both directions: the old file is still there, and a failed save of a new file
        // leaves no empty or partial week1.Tck.
        EXPECT_EQ(QFileInfo::exists(target), c.existing) << c.what;
        if (c.existing) {
            EXPECT_EQ(ReadBytes(target), "old");
        }
        EXPECT_TRUE(ScratchFilesIn(plays).isEmpty()) << c.what;
    }
}

// With no room on the Data disk for the copy, Load Tickets File says the full disk once and the
// store keeps its tickets.
TEST(TicketFiles, LoadingOntoAFullDataDiskSaysSoOnceAndLeavesTheStoreAsItWas) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kTwoTickets);
    const QString saved = f.dir().file(QStringLiteral("week1.Tck"));
    // Far more tickets than the store has, and placed outside Data, so the source stays readable
    // while its copy finds no room.
    WriteBytes(saved, StoreBytes(SampleTickets(20000)));
    const QString data = f.dir().file(QStringLiteral("Data"));
    // The store is already in Data when the disk is put there, and its tickets are expected there
    // afterwards. As above, this needs SmallDisk to keep the folder's files.
    SmallDisk disk(data, 4096);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    disk.Fill();
    f.messages().queueFile(saved);
    w.RzBitBtn[3]->click(); // "Load From Tickets File"
    // Loading replaces the store without asking first, so the error is the only box.
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("The disk that holds %1 is full: the tickets of week1.Tck could not be loaded. "
                             "The tickets are unchanged. Make room on that disk, then try again.")
                  .arg(QDir::cleanPath(data)));
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    EXPECT_TRUE(ScratchFilesIn(data).isEmpty());
}

// A round trip: save two tickets, replace the store with others, load the file and expect the
// first state again. It passes only if tags survive the ".Tck" form, which the text form does not
// carry.
TEST(TicketFiles, LoadTicketsFileRestoresTheSavedTicketsWithTheirTags) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kTwoTickets);
    const QString saved = f.dir().file(QStringLiteral("week1.Tck"));
    f.messages().queueFile(saved);
    w.MenuItem(QStringLiteral("SavetoTicketsFile1"))->trigger();

    // Different tickets in between make sure that the final check sees the loaded file and not a
    // store that was never changed. With 100 tickets to a page, 250 also give the second page that
    // the next step needs.
    ShowStoreBytes(f, w, StoreBytes(SampleTickets(250)));
    // Moves off the first page so that the load has something to reset: two tickets fill only page
    // 1, and staying on page 2 would show an empty grid.
    f.find<QPushButton>(QStringLiteral("BitBtnNext"))->click();
    ASSERT_EQ(CurrentPage, 2);
    f.messages().queueFile(saved);
    w.MenuItem(QStringLiteral("LoadTicketsFile2"))->trigger();

    // The save dialog was recorded first, so the load's own request is the last one.
    EXPECT_EQ(f.messages().fileDialogs().back().kind, FileDialogRequest::Open);
    EXPECT_EQ(f.messages().fileDialogs().back().filter, QStringLiteral("Tickets file(*.Tck)"));
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    // The tag 'y' of the stored ticket appears in the grid as "x", and a ticket without it as a
    // blank.
    EXPECT_EQ(GridRows(w),
              (std::vector<GridRow>{{"1", "01 02 03 04 05", "x"}, {"2", "06 07 08 09 10", " "}}));
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 1 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 2 Tickets."));
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

TEST(TicketFiles, ALoadThatCannotCopyIsReportedAndTheStoreStays) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kTwoTickets);
    const QString missing = f.dir().file(QStringLiteral("gone.Tck"));
    f.messages().queueFile(missing);
    w.MenuItem(QStringLiteral("LoadTicketsFile1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Error);
    // The message has to hold the full path as it was chosen, not just the file name.
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(missing)) << f.messages().texts().toStdString();
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    // File, grid and label are checked apart, since a failed load could leave the store alone and
    // still clear the view.
    EXPECT_EQ(GridRows(w).size(), 2u);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 2 Tickets."));
}

// The content decides, not the ending: all three files are named ".Tck". The text file has the
// very layout that the text commands write and is refused here all the same. The last file is well
// formed but holds 99, and the limit it breaks is 80, not the 49 of the lottery in the window.
TEST(TicketFiles, AFileThatIsNotATicketsStoreIsRefusedAndTheStoreStays) {
    const struct {
        const char* what;
        const char* name;
        // A std::string, and for the picture one built with a length, because those bytes contain
        // a zero at which a plain C string would end.
        std::string bytes;
        const char* why;
    } cases[] = {
        {"a picture", "bad.Tck", std::string("\xFF\xD8\xFF\xE0\0\x10JFIFwtk00k\x89PNGp", 22),
         "ticket 1 is not written as the tickets store writes tickets"},
        {"a text file", "lines.Tck", "01 02 03 04 05 \r\n06 07 08 09 10 \r\n",
         "ticket 1 is not written as the tickets store writes tickets"},
        {"numbers above 80", "wide.Tck", StoreBytes({TicketBytes({1, 2, 3, 4, 99})}),
         "ticket 1 holds the number 99, and numbers run from 1 to 80"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kTwoTickets);
        const QString chosen = f.dir().file(QLatin1String(c.name));
        WriteBytes(chosen, c.bytes);
        f.messages().queueFile(chosen);
        w.RzBitBtn[3]->click(); // "Load From Tickets File"
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what;
        EXPECT_EQ(f.messages().boxes()[0].text,
                  QStringLiteral("\"%1\" is not a tickets file: %2. The tickets were not changed.")
                      .arg(chosen, QLatin1String(c.why)))
            << c.what;
        EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets) << c.what;
        EXPECT_EQ(GridRows(w).size(), 2u) << c.what;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 2 Tickets.")) << c.what;
        // Looks in Data, the store's folder, since a refused file must not leave a copy behind
        // there.
        EXPECT_TRUE(ScratchFilesIn(f.dir().file(QStringLiteral("Data"))).isEmpty()) << c.what;
    }
}

// The ending follows the same rule as for ".Tck" files: ".Txt" and ".txt" stay, and "lines.TXT"
// becomes "lines.TXT.Txt".
TEST(TicketFiles, SaveToTxtFileWritesOneLinePerTicketWithoutTags) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"lines", "lines.Txt"},
        {"lines.txt", "lines.txt"},
        {"lines.TXT", "lines.TXT.Txt"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowStoreBytes(f, w, kTwoTickets);
        f.messages().queueFile(f.dir().file(QLatin1String(c.chosen)));
        w.MenuItem(QStringLiteral("LoadFromTxtFile2"))->trigger(); // "Save To Txt File"
        EXPECT_EQ(f.messages().fileDialogs().back().filter, QStringLiteral("Txt file(*.Txt)"));
        // A blank follows each number, the last one too, so a line ends in a blank before its CR
        // LF. The first ticket's tag 'y' is nowhere in the text, so saving as text and loading
        // again loses tags.
        EXPECT_EQ(ReadBytes(f.dir().file(QLatin1String(c.written))), "01 02 03 04 05 \r\n06 07 08 09 10 \r\n")
            << c.chosen;
    }
}

// The command has to give up before its dialog opens, which is why no file is queued here.
TEST(TicketFiles, SaveToTxtFileWithoutAStoreDoesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    QFile::remove(StorePath(f));
    w.MenuItem(QStringLiteral("SaveToTxtFile1"))->trigger();
    EXPECT_TRUE(f.messages().fileDialogs().empty());
    EXPECT_TRUE(f.messages().boxes().empty());
}

// The blanks of a line are taken out first and the digits then read in pairs. "1 2 3" becomes
// "123", which gives 12 and drops the 3; "1 5 11" becomes "1511", which gives 15 and 11. One-digit
// numbers therefore need a leading zero to survive. An empty line between others counts as a
// ticket, but the line break at the end of the file does not add one.
TEST(TicketFiles, LoadFromTxtFileMakesOneUntaggedTicketPerLine) {
    const struct {
        const char* what;
        std::string text;
        std::vector<GridRow> rows;
    } cases[] = {
        {"blanks removed, then pairs; a lone last digit is dropped",
         "01 02 03 04 05\r\n0607080910\r\n1 2 3\r\n",
         {{"1", "01 02 03 04 05", " "}, {"2", "06 07 08 09 10", " "}, {"3", "12", " "}}},
        {"one-digit numbers run together", "1 5 11\n", {{"1", "15 11", " "}}},
        {"an empty line is a ticket without numbers",
         "01 02\r\n\r\n03 04\r\n",
         {{"1", "01 02", " "}, {"2", "", " "}, {"3", "03 04", " "}}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // Starting from 250 tickets shows that the load replaces the store: tickets added to the
        // old ones would give other rows and a higher total.
        ShowStoreBytes(f, w, StoreBytes(SampleTickets(250)));
        const QString text = f.dir().file(QStringLiteral("in.Txt"));
        WriteBytes(text, c.text);
        f.messages().queueFile(text);
        w.MenuItem(QStringLiteral("LoadFromTxtFile3"))->trigger();
        EXPECT_EQ(f.messages().fileDialogs().back().kind, FileDialogRequest::Open);
        EXPECT_EQ(f.messages().fileDialogs().back().filter, QStringLiteral("Txt file(*.Txt)"));
        EXPECT_EQ(GridRows(w), c.rows) << c.what;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(c.rows.size())) << c.what;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.what << ": " << f.messages().texts().toStdString();
    }
}

TEST(TicketFiles, LoadFromTxtFileOf150LinesShowsTwoPages) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    std::string text;
    // The lines are all the same, so the total of 150 also shows that equal tickets are kept and
    // not merged.
    for (int i = 0; i < 150; ++i)
        text += "01 02 03 04 05\r\n";
    WriteBytes(f.dir().file(QStringLiteral("in.Txt")), text);
    f.messages().queueFile(f.dir().file(QStringLiteral("in.Txt")));
    w.MenuItem(QStringLiteral("LoadFromTxtFile1"))->trigger();
    // A page holds 100 tickets: 150 need two pages, and the first shows the tickets 1 to 100.
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 2 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
    EXPECT_EQ(GridIdRange(w), std::make_pair(QStringLiteral("1"), QStringLiteral("100")));
}

TEST(TicketFiles, ATextFileThatIsNoTicketsLeavesTheStoreAndTheView) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kTwoTickets);
    const StoreView before = ViewOf(w);
    const QString text = f.dir().file(QStringLiteral("bad.Txt"));
    // The first line is good and the second is not. A loader that stored lines as it read them
    // would have replaced the store before it met "zz", so the text has to be checked as a whole
    // first.
    WriteBytes(text, "01 02 03\r\n01 zz 03\r\n");
    f.messages().queueFile(text);
    w.MenuItem(QStringLiteral("LoadFromTxtFile1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    // Lines are counted from 1.
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("line 2")))
        << f.messages().texts().toStdString();
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    EXPECT_EQ(GridRows(w).size(), 2u);
    // Compares the view as a whole with the one taken before the command, beyond the file and the
    // row count.
    ExpectSameView(before, ViewOf(w), "bad text file");
}

// Unlike the text load, this one reads numbers between blanks, so "1 5 11" starts 01 05 11 and not
// 15 11. Numbers keep their order in the line, as the 02 after 41 shows. In the last case CR, LF
// and CR LF each end a line, and lines with only blanks or tabs, or the closing 0x1A byte, give no
// ticket, where an empty line of a text file would.
TEST(TicketFiles, LoadDrawingsMakesOneTicketPerDrawingOldestFirst) {
    const struct {
        const char* what;
        std::string drawings;
        std::vector<GridRow> rows;
    } cases[] = {
        {"dates cut off, numbers in the order of the line",
         "6/1/2012 01 05 11 23 45 53\r\n6/4/2012 03 07 19 22 41 02\r\n",
         {{"1", "01 05 11 23 45 53", " "}, {"2", "03 07 19 22 41 02", " "}}},
        {"a tab between the date and the numbers",
         "6/1/2012\t01 05 11 23 45 53\n",
         {{"1", "01 05 11 23 45 53", " "}}},
        {"one-digit numbers are read as numbers",
         "6/1/2012 1 5 11 23 45 53\n",
         {{"1", "01 05 11 23 45 53", " "}}},
        {"blank lines of a file placed by hand load no ticket",
         "\r\n6/1/2012 01 02 03 07 08 09\n \n\t\r6/4/2012 04 05 06 10 11 12\r\r\n\x1a",
         {{"1", "01 02 03 07 08 09", " "}, {"2", "04 05 06 10 11 12", " "}}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 59, 6);
        ShowStoreBytes(f, w, kTwoTickets);
        // The test lottery's drawings are read from this file. It is written after the window is
        // up, so the command has to read the file as it is when the command runs.
        WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), c.drawings);
        w.MenuItem(QStringLiteral("LoadDrawings2"))->trigger();
        EXPECT_EQ(GridRows(w), c.rows) << c.what;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(c.rows.size())) << c.what;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_TRUE(ScratchFilesIn(f.dir().path()).isEmpty()) << c.what;
    }
}

TEST(TicketFiles, LoadDrawingsOfTheRealHistoryGivesATicketPerDrawing) {
    MainWindowFixture f;
    // The last argument lets a drawing hold one number beyond the 6, so the first row has seven,
    // with 13 after 43 because the extra number is not sorted in.
    TfrmMaim& w = ShowTestLottery(f, 49, 6, 1);
    ShowStoreBytes(f, w, kTwoTickets);
    const std::string history = ReadBytes(SharedDataFile("Lotto649.Txt"));
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), history);
    w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 3622 Tickets."));
    // 3622 tickets at 100 to a page fill 36 pages and leave 22 for the 37th.
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 37 Pages."));
    ASSERT_FALSE(GridRows(w).empty());
    EXPECT_EQ(GridRows(w)[0], (GridRow{"1", "03 11 12 14 41 43 13", " "}));
}

// A missing drawings file is no error: no box appears, and the store is not emptied.
TEST(TicketFiles, LoadDrawingsWithoutADrawingsFileDoesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowStoreBytes(f, w, kTwoTickets);
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    EXPECT_EQ(GridRows(w).size(), 2u);
    EXPECT_TRUE(f.messages().boxes().empty());
}

// A line that is no drawing is left out by Load Drawings as by every reader, and named once by its
// line; a drawing of earlier rules is no ticket of today's lottery. Neither ever becomes a ticket.
TEST(TicketFiles, ALineThatIsNoDrawingIsNamedByItsLineAndNoTicketIsOfTheWrongSize) {
    const struct {
        const char* what;
        std::string drawings;
        // Null where a case expects no such box; the same holds for the next field. The two stand
        // for different boxes: this one for lines that are no drawing at all, the other for proper
        // drawings whose count of numbers does not fit today's rules.
        const char* named;
        const char* leftOut;
    } cases[] = {
        {"after a drawing of a larger pool",
         "6/1/2012 01 02 03 04 05 06\r\n6/4/2012 01 02 03 04 05 77\r\n6/8/2012 01 0x 03 04 05 06\r\n",
         "\nLine 2: \"6/4/2012 01 02 03 04 05 77\" is not a drawing of this lottery: 77 is above 49, the "
         "highest number of this lottery.\n",
         nullptr},
        {"after blank lines", "\r\n6/1/2012 01 02 03 04 05 06\r\n\r\n6/8/2012 01 02 03\r05 06 07\r\n",
         "\nLine 4: \"6/8/2012 01 02 03\" is not a drawing of this lottery", nullptr},
        {"with more numbers than today's drawing",
         "6/1/2012 01 02 03 04 05 06\r\n6/4/2012 01 02 03 04 05 06 07\r\n", nullptr,
         "\nLine 2: \"6/4/2012 01 02 03 04 05 06 07\" is not a drawing of this lottery: it holds 7 numbers, "
         "more than 6.\nAs it is played today, a drawing holds 6 different numbers from 1 to 49"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        ShowStoreBytes(f, w, kTwoTickets);
        WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), c.drawings);
        w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
        const QString texts = f.messages().texts();
        // One box for each kind that occurs, however many lines are bad: the first case has two
        // bad lines, 77 and "0x", and still gives one box.
        ASSERT_EQ(f.messages().boxes().size(), (c.named ? 1u : 0u) + (c.leftOut ? 1u : 0u))
            << c.what << texts.toStdString();
        if (c.named) {
            EXPECT_TRUE(texts.contains(QString::fromLatin1(c.named)))
                << c.what << ": " << texts.toStdString();
        }
        if (c.leftOut) {
            const QString told = f.messages().boxes().back().text;
            EXPECT_TRUE(
                told.startsWith(QStringLiteral("Left out: 1 of the 2 drawings, as it is no drawing of "
                                               "this lottery as it is played today")))
                << c.what << ": " << told.toStdString();
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.leftOut)))
                << c.what << ": " << told.toStdString();
            // The closing count tells what did go in: one of two drawings left out, one loaded.
            EXPECT_TRUE(told.endsWith(QStringLiteral("\nLoaded as tickets: 1.")))
                << c.what << ": " << told.toStdString();
        }
        // All three files hold the same single good drawing, so one expected grid serves them all.
        EXPECT_EQ(GridRows(w), (std::vector<GridRow>{{"1", "01 02 03 04 05 06", " "}})) << c.what;
        EXPECT_TRUE(ScratchFilesIn(f.dir().path()).isEmpty()) << c.what;
    }
}

// A history of a lottery whose pool was larger once (5 of 75 from 2013 to 2017, 5 of 70 today): its
// drawings with a number above today's highest are left out by every reader, Load Drawings too, and
// named once; the others are loaded.
TEST(TicketFiles, LoadDrawingsLeavesOutTheDrawingsOfALargerPoolAsEveryReaderDoes) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 70, 5, 1);
    ShowStoreBytes(f, w, kTwoTickets);
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), "10/18/2013 05 14 27 71 73 08\r\n"
                                                                  "10/22/2013 03 11 44 52 60 12\r\n"
                                                                  "10/25/2013 17 29 33 62 75 02\r\n"
                                                                  "10/31/2017 04 15 32 56 70 11\r\n"
                                                                  "11/3/2017 07 21 35 49 63 24\r\n");
    w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
    EXPECT_EQ(GridRows(w), (std::vector<GridRow>{{"1", "03 11 44 52 60 12", " "},
                                                 {"2", "04 15 32 56 70 11", " "},
                                                 {"3", "07 21 35 49 63 24", " "}}));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    const QString told = f.messages().boxes()[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("2 lines of the drawings file"))) << told.toStdString();
    EXPECT_TRUE(
        told.contains(QStringLiteral("\nLine 1: \"10/18/2013 05 14 27 71 73 08\" is not a drawing of this "
                                     "lottery: 71 is above 70, the highest number of this lottery.\n")))
        << told.toStdString();
    EXPECT_TRUE(
        told.contains(QStringLiteral("\nLine 3: \"10/25/2013 17 29 33 62 75 02\" is not a drawing of this "
                                     "lottery: 75 is above 70, the highest number of this lottery.")))
        << told.toStdString();
    EXPECT_TRUE(ScratchFilesIn(f.dir().path()).isEmpty());

    // When no drawing fits, the tickets stay; the line was told already.
    f.messages().clear();
    // The load before replaced the store with three drawings, so the two tickets are put back to
    // have a known state that must survive.
    ShowStoreBytes(f, w, kTwoTickets);
    // The same line as before, now alone in the file. One box is expected, which tells that
    // nothing was loaded and does not come with a second box for the line.
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), "10/18/2013 05 14 27 71 73 08\r\n");
    w.MenuItem(QStringLiteral("LoadDrawings2"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_TRUE(
        f.messages().boxes()[0].text.startsWith(QStringLiteral("No drawing was loaded: the drawings file")))
        << f.messages().texts().toStdString();
    EXPECT_EQ(ReadBytes(StorePath(f)), kTwoTickets);
    EXPECT_EQ(GridRows(w).size(), 2u);
}

TEST(TicketsFileCopy, CopiesEveryByteAndKeepsTheTargetWhenTheSourceIsMissing) {
    ScratchDir dir;
    std::string big;
    // The first number runs from 1 to 49 and starts again, and the tag is 'y' at each third ticket
    // and 't' otherwise. The varied bytes let a lost or swapped block show up in the comparison.
    for (int i = 0; i < 300000; ++i)
        big += TicketBytes({i % 49 + 1, 2, 3, 4, 5, 6}, i % 3 ? 't' : 'y');
    const struct {
        const char* what;
        bool sourceExists;
        std::string source;
        bool copied;
    } cases[] = {
        {"empty store", true, "", true},
        {"small store", true, kTwoTickets, true},
        {"store larger than one block", true, StoreBytes({big}), true},
        {"missing source", false, "", false},
    };
    // The cases share one folder, so what one leaves behind is there for the next.
    for (const auto& c : cases) {
        const std::string source = dir.file("source.Txt");
        const std::string target = dir.file("target.Tck");
        // Without this the missing-source case would find the store of the case before it and copy
        // that.
        QFile::remove(QString::fromStdString(source));
        if (c.sourceExists)
            WriteBytes(QString::fromStdString(source), c.source);
        // The target exists with other content before each copy. The empty store must therefore
        // replace "old" with nothing, and a failed copy must leave "old" in place.
        WriteBytes(QString::fromStdString(target), "old");
        EXPECT_EQ(CopyTicketsFile(source, target), c.copied) << c.what;
        EXPECT_EQ(ReadBytes(QString::fromStdString(target)), c.copied ? c.source : std::string("old"))
            << c.what;
        // Source and target make 2 files, the target alone 1. Any more is a scratch file left
        // over, and hidden files are counted because such names can start with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.sourceExists ? 2 : 1)
            << c.what;
    }
}
