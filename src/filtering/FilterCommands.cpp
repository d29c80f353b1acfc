// Main-window commands of filtering: the filter command and the report of the last run.
#include "app/MainWindow.h"

#include "app/WidgetNaming.h"
#include "common/ParseRangeList.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "filtering/FilterRecords.h"
#include "filtering/FilterReport.h"
#include "filtering/TBeginFiltering.h"
#include "filtering/TfilteringForm.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/Paths.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"
#include "reports/TfilterrepForm.h"
#include "tickets/TicketPage.h"
#include "tickets/TicketsFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

namespace {

// Writes the cell being edited in a filter grid to its row, as leaving the cell would.
void CommitOpenEditor(QTableView* grid) {
    if (grid == nullptr || !grid->isVisible())
        return;
    QWidget* editor = QApplication::focusWidget();
    if (editor == nullptr || editor == grid->viewport() || !grid->viewport()->isAncestorOf(editor))
        return;
    QMetaObject::invokeMethod(grid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(grid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

QString NotCompletedMessage(const FilteringRunResult& result) {
    if (result.Outcome == FilteringOutcome::Aborted)
        return QStringLiteral("Filtering aborted: the tickets are unchanged.");
    return QStringLiteral("Filtering did not complete (%1): the tickets are unchanged.")
        .arg(QString::fromStdString(result.Error));
}

} // namespace

void TfrmMaim::BindFilterCommands() {
    connect(BitBtnFiltering, &QAbstractButton::clicked, this, Guarded([this] { BitBtnFilteringClick(); }));
    for (const char* name : {"FilteringNow1", "FilteringNow2"})
        BindAction(MenuItem(QLatin1String(name)), [this] { BitBtnFilteringClick(); });
    for (const char* name : {"ShowLastFilteringReport1", "FiltersReport1"})
        BindAction(MenuItem(QLatin1String(name)), [this] { ShowLastFilteringReport1Click(); });
}

void TfrmMaim::ShowFilterReport() {
    if (filterrepForm)
        ExecModal(*filterrepForm);
}

void TfrmMaim::ShowLastFilteringReport1Click() {
    if (!filterrepForm)
        return;
    // An open report window reads the rows again as well.
    if (filterrepForm->isVisible())
        filterrepForm->FormShow();
    filterrepForm->show();
    filterrepForm->raise();
    filterrepForm->activateWindow();
}

void TfrmMaim::BitBtnFilteringClick() {
    Query& tickets = DataMod->QueTickets;
    tickets.First();
    int ticketLength = 0;
    if (!tickets.IsEmpty())
        ticketLength = static_cast<int>(
            ParseRangeList(tickets.FieldText(tickets.FieldIndex(QStringLiteral("Tickets")))).size());

    if (filterrepForm && filterrepForm->isVisible())
        filterrepForm->close();
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2})
        CommitOpenEditor(grid);

    const QString logicText = ComboRight->currentText();
    const std::string trimmed = Trim(logicText.toStdString());
    if (trimmed != "AND" && trimmed != "OR") {
        try {
            ParseRangeList(logicText);
        } catch (const EConvertError&) {
            MessageBox(QStringLiteral("[Logical Condition] formate error!"), QStringLiteral("Error"),
                       MsgButtons::OK, MsgIcon::Information);
            ComboRight->setFocus();
            return;
        }
    }
    if (tickets.IsEmpty())
        return;

    FilterStructures.clear();
    for (const FilterRow& row : ReadCheckedFilterRows(DataMod->tmpQuery)) {
        const QString message = AddFilterRecord(row, ticketLength, FilterStructures);
        if (!message.isEmpty()) {
            MessageBox(message, QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
            return;
        }
    }

    // The run works on its own copy of everything it reads; only this thread touches the database
    // and the windows.
    FilteringRunInput input;
    input.StorePath = TicketsFilePath.toStdString();
    input.Records = FilterStructures;
    input.LogicText = logicText.toStdString();
    input.Context = {MaxNumber, LastDrawnNumbers};
    TBeginFiltering* run = nullptr;
    auto window =
        std::make_unique<TfilteringForm>(this, [&input, &run]() -> std::unique_ptr<FilteringWorker> {
            auto worker = std::make_unique<TBeginFiltering>(std::move(input));
            run = worker.get();
            return worker;
        });
    filteringForm = window.get();
    ExecModal(*window);
    const FilteringRunResult result = run != nullptr ? run->Result() : FilteringRunResult{};
    window.reset();
    DataMod->tmpQuery.Close();

    if (result.DiskFull)
        throw std::runtime_error(
            DiskFullMessage(ExtractFilePath(TicketsFilePath), QStringLiteral("the filtered tickets"),
                            QStringLiteral("Filtering stopped while it marked the tickets: "
                                           "the tickets are unchanged."))
                .toStdString());
    if (result.Outcome != FilteringOutcome::Completed) {
        MessageBox(NotCompletedMessage(result), QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    WriteFilterReport(DataMod->filterrepQuery, MakeFilterReport(FilterStructures, result));

    // Page 1 of the marked store.
    tickets.Close();
    tickets.SetSQL(QStringLiteral("delete from Tickets"));
    tickets.ExecSQL();
    const std::string store = TicketsFilePath.toStdString();
    // The marked store holds every ticket of the run, on pages of the page rule: the run's count
    // stands for a second read of the whole store.
    TotalPages = (result.TotalTickets + TicketsFile::TicketsPerPage - 1) / TicketsFile::TicketsPerPage;
    LabelPage->setText(QStringLiteral("Total %1 Pages.").arg(TotalPages));
    TotalTickets = result.TotalTickets;
    LabelTotal->setText(QStringLiteral("Total %1 Tickets.").arg(TotalTickets));
    try {
        CurrentPage = 1;
        LoadTicketPage(1, tickets, store, QStringLiteral("Tickets"));
        SetHint(DBGridEhTickets, QStringLiteral("Current Page: %1").arg(CurrentPage));
    } catch (const std::exception&) {
        // the grid shows what the table holds
    }
    tickets.First();

    ShowFilterReport();
    // No is the default: Return must not delete the whole store after a run that failed every ticket.
    if (MessageBox(QStringLiteral("Delete all failed lines ?"), QStringLiteral("Tip!"), MsgButtons::YesNo,
                   MsgIcon::Warning, mrNo) == mrYes)
        RzBitBtn[9]->click(); // "Delete 'x' Tag Tickets"
}
