// Every menu item and button bound here reaches its command: each is triggered in turn and what it
// did is recorded (message boxes, file dialogs, windows opened, addresses handed to the desktop,
// programs started, the tickets grid, the clipboard). Items without a command stay disabled.
#include "support/CutShortStarts.h"
#include "support/WorkingFolder.h"
#include "tickets/TicketsWindowFixture.h"

#include "data/LotteryState.h"
#include "platform/Paths.h"
#include "statistics/TstatisticForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Stands in for the desktop: the addresses the program asks it to open are recorded.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    // setUrlHandler finds the slot by its name, so "open" must match the slot below exactly. From
    // then on QDesktopServices::openUrl calls that slot for the listed schemes and no browser or
    // mail program comes up.
    DesktopStandIn() {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~DesktopStandIn() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Addresses in the order they were opened, as QUrl::toString gives them. The tests empty the
    // list before each case.
    QStringList urls;

public slots:
    // Qt calls this through the meta-object system, which is why the class carries Q_OBJECT and
    // the .moc file is included at the end.
    void open(const QUrl& url) { urls << url.toString(); }

private:
    // "file" catches the manual and the notes. "javascript" is here so that such an address, if it
    // were let through, would be recorded and fail the test. A scheme not listed would go to the
    // real desktop.
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript"};
};

// Closes every modal window as soon as it is on screen and records its class and title; a pop-up
// menu is closed too.
class ModalWatcher {
public:
    // A modal window runs its own event loop inside the click or trigger that opened it. The timer
    // goes on firing in that loop and closes the window, so the call in the test returns instead
    // of waiting for a user.
    ModalWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A pop-up menu is closed without being recorded: opening one leaves no entry in
            // `windows`.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->isVisible()) {
                // Gives entries such as "TaboutForm:About". The entry is made before close(),
                // because a window may delete itself when it is closed.
                windows << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(':') +
                               modal->windowTitle();
                modal->close();
            }
        });
        timer_.start();
    }
    QStringList windows;

private:
    // Declared after `windows`, so it is destroyed first and no tick can reach a list that is
    // already gone.
    QTimer timer_;
};

// A program folder on PATH holding one calculator, for the System menu's "Counter...".
class CalculatorOnPath {
public:
    // PATH is read before it is replaced. The new value is this one folder, so a calculator
    // installed on the computer that runs the test cannot be found in its place.
    CalculatorOnPath() : oldPath_(qgetenv("PATH")) {
        program_ = dir_.path() + QStringLiteral("/kcalc");
        QFile file(program_);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        file.close();
        // A search of PATH passes over files without the execute permission. The script itself is
        // not run, since the test puts a recorder in StartProgram.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    // This runs before dir_ is destroyed, so PATH is set back while the folder still exists.
    ~CalculatorOnPath() { qputenv("PATH", oldPath_); }
    const QString& program() const { return program_; }

private:
    QByteArray oldPath_;
    QTemporaryDir dir_;
    QString program_;
};

// Three tickets; the first one's numbers out of order, the second tagged.
const std::string kThree = StoreBytes(
    {TicketBytes({5, 4, 3, 2, 1}), TicketBytes({6, 7, 8, 9, 10}, 'y'), TicketBytes({11, 12, 13, 14, 15})});

// One line for the whole grid: id, numbers and tag parted by "|", rows by "/". An untagged row
// ends in a space, as in "1|01 05 11 23 45| ", and an empty grid gives an empty string.
QString GridText(const TfrmMaim& w) {
    QStringList rows;
    for (const GridRow& row : GridRows(w))
        rows << row.id + QLatin1Char('|') + row.tickets + QLatin1Char('|') + row.tag;
    return rows.join(QLatin1Char('/'));
}

} // namespace

