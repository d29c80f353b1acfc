// The page of the tickets store on view in the main window's tickets grid.
#include "MainWindow.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "tickets/TicketPage.h"

void TfrmMaim::ReloadTicketPage() {
    Query& tickets = DataMod->QueTickets;
    tickets.Close();
    tickets.SetSQL(QStringLiteral("delete from Tickets"));
    tickets.ExecSQL();
    LoadTicketPage(CurrentPage, tickets, TicketsFilePath.toStdString(), QStringLiteral("Tickets"));
    tickets.First();
}
