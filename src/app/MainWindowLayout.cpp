// Builds the main window's regions and controls.
#include "MainWindow.h"
#include "WidgetNaming.h"

#include "common/NumberButtons.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Named and SetTag do the rest of the set-up, and the parent owns the result, so callers keep
// plain pointers. The tags in use here are 1 to 80 for the number buttons, 111 to 118 for the
// position page's Pick buttons and 121 to 128 for its "..." buttons; a button made without a tag
// argument gets 0.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, int tag = 0) {
    auto* b = Named(new QPushButton(caption, parent), name);
    SetTag(b, tag);
    return b;
}

// The title comes first and takes all the spare width, which pushes the menu button to the right
// edge. Adding the button to the layout makes it a child of the header, whatever parent it was
// created with. BuildTicketsPanel casts this layout back to QHBoxLayout and inserts a button at
// index 1, so the layout's type and the order of its two items have to stay as they are.
QWidget* Header(const QString& name, const QString& caption, QPushButton* menuButton, QWidget* parent) {
    auto* header = Named(new QWidget(parent), name);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(caption, header);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label, 1);
    layout->addWidget(menuButton);
    return header;
}

// A page or group whose controls stand close to its edges: the main window has to fit a screen
// 1024 pixels wide with the number panel, a whole filter name and a whole ticket on view.
template <class Layout> Layout* TightLayout(QWidget* parent, int margin) {
    // Constructing the layout with a parent installs it as that widget's layout, so the widget
    // must not have one yet. A row nested inside another layout, such as the command row, is made
    // without a parent and added with addLayout instead.
    auto* layout = new Layout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(4);
    return layout;
}

// Sets up looks and keys alone; the grid has no model until ConnectGrids gives it one. That is
// also where the row headers are hidden and the column widths are arranged.
QTableView* Grid(const QString& name, QWidget* parent) {
    auto* grid = Named(new QTableView(parent), name);
    // A point smaller than the window's font, as grids of many rows are, so that a whole ticket and
    // a whole filter name fit beside the number panel on a screen 1024 pixels wide.
    QFont font = grid->font();
    // A 9 point font becomes 8 points. This counts on a font sized in points: for one sized in
    // pixels Qt reports a point size of -1.
    font.setPointSizeF(font.pointSizeF() - 1);
    grid->setFont(font);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys move between cells; Tab and Shift+Tab go on to the next control.
    grid->setTabKeyNavigation(false);
    // The row height is a property of the vertical header, and it goes on ruling the rows after
    // ConnectGrids hides that header.
    grid->verticalHeader()->setDefaultSectionSize(20);
    // The last column takes whatever width the others leave, so a wide pane shows no blank strip
    // at its right.
    grid->horizontalHeader()->setStretchLastSection(true);
    // Sideways by pixels: a ticket wider than a narrow pane is read to its end.
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // However narrow the splitter makes its pane, a grid keeps room for a few columns.
    grid->setMinimumWidth(grid->fontMetrics().averageCharWidth() * 20);
    return grid;
}

