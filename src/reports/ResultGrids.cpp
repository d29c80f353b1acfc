/*
 * Builds the report grids and the menu that saves them. MakeResultGrid sets colours, font and
 * selection and leaves the context menu to a signal, which AddGridSaveMenu then connects to its
 * popup. The remaining functions adjust a finished grid: one widens a column to fit a text, the
 * other swaps in a new row header.
 */
#include "ResultGrids.h"

#include "app/WidgetNaming.h"
#include "common/ExportGridToFile.h"
#include "platform/HandlerGuard.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>

QColor ResultBackground() {
    return {255, 255, 217};
}

void SetResultBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ResultBackground());
    widget->setPalette(palette);
}

QTableView* MakeResultGrid(QWidget* parent, const char* name, const QColor& text, bool bold,
                           bool multiSelect) {
    auto* grid = Named(new QTableView(parent), QLatin1String(name));
    SetResultBackground(grid);
    // Read again after the background was set, because writing back a copy taken earlier would
    // undo the yellow.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Text, text);
    grid->setPalette(palette);
    if (bold) {
        QFont font = grid->font();
        font.setBold(true);
        grid->setFont(font);
    }
    QPalette titles = grid->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, Qt::darkBlue);
    grid->horizontalHeader()->setPalette(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between cells; Tab and Shift+Tab go on to the next control.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    // The row height comes from the font's metrics, so the bold font has to be set before this; a
    // font 16 pixels high gives rows of 22.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    // Makes the grid emit customContextMenuRequested; without this policy the save menu would not
    // open.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

void FitColumnToText(QTableView* grid, int column, const QString& text) {
    // A cell's text has the item margins on either side; the grid line takes one pixel more.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // A text 100 pixels wide with a margin of 3 needs 107 pixels when grid lines are shown. Wider
    // columns keep their width.
    const int needed = grid->fontMetrics().horizontalAdvance(text) + 2 * margin + (grid->showGrid() ? 1 : 0);
    if (grid->columnWidth(column) < needed)
        grid->setColumnWidth(column, needed);
}

void RenewRowHeader(QTableView* grid) {
    const QHeaderView* old = grid->verticalHeader();
    auto* fresh = new QHeaderView(Qt::Vertical, grid);
    fresh->setSectionsClickable(old->sectionsClickable());
    fresh->setHighlightSections(old->highlightSections());
    fresh->setMinimumSectionSize(old->minimumSectionSize());
    fresh->setDefaultSectionSize(old->defaultSectionSize());
    // isHidden() is also true for a header that has not been shown yet, so the attribute is needed
    // to pick out one hidden on purpose.
    const bool hidden = old->isHidden() && old->testAttribute(Qt::WA_WState_ExplicitShowHide);
    grid->setVerticalHeader(fresh); // the old header goes
    // A child added to a visible grid stays hidden until shown; in a grid not yet visible it
    // appears together with the grid.
    if (hidden)
        fresh->hide();
    else if (grid->isVisible())
        fresh->show();
}

QMenu* AddGridSaveMenu(QTableView* grid) {
    auto* menu = Named(new QMenu(grid), QStringLiteral("editPopupMenu"));
    const struct {
        const char* name;
        const char* caption;
        int kind;
    } items[] = {{"SaveGridToHtmlH1", "Save To Html", GridAsHtml},
                 {"SaveGridToTxtT1", "Save To Txt", GridAsText},
                 {"SaveToExcel1", "Save To Excel", GridAsExcel}};
    for (const auto& item : items) {
        QAction* action = menu->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.name));
        // The kind is copied into the handler because the table of items is gone by the time an
        // action is triggered.
        QObject::connect(action, &QAction::triggered, grid,
                         Guarded([grid, kind = item.kind] { ExportGridToFile(grid, true, kind); }));
    }
    // A scroll area reports the position relative to its viewport, so mapping from the grid itself
    // would shift the menu by the size of the headers.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}