// Each round sets up the same three tickets, triggers one command and joins what it did into one
// string, always in the order boxes, file dialogs, windows, addresses, programs, grid, clipboard.
// The whole string is compared, so an unexpected extra effect fails the case just as a missing one
// does.
TEST(MenuRouting, EveryBoundItemAndButtonReachesItsCommand) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
    DesktopStandIn desktop;
    ModalWatcher modals;
    CalculatorOnPath calculator;
    QStringList started;
    // Returning true tells the command that the program started, so no failure needs handling, and
    // nothing is really run.
    w.StartProgram = [&started](const QString& program) {
        started << program;
        return true;
    };
    // Each address is different, so an item wired to another item's address shows up in the
    // comparison.
    w.Websiteurl = QStringLiteral("https://home.example/");
    w.WatchVideoTutorialurl = QStringLiteral("https://video.example/");
    w.Blog = QStringLiteral("https://blog.example/");
    w.Facebook = QStringLiteral("https://facebook.example/");
    w.Twritter = QStringLiteral("https://twitter.example/");
    w.Websiteshare = QStringLiteral("https://share.example/");
    w.Websitemylotto = QStringLiteral("http://play.example/");
    w.Mailtourl = QStringLiteral("team@example.org");
    // A history of one drawing. The two "LoadDrawings" items replace the three tickets with it,
    // which gives the grid "1|01 05 11 23 45| ".
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), "6/1/2012 01 05 11 23 45\r\n");
    const QString dir = QUrl::fromLocalFile(ProgramDir()).toString();

    const QString tck = QStringLiteral("save:Tickets file(*.Tck)");
    // Opening a file is expected to leave just the dialog in the record, with no "grid:" part: the
    // tickets stay as they were.
    const QString openTck = QStringLiteral("open:Tickets file(*.Tck)");
    const QString txt = QStringLiteral("save:Txt file(*.Txt)");
    const QString openTxt = QStringLiteral("open:Txt file(*.Txt)");
    const QString prj = QStringLiteral("save:Project file(*.prj)");
    const QString openPrj = QStringLiteral("open:Project file(*.prj)");
    // Sorting works inside each ticket: the first goes from 05 04 03 02 01 to 01 02 03 04 05,
    // while the order of the tickets and the tag on the second stay.
    const QString sorted = QStringLiteral("grid:1|01 02 03 04 05| /2|06 07 08 09 10|x/3|11 12 13 14 15| ");
    // The tagged second ticket is gone and the third moves up to ID 2. The numbers of the first
    // stay in their stored order.
    const QString untagged = QStringLiteral("grid:1|05 04 03 02 01| /2|11 12 13 14 15| ");
    // The reverse: the tagged ticket alone is left, with ID 1, and its tag is taken off.
    const QString tagged = QStringLiteral("grid:1|06 07 08 09 10| ");
    // The current line is the first one after the grid is shown anew. The ticket that moves up to
    // ID 1 keeps its "x".
    const QString deleted =
        QStringLiteral("box:Delete current line?;grid:1|06 07 08 09 10|x/2|11 12 13 14 15| ");
    // Nothing follows "grid:" because the emptied grid reads as an empty string. It is still
    // recorded, for it differs from the grid before.
    const QString cleared = QStringLiteral("box:Clear All Tickets? ;grid:");
    const QString addTicket = QStringLiteral("window:TrandomForm:Add a Ticket");
    const QString hits = QStringLiteral("window:TfrequencyForm:Numbers Hits");

    const struct {
        const char* name; // a menu item, or a button when it names one
        QString did;
    } cases[] = {
        {"SavetoTicketsFile1", tck},
        {"SaveTicketsFile1", tck},
        {"RzBitBtn2", tck},
        {"LoadTicketsFile1", openTck},
        {"LoadTicketsFile2", openTck},
        {"RzBitBtn4", openTck},
        {"LoadDrawings1", "grid:1|01 05 11 23 45| "},
        {"LoadDrawings2", "grid:1|01 05 11 23 45| "},
        {"SaveToTxtFile1", txt},
        {"LoadFromTxtFile2", txt},
        {"LoadFromTxtFile1", openTxt},
        {"LoadFromTxtFile3", openTxt},
        {"AddaTicket1", addTicket},
        {"RzBitBtn8", addTicket},
        {"DeleteaTicket1", deleted},
        {"RzBitBtn6", deleted},
        {"ArraySmallBig1", sorted},
        {"ArraySmallBig2", sorted},
        {"CopySelected1", "clipboard:1\t05 04 03 02 01\t "},
        {"StatNumbersCont1", hits},
        {"NumbersFrequency1", hits},
        {"DeleteTagX1", untagged},
        {"DeleteTag2", untagged},
        {"RzBitBtn10", untagged},
        {"DeleteTag1", tagged},
        {"DeleteTag3", tagged},
        {"ClearTickets1", cleared},
        {"ClearTickets2", cleared},
        {"RzBitBtn5", cleared},
        {"MnuWidgets", prj},
        {"BtnSave", prj},
        {"MnuCustomFraming", openPrj},
        {"BtnOpen", openPrj},
        {"Manual1", "url:" + dir + "Manual.html"},
        {"WatchVideoTutorial1", "url:https://video.example/"},
        {"RzBitBtn15", "url:https://video.example/"},
        {"VisitUsBlog1", "url:https://blog.example/"},
        {"RzBitBtn13", "url:https://blog.example/"},
        {"VisitUsOnFacebook1", "url:https://facebook.example/"},
        {"RzBitBtn11", "url:https://facebook.example/"},
        {"VisitUsOnFacebook2", "url:https://twitter.example/"},
        {"RzBitBtn12", "url:https://twitter.example/"},
        {"RzBitBtn14", "url:https://share.example/"},
        {"playRzBitBtn", "url:http://play.example/"},
        {"VisitHomepage1", "url:https://home.example/"},
        {"ContactUs1", "url:mailto:team@example.org"},
        {"SubmitBug1", "url:mailto:team@example.org"},
        {"About1", "window:TaboutForm:About"},
        {"Notepad1", "url:" + dir + "Notepad.txt"},
        {"calculatorcounter1", "program:" + calculator.program()},
        {"CheckUpdate1", "program:update.exe"},
        // Default conditions and the hidden "System Set" show nothing of their own.
        {"Default1", ""},
        {"BuildDefaultValue1", ""},
        {"GenerateDefaultConditionLea1", ""},
        {"GenerateDefaultConditionLeast1Drawings1", ""},
        {"GenerateDefaultConditionLeast3Drawings1", ""},
        {"GenerateDefaultConditionLeast5Drawings1", ""},
        {"GenerateDefaultConditionLeast10Drawings1", ""},
        {"GenerateDefaultConditionLeast30Drawings1", ""},
        {"DisplaySet1", ""},
        {"CheckWinning1", "window:TcheckForm:Check Winning"},
        {"BtnOK", "window:TcheckForm:Check Winning"},
        {"RzBitBtn1", "window:TcheckForm:Check Winning"},
        {"FormateExport1", "window:TforexpForm:Formate Export..."},
        {"RzBitBtn9", "window:TforexpForm:Formate Export..."},
        {"NumbersStatistics1", "window:TnumstatForm:Tickets Numbers Statistics"},
        {"RzBitBtn7", "window:TnumstatForm:Tickets Numbers Statistics"},
        {"PrintTickets2", "window:TprintForm:Print to Paper"},
        {"PrintTickets1", "window:TprintForm:Print to Paper"},
        {"RzBitBtn3", "window:TprintForm:Print to Paper"},
    };
    for (const auto& c : cases) {
        // Many commands change the store, so it is written afresh for each case and the grid
        // reloaded from it. Without this a case would depend on those before it.
        WriteBytes(StorePath(f), kThree);
        w.ShowNewTicketStore();
        const QString gridBefore = GridText(w);
        // A marker no command copies: if the text is still "-" afterwards, the clipboard was not
        // touched.
        QApplication::clipboard()->setText(QStringLiteral("-"));
        // The records are emptied after the setup above, so that they hold the effects of the
        // command alone.
        f.messages().clear();
        desktop.urls.clear();
        modals.windows.clear();
        started.clear();

        const QString name = QLatin1String(c.name);
        // Buttons are looked up first; a name that belongs to none is taken for a menu item.
        if (auto* button = w.findChild<QAbstractButton*>(name)) {
            button->click();
        } else {
            QAction* item = w.MenuItem(name);
            ASSERT_NE(item, nullptr) << c.name;
            // A hidden item passes here although Qt reads it as disabled, as with "CheckUpdate1".
            // A visible item that is disabled fails.
            EXPECT_TRUE(item->isEnabled() || !item->isVisible()) << c.name;
            item->trigger();
        }

        QStringList did;
        for (const MessageRecord& box : f.messages().boxes())
            did << QStringLiteral("box:") + box.text;
        for (const FileDialogRequest& dialog : f.messages().fileDialogs())
            did << (dialog.kind == FileDialogRequest::Save ? QStringLiteral("save:")
                                                           : QStringLiteral("open:")) +
                       dialog.filter;
        for (const QString& window : modals.windows)
            did << QStringLiteral("window:") + window;
        for (const QString& url : desktop.urls)
            did << QStringLiteral("url:") + url;
        for (const QString& program : started)
            did << QStringLiteral("program:") + program;
        // Recorded when the text changed, so a command that reloads the same tickets counts as
        // having done nothing to the grid.
        if (GridText(w) != gridBefore)
            did << QStringLiteral("grid:") + GridText(w);
        if (QApplication::clipboard()->text() != QStringLiteral("-"))
            did << QStringLiteral("clipboard:") + QApplication::clipboard()->text();
        EXPECT_EQ(did.join(QLatin1Char(';')), c.did) << c.name;
    }
}

