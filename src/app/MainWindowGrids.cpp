// The main window's data grids over the data module's queries.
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

// The filter grids show the mark, the filter's name and its condition; the rest stays hidden.
void ShowFilterColumns(QTableView* grid) {
    for (int field :
         {Condition_Name, Condition_Type, Condition_Tag, Condition_Memo, IncludePos, HoldRemove, Spare})
        grid->setColumnHidden(field, true);
    grid->setColumnWidth(ID, 32);
    grid->setColumnWidth(Checked, 48);
    grid->setColumnWidth(Condition_Caption, 190);
}

} // namespace

void TfrmMaim::ConnectGrids() {
    TicketsSource = new QueryModel(DataMod->QueTickets, this);
    TicketsSource->setReadOnly(true);
    DBGridEhTickets->setModel(TicketsSource);
    auto ticketColumns = [this] {
        DBGridEhTickets->setColumnWidth(0, 45);
        DBGridEhTickets->setColumnWidth(1, 129);
        DBGridEhTickets->setColumnWidth(2, 26);
    };
    connect(TicketsSource, &QAbstractItemModel::modelReset, this, ticketColumns);

    FiltersSource = new QueryModel(DataMod->QueFilters, this);
    FiltersSource->setCheckField(Checked);
    FiltersSource->setChecksOnly(true);
    FiltersSource->setTitle(Condition_Caption, QStringLiteral("Filter Name"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setModel(FiltersSource);
        grid->verticalHeader()->hide();
        connect(FiltersSource, &QAbstractItemModel::modelReset, grid, [grid] { ShowFilterColumns(grid); });
    }
    DBGridEhTickets->verticalHeader()->hide();
    ConnectFilterPages();
}