// Makes the buttons one exclusive group, owned by `owner`, whose checked button is its one Tab stop
// (the first button while none is checked).
void RadioGroup(std::initializer_list<QRadioButton*> buttons, QWidget* owner) {
    // The group is a child of `owner` and goes with it, so no pointer to it needs keeping. The
    // initializer list must hold at least one button, because the tab stop below falls back on the
    // first member.
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons)
        group->addButton(button);
    // StrongFocus takes the focus by Tab and by click, ClickFocus by click alone, so giving the
    // first to a single member leaves the group one Tab stop. The lambda works out every policy
    // afresh from the group's state and keeps nothing between runs.
    auto tabStop = [group] {
        const QList<QAbstractButton*> members = group->buttons();
        const QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : members.front();
        for (QAbstractButton* member : members)
            member->setFocusPolicy(member == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // A change of choice toggles two buttons, the one going off and the one coming on, so this
    // runs twice. That does no harm, since each run reads the group's current checked button. With
    // `owner` as context the connection ends when the owner is destroyed.
    QObject::connect(group, &QButtonGroup::buttonToggled, owner, tabStop);
    // No toggle has happened yet, so this first run sets the starting policies. Without it the
    // buttons would keep their default focus policy until the user changed the choice.
    tabStop();
}

// Lets the keys reach the tool buttons a narrow bar has no room for. Tab stops on the bar's
// extension button (see TfrmMaim::TfrmMaim for its place in the tab order), Space on it opens the
// bar and takes the keys to the first button that had no room, and the bar closes again when the
// keys leave it, so that it covers no control they go on to.
void OpenByKeys(QToolBar* bar, QToolButton* more) {
    // A mouse click does not give the focus to a widget with TabFocus. The hasFocus test below can
    // therefore leave the focus alone when the bar is opened by mouse while the keys are at work
    // elsewhere.
    more->setFocusPolicy(Qt::TabFocus);
    // The extension button is checkable and `open` is its new state: true when the click opens the
    // bar, false when it closes it. The closing click sent by the focus handler below also arrives
    // here and returns at once.
    QObject::connect(more, &QToolButton::clicked, bar, [bar, more](bool open) {
        if (!open || !more->hasFocus())
            return;
        // The buttons without room are found by position. The first action's widget marks the top
        // row, and a tool belongs to a lower row when its top is at or below that widget's bottom.
        // With the first button at y 2 and 24 high, bottom() is 25: a neighbour at y 2 is passed
        // over, and a button at y 28 takes the focus. The positions must already be those of the
        // opened bar, which is why BuildToolBar turns animation off.
        const QList<QAction*> actions = bar->actions();
        const QWidget* first = actions.isEmpty() ? nullptr : bar->widgetForAction(actions.front());
        for (QAction* action : actions) {
            QWidget* tool = bar->widgetForAction(action);
            if (first != nullptr && tool != nullptr && tool->isVisible() &&
                tool->focusPolicy() != Qt::NoFocus && tool->y() >= first->geometry().bottom()) {
                // The first match ends the search, so the focus lands on the earliest button, in
                // action order, that had no room. If none matches, it stays on the extension
                // button.
                tool->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
    // Watches the focus of the whole application, since the next control may be anywhere. The
    // extension button is itself inside the bar, so moving from it to a tool button keeps the bar
    // open. A null `now`, as when the focus leaves the application, closes it too. A bar opened by
    // mouse with the focus outside stays open, because `old` is then not inside the bar.
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar, more](QWidget* old, QWidget* now) {
        if (more->isChecked() && old != nullptr && bar->isAncestorOf(old) &&
            (now == nullptr || !bar->isAncestorOf(now)))
            more->click();
    });
}

} // namespace

// Creates the buttons in the order they stand on the bar, with separators setting apart the middle
// group and Exit. No button is connected to a command here.
void TfrmMaim::BuildToolBar() {
    TbrMain = Named(new QToolBar(this), QStringLiteral("TbrMain"));
    TbrMain->setMovable(false);
    addToolBar(Qt::TopToolBarArea, TbrMain);
    // A button needs a text because its style shows text alone. With an empty caption the hint
    // serves as text, so RzBitBtn15 reads "Watch Video Tutorial"; with an empty hint no hint is
    // set, as for RzBitBtn13, which reads "Blog".
    auto tool = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* b = Named(new QToolButton(TbrMain), name);
        b->setText(caption.isEmpty() ? hint : caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (!hint.isEmpty())
            SetHint(b, hint);
        // addWidget wraps the button in an action of the bar. OpenByKeys goes through these
        // actions and asks widgetForAction for the button behind each.
        TbrMain->addWidget(b);
        return b;
    };
    BtnNew = tool(QStringLiteral("BtnNew"), QStringLiteral("Lottery"), QStringLiteral("Select a Lottery"));
    BttDrawings =
        tool(QStringLiteral("BttDrawings"), QStringLiteral("Drawings"), QStringLiteral("Edit Drawings"));
    BtnInsertImage = tool(QStringLiteral("BtnInsertImage"), QStringLiteral("Statistics"),
                          QStringLiteral("Statistic Drawings"));
    BtnSave = tool(QStringLiteral("BtnSave"), QStringLiteral("Save"), QStringLiteral("Save Project As"));
    BtnOpen = tool(QStringLiteral("BtnOpen"), QStringLiteral("Load "), QStringLiteral("Load Project"));
    BtnOK = tool(QStringLiteral("BtnOK"), QStringLiteral("Check Win"), QStringLiteral("Check Winnings"));
    TbrMain->addSeparator();
    RzBitBtn15 = tool(QStringLiteral("RzBitBtn15"), QString(), QStringLiteral("Watch Video Tutorial"));
    RzBitBtn13 = tool(QStringLiteral("RzBitBtn13"), QStringLiteral("Blog"), QString());
    RzBitBtn12 = tool(QStringLiteral("RzBitBtn12"), QStringLiteral("Twitter"), QString());
    RzBitBtn11 = tool(QStringLiteral("RzBitBtn11"), QStringLiteral("Facebook"), QString());
    RzBitBtn14 = tool(QStringLiteral("RzBitBtn14"), QString(), QStringLiteral("Share to Facebook"));
    TbrMain->addSeparator();
    BtnExit = tool(QStringLiteral("BtnExit"), QStringLiteral("Exit"), QStringLiteral("Exit Program"));
    // On a narrow screen the buttons that do not fit stand behind the bar's extension button, and
    // some of their commands are in no menu.
    if (QToolButton* more = ToolBarExtension()) {
        OpenByKeys(TbrMain, more);
        setAnimated(false); // the bar opens at once, with its buttons to take the keys
    }
}

// Qt creates this button itself and offers no public accessor, so it is looked up by the object
// name Qt gives it. A Qt that names it otherwise yields null, which BuildToolBar checks for; other
// callers must do the same. TbrMain has to exist before the call.
QToolButton* TfrmMaim::ToolBarExtension() const {
    return TbrMain->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
}

// The page starts without a parent: BuildNumberPanel calls this first and then hands RzTabSheet1
// to the tab widget, which takes it over. From top to bottom it holds the number buttons, the
// command row, the bonus group with the generator group inside it, and the information memo, which
// takes the spare height.
void TfrmMaim::BuildStandardPage() {
    RzTabSheet1 = Named(new QWidget, QStringLiteral("RzTabSheet1"));
    auto* layout = TightLayout<QVBoxLayout>(RzTabSheet1, 2);

    auto* numbers = new QGridLayout;
    numbers->setSpacing(2);
    // Eight rows of ten. The number k is the tag and the caption, padded to two digits, while the
    // array and the grid count from zero. For k = 7 the caption is "07", the slot RzButton[6] and
    // the cell row 0, column 6; for k = 40 it is slot 39, row 3, column 9.
    for (int k = 1; k <= 80; ++k) {
        auto* b = Button(QStringLiteral("RzButton%1").arg(k),
                         QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), RzTabSheet1, k);
        b->setFixedSize(27, 26);
        SetFontColor(b, 0);
        RzButton[k - 1] = b;
        numbers->addWidget(b, (k - 1) / 10, (k - 1) % 10);
    }
    // Takes the whole array, so it has to come after the loop that fills its 80 slots.
    SetNumberButtonKeys(RzButton);
    layout->addLayout(numbers);

    auto* commands = new QHBoxLayout;
    RzButton81 = Button(QStringLiteral("RzButton81"), QStringLiteral("Random"), RzTabSheet1);
    SetHint(RzButton81, QStringLiteral("Random"));
    RzButton82 = Button(QStringLiteral("RzButton82"), QStringLiteral("Input"), RzTabSheet1);
    SetHint(RzButton82, QStringLiteral("Input Numbers"));
    RzButton83 = Button(QStringLiteral("RzButton83"), QStringLiteral("Clear"), RzTabSheet1);
    SetHint(RzButton83, QStringLiteral("Clear Selected All Numbers"));
    gensteRzBitBtn = Button(QStringLiteral("gensteRzBitBtn"), QStringLiteral("Chart"), RzTabSheet1);
    pickRzMenuButton = Button(QStringLiteral("pickRzMenuButton"), QStringLiteral("Pick"), RzTabSheet1);
    for (QWidget* w : {static_cast<QWidget*>(RzButton81), static_cast<QWidget*>(RzButton82),
                       static_cast<QWidget*>(RzButton83), static_cast<QWidget*>(gensteRzBitBtn),
                       static_cast<QWidget*>(pickRzMenuButton)})
        commands->addWidget(w);
    layout->addLayout(commands);

    RzRadioGroup1 = Named(new QGroupBox(RzTabSheet1), QStringLiteral("RzRadioGroup1"));
    auto* group1 = TightLayout<QGridLayout>(RzRadioGroup1, 4);
    bounsLabel = Named(new QLabel(QStringLiteral("Bouns:"), RzRadioGroup1), QStringLiteral("bounsLabel"));
    bounsMemo = Named(new QPlainTextEdit(RzRadioGroup1), QStringLiteral("bounsMemo"));
    bounsMemo->setReadOnly(true);
    // Read-only and without a cursor, the box could not show the focus: Pick and Clear fill it,
    // Tab passes it by.
    bounsMemo->setFocusPolicy(Qt::ClickFocus);
    bounsMemo->setFixedHeight(26);
    // Room for a few bonus numbers beside its buttons, however narrow the group is.
    bounsMemo->setMinimumWidth(
        bounsMemo->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00 00 00")) +
        2 * bounsMemo->frameWidth() + 2 * static_cast<int>(bounsMemo->document()->documentMargin()));
    bounsselButton = Button(QStringLiteral("bounsselButton"), QStringLiteral("Pick"), RzRadioGroup1);
    bomclearButton = Button(QStringLiteral("bomclearButton"), QStringLiteral("Clear"), RzRadioGroup1);
    allbRadioButton =
        Named(new QRadioButton(QStringLiteral("All"), RzRadioGroup1), QStringLiteral("allbRadioButton"));
    inbRadioButton =
        Named(new QRadioButton(QStringLiteral("In turn"), RzRadioGroup1), QStringLiteral("inbRadioButton"));
    randonRadioButton =
        Named(new QRadioButton(QStringLiteral("Random"), RzRadioGroup1), QStringLiteral("randonRadioButton"));
    // Each set of radio buttons is a group of its own: the arrow keys move within it, and Tab stops
    // on its checked button. (Buttons that are only exclusive among siblings would take the
    // generator choice below, in a box inside this one, into the same group.)
    RadioGroup({allbRadioButton, inbRadioButton, randonRadioButton}, RzRadioGroup1);
    // The group's grid has six columns: the label in 0, the memo across 1 to 3, its two buttons in
    // 4 and 5. Column 1 stretches, so extra width goes to the memo. The row of modes starts under
    // the memo at column 1, and the generator box in row 2 spans all six columns; a new column
    // means changing these spans as well.
    group1->addWidget(bounsLabel, 0, 0);
    group1->addWidget(bounsMemo, 0, 1, 1, 3);
    group1->addWidget(bounsselButton, 0, 4);
    group1->addWidget(bomclearButton, 0, 5);
    group1->setColumnStretch(1, 1);
    // The modes stand under the memo and its buttons, as wide as they need.
    auto* modes = new QHBoxLayout;
    for (QRadioButton* mode : {allbRadioButton, inbRadioButton, randonRadioButton})
        modes->addWidget(mode);
    // The stretch at the end keeps the three modes together at the left instead of spreading them
    // over the row.
    modes->addStretch();
    group1->addLayout(modes, 1, 1, 1, 5);

    // A child of RzRadioGroup1 and laid out inside it, so hiding or disabling the outer group
    // takes the generator choice along.
    RzRadioGroup2 = Named(new QGroupBox(RzRadioGroup1), QStringLiteral("RzRadioGroup2"));
    auto* group2 = TightLayout<QGridLayout>(RzRadioGroup2, 4);
    RadFullWheels = Named(new QRadioButton(QStringLiteral("Full Generator"), RzRadioGroup2),
                          QStringLiteral("RadFullWheels"));
    SetHint(RadFullWheels, QStringLiteral("Full Wheels"));
    RadWheels = Named(new QRadioButton(QStringLiteral("Wheels Generator"), RzRadioGroup2),
                      QStringLiteral("RadWheels"));
    SetHint(RadWheels, QStringLiteral("Wheels"));
    RadioGroup({RadFullWheels, RadWheels}, RzRadioGroup2);
    // Checked after RadioGroup has connected its handler, so the toggle also settles the Tab stop.
    // Full Generator is thus the starting choice.
    RadFullWheels->setChecked(true);
    LabFormula = Named(new QLabel(QStringLiteral("Formula:"), RzRadioGroup2), QStringLiteral("LabFormula"));
    // The formula label and its list start disabled, in step with Full Generator being checked.
    // This sets the starting state and nothing more: no connection made here ties them to the
    // radio buttons.
    LabFormula->setEnabled(false);
    ComFormula = Named(new QComboBox(RzRadioGroup2), QStringLiteral("ComFormula"));
    SetHint(ComFormula, QStringLiteral("Select Formula"));
    ComFormula->setEnabled(false);
    ComFormula->setMinimumWidth(60);
    advwheelCheckBox = Named(new QCheckBox(QStringLiteral("Advanced Wheel"), RzRadioGroup2),
                             QStringLiteral("advwheelCheckBox"));
    arrangeButton = Button(QStringLiteral("arrangeButton"), QStringLiteral("Arrange Numbers"), RzRadioGroup2);
    customwheelCheckBox = Named(new QCheckBox(QStringLiteral("Use Custom Wheel"), RzRadioGroup2),
                                QStringLiteral("customwheelCheckBox"));
    // These three start hidden but are given their cells in the grid below, where a hidden widget
    // takes up no room; showing one later needs no change to the layout. The casts are needed
    // because a braced list must have one element type, and check boxes and buttons differ.
    for (QWidget* w : {static_cast<QWidget*>(advwheelCheckBox), static_cast<QWidget*>(arrangeButton),
                       static_cast<QWidget*>(customwheelCheckBox)})
        w->hide();
    group2->addWidget(RadFullWheels, 0, 0);
    group2->addWidget(RadWheels, 0, 1);
    group2->addWidget(LabFormula, 1, 0);
    group2->addWidget(ComFormula, 1, 1);
    group2->addWidget(advwheelCheckBox, 2, 0);
    group2->addWidget(arrangeButton, 2, 1);
    group2->addWidget(customwheelCheckBox, 3, 0, 1, 2);
    group1->addWidget(RzRadioGroup2, 2, 0, 1, 6);
    layout->addWidget(RzRadioGroup1);

    // A child of the page but in no layout: it is hidden and takes up no space, and nothing would
    // position it if it were shown.
    RzEditSel = Named(new QLineEdit(RzTabSheet1), QStringLiteral("RzEditSel"));
    RzEditSel->hide();
    MemInfo = Named(new QPlainTextEdit(RzTabSheet1), QStringLiteral("MemInfo"));
    SetHint(MemInfo, QStringLiteral("Selected Numbers Information"));
    MemInfo->setReadOnly(true);
    // The selection that the counts leave on its first line shows only while the memo has the focus.
    QPalette unfocused = MemInfo->palette();
    // Both replacement brushes are read from the Inactive group too, so the selection blends with
    // the text and background the memo has at that moment. The Active group is untouched, and the
    // selection looks normal once the memo has the focus.
    unfocused.setBrush(QPalette::Inactive, QPalette::Highlight,
                       unfocused.brush(QPalette::Inactive, QPalette::Base));
    unfocused.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                       unfocused.brush(QPalette::Inactive, QPalette::Text));
    MemInfo->setPalette(unfocused);
    // Three lines of information at least; more where the page has room.
    MemInfo->setMinimumHeight(3 * MemInfo->fontMetrics().lineSpacing() + 2 * MemInfo->frameWidth() +
                              2 * static_cast<int>(MemInfo->document()->documentMargin()));
    layout->addWidget(MemInfo, 1);
}

