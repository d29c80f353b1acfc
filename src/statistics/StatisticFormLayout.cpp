// The statistics window's controls: the pages with their charts and grids, the bottom bar, the
// tool column and the hidden top bar.
#include "statistics/TstatisticForm.h"

#include "conditions/PositionCheckList.h"
#include "data/DataMod.h"
#include "metrics/LineChart.h"
#include "platform/Controls.h"
#include "platform/QueryModel.h"
#include "statistics/FrozenColumns.h"
#include "statistics/StatisticCellPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The splitter shares its real height out in the ratio of the sizes it is given, so this value and
// the 200 for the tables set a proportion, not fixed pixels.
constexpr int kChartHeight = 296;
constexpr int kDistributionWidth = 256;

// Returns the same pointer with its own type, so a control can be created, named and assigned in
// one expression.
template <class W> W* Named(W* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Fills the box with the whole numbers first to last, so an item's index is its number minus
// `first`. ChoiceBox(2, 15, 5) selects index 3. Code that selects by value must subtract the same
// `first`, and `shown` must lie within the range.
QComboBox* ChoiceBox(QWidget* parent, const char* name, int first, int last, int shown) {
    auto* box = Named(new QComboBox(parent), name);
    for (int i = first; i <= last; ++i)
        box->addItem(QString::number(i));
    box->setCurrentIndex(shown - first);
    return box;
}

// The bar along the bottom of the Range and Divided pages.
QWidget* BoxBar(QWidget* parent, const QString& caption, QComboBox* box) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(caption, bar));
    // The box was created as a child of the form; adding it to this layout makes the bar its
    // parent.
    layout->addWidget(box);
    layout->addStretch();
    return bar;
}

} // namespace

// Sets up result and distribution grids alike: read-only, one cell selected at a time, navy on
// pale yellow. The model is only attached, so several grids can show the same one.
QTableView* TstatisticForm::NewGrid(QWidget* parent, const char* name, QueryModel* model) {
    auto* grid = Named(new QTableView(parent), name);
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between cells; Tab and Shift+Tab go on to the next control.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    QFont font(QStringLiteral("MS Sans Serif"), 9);
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 217));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128)); // the column titles
    grid->setPalette(palette);
    // With this policy a right click emits customContextMenuRequested instead of opening a menu of
    // the grid's own.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    TabStopWhileFilled(grid);
    // The list keeps creation order, so on the Hot-Cold page the distribution grid comes before
    // the result grid.
    grids_.push_back(grid);
    return grid;
}

