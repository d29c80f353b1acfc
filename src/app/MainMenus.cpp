// The main menu and the pop-up menus of the main window, item by item.
#include "MainWindow.h"
#include "WidgetNaming.h"

#include "platform/Controls.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// One menu item: "-" as name is a separator line; a leading "!" on the name hides the item.
struct Item {
    // Becomes the action's object name, the key by which MenuItem finds it and BindCommands
    // attaches its command. Each must be unique in the whole window, because a lookup by name
    // returns a single action.
    const char* name;
    // Read as UTF-8. An "&" marks the next letter as the access key, as in "E&xit". Separators
    // ignore this field and the shortcut.
    const char* caption;
    // Key text such as "Ctrl+Alt+S"; empty or null means no shortcut. No two items may use the
    // same keys: Qt treats a doubled shortcut in one window as ambiguous and triggers neither
    // action.
    const char* shortcut;
};

// Appends the items to the menu in list order. The menu must already have its object name, since
// separator names are built from it. Call it once per menu: the separator count starts afresh with
// each call, so a second call would repeat names.
void AddItems(QMenu* menu, std::initializer_list<Item> items) {
    int separators = 0;
    for (const Item& item : items) {
        QString name = QString::fromLatin1(item.name);
        // The "!" is taken off before the name is compared with "-", so the two marks combine:
        // "!-" becomes "-" with hidden set and ends as an invisible separator. Testing for the
        // separator first would turn "!-" into an ordinary item named "-".
        bool hidden = name.startsWith(QLatin1Char('!'));
        if (hidden)
            name.remove(0, 1);
        QAction* action = nullptr;
        if (name == QLatin1String("-")) {
            action = menu->addSeparator();
            // Numbers start at 1 and hidden separators use one up too. In Filters1 the list "-",
            // "!-", "-" gives Filters1Separator1, a hidden Filters1Separator2 and
            // Filters1Separator3. Adding or removing a separator therefore renames the later ones
            // in that menu.
            action->setObjectName(menu->objectName() + QStringLiteral("Separator%1").arg(++separators));
        } else {
            // The menu owns the new action, which places it below the window in the object tree,
            // where MenuItem's search reaches it.
            action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(name);
            // The null test has to come first, as the second test reads the first character.
            if (item.shortcut != nullptr && *item.shortcut != '\0') {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // The keys work while the window is active, whichever of its controls has the
                // focus.
                action->setShortcutContext(Qt::WindowShortcut);
            }
        }
        // A hidden action stays in the menu's list, so it can still be found, bound and counted by
        // position. Qt does not fire the shortcut of an invisible action; BindCommands makes a
        // separate QShortcut for such an item.
        action->setVisible(!hidden);
    }
}