// Leaves RzTabSheet2 without a parent until BuildNumberPanel adds it as a tab. The headings stand
// in row 0, the eight positions in rows 1 to 8 and the bonus box with Clear in row 9.
void TfrmMaim::BuildPositionPage() {
    RzTabSheet2 = Named(new QWidget, QStringLiteral("RzTabSheet2"));
    auto* layout = TightLayout<QGridLayout>(RzTabSheet2, 2);
    auto heading = [this](const QString& text) {
        auto* label = new QLabel(text, RzTabSheet2);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: maroon"));
        return label;
    };
    layout->addWidget(heading(QStringLiteral("[ Position ]")), 0, 0);
    layout->addWidget(heading(QStringLiteral("[ Numbers ]")), 0, 1);
    // Names, captions and the edit's tag count from 1, the arrays from 0. For i = 2 the row reads
    // "Position 3:", its edit has tag 3, its Pick button 113 and its "..." button 123, all in grid
    // row 3. A Pick button's position is its tag less 110, a "..." button's its tag less 120. A
    // ninth position would run into row 9, which is taken below.
    for (int i = 0; i < 8; ++i) {
        posLabel[i] = Named(new QLabel(QStringLiteral("Position %1:").arg(i + 1), RzTabSheet2),
                            QStringLiteral("posLabel%1").arg(i + 1));
        posRzEdit[i] = Named(new QLineEdit(RzTabSheet2), QStringLiteral("posRzEdit%1").arg(i + 1));
        posRzEdit[i]->setReadOnly(true);
        SetTag(posRzEdit[i], i + 1);
        selRzButton[i] =
            Button(QStringLiteral("selRzButton%1").arg(i + 1), QStringLiteral("Pick"), RzTabSheet2, 111 + i);
        statRzButton[i] =
            Button(QStringLiteral("statRzButton%1").arg(i + 1), QStringLiteral("..."), RzTabSheet2, 121 + i);
        layout->addWidget(posLabel[i], i + 1, 0);
        layout->addWidget(posRzEdit[i], i + 1, 1);
        layout->addWidget(selRzButton[i], i + 1, 2);
        layout->addWidget(statRzButton[i], i + 1, 3);
    }
    bounRzCheckBox =
        Named(new QCheckBox(QStringLiteral("Bouns"), RzTabSheet2), QStringLiteral("bounRzCheckBox"));
    RzButton86 = Button(QStringLiteral("RzButton86"), QStringLiteral("Clear"), RzTabSheet2);
    layout->addWidget(bounRzCheckBox, 9, 1);
    layout->addWidget(RzButton86, 9, 2);
    layout->setColumnStretch(1, 1);
    // Row 10 is empty and takes all the spare height, so the rows above stay packed at the top.
    layout->setRowStretch(10, 1);
}