// The hidden item is triggered directly. Its start is made to fail, and the attempt must be
// recorded while no message box appears.
TEST(MenuRouting, CheckUpdateIsHiddenAndAMissingUpdaterIsNotReported) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    QAction* item = w.MenuItem(QStringLiteral("CheckUpdate1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Check Update"));
    QStringList started;
    w.StartProgram = [&started](const QString& program) {
        started << program;
        return false; // no such program
    };
    item->trigger();
    EXPECT_EQ(started, QStringList{QStringLiteral("update.exe")});
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// Blanks around an address are dropped, and of the schemes tried here http and https alone pass.
// The others, and names without a scheme such as "update.exe", open nothing and show no message.
TEST(MenuRouting, OnlyWebAddressesFromTheSettingsAreOpened) {
    const struct {
        const char* address;
        const char* opened;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"https://home.example/a?b=1", "https://home.example/a?b=1"},
        {"  http://home.example/  ", "http://home.example/"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"update.exe", ""},
        {"javascript:alert(1)", ""},
        {"mailto:someone@example.org", ""},
    };
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    DesktopStandIn desktop;
    for (const auto& c : cases) {
        desktop.urls.clear();
        w.Websiteurl = QLatin1String(c.address);
        w.MenuItem(QStringLiteral("VisitHomepage1"))->trigger();
        EXPECT_EQ(desktop.urls.join(QLatin1Char(';')), QLatin1String(c.opened)) << c.address;
    }
    // An empty mail address opens no mail program.
    desktop.urls.clear();
    w.Mailtourl = QStringLiteral("  ");
    w.MenuItem(QStringLiteral("ContactUs1"))->trigger();
    EXPECT_TRUE(desktop.urls.isEmpty());
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// The command must neither start a program nor stay silent: one box tells the user.
TEST(MenuRouting, CounterWithoutACalculatorSaysSo) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    QStringList started;
    w.StartProgram = [&started](const QString& program) {
        started << program;
        return true;
    };
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    w.MenuItem(QStringLiteral("calculatorcounter1"))->trigger();
    // Set back before the checks, because a failing ASSERT leaves the test at once and would hand
    // the empty PATH on to the tests that follow.
    qputenv("PATH", oldPath);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("No calculator was found on this computer."));
}

