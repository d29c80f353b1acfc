// The page of the tickets store on view in the main window's tickets grid: showing a page,
// counting the store, and paging back, forth and to a chosen page.
#include "GridColumns.h"
#include "MainWindow.h"
#include "WidgetNaming.h"

#include "common/TgotoForm.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/DiskFull.h"
#include "platform/ModalWindows.h"
#include "platform/Paths.h"
#include "platform/StrToInt.h"
#include "tickets/TicketPage.h"
#include "tickets/TicketsFile.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <exception>
#include <memory>

namespace {

void EmptyPageTable(Query& tickets) {
    tickets.Close();
    tickets.SetSQL(QStringLiteral("delete from Tickets"));
    tickets.ExecSQL();
}

// Replaces the rows of the Tickets table by page CurrentPage of the store, in one transaction: when
// the database refuses the change (its disk is full) the table keeps the page it held, and the
// query shows that. A store that cannot be read leaves the table empty (TicketsError passes on).
void FillPageTable(Query& tickets) {
    std::exception_ptr storeError;
    try {
        DataMod->daConnect.InTransaction([&] {
            EmptyPageTable(tickets);
            try {
                LoadTicketPage(CurrentPage, tickets, TicketsFilePath.toStdString(),
                               QStringLiteral("Tickets"));
            } catch (const TicketsError&) {
                storeError = std::current_exception();
            }
        });
    } catch (const DatabaseError& e) {
        tickets.SetSQL(QStringLiteral("Select * from Tickets"));
        try {
            tickets.Open();
        } catch (const DatabaseError&) {
        }
        if (e.DiskFull())
            throw DatabaseError(DiskFullMessage(ExtractFilePath(DataMod->daConnect.Path()),
                                                QStringLiteral("the page of tickets on view")),
                                true);
        throw;
    }
    if (storeError)
        std::rethrow_exception(storeError);
}

// The grid's first row becomes current, as the query's cursor.
void MoveToFirstRow(QTableView* grid, Query& tickets) {
    tickets.First();
    if (grid->model() != nullptr && grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
}

void ShowCurrentPageHint(QTableView* grid) {
    SetHint(grid, QStringLiteral("Current Page: %1").arg(CurrentPage));
}

} // namespace

void TfrmMaim::ShowTicketPage() {
    Query& tickets = DataMod->QueTickets;
    FillPageTable(tickets);
    ShowCurrentPageHint(DBGridEhTickets);
    MoveToFirstRow(DBGridEhTickets, tickets);
}

void TfrmMaim::RecountTickets() {
    const TicketStoreCounts counts = CountTicketStore(TicketsFilePath.toStdString());
    TotalPages = counts.Pages;
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(TotalPages));
    TotalTickets = counts.Tickets;
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(TotalTickets));
}

void TfrmMaim::ShowNewTicketStore() {
    RecountTickets();
    CurrentPage = 1;
    ReloadTicketPage();
}

void TfrmMaim::ReloadTicketPage() {
    // A store that cannot be read shows no rows here, without a message: the grid is only being
    // brought up to date with a store that was replaced or restored.
    Query& tickets = DataMod->QueTickets;
    try {
        FillPageTable(tickets);
    } catch (const TicketsError&) {
    }
    ShowCurrentPageHint(DBGridEhTickets);
    MoveToFirstRow(DBGridEhTickets, tickets);
}

void TfrmMaim::BitBtnPriorClick() {
    if (CurrentPage > 1) {
        --CurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint(DBGridEhTickets);
        MoveToFirstRow(DBGridEhTickets, DataMod->QueTickets);
    }
    // The status bar shows the page now on view, not the hint of the last hover over the grid.
    ShowApplicationHint(DBGridEhTickets->toolTip());
}

void TfrmMaim::BitBtnNextClick() {
    // The last recount decides where the store ends.
    if (CurrentPage < TotalPages) {
        ++CurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint(DBGridEhTickets);
        MoveToFirstRow(DBGridEhTickets, DataMod->QueTickets);
    }
    ShowApplicationHint(DBGridEhTickets->toolTip());
}

void TfrmMaim::Goto1Click() {
    auto form = std::make_unique<TgotoForm>(this);
    gotoForm = form.get();
    QStringList pages;
    for (long long page = 1; page <= TotalPages; ++page)
        pages << QString::number(page);
    form->ComboPage->addItems(pages);
    form->ComboPage->setCurrentIndex(static_cast<int>(CurrentPage - 1));
    ExecModal(*form);
    if (!form->OkFlag)
        return;
    CurrentPage = StrToInt(form->ComboPage->currentText());
    ShowTicketPage();
    ShowApplicationHint(DBGridEhTickets->toolTip());
}