// Walks the page map once and gives each page one of three bodies: the report memo, a single grid,
// or a chart above two grids. Every result grid shares DataSource and every distribution grid
// shares tmpSource, so these models hold one page's rows at a time and must be refilled when the
// page changes.
void TstatisticForm::BuildPages() {
    RzPageControl = Named(new QTabWidget(this), "RzPageControl");
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both boxes must exist before the loop, which places them on pages 9 and 11. The divisor box
    // starts at 3, so its index is the divisor minus 3, the same sum OpenStatisticForm uses.
    IntervalRzComboBox = ChoiceBox(this, "IntervalRzComboBox", 2, 15, 5);
    divRzComboBox = ChoiceBox(this, "divRzComboBox", 3, 10, 3);
    const auto& pages = StatisticPages();
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const StatisticPage& page = pages[static_cast<std::size_t>(p)];
        auto* sheet = new QWidget(RzPageControl);
        // Object names count from 1 while the page index counts from 0: page 11 is TabSheet12.
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        TabSheets[static_cast<std::size_t>(p)] = sheet;
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        // This test has to come first: the report page has an empty chart name too and would
        // otherwise be given a grid.
        if (p == kReportPage) {
            HitsMemo = Named(new QPlainTextEdit(sheet), "HitsMemo");
            HitsMemo->setReadOnly(true);
            // A cursor to read the report by keys, which shows where the focus is.
            HitsMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            HitsMemo->setToolTip(QStringLiteral("Selected Numbers Information"));
            HitsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
            HitsMemo->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
            layout->addWidget(HitsMemo);
        } else if (page.chart[0] == '\0') {
            ResultGrids[static_cast<std::size_t>(p)] = NewGrid(sheet, page.grid, DataSource);
            layout->addWidget(ResultGrids[static_cast<std::size_t>(p)]);
        } else {
            auto* splitter = new QSplitter(Qt::Vertical, sheet);
            auto* chart = Named(new TLineChart(splitter), page.chart);
            Charts[static_cast<std::size_t>(p)] = chart;
            auto* tables = new QWidget(splitter);
            auto* row = new QHBoxLayout(tables);
            row->setContentsMargins(0, 0, 0, 0);
            // The Hot-Cold page creates its distribution grid first.
            QTableView* distribution = nullptr;
            // Creation order also decides the default Tab order, so here the distribution grid is
            // reached first. The layout below still puts the result grid on the left, as on the
            // other pages.
            if (p == 3)
                distribution = NewGrid(tables, page.distribution, tmpSource);
            QTableView* grid = NewGrid(tables, page.grid, DataSource);
            if (distribution == nullptr)
                distribution = NewGrid(tables, page.distribution, tmpSource);
            // Room for the value, its count and its share without scrolling; row numbers add nothing here.
            distribution->verticalHeader()->hide();
            // The fixed width leaves all spare width to the result grid, which has the stretch
            // factor.
            distribution->setFixedWidth(kDistributionWidth);
            ResultGrids[static_cast<std::size_t>(p)] = grid;
            DistributionGrids[static_cast<std::size_t>(p)] = distribution;
            row->addWidget(grid, 1);
            row->addWidget(distribution);
            // Both widgets are already children of the splitter; adding them again moves each to
            // the end in turn, which fixes the chart on top and the tables below.
            splitter->addWidget(chart);
            splitter->addWidget(tables);
            splitter->setSizes({kChartHeight, 200});
            layout->addWidget(splitter, 1);
        }
        // 9 and 11 are the Range and Divided positions in the page map; reordering the map means
        // changing these numbers, and the 3 above, with it.
        if (p == 9)
            layout->addWidget(BoxBar(sheet, QStringLiteral("Range:"), IntervalRzComboBox));
        if (p == 11)
            layout->addWidget(BoxBar(sheet, QStringLiteral("Divided by:"), divRzComboBox));
        // Each pass adds exactly one tab, so tab index and page index are equal. OpenStatisticForm
        // relies on this when it passes a page number to setCurrentIndex.
        RzPageControl->addTab(sheet, QString::fromUtf8(page.caption));
        QTableView* grid = ResultGrids[static_cast<std::size_t>(p)];
        // The report page has no result grid and leaves the pass here, so anything that every page
        // needs must stand above this line.
        if (grid == nullptr)
            continue;
        // Only pages for which CountColouringOf gives a value get the colouring delegate, and only
        // on their result grid; distribution grids keep the standard one.
        if (auto colouring = CountColouringOf(p))
            grid->setItemDelegate(new TStatisticCellPainter(*colouring, grid));
        // The date and the numbers stay in place when the grid scrolls sideways.
        new TFrozenColumns(grid, FrozenColumnsOf(p));
    }
}