TEST(MenuRouting, TheManualShipsWithTheProgram) {
    MainWindowFixture f;
    ShowTestLottery(f, 49, 5);
    const std::string manual = ReadBytes(ProgramDir() + QStringLiteral("Manual.html"));
    // The closing tag is left out of the search, so the title may go on after these words.
    EXPECT_NE(manual.find("<title>Ballcaster XP 2012"), std::string::npos);
}

TEST(MenuRouting, EveryItemHasItsCommand) {
    // An item without a command would be shown disabled: every window of the program is built.
    // (Qt reads a hidden item as disabled; the hidden ones are reached by their commands.)
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    // Separators and items that open a submenu are passed over, since they have no command of
    // their own.
    for (QMenu* menu : w.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->menu() == nullptr && item->isVisible()) {
                EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
            }
}

TEST(MenuRouting, TheGridsOpenTheirPopupMenus) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    const struct {
        QWidget* grid;
        QMenu* menu;
    } cases[] = {
        {w.DBGridEhTickets, w.PopupMenu3}, {w.DBGridEhFBase, w.PopupMenu2}, {w.DBGridEhAdv1, w.PopupMenu2}};
    for (const auto& c : cases) {
        // If the menu is opened with its own event loop, the emit below does not return until the
        // menu closes. This timer fires inside that loop and closes it.
        QTimer::singleShot(0, c.menu, [menu = c.menu] { menu->close(); });
        bool opened = false;
        QMetaObject::Connection shown =
            QObject::connect(c.menu, &QMenu::aboutToShow, [&opened] { opened = true; });
        // The signal is emitted directly, without a mouse event. Qt sends it by itself only under
        // the CustomContextMenu policy, which is why the policy is checked as well.
        emit c.grid->customContextMenuRequested(QPoint(5, 5));
        QApplication::processEvents();
        // The connection holds a reference to `opened`, which ends with this round, while the menu
        // lives on. PopupMenu2 is even used for two of the grids.
        QObject::disconnect(shown);
        c.menu->close();
        EXPECT_TRUE(opened) << c.grid->objectName().toStdString();
        EXPECT_EQ(c.grid->contextMenuPolicy(), Qt::CustomContextMenu);
    }
}

