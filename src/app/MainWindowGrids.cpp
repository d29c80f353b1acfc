// The main window's data grids over the data module's queries.
#include "GridColumns.h"
#include "MainWindow.h"

#include "data/DataMod.h"
#include "platform/QueryModel.h"

#include <QHeaderView>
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

// The filter grids show the ID, the mark, the filter's name and the start of its condition (the
// in-place editor and the condition dialog show the whole); the rest stays hidden.
void ShowFilterColumns(QTableView* grid) {
    for (int field :
         {Condition_Name, Condition_Type, Condition_Tag, Condition_Memo, IncludePos, HoldRemove, Spare})
        SetColumnShown(grid, field, false);
    FitIdColumn(grid, ID);
    FitTextColumn(grid, Checked);
    FitTextColumn(grid, Condition_Caption);
    FitTitleColumn(grid, Condition);
}

} // namespace

void TfrmMaim::ConnectGrids() {
    TicketsSource = new QueryModel(DataMod->QueTickets, this);
    TicketsSource->setReadOnly(true);
    DBGridEhTickets->setModel(TicketsSource);
    RememberWidthsSetByHand(DBGridEhTickets);
    connect(TicketsSource, &QAbstractItemModel::modelReset, this,
            [this] { FitTicketColumnsToLottery(DBGridEhTickets); });

    FiltersSource = new QueryModel(DataMod->QueFilters, this);
    FiltersSource->setCheckField(Checked);
    FiltersSource->setChecksOnly(true);
    FiltersSource->setTitle(Condition_Caption, QStringLiteral("Filter Name"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setModel(FiltersSource);
        grid->verticalHeader()->hide();
        RememberWidthsSetByHand(grid);
        connect(FiltersSource, &QAbstractItemModel::modelReset, grid, [grid] { ShowFilterColumns(grid); });
    }
    DBGridEhTickets->verticalHeader()->hide();
    ConnectFilterPages();
}