// Names the menu before handing it back, so AddItems, which takes the result as its argument, can
// build separator names from it. The menu bar owns the menu.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* title) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// Runs once, from the constructor, between two fixed points: after the panels are built, because
// the last lines use their menu buttons, and before BindCommands, which looks the items up by name
// and disables those left without a command.
void TfrmMaim::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // Each top menu opens by the one letter its caption underlines, and no two share a letter. The
    // File menu's letter is the I of "(I)": marking its F as well would underline both and open it
    // by F, the Filters menu's letter.
    AddItems(AddMenu(bar, "File1", "File(&I)"), {
                                                    {"MnuWelcome", "Select Lottery", "Ctrl+Alt+S"},
                                                    {"EditDraings", "Edit Drawings", "Ctrl+Alt+E"},
                                                    {"DrawingsUpdate2", "Drawings Update", "Ctrl+U"},
                                                    {"-", "", ""},
                                                    {"MnuCustomFraming", "Load Project", ""},
                                                    {"MnuWidgets", "Save Project", ""},
                                                    {"-", "", ""},
                                                    {"MnuExit", "E&xit", "Alt+F4"},
                                                });
    // The hidden item and the separator above it are hidden together, so UnitsNumber1 and
    // LottoNumberHits1 appear next to each other with no stray line between them.
    AddItems(AddMenu(bar, "Statistics1", "Statistics"),
             {
                 {"ComprehensiveAnalyze1", "Base", "Ctrl+A"},
                 {"DrawingsDistributing1", "Drawings Distributing", ""},
                 {"DrawingsNumber1", "Drawings", ""},
                 {"-", "", ""},
                 {"HotColdAnalyze1", "Hot-Cold", ""},
                 {"OddEvenAnalyze1", "Odd-Even", ""},
                 {"BigSmallAnalyze1", "Low-High", ""},
                 {"BeJoinedAnalyze1", "Successive", ""},
                 {"SumAnalyze1", "Sum", ""},
                 {"ApartAnalyze1", "Distance", ""},
                 {"IntervalAnalyze1", "Range", ""},
                 {"ACAnalyze1", "AC", ""},
                 {"ResidueAnalyze1", "Divided", ""},
                 {"MultipleAnalyze1", "Multiple", ""},
                 {"-", "", ""},
                 {"SameTheTimeAppearCountAnalyze1", "Locked Number", ""},
                 {"DraingsAnalyze1", "Prior Drawing", ""},
                 {"UnitsNumber1", "Units Number", ""},
                 {"!-", "", ""},
                 {"!ChartGraph1", "Chart/Graph", ""},
                 {"LottoNumberHits1", "Lotto Number Hits ", ""},
             });
    // Several of these commands are also in PopupMenu2 under names ending in 1, such as
    // SelectAllFilters1. They are separate actions: each needs its own binding, and enabling or
    // disabling one leaves the other as it was.
    AddItems(AddMenu(bar, "Filters1", "&Filters(&F)"),
             {
                 {"SelectAllFilters2", "Select All Filters", ""},
                 {"UnselectAllFilters2", "Unselect All Filters", ""},
                 {"-", "", ""},
                 {"!SaveFilters2", "Save Filters ...", ""},
                 {"!LoadFilters2", "Load Filters...", ""},
                 {"!-", "", ""},
                 {"ClearFiltersValue2", "Clear All Filter Condition", ""},
                 {"BuildDefaultValue1", "Generate Default Condition", ""},
                 {"-", "", ""},
                 {"FilteringNow2", "Start Filtering ", ""},
             });
    // Commands are bound by name, and a name need not match its caption: the item captioned "Save
    // To Txt File" is LoadFromTxtFile2, and "Load From Txt File" is LoadFromTxtFile3.
    AddItems(AddMenu(bar, "Tickets1", "&Tickets(&T)"), {
                                                           {"buildTickets1", "Generate Tickets", "F9"},
                                                           {"-", "", ""},
                                                           {"CheckWinning1", "Check Winning", "F12"},
                                                           {"-", "", ""},
                                                           {"SaveTicketsFile1", "Save Tickets File", ""},
                                                           {"LoadTicketsFile2", "Load Tickets File", ""},
                                                           {"LoadDrawings2", "Load Drawings...", ""},
                                                           {"-", "", ""},
                                                           {"LoadFromTxtFile2", "Save To Txt File", ""},
                                                           {"LoadFromTxtFile3", "Load From Txt File", ""},
                                                           {"-", "", ""},
                                                           {"NumbersFrequency1", "Numbers Frequency", ""},
                                                           {"ArraySmallBig2", "Array: Low->High", ""},
                                                           {"-", "", ""},
                                                           {"AddBounsNumber1", "Add Bonus Number", ""},
                                                           {"-", "", ""},
                                                           {"DeleteTag2", "Delete 'x' Tag Tickets", ""},
                                                           {"DeleteTag3", "Delete  ' ' Tag Tickets", ""},
                                                           {"ClearTickets2", "Clear All Tickets...", ""},
                                                           {"-", "", ""},
                                                           {"PrintTickets2", "Print Tickets", ""},
                                                       });
    AddItems(AddMenu(bar, "System1", "&System(S)"), {
                                                        {"!DisplaySet1", "System Set", ""},
                                                        {"!-", "", ""},
                                                        {"Notepad1", "Notepad...", ""},
                                                        {"calculatorcounter1", "Counter...", ""},
                                                    });
    // DrawingsUpdate1 is hidden yet has the key F4, so it is an item that relies on the extra
    // QShortcut from BindCommands. The File menu's item with the same caption is another action,
    // DrawingsUpdate2, on Ctrl+U.
    AddItems(AddMenu(bar, "Help1", "&Help(H)"), {
                                                    {"Manual1", "Manual(&H)", "F1"},
                                                    {"WatchVideoTutorial1", "Watch Video Tutorial", ""},
                                                    {"-", "", ""},
                                                    {"VisitUsBlog1", "Visit Us Blog", ""},
                                                    {"VisitUsOnFacebook1", "Visit Us On Facebook", ""},
                                                    {"VisitUsOnFacebook2", "Visit Us On Twitter", ""},
                                                    {"!DrawingsUpdate1", "Drawings Update", "F4"},
                                                    {"!-", "", ""},
                                                    {"!CheckUpdate1", "Check Update", ""},
                                                    {"!-", "", ""},
                                                    {"VisitHomepage1", "Visit Homepage", ""},
                                                    {"-", "", ""},
                                                    {"ContactUs1", "Contact Us", ""},
                                                    {"SubmitBug1", "Submit Bug...", ""},
                                                    {"About1", "About...", ""},
                                                });

    // The window is the parent of the pop-up menus, so it deletes them, and the searches through
    // its children in MenuItem and BindCommands include them.
    PopupMenu1 = Named(new QMenu(this), QStringLiteral("PopupMenu1"));
    AddItems(PopupMenu1, {
                             {"SaveSelectedNumbers1", "Save Selected", ""},
                             {"LoadSelectedNumbers1", "Load Selected", ""},
                             {"-", "", ""},
                             {"SelectAllNumbers1", "Select All", ""},
                             {"ClearNumbers1", "Clear All...", ""},
                             {"-", "", ""},
                             {"Random1", "Random Numbers", ""},
                             {"InputNumbers1", "Input Numbers...", ""},
                             {"-", "", ""},
                             {"FullWheels1", "Full Generator", ""},
                             {"Wheels1", "Wheels...", ""},
                             {"-", "", ""},
                             {"CopySelectedNumbers1", "Copy Selected Numbers", ""},
                             {"BuildeTickets1", "Generate Tickets", ""},
                         });
    PopupMenu2 = Named(new QMenu(this), QStringLiteral("PopupMenu2"));
    // The number in a name is not always the count in the caption:
    // GenerateDefaultConditionLeast1Drawings1 is captioned with 2 drawings, the hidden
    // GenerateDefaultConditionLea1 with 1, and Default1 with 20.
    AddItems(
        PopupMenu2,
        {
            {"SelectAllFilters1", "Select All Filters", ""},
            {"UnselectAllFilters1", "Unselect All Filters", ""},
            {"!-", "", ""},
            {"SaveFilters1", "Save All Filters ...", ""},
            {"LoadFilters1", "Load All Filters...", ""},
            {"-", "", ""},
            {"ClearFiltersValue1", "Clear All Filter Condition", ""},
            {"Default1", "Generate Default Condition - Least 20 Drawings", ""},
            {"!GenerateDefaultConditionLea1", "Generate Default Condition - Least 1 Drawings", ""},
            {"GenerateDefaultConditionLeast1Drawings1", "Generate Default Condition - Least 2 Drawings", ""},
            {"GenerateDefaultConditionLeast3Drawings1", "Generate Default Condition - Least 3 Drawings", ""},
            {"GenerateDefaultConditionLeast5Drawings1", "Generate Default Condition - Least 5 Drawings", ""},
            {"GenerateDefaultConditionLeast10Drawings1", "Generate Default Condition - Least 10 Drawings",
             ""},
            {"GenerateDefaultConditionLeast30Drawings1", "Generate Default Condition - Least 30 Drawings",
             ""},
            {"-", "", ""},
            {"FilteringNow1", "Start Filtering...", ""},
            {"-", "", ""},
            {"FiltersReport1", "Filtering Report", ""},
        });
    PopupMenu3 = Named(new QMenu(this), QStringLiteral("PopupMenu3"));
    AddItems(PopupMenu3, {
                             {"!Goto1", "Goto Specify Page", ""},
                             {"!-", "", ""},
                             {"SavetoTicketsFile1", "Save Tickets File", ""},
                             {"LoadTicketsFile1", "Load Tickets File", ""},
                             {"LoadDrawings1", "Load Drawings...", ""},
                             {"-", "", ""},
                             {"SaveToTxtFile1", "Save To Txt File", ""},
                             {"LoadFromTxtFile1", "Load From Txt File", ""},
                             {"-", "", ""},
                             {"FormateExport1", "Formate Export...", ""},
                             {"-", "", ""},
                             {"ConvertTicketstoWheel1", "Convert Tickets to Wheel", ""},
                             {"-", "", ""},
                             {"AddaTicket1", "Add Ticket...", ""},
                             {"DeleteaTicket1", "Delete Ticket...", ""},
                             {"ArraySmallBig1", "Sort: Low to High", ""},
                             {"-", "", ""},
                             {"NumbersStatistics1", "Tickets Numbers Statistics", ""},
                             {"-", "", ""},
                             {"CopySelected1", "Copy Selected...", ""},
                             {"-", "", ""},
                             {"AddBonusNumber1", "Add Bonus Number", ""},
                             {"-", "", ""},
                             {"StatNumbersCont1", "Numbers Hits", ""},
                             {"-", "", ""},
                             {"DeleteTagX1", "Delete 'x' Tag Tickets", ""},
                             {"DeleteTag1", "Delete  ' ' Tag Tickets", ""},
                             {"ClearTickets1", "Clear All Tickets...", ""},
                             {"-", "", ""},
                             {"PrintTickets1", "Print Tickets", ""},
                             {"-", "", ""},
                             {"ShowLastFilteringReport1", "Filters Report", ""},
                         });
    // The list includes hidden actions and separators, so positions in it match the item list
    // above.
    const QList<QAction*> ticketItems = PopupMenu3->actions();
    // Gives the separator just below the conversion item a fixed name that does not depend on the
    // count. The item is at index 11, so index 12 is renamed from PopupMenu3Separator5; later
    // separators keep their numbers. The item must exist and a separator must follow it: for a
    // name not found, indexOf gives -1 and the new name would land on index 0, Goto1.
    ticketItems.at(ticketItems.indexOf(MenuItem(QStringLiteral("ConvertTicketstoWheel1"))) + 1)
        ->setObjectName(QStringLiteral("ConvertTicketstoWheel1Split"));

    // The recent-numbers items keep the names they were first given, whatever their count now is.
    PopupMenu4 = Named(new QMenu(this), QStringLiteral("PopupMenu4"));
    // The position decides the count, not the digits in the name: entry n - 1 belongs to n
    // drawings. Before3Numbers1 stands for 2 drawings, Before10Numbers1 for 4 and Before10Numbers2
    // for 10. Reordering the list would move names to other counts.
    const char* const recentItems[] = {
        "Before1Numbers1",          "Before3Numbers1",          "Before5Numbers1",
        "Before10Numbers1",         "Before20Numbers1",         "Before30Numbers1",
        "Before6Numbers1",          "Before6Numbers2",          "Before6Numbers3",
        "Before10Numbers2",         "Before11DrawingsNumbers1", "Before12DrawingsNumbers1",
        "Before13DrawingsNumbers1", "Before14DrawingsNumbers1", "Before15DrawingsNumbers1",
    };
    // The upper bound must equal the number of names in recentItems, which is 15; a larger one
    // would read past the array.
    for (int n = 1; n <= 15; ++n) {
        QAction* action = PopupMenu4->addAction(QStringLiteral("The Least %1 Drawings Numbers").arg(n));
        action->setObjectName(QLatin1String(recentItems[n - 1]));
        // The tag holds the real number of drawings, which cannot be worked out from the item's
        // name.
        SetTag(action, n);
    }

    // Pressing a button now opens its menu. setMenu does not take ownership, so the menus still
    // belong to the window.
    MenuButtonOne->setMenu(PopupMenu1);
    MenuButtonTwo->setMenu(PopupMenu2);
    MenuButtonThree->setMenu(PopupMenu3);
    pickRzMenuButton->setMenu(PopupMenu4);
}

// Searches all levels below the window for an exact, case-sensitive match, so "buildTickets1" and
// "BuildeTickets1" are two different items. An unknown name gives null, and BindAction uses its
// action without a test, so a name passed on to it must exist.
QAction* TfrmMaim::MenuItem(const QString& name) const {
    return findChild<QAction*>(name);
}