// Without a program of the desktop for the file, the Help and Notepad items name the file; a
// missing manual is named too.
TEST(MenuRouting, FilesTheDesktopCannotOpenAreNamed) {
    // No DesktopStandIn is made here, so the request is not caught and the program has to deal
    // with a desktop that opens nothing.
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    const QString manual = QDir::toNativeSeparators(ProgramDir() + QStringLiteral("Manual.html"));
    const QString notes = QDir::toNativeSeparators(ProgramDir() + QStringLiteral("Notepad.txt"));
    w.MenuItem(QStringLiteral("Manual1"))->trigger();
    w.MenuItem(QStringLiteral("Notepad1"))->trigger();
    // The same item is triggered before and after the file is removed, so the two messages about
    // the manual can be told apart: no program for it, then no file.
    QFile::remove(ProgramDir() + QStringLiteral("Manual.html"));
    w.MenuItem(QStringLiteral("Manual1"))->trigger();
    QStringList texts;
    for (const MessageRecord& box : f.messages().boxes())
        texts << box.text;
    EXPECT_EQ(texts, QStringList({QStringLiteral("No program on this computer opens \"%1\".").arg(manual),
                                  QStringLiteral("No program on this computer opens \"%1\".").arg(notes),
                                  QStringLiteral("The manual \"%1\" is missing.").arg(manual)}));
}