// Leaves TabSheet3 without a parent until BuildNumberPanel adds it as a tab. The grid has four
// columns, which the heading and the list of lines both span, with the choices and the button in
// the two rows below.
void TfrmMaim::BuildRandomPage() {
    TabSheet3 = Named(new QWidget, QStringLiteral("TabSheet3"));
    auto* layout = TightLayout<QGridLayout>(TabSheet3, 2);
    layout->addWidget(
        Named(new QLabel(QStringLiteral("[ Random Lines ]"), TabSheet3), QStringLiteral("Label3")), 0, 0, 1,
        4);
    randomRzListBox = Named(new QListWidget(TabSheet3), QStringLiteral("randomRzListBox"));
    QFont bold = randomRzListBox->font();
    bold.setBold(true);
    randomRzListBox->setFont(bold);
    SetFontColor(randomRzListBox, kPicked);
    TabStopWhileFilled(randomRzListBox);
    layout->addWidget(randomRzListBox, 1, 0, 1, 4);
    layout->addWidget(Named(new QLabel(QStringLiteral("Random Count:"), TabSheet3), QStringLiteral("Label4")),
                      2, 0);
    randomRzComboBox = Named(new QComboBox(TabSheet3), QStringLiteral("randomRzComboBox"));
    SetHint(randomRzComboBox, QStringLiteral("Select Last Drawn"));
    randomRzComboBox->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"),
                                QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100"),
                                QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000")});
    // Index 1 is "5", the starting count. It is chosen by place, so an item added ahead of it
    // would change the default.
    randomRzComboBox->setCurrentIndex(1);
    layout->addWidget(randomRzComboBox, 2, 1);
    ranbouRzCheckBox =
        Named(new QCheckBox(QStringLiteral("Bouns"), TabSheet3), QStringLiteral("ranbouRzCheckBox"));
    layout->addWidget(ranbouRzCheckBox, 2, 2);
    bounmaxLabel = Named(new QLabel(QStringLiteral("Bouns Max:"), TabSheet3), QStringLiteral("bounmaxLabel"));
    bounmaxRzComboBox = Named(new QComboBox(TabSheet3), QStringLiteral("bounmaxRzComboBox"));
    SetHint(bounmaxRzComboBox, QStringLiteral("Select Last Drawn"));
    // The label and its list start hidden yet get their cells in row 3 below, so they can be shown
    // later without touching the layout. The list is given no items here.
    bounmaxLabel->hide();
    bounmaxRzComboBox->hide();
    layout->addWidget(bounmaxLabel, 3, 0);
    layout->addWidget(bounmaxRzComboBox, 3, 1);
    RzButton85 = Button(QStringLiteral("RzButton85"), QStringLiteral("Generate"), TabSheet3);
    SetHint(RzButton85, QStringLiteral("Clear Selected All Numbers"));
    layout->addWidget(RzButton85, 3, 3);
}

