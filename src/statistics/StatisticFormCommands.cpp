// The statistics window's commands: chart, save, print, zoom, undo, colours, font, help, exit and
// the "Switch" menu.
#include "statistics/TstatisticForm.h"

#include "app/MainWindow.h"
#include "common/ExportGridToFile.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "statistics/GridLook.h"
#include "statistics/StatisticPrint.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kGridFontSize = 9;
// The lowest default row height; SetGridFonts goes above it when the font needs more room.
constexpr int kGridRowHeight = 20;
const char kGridFont[] = "MS Sans Serif";
// The page header's product suffix.
const char kReportSuffix[] = " - Statistics Report";

// Gives a grid new fonts; its rows and columns grow or shrink with the cells' font so the texts
// stay whole.
void SetGridFonts(QTableView* grid, const QFont& cells, const QFont& titles) {
    // The old size has to be read before setFont replaces it. Qt reports -1 for a font sized in
    // pixels, and the columns then keep their widths.
    const int before = grid->font().pointSize();
    const int after = cells.pointSize();
    grid->setFont(cells);
    grid->horizontalHeader()->setFont(titles);
    if (before > 0 && after > 0 && before != after) {
        QHeaderView* columns = grid->horizontalHeader();
        // Widths scale with the ratio of the sizes and are rounded: 100 pixels become 133 when 9
        // points grow to 12. The header's minimum section size is the lower bound.
        for (int c = 0; c < columns->count(); ++c)
            columns->resizeSection(
                c, std::max(columns->minimumSectionSize(),
                            static_cast<int>(columns->sectionSize(c) * double(after) / before + 0.5)));
    }
    grid->verticalHeader()->setDefaultSectionSize(std::max(kGridRowHeight, QFontMetrics(cells).height() + 4));
}

} // namespace

// Connects buttons, menus and boxes to their handlers. It must run once, after the controls, menus
// and grids_ exist, because a second call would make each command run twice.
void TstatisticForm::BindCommands() {
    auto click = [this](QToolButton* button, std::function<void()> handler) {
        connect(button, &QToolButton::clicked, this, Guarded(std::move(handler)));
    };
    click(BtnInsertImage, [this] { BtnInsertImageClick(); });
    click(BtnPrint, [this] { BtnPrintClick(); });
    click(BtnInsertRecord, [this] { BtnInsertRecordClick(); });
    click(BtnDeleteRecord, [this] { BtnDeleteRecordClick(); });
    click(BtnUndo, [this] { BtnUndoClick(); });
    click(BtnHelp, [this] { BtnHelpClick(); });
    click(BtnExit, [this] { BtnExitClick(); });
    // The actions are taken by position, so the menu must hold at least three, in the order HTML,
    // text, Excel.
    const auto items = editPopupMenu->actions();
    connect(items[0], &QAction::triggered, this, Guarded([this] { SaveGridToHtmlH1Click(); }));
    connect(items[1], &QAction::triggered, this, Guarded([this] { SaveGridToTxtT1Click(); }));
    connect(items[2], &QAction::triggered, this, Guarded([this] { SaveToExcel1Click(); }));
    // The save menu is the shortcut menu of every grid and of the page control; a click with either
    // button gives a grid the focus first.
    std::vector<QWidget*> controls(grids_.begin(), grids_.end());
    controls.push_back(RzPageControl);
    for (QWidget* control : controls)
        connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& at) {
            if (qobject_cast<QTableView*>(control) != nullptr)
                control->setFocus(Qt::MouseFocusReason);
            editPopupMenu->popup(control->mapToGlobal(at));
        });
    // The activated signal comes only from the user's own choice, so BtnUndoClick can set the
    // index without starting the colour handler. It also comes when the same item is chosen again,
    // which lets the custom dialog be reopened.
    connect(RzColorComboBox1, &QComboBox::activated, this, Guarded([this] { RzColorComboBox1Change(); }));
    connect(RzFontComboBox1, &QFontComboBox::currentFontChanged, this,
            Guarded([this] { RzFontComboBox1Change(); }));
    const auto pages = PopupMenu->actions();
    for (int p = 0; p < pages.size(); ++p)
        connect(pages[p], &QAction::triggered, this, Guarded([this, p] { SwitchTo(p); }));
}

void TstatisticForm::BtnInsertImageClick() {
    const int page = RzPageControl->currentIndex();
    // The Units Number page is not charted by this command.
    if (page != 15)
        CellClick(page);
}

void TstatisticForm::SaveGrid(int kind) {
    // A grid with the focus wins over the result grid of the current page, which is why the
    // shortcut menu first focuses the grid it is opened on.
    for (QTableView* grid : grids_)
        if (grid->hasFocus()) {
            ExportGridToFile(grid, true, kind);
            return;
        }
    if (QTableView* grid = ResultGrids[static_cast<std::size_t>(RzPageControl->currentIndex())])
        ExportGridToFile(grid, true, kind);
    else // the hits report is a text, not a grid
        MessageBox(QStringLiteral("This page has no grid to save."), QStringLiteral("Tip!"), MsgButtons::OK,
                   MsgIcon::Information);
}