// A lottery without a drawings history: the commands that read past drawings say so.
TEST(MenuRouting, CommandsOverPastDrawingsNameAMissingHistory) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    // Removed after the lottery is on view, so the commands themselves have to notice that the
    // history is not there.
    QFile::remove(DrawingsFilePath);
    Pick(w, {4, 5});
    // Compared again at the end: a command that cannot read the history must leave the user's
    // picks alone.
    const QString picks = w.RzEditSel->text();
    const QString expected =
        QStringLiteral(
            "The lottery \"Test\" has no drawings yet: its drawings file \"%1\" is not there. Add "
            "them with File > Edit Drawings (Add one by one, or Import a file of them), or get them "
            "with File > Drawings Update.")
            .arg(QDir::toNativeSeparators(DrawingsFilePath));
    w.gensteRzBitBtn->click(); // "Chart"
    w.MenuItem(QStringLiteral("Before15DrawingsNumbers1"))->trigger();
    w.MenuItem(QStringLiteral("Default1"))->trigger(); // the default conditions
    QStringList texts;
    for (const MessageRecord& box : f.messages().boxes())
        texts << box.text;
    // One box from each of the three commands, with the same text. A command that reported twice
    // would fail here too.
    EXPECT_EQ(texts, QStringList({expected, expected, expected}));
    // Statistics says the same, and opens empty.
    f.messages().clear();
    w.BtnInsertImage->click();
    texts.clear();
    for (const MessageRecord& box : f.messages().boxes())
        texts << box.text;
    EXPECT_EQ(texts, QStringList({expected}));
    // The form may not exist or may be gone already, so the pointer is checked before it is used,
    // here and in the last line.
    if (!statisticForm.isNull())
        statisticForm->close();
    EXPECT_EQ(w.RzEditSel->text(), picks);
    EXPECT_TRUE(statisticForm.isNull() || !statisticForm->isVisible());
}

// After a start-up that did not finish, no command of the main window writes into the folder the
// program was started from, not even for a moment: each menu item and button is triggered in turn,
// every window it opens is closed as the user closes it (which is when several windows keep their
// settings), boxes are answered with their first button and file dialogs cancelled; then the
// program is closed.
TEST(MenuRouting, AfterAStartThatDidNotFinishNoCommandWritesIntoTheWorkingFolder) {
    for (const CutShortStart& c : kCutShortStarts) {
        // Made before the fixture and so destroyed after it: the folder is still there when the
        // main window is taken down.
        WorkingFolder started;
        MainWindowFixture f;
        TfrmMaim& w = ShowCutShort(f, c);
        DesktopStandIn desktop;
        ModalWatcher modals;
        w.StartProgram = [](const QString&) { return true; };
        // Guarded pointers, because a command may destroy objects that are still to come in the
        // list. These read as null and are skipped.
        QList<QPointer<QObject>> commands;
        // "MnuExit" is left out, as the program is to be closed at the end, after the other
        // commands have had their turn.
        for (QAction* item : w.findChildren<QAction*>())
            if (!item->isSeparator() && item->menu() == nullptr &&
                item->objectName() != QLatin1String("MnuExit"))
                commands << item;
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
            commands << button;
        // If the search found few or no commands, the loop below would pass without testing much.
        ASSERT_GT(commands.size(), 100) << c.what;
        qsizetype reported = 0;
        for (const QPointer<QObject>& command : commands) {
            if (command.isNull())
                continue;
            if (auto* item = qobject_cast<QAction*>(command.data()))
                item->trigger();
            else if (auto* button = qobject_cast<QAbstractButton*>(command.data()); button->isEnabled())
                button->click();
            // Lets work the command has queued run, and windows that are not modal come up, before
            // they are closed. The second call does the same for what closing them set off.
            QApplication::processEvents();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &w && window->isVisible())
                    window->close();
            QApplication::processEvents();
            const QStringList appeared = started.appeared();
            // The list is compared with the count already reported, so a file is laid to the
            // command that made it. With 2 entries reported and 3 present, mid(2) names just the
            // third.
            if (appeared.size() > reported) {
                ADD_FAILURE() << c.what << ": " << command->objectName().toStdString() << " made "
                              << appeared.mid(reported).join(u' ').toStdString();
                reported = appeared.size();
            }
        }
        // Closing the main window writes the working state, so the folder is checked once more
        // afterwards.
        f.close();
        EXPECT_EQ(started.appeared(), QStringList()) << c.what << ", after the close";
        EXPECT_EQ(started.entries(), QStringList()) << c.what;
    }
}

#include "MenuRoutingTest.moc"