// Stacks the header, the strip with the lottery's name and drawings, and the tabs, which get the
// spare height. RzPanel4 has no parent yet, so whoever places it in the window takes it over.
void TfrmMaim::BuildNumberPanel() {
    RzPanel4 = Named(new QWidget, QStringLiteral("RzPanel4"));
    RzPanel4->setAccessibleName(QStringLiteral("Select Numbers"));
    auto* layout = new QVBoxLayout(RzPanel4);
    layout->setContentsMargins(0, 0, 0, 0);
    // Made before the header because Header puts the finished button into its own row.
    MenuButtonOne = Button(QStringLiteral("MenuButtonOne"), QStringLiteral("Menu"), RzPanel4);
    RzPanel7 = Header(QStringLiteral("RzPanel7"), QStringLiteral("  Setup 1: Build  Tickets"), MenuButtonOne,
                      RzPanel4);
    layout->addWidget(RzPanel7);

    Panel3 = Named(new QWidget(RzPanel4), QStringLiteral("Panel3"));
    auto* strip = new QHBoxLayout(Panel3);
    strip->setContentsMargins(4, 0, 4, 0);
    LabelLotteryName = Named(new QLabel(Panel3), QStringLiteral("LabelLotteryName"));
    LabelLotteryName->setWordWrap(true); // a long name takes two lines rather than more width
    strip->addWidget(LabelLotteryName, 1);
    strip->addWidget(new QLabel(QStringLiteral("Drawings:"), Panel3));
    ComboDrawndata = Named(new QComboBox(Panel3), QStringLiteral("ComboDrawndata"));
    SetHint(ComboDrawndata, QStringLiteral("Select Last Drawn"));
    ComboDrawndata->setMinimumContentsLength(10); // a whole date: "11/19/2025"
    strip->addWidget(ComboDrawndata);
    roboRzButton = Button(QStringLiteral("roboRzButton"), QStringLiteral("Edit"), Panel3);
    strip->addWidget(roboRzButton);
    layout->addWidget(Panel3);

    GenRzPageControl = Named(new QTabWidget(RzPanel4), QStringLiteral("GenRzPageControl"));
    // The three builders fill RzTabSheet1, RzTabSheet2 and TabSheet3, so they must run before the
    // addTab calls that use those pointers. addTab then makes each page a child of the tab widget,
    // which ends their time without an owner.
    BuildStandardPage();
    BuildPositionPage();
    BuildRandomPage();
    GenRzPageControl->addTab(RzTabSheet1, QStringLiteral("Standard"));
    GenRzPageControl->addTab(RzTabSheet2, QStringLiteral("Position"));
    GenRzPageControl->addTab(TabSheet3, QStringLiteral("Random"));
    layout->addWidget(GenRzPageControl, 1);
}