// Lays the bar out from left to right in the order of the calls. The positions list alone has a
// stretch factor, so it takes the width the other controls leave.
void TstatisticForm::BuildBottomBar(QWidget* bar) {
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("From:"), bar));
    fromComboBox = Named(new QComboBox(bar), "fromComboBox");
    layout->addWidget(fromComboBox);
    layout->addWidget(new QLabel(QStringLiteral("To:"), bar));
    toComboBox = Named(new QComboBox(bar), "toComboBox");
    layout->addWidget(toComboBox);
    // Both lists show the one list of drawing dates (as many items as the history has drawings).
    drawingDateItems_ = new QStringListModel(this);
    // With one shared model, a change to the dates reaches both boxes at once, while each box
    // keeps its own current item.
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        box->setModel(drawingDateItems_);
        SetDropDownRows(box, 20);
        // Reserves room for ten characters even while the date list is still empty.
        box->setMinimumContentsLength(10);
    }
    totalLabel = Named(new QLabel(bar), "totalLabel");
    layout->addWidget(totalLabel);
    layout->addWidget(new QLabel(QStringLiteral("Contain Positions:"), bar));
    seposCheckList = Named(new QListWidget(bar), "seposCheckList");
    LayPositionsInOneRow(seposCheckList);
    layout->addWidget(seposCheckList, 1);
    switchMenuButton = Named(new QToolButton(bar), "switchMenuButton");
    switchMenuButton->setText(QStringLiteral("Switch"));
    switchMenuButton->setPopupMode(QToolButton::InstantPopup);
    PopupMenu = Named(new QMenu(switchMenuButton), "PopupMenu");
    // Each row holds an action's object name and its caption, in the order of the page map: row 4,
    // OddEven1, stands for page 4. The captions are separate from the tab captions, so a renamed
    // page has to be changed in both places.
    static const char* const kItems[kStatisticPageCount][2] = {
        {"Base1", "Base"},
        {"DrawingsDistributing1", "Drawings Distributing"},
        {"Drawings1", "Drawings"},
        {"HotCold1", "Hot-Cold"},
        {"OddEven1", "Odd-Even"},
        {"LowHigh1", "Low-High"},
        {"Successive1", "Successive"},
        {"Sum1", "Sum"},
        {"Distance1", "Distance"},
        {"Range1", "Range"},
        {"AC1", "AC"},
        {"Divided1", "Divided"},
        {"Multiple1", "Multiple"},
        {"LockedNumber1", "Locked Number"},
        {"PriorDrawing1", "Prior Drawing"},
        {"UnitsNumber1", "Units Number"},
        {"LottoNumberHits1", "Lotto Number Hits "},
    };
    // The actions get names but no page number, so a handler has to find the page from the name or
    // from the position in the menu.
    for (const auto& item : kItems)
        Named(PopupMenu->addAction(QString::fromLatin1(item[1])), item[0]);
    switchMenuButton->setMenu(PopupMenu);
    layout->addWidget(switchMenuButton);
}

