// The main window's data grids over the data module's queries.
#include "GridColumns.h"
#include "MainWindow.h"
#include "MainWindowPlacement.h"

#include "data/DataMod.h"
#include "platform/Controls.h"
#include "platform/QueryModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace {

// Fields of the Filters table, in their order.
enum FilterField {
    ID,
    Checked,
    Condition_Caption,
    Condition_Name,
    Condition_Type,
    Condition_Tag,
    Condition,
    Condition_Memo,
    IncludePos,
    HoldRemove,
    Spare
};

// The width of the in-place condition editor that shows a range such as "94-257" beside its
// button.
int ConditionEditorWidth(const QLineEdit* editor) {
    const QFontMetrics fm = editor->fontMetrics();
    return editor->minimumSizeHint().width() - fm.maxWidth() + fm.horizontalAdvance(QStringLiteral("00-000"));
}

// The filter grids show the ID, the mark, the filter's name and the start of its condition, with
// room for the editor over it (the editor and the condition dialog show the whole); the rest stays
// hidden.
void ShowFilterColumns(QTableView* grid, const QLineEdit* editor) {
    for (int field :
         {Condition_Name, Condition_Type, Condition_Tag, Condition_Memo, IncludePos, HoldRemove, Spare})
        SetColumnShown(grid, field, false);
    FitIdColumn(grid, ID);
    FitTextColumn(grid, Checked);
    FitTextColumn(grid, Condition_Caption);
    FitTitleColumn(grid, Condition, ConditionEditorWidth(editor));
}

} // namespace

void TfrmMaim::ConnectGrids() {
    TicketsSource = new QueryModel(DataMod->QueTickets, this);
    TicketsSource->setReadOnly(true);
    DBGridEhTickets->setModel(TicketsSource);
    RememberWidthsSetByHand(DBGridEhTickets);
    KeepLastColumnWhole(DBGridEhTickets);
    TabStopWhileFilled(DBGridEhTickets);
    connect(TicketsSource, &QAbstractItemModel::modelReset, this, [this] {
        FitTicketColumnsToLottery(DBGridEhTickets);
        MakeRoomForGrids(*this);
    });

    FiltersSource = new QueryModel(DataMod->QueFilters, this);
    FiltersSource->setCheckField(Checked);
    FiltersSource->setChecksOnly(true);
    FiltersSource->setTitle(Condition_Caption, QStringLiteral("Filter Name"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setModel(FiltersSource);
        grid->verticalHeader()->hide();
        RememberWidthsSetByHand(grid);
        KeepLastColumnWhole(grid);
        connect(FiltersSource, &QAbstractItemModel::modelReset, grid, [this, grid] {
            ShowFilterColumns(grid, condDBEditEh);
            MakeRoomForGrids(*this);
        });
    }
    DBGridEhTickets->verticalHeader()->hide();
    ConnectFilterPages();
}