// Builds three pages with a grid on each; ConnectGrids later gives all three grids the same model,
// so they are views of one set of filters. The panel is returned without a parent, for the caller
// to place. It has to be built before ConnectGrids runs, which uses the grids at once and the
// condition editor whenever the model resets.
QWidget* TfrmMaim::BuildFilterPanel() {
    auto* panel = Named(new QWidget, QStringLiteral("FilterPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    MenuButtonTwo = Button(QStringLiteral("MenuButtonTwo"), QStringLiteral("Menu"), panel);
    RzPanel5 = Header(QStringLiteral("RzPanel5"), QStringLiteral("  Setup 2: Filter."), MenuButtonTwo, panel);
    layout->addWidget(RzPanel5);
    RzPageControl2 = Named(new QTabWidget(panel), QStringLiteral("RzPageControl2"));
    RzPageControl2->setDocumentMode(true); // no frame around the grid's own
    TabSheet4 = Named(new QWidget, QStringLiteral("TabSheet4"));
    auto* base = TightLayout<QVBoxLayout>(TabSheet4, 1);
    DBGridEhFBase = Grid(QStringLiteral("DBGridEhFBase"), TabSheet4);
    base->addWidget(DBGridEhFBase);
    // The condition editor floats over the selected Condition cell, outside every layout.
    condDBEditEh = Named(new QLineEdit(TabSheet4), QStringLiteral("condDBEditEh"));
    // Starts hidden, since there is no cell to cover yet. As a child of TabSheet4 it moves and
    // disappears with the Base Filters page and does not show over the other grids.
    condDBEditEh->setReadOnly(true);
    SetHint(condDBEditEh, QStringLiteral("Set Condition"));
    condDBEditEh->hide();
    TabSheet5 = Named(new QWidget, QStringLiteral("TabSheet5"));
    auto* adv1 = TightLayout<QVBoxLayout>(TabSheet5, 1);
    DBGridEhAdv1 = Grid(QStringLiteral("DBGridEhAdv1"), TabSheet5);
    adv1->addWidget(DBGridEhAdv1);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        SetHint(grid, QStringLiteral("Filters"));
    TabSheet6 = Named(new QWidget, QStringLiteral("TabSheet6"));
    auto* adv2 = TightLayout<QVBoxLayout>(TabSheet6, 1);
    DBGridEhAdv2 = Grid(QStringLiteral("DBGridEhAdv2"), TabSheet6);
    adv2->addWidget(DBGridEhAdv2);
    // The order of these calls gives the pages their indexes, and the two calls below pick out
    // "Advanced 2" as index 2. A page inserted ahead of it would need those indexes changed.
    RzPageControl2->addTab(TabSheet4, QStringLiteral("Base Filters"));
    RzPageControl2->addTab(TabSheet5, QStringLiteral("Advanced Filters"));
    RzPageControl2->addTab(TabSheet6, QStringLiteral("Advanced 2"));
    // The third page is never shown: without its tab, and disabled too, so that neither the arrow
    // keys on the tab bar, nor Ctrl+Tab, nor the mouse wheel bring it in front.
    RzPageControl2->setTabVisible(2, false);
    RzPageControl2->setTabEnabled(2, false);
    layout->addWidget(RzPageControl2, 1);
    return panel;
}

// Returns the panel without a parent, for the caller to place. Under the header, the one page puts
// the grid with its paging row at the left, taking the spare width, and the column of tool buttons
// at the right.
QWidget* TfrmMaim::BuildTicketsPanel() {
    auto* panel = Named(new QWidget, QStringLiteral("TicketsPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    MenuButtonThree = Button(QStringLiteral("MenuButtonThree"), QStringLiteral("Menu"), panel);
    playRzBitBtn = Button(QStringLiteral("playRzBitBtn"), QStringLiteral("Play Online"), panel);
    RzPanel6 = Header(QStringLiteral("RzPanel6"), QStringLiteral("Tickets Store"), MenuButtonThree, panel);
    // Index 1 lies between the title at 0 and the menu button, so Play Online stands to the left
    // of Menu; addWidget would have put it last. The cast holds because Header gives its widget a
    // QHBoxLayout. Inserting the button makes it a child of the header.
    static_cast<QHBoxLayout*>(RzPanel6->layout())->insertWidget(1, playRzBitBtn);
    layout->addWidget(RzPanel6);

    TicketsPages = Named(new QTabWidget(panel), QStringLiteral("TicketsPages"));
    TicketsPages->setDocumentMode(true);
    TabSheet7 = Named(new QWidget, QStringLiteral("TabSheet7"));
    auto* page = TightLayout<QHBoxLayout>(TabSheet7, 1);
    auto* gridColumn = new QVBoxLayout;
    DBGridEhTickets = Grid(QStringLiteral("DBGridEhTickets"), TabSheet7);
    SetHint(DBGridEhTickets, QStringLiteral("Tickets"));
    gridColumn->addWidget(DBGridEhTickets, 1);
    auto* paging = new QHBoxLayout;
    LabelPage = Named(new QLabel(QStringLiteral("Total: 0 Page."), TabSheet7), QStringLiteral("LabelPage"));
    BitBtnPrior = Button(QStringLiteral("BitBtnPrior"), QStringLiteral("<<"), TabSheet7);
    BitBtnNext = Button(QStringLiteral("BitBtnNext"), QStringLiteral(">>"), TabSheet7);
    paging->addWidget(LabelPage, 1);
    paging->addWidget(BitBtnPrior);
    paging->addWidget(BitBtnNext);
    gridColumn->addLayout(paging);
    page->addLayout(gridColumn, 1);

    Panel12 = Named(new QWidget(TabSheet7), QStringLiteral("Panel12"));
    auto* tools = new QVBoxLayout(Panel12);
    tools->setContentsMargins(0, 0, 0, 0);
    // One entry for each tool button, in order: hints[i] belongs to RzBitBtn[i], whose object name
    // counts from 1, so "Print to paper" at index 2 goes to the button named RzBitBtn3. A null
    // entry means that the loop sets neither hint nor caption. The array and the loop's bound of
    // 10 have to change together.
    static const char* const hints[10] = {"Check Win",
                                          nullptr,
                                          "Print to paper",
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          "Tickets Numbers Statistics",
                                          nullptr,
                                          "Formate Export",
                                          nullptr};
    for (int i = 0; i < 10; ++i) {
        RzBitBtn[i] = Button(QStringLiteral("RzBitBtn%1").arg(i + 1), QString(), Panel12);
        if (hints[i] != nullptr) {
            SetHint(RzBitBtn[i], QString::fromLatin1(hints[i]));
            RzBitBtn[i]->setText(QString::fromLatin1(hints[i]));
        }
        tools->addWidget(RzBitBtn[i]);
    }
    // Has to follow the loop, which gives this button its hint as caption. The shorter text
    // replaces the caption alone; the hint keeps the longer wording.
    RzBitBtn[6]->setText(QStringLiteral("Numbers Statistics"));
    tools->addStretch();
    page->addWidget(Panel12);
    TicketsPages->addTab(TabSheet7, QStringLiteral("Tickets Store"));
    layout->addWidget(TicketsPages, 1);
    return panel;
}

// Lays out one row: the ticket total at the left takes the spare width, which moves the logical
// condition and the command buttons to the right. RzPanel1 is left without a parent for whoever
// places it.
void TfrmMaim::BuildBottomPanel() {
    RzPanel1 = Named(new QWidget, QStringLiteral("RzPanel1"));
    auto* layout = new QHBoxLayout(RzPanel1);
    layout->setContentsMargins(4, 2, 4, 2);
    LabelTotal =
        Named(new QLabel(QStringLiteral("Total: 0 Tickets."), RzPanel1), QStringLiteral("LabelTotal"));
    layout->addWidget(LabelTotal, 1);
    layout->addWidget(new QLabel(QStringLiteral("Logical Condition:"), RzPanel1));
    ComboRight = Named(new QComboBox(RzPanel1), QStringLiteral("ComboRight"));
    // Editable, so the text may be something other than the two listed items; code that reads it
    // cannot count on finding AND or OR.
    ComboRight->setEditable(true);
    ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    SetHint(ComboRight, QStringLiteral("Formate: N1-N2 N3"));
    layout->addWidget(ComboRight);
    BitBtnBuild = Button(QStringLiteral("BitBtnBuild"), QStringLiteral("Building  Tickets >>"), RzPanel1);
    BitBtnFiltering =
        Button(QStringLiteral("BitBtnFiltering"), QStringLiteral("Start Filtering >>"), RzPanel1);
    BitBtnPrint = Button(QStringLiteral("BitBtnPrint"), QStringLiteral("Print Tickets >>"), RzPanel1);
    // Hidden but still added to the row below, where it takes no room until it is shown.
    BitBtnPrint->hide();
    layout->addWidget(BitBtnBuild);
    layout->addWidget(BitBtnFiltering);
    layout->addWidget(BitBtnPrint);
}

// The bar becomes the window's status bar and owns its labels. RzResourceStatus1 is created and
// hidden but not added to the bar, so it has no place in the row.
void TfrmMaim::BuildStatusBar() {
    auto* bar = Named(new QStatusBar(this), QStringLiteral("RzStatusBar1"));
    setStatusBar(bar);
    RzFieldStatus = Named(new QLabel(bar), QStringLiteral("RzFieldStatus"));
    RzGlyphStatus1 = Named(new QLabel(bar), QStringLiteral("RzGlyphStatus1"));
    RzClockStatus1 = Named(new QLabel(bar), QStringLiteral("RzClockStatus1"));
    RzResourceStatus1 = Named(new QLabel(bar), QStringLiteral("RzResourceStatus1"));
    RzResourceStatus1->hide();
    // Long hints and drawings are cut rather than widen the window beyond a small screen.
    for (QLabel* field : {RzFieldStatus, RzGlyphStatus1})
        field->setMinimumWidth(1);
    // A widget added this way is covered while the bar shows a temporary message, whereas the
    // permanent ones after it stay in view at the right. The stretch of 1 gives this field the
    // spare width.
    bar->addWidget(RzFieldStatus, 1);
    bar->addPermanentWidget(RzGlyphStatus1);
    bar->addPermanentWidget(RzClockStatus1);
    auto* clock = new QTimer(this);
    // Writes the time in the twelve-hour form, for example "3:05:09 PM". It reads the system clock
    // on each run rather than counting ticks, so a late or missed timeout causes no drift.
    auto tick = [this] {
        RzClockStatus1->setText(QDateTime::currentDateTime().toString(QStringLiteral("h:mm:ss AP")));
    };
    connect(clock, &QTimer::timeout, this, tick);
    // Fills the clock at once; otherwise it would stay blank until the first timeout, a second
    // later. The timer is a child of the window and stops when the window is destroyed.
    tick();
    clock->start(1000);
}