void TstatisticForm::SaveGridToHtmlH1Click() {
    SaveGrid(GridAsHtml);
}

void TstatisticForm::SaveGridToTxtT1Click() {
    SaveGrid(GridAsText);
}

void TstatisticForm::SaveToExcel1Click() {
    SaveGrid(GridAsExcel);
}

void TstatisticForm::BtnPrintClick() {
    SetStayOnTop(false);
    const int page = RzPageControl->currentIndex();
    QTableView* grid = ResultGrids[static_cast<std::size_t>(page)];
    // A page without a grid prints nothing, but stay-on-top has already been switched off by then
    // and is not restored here.
    if (grid == nullptr)
        return;
    GridPrintJob job;
    job.grid = GridTextsOf(grid, true);
    // Hidden columns do not count: two frozen columns of which one is hidden give 1.
    for (int c = 0; c < FrozenColumnsOf(page); ++c)
        job.frozenColumns += grid->isColumnHidden(c) ? 0 : 1;
    // Without a main window the header is the suffix alone and the left footer is empty.
    job.header = (frmMaim != nullptr ? frmMaim->ProgramName : QString()) + QLatin1String(kReportSuffix);
    job.title = CurrentLotteryName + QStringLiteral(": ") + RzPageControl->tabText(page) +
                QStringLiteral(" Analysis Report");
    const QLocale locale;
    // Read once, so that the time and the date in the footer belong to the same moment even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    job.footerRight = locale.toString(now.time(), QLocale::ShortFormat) + QLatin1Char(' ') +
                      locale.toString(now.date(), QLocale::ShortFormat);
    job.footerLeft = frmMaim != nullptr ? frmMaim->Websiteurl : QString();
    PreviewGridPrint(job, this);
}

void TstatisticForm::ZoomGrids(bool in) {
    for (QTableView* grid : grids_) {
        QFont font = grid->font();
        // A grid above 105 points is passed over while the others still zoom.
        if (font.pointSize() > 105)
            continue;
        font.setPointSize(ZoomedFontSize(font.pointSize(), in));
        // The titles step from their own size, not from that of the cells, so the two may differ.
        QFont titles = grid->horizontalHeader()->font();
        titles.setPointSize(ZoomedFontSize(titles.pointSize(), in));
        SetGridFonts(grid, font, titles);
    }
}

void TstatisticForm::BtnInsertRecordClick() {
    ZoomGrids(true);
}

void TstatisticForm::BtnDeleteRecordClick() {
    ZoomGrids(false);
}

// Puts all grids back to the built-in font and a white background, whatever changes came before;
// no history of steps is kept.
void TstatisticForm::BtnUndoClick() {
    const QFont font(QLatin1String(kGridFont), kGridFontSize);
    for (QTableView* grid : grids_) {
        // Column widths are scaled from their present values, not reset, so a width dragged by the
        // user stays in proportion.
        SetGridFonts(grid, font, font);
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, Qt::white);
        grid->setPalette(palette);
    }
    {
        // The font box also signals changes made by code; unblocked, it would run
        // RzFontComboBox1Change and go through all the grids a second time.
        const QSignalBlocker blocker(RzFontComboBox1);
        RzFontComboBox1->setCurrentFont(font);
    }
    RzColorComboBox1->setCurrentIndex(kWhiteColourItem);
}

void TstatisticForm::RzColorComboBox1Change() {
    QColor colour = RzColorComboBox1->currentData().value<QColor>();
    if (!colour.isValid()) { // "Custom"
        QColorDialog dialog(Qt::white, this);
        // Cancelling leaves the grids as they are, although the box already shows the custom item.
        if (ExecModal(dialog) != QDialog::Accepted)
            return;
        colour = dialog.selectedColor();
    }
    // A colour change also applies the family shown in the font box, but only to the cells; the
    // title fonts are left alone.
    const QString family = RzFontComboBox1->currentFont().family();
    for (QTableView* grid : grids_) {
        QFont font = grid->font();
        font.setFamily(family);
        grid->setFont(font);
        // A grid whose model has no columns takes the family but keeps its background. The model
        // itself must exist.
        if (grid->model()->columnCount() == 0)
            continue;
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, colour);
        grid->setPalette(palette);
    }
}

// Changes only the family of cells and titles and keeps their sizes. SetGridFonts is bypassed, so
// column widths and row heights stay as they are.
void TstatisticForm::RzFontComboBox1Change() {
    const QString family = RzFontComboBox1->currentFont().family();
    for (QTableView* grid : grids_) {
        QFont font = grid->font();
        font.setFamily(family);
        grid->setFont(font);
        QFont titles = grid->horizontalHeader()->font();
        titles.setFamily(family);
        grid->horizontalHeader()->setFont(titles);
    }
}

// Passes the request to the main window's own handler; without a main window the button does
// nothing.
void TstatisticForm::BtnHelpClick() {
    if (frmMaim != nullptr)
        frmMaim->Manual1Click();
}

void TstatisticForm::BtnExitClick() {
    close();
}

// The page is a menu position from BindCommands, so the entries of the menu must stand in the same
// order as the tabs.
void TstatisticForm::SwitchTo(int page) {
    RzPageControl->setCurrentIndex(page);
}
