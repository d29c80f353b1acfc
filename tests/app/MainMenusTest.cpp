// The main window's menus: every item by its name, caption, shortcut and visibility.
#include "support/FocusWalk.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

// Holds the main window's menus to fixed expectations: the properties of named items, the order of
// the menu bar, the popup menus behind the buttons, enabled buttons, and the Alt letters. Each
// test builds its own window through MainWindowFixture, so no state passes between them. Most only
// read properties of a window made by create(); the last one sends real keys and therefore uses
// show() and needs the window active. UnderlinedLetters feeds the last two tests: one checks the
// letters against Qt's own reading of the caption, the other presses them.
TEST(MainMenus, ItemsStandWithTheirCaptionsShortcutsAndVisibility) {
    struct Case {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool visible;
    } cases[] = {
        {"MnuWelcome", "Select Lottery", "Ctrl+Alt+S", true},
        {"DrawingsUpdate2", "Drawings Update", "Ctrl+U", true},
        {"MnuExit", "E&xit", "Alt+F4", true},
        {"ComprehensiveAnalyze1", "Base", "Ctrl+A", true},
        {"ChartGraph1", "Chart/Graph", "", false},
        {"LottoNumberHits1", "Lotto Number Hits ", "", true},
        {"SaveFilters2", "Save Filters ...", "", false},
        {"FilteringNow2", "Start Filtering ", "", true},
        {"buildTickets1", "Generate Tickets", "F9", true},
        {"CheckWinning1", "Check Winning", "F12", true},
        {"DeleteTag3", "Delete  ' ' Tag Tickets", "", true},
        {"DisplaySet1", "System Set", "", false},
        {"Manual1", "Manual(&H)", "F1", true},
        {"DrawingsUpdate1", "Drawings Update", "F4", false},
        {"SaveSelectedNumbers1", "Save Selected", "", true},
        {"GenerateDefaultConditionLea1", "Generate Default Condition - Least 1 Drawings", "", false},
        {"FiltersReport1", "Filtering Report", "", true},
        {"Goto1", "Goto Specify Page", "", false},
        {"ShowLastFilteringReport1", "Filters Report", "", true},
        {"Before15DrawingsNumbers1", "The Least 15 Drawings Numbers", "", true},
        {"Before6Numbers2", "The Least 8 Drawings Numbers", "", true},
    };
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    for (const Case& c : cases) {
        QAction* item = w.MenuItem(QString::fromLatin1(c.name));
        // A missing name ends the test here, because the checks below dereference the item; a
        // wrong property only fails its own line and the loop goes on.
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->text(), QString::fromLatin1(c.caption)) << c.name;
        // Compared as key sequences, not as text, so the spelling of a shortcut in the table need
        // not match the one in the window.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.name;
        // This is the action's own flag, not whether it is on screen, so it can be true while the
        // menu that holds it is closed.
        EXPECT_EQ(item->isVisible(), c.visible) << c.name;
    }
}

TEST(MainMenus, TheMenuBarHoldsTheSixMenusInOrder) {
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    QStringList titles;
    for (QAction* action : w.menuBar()->actions())
        titles << action->text();
    // Action texts keep their "&" marks, so the expected titles carry them too. Comparing whole
    // lists checks the count and the order at once.
    EXPECT_EQ(titles, QStringList({"File(&I)", "Statistics", "&Filters(&F)", "&Tickets(&T)", "&System(S)",
                                   "&Help(H)"}));
}

TEST(MainMenus, TheMenuButtonsDropDownTheirPopupMenus) {
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    // Pointers are compared: the button must drop down this very menu, not one with equal items.
    EXPECT_EQ(w.MenuButtonOne->menu(), w.PopupMenu1);
    EXPECT_EQ(w.MenuButtonTwo->menu(), w.PopupMenu2);
    EXPECT_EQ(w.MenuButtonThree->menu(), w.PopupMenu3);
    EXPECT_EQ(w.pickRzMenuButton->menu(), w.PopupMenu4);
    // actions() counts separators as well as commands, so adding either changes this number.
    EXPECT_EQ(w.PopupMenu1->actions().size(), 14);
    EXPECT_EQ(w.PopupMenu4->actions().size(), 15);
    QStringList recent;
    for (QAction* item : w.PopupMenu4->actions())
        recent << item->objectName();
    // An added, removed, renamed or moved entry fails here, and the failure prints both lists.
    EXPECT_EQ(recent,
              QStringList({"Before1Numbers1", "Before3Numbers1", "Before5Numbers1", "Before10Numbers1",
                           "Before20Numbers1", "Before30Numbers1", "Before6Numbers1", "Before6Numbers2",
                           "Before6Numbers3", "Before10Numbers2", "Before11DrawingsNumbers1",
                           "Before12DrawingsNumbers1", "Before13DrawingsNumbers1", "Before14DrawingsNumbers1",
                           "Before15DrawingsNumbers1"}));
}