void TstatisticForm::BuildToolColumn(QWidget* column) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    // Each call appends its button to the column at once, so the order of the calls is the order
    // from top to bottom. The colour box is added between two calls and therefore stands between
    // Save and Help.
    auto tool = [&](const char* name, const char* caption) {
        auto* button = Named(new QToolButton(column), name);
        button->setText(QString::fromLatin1(caption));
        // Reached by Tab; a click leaves the focus on the grid that Save writes.
        button->setFocusPolicy(Qt::TabFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(button);
        return button;
    };
    BtnPrint = tool("BtnPrint", "Print");
    BtnInsertRecord = tool("BtnInsertRecord", "Zoom In");
    BtnDeleteRecord = tool("BtnDeleteRecord", "Zoom Out");
    BtnUndo = tool("BtnUndo", "Undo");
    BtnSave = tool("BtnSave", "Save");
    editPopupMenu = Named(new QMenu(this), "editPopupMenu");
    Named(editPopupMenu->addAction(QStringLiteral("Save To Html")), "SaveGridToHtmlH1");
    Named(editPopupMenu->addAction(QStringLiteral("Save To Txt")), "SaveGridToTxtT1");
    Named(editPopupMenu->addAction(QStringLiteral("Save To Excel")), "SaveToExcel1");
    BtnSave->setMenu(editPopupMenu);
    // A click opens the menu straight away, so saving starts from one of the three actions and not
    // from the button's own click.
    BtnSave->setPopupMode(QToolButton::InstantPopup);
    RzColorComboBox1 = Named(new QComboBox(column), "RzColorComboBox1");
    RzColorComboBox1->setFocusPolicy(Qt::StrongFocus);
    // The list is built in blocks: Default is item 0, the named colours are 1 to 16, the system
    // colours 17 to 31 and Custom is 32. Each item but Custom carries its QColor as item data.
    RzColorComboBox1->addItem(QStringLiteral("Default"), QColor(Qt::white));
    static const struct {
        const char* name;
        QRgb rgb;
    } kColours[] = {{"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
                    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
                    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
                    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF}};
    // QColor ignores the alpha byte of a QRgb value, so these constants without one still give
    // opaque colours.
    for (const auto& colour : kColours)
        RzColorComboBox1->addItem(QString::fromLatin1(colour.name), QColor(colour.rgb));
    // The system colours, as the desktop's palette gives them.
    static const struct {
        const char* name;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } kSystemColours[] = {
        {"Window", QPalette::Active, QPalette::Base},
        {"Window Text", QPalette::Active, QPalette::Text},
        {"Menu", QPalette::Active, QPalette::Window},
        {"Menu Text", QPalette::Active, QPalette::WindowText},
        {"Button Face", QPalette::Active, QPalette::Button},
        {"Button Text", QPalette::Active, QPalette::ButtonText},
        {"Button Highlight", QPalette::Active, QPalette::Light},
        {"3D Light", QPalette::Active, QPalette::Midlight},
        {"Button Shadow", QPalette::Active, QPalette::Dark},
        {"3D Dark Shadow", QPalette::Active, QPalette::Shadow},
        {"Highlight", QPalette::Active, QPalette::Highlight},
        {"Highlight Text", QPalette::Active, QPalette::HighlightedText},
        {"Gray Text", QPalette::Disabled, QPalette::Text},
        {"Info Background", QPalette::Active, QPalette::ToolTipBase},
        {"Info Text", QPalette::Active, QPalette::ToolTipText},
    };
    // The palette is read once, while the column is built; a later change of the desktop's colours
    // does not reach the items.
    const QPalette system = QApplication::palette();
    for (const auto& colour : kSystemColours)
        RzColorComboBox1->addItem(QString::fromLatin1(colour.name), system.color(colour.group, colour.role));
    // This item has no colour data, so code that reads the selected item's colour must handle an
    // invalid value here.
    RzColorComboBox1->addItem(QStringLiteral("Custom"));
    // The selection goes by position, so an entry inserted earlier in the list shifts what this
    // index selects.
    RzColorComboBox1->setCurrentIndex(kWhiteColourItem);
    layout->addWidget(RzColorComboBox1);
    BtnHelp = tool("BtnHelp", "Help");
    BtnExit = tool("BtnExit", "Exit");
    layout->addStretch();
}

// Builds the bar complete and then hides it, so its controls exist and hold values though the user
// does not see them.
void TstatisticForm::BuildTopBar() {
    bottomRzPanel = Named(new QWidget(this), "bottomRzPanel");
    auto* layout = new QHBoxLayout(bottomRzPanel);
    BtnInsertImage = Named(new QToolButton(bottomRzPanel), "BtnInsertImage");
    BtnInsertImage->setText(QStringLiteral("Chart"));
    layout->addWidget(BtnInsertImage);
    layout->addWidget(new QLabel(QStringLiteral("Font:"), bottomRzPanel));
    RzFontComboBox1 = Named(new QFontComboBox(bottomRzPanel), "RzFontComboBox1");
    RzFontComboBox1->setCurrentFont(QFont(QStringLiteral("MS Sans Serif")));
    layout->addWidget(RzFontComboBox1);
    layout->addWidget(new QLabel(QStringLiteral("Background Color:"), bottomRzPanel));
    stayRzCheckBox = Named(new QCheckBox(QStringLiteral("Stay On Top"), bottomRzPanel), "stayRzCheckBox");
    layout->addWidget(stayRzCheckBox);
    // An explicitly hidden child stays hidden when its window is shown; without this call the bar
    // would appear with the form.
    bottomRzPanel->hide();
}