TEST(MainMenus, ExitIsBoundAndTheToolBarButtonsStayEnabled) {
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    EXPECT_TRUE(w.MenuItem(QStringLiteral("MnuExit"))->isEnabled());
    EXPECT_TRUE(w.BtnExit->isEnabled());
    EXPECT_TRUE(w.BtnNew->isEnabled());
}

TEST(MainMenus, ButtonsOfEveryWindowAreEnabled) {
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    // The element type is spelled out so that buttons of different classes can stand in one list.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w.BtnOK, w.RzBitBtn[0], w.RzBitBtn[2],
                                                                      w.RzBitBtn[6], w.RzBitBtn[8]})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.RzBitBtn[9]->isEnabled()) << "delete 'x' tagged tickets has its command";
    EXPECT_TRUE(w.BtnInsertImage->isEnabled()) << "the statistics window opens";
    EXPECT_TRUE(w.gensteRzBitBtn->isEnabled()) << "the statistics window opens";
}

namespace {

// The letters a caption underlines: each character after a single "&" ("&&" shows an "&").
QString UnderlinedLetters(const QString& caption) {
    // "&Tickets(&T)" gives "TT", "File(&I)" gives "I", and "Statistics" gives nothing.
    QString letters;
    // Stopping one short of the end keeps caption[i + 1] in range; a "&" that ends the caption
    // marks no letter.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            letters += caption[i + 1].toUpper();
        // Steps over the character just read. In "&&F" the second "&" would otherwise be taken as
        // a mark of its own and F as underlined.
        ++i;
    }
    return letters;
}

} // namespace

TEST(MainMenus, EachTopMenuUnderlinesOneLetterOfItsOwn) {
    MainWindowFixture f;
    TfrmMaim& w = f.create();
    std::set<QChar> taken;
    for (QAction* menu : w.menuBar()->actions()) {
        const QString caption = menu->text();
        const QString letters = UnderlinedLetters(caption);
        if (letters.isEmpty()) {
            // Qt must agree that a caption without a mark has no Alt key.
            EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();
            continue;
        }
        // Shown twice ("&Tickets(&T)") it is still one letter.
        EXPECT_EQ(letters, QString(letters.size(), letters[0])) << caption.toStdString();
        // Qt's key codes for A to Z equal the capital letters' character codes, so the upper-cased
        // letter converts directly: 'T' becomes Alt+T.
        EXPECT_EQ(QKeySequence::mnemonic(caption), QKeySequence(Qt::ALT | Qt::Key(letters[0].unicode())))
            << caption.toStdString();
        // insert() reports false when the letter is already in the set, which means an earlier
        // menu uses it.
        EXPECT_TRUE(taken.insert(letters[0]).second) << "a second menu underlines " << letters.toStdString();
    }
    // Five letters for six menus, since "Statistics" underlines none.
    EXPECT_EQ(taken, (std::set<QChar>{QLatin1Char('I'), QLatin1Char('F'), QLatin1Char('T'), QLatin1Char('S'),
                                      QLatin1Char('H')}));
}

TEST(MainMenus, AltAndTheUnderlinedLetterOpensThatMenu) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // Alt shortcuts work only in the active window, so the key presses below would do nothing
    // without this.
    ASSERT_TRUE(ActivateWindow(w));
    for (QAction* item : w.menuBar()->actions()) {
        const QString letters = UnderlinedLetters(item->text());
        if (letters.isEmpty())
            continue;
        SCOPED_TRACE(item->text().toStdString());
        QMenu* menu = item->menu();
        ASSERT_NE(menu, nullptr);
        // The key goes to the window, not to the menu bar, as it would when the user is working
        // elsewhere in the window.
        QTest::keyClick(&w, Qt::Key(letters[0].unicode()), Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
        // The inner loop takes in the menus without an underlined letter too; they must stay
        // closed like the rest.
        for (QAction* other : w.menuBar()->actions()) {
            if (other != item) {
                EXPECT_FALSE(other->menu()->isVisible()) << other->text().toStdString();
            }
        }
        // An open popup takes the keys for itself, so it is closed and the window made active
        // again before the next Alt press.
        menu->close();
        QApplication::processEvents();
        ASSERT_TRUE(ActivateWindow(w));
    }
}
