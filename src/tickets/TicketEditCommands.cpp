// Main-window commands that change the tickets store one ticket at a time or by tag, clear it,
// copy rows of the grid and count how often each number occurs in the tickets.
#include "NumberHits.h"
#include "StoreRewriters.h"
#include "TicketNumberLimit.h"
#include "TicketsFile.h"
#include "app/MainWindow.h"
#include "common/ExportGridToFile.h"
#include "common/ParseRangeList.h"
#include "common/TfrequencyForm.h"
#include "common/TrandomForm.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/ModalWindows.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

std::string StorePath() {
    return TicketsFilePath.toStdString();
}

// The hits window's text: a blank line, the title, the numbers that occur (most hits first), a
// rule, and one line per number with its hits.
QString NumberHitsText(const HitTable& hits) {
    QString numbers = QStringLiteral("Numbers: ");
    QStringList counts;
    for (const HitPair& pair : hits) {
        if (pair.Hits < 1)
            continue;
        numbers += NumberText(pair.Number) + QLatin1Char(' ');
        counts << QStringLiteral(" %1: %2  ").arg(NumberText(pair.Number)).arg(pair.Hits);
    }
    QStringList lines{QString(), QStringLiteral("The Lines Numbers Hits Count: "), QLatin1Char(' ') + numbers,
                      QString(77, QLatin1Char('='))};
    lines << counts;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void TfrmMaim::AddaTicket1Click() {
    bool ok = false;
    QString text;
    {
        auto input = std::make_unique<TrandomForm>(this);
        input->setWindowTitle(QStringLiteral("Add a Ticket"));
        input->Label1->setText(QStringLiteral("Please inpute your numbers:"));
        input->Label2->setText(QStringLiteral("Formate: 4 7 13 16 6 52"));
        input->Edit1->setText(RememberedInput(RzRegIniFile, input->windowTitle()));
        ExecModal(*input);
        ok = input->OkFlag;
        text = input->Edit1->text();
    }
    if (!ok)
        return;
    // The numbers in the order typed, ranges expanded, repeats kept.
    const std::vector<int> numbers = ParseRangeList(text.trimmed());
    // Only a ticket this lottery can have goes into the store.
    if (const std::string problem = NewTicketProblem(numbers, {DrawnCount, BonusCount}); !problem.empty())
        throw TicketsError(problem);
    AppendTicket(StorePath(), numbers, TicketNumberLimit());
    // Counted again, so that a ticket added after a full last page lies on a page that paging
    // reaches.
    RecountTickets();
    ShowTicketPage();
}

void TfrmMaim::DeleteaTicket1Click() {
    if (MessageBox(QStringLiteral("Delete current line?"), QStringLiteral("Delete ?"), MsgButtons::YesNo,
                   MsgIcon::Information) != mrYes)
        return;
    Query& tickets = DataMod->QueTickets;
    const int row = DBGridEhTickets->currentIndex().row();
    if (tickets.IsEmpty() || row < 0 || row >= tickets.RecordCount())
        return;
    // The ticket's running number is the one its row shows: the row holds it from the moment the
    // page was loaded, whatever happened to the paging counters since.
    bool isNumber = false;
    const long long ticket = tickets.Value(row, 0).toString().toLongLong(&isNumber);
    if (!isNumber || ticket < 1)
        return;
    DeleteTicket(StorePath(), ticket);
    RecountTickets();
    CurrentPage = std::clamp(CurrentPage, 1LL, std::max(1LL, TotalPages));
    ShowTicketPage();
}

void TfrmMaim::ArraySmallBig1Click() {
    SortTicketNumbers(StorePath(), true);
    RecountTickets();
    ShowTicketPage();
}

void TfrmMaim::CopySelected1Click() {
    // The rows chosen in the grid, or the focused row when none is chosen: cells separated by tabs,
    // rows by CR LF.
    GridTexts texts = GridTextsOf(DBGridEhTickets, false);
    if (texts.rows.isEmpty()) {
        const QModelIndex current = DBGridEhTickets->currentIndex();
        if (!current.isValid())
            return;
        QStringList cells;
        for (int column = 0; column < DBGridEhTickets->model()->columnCount(); ++column)
            if (!DBGridEhTickets->isColumnHidden(column))
                cells << DBGridEhTickets->model()->index(current.row(), column).data().toString();
        texts.rows << cells;
    }
    QStringList lines;
    for (const QStringList& cells : texts.rows)
        lines << cells.join(QLatin1Char('\t'));
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void TfrmMaim::StatNumbersCont1Click() {
    auto form = std::make_unique<TfrequencyForm>(this);
    frequencyForm = form.get();
    HitTable hits{};
    CountNumberHits(StorePath(), hits, false);
    form->Memo->setPlainText(NumberHitsText(hits));
    QTextCursor start = form->Memo->textCursor();
    start.setPosition(0);
    form->Memo->setTextCursor(start);
    ExecModal(*form);
}

void TfrmMaim::DeleteTagX1Click() {
    if (DataMod->QueTickets.IsEmpty())
        return;
    DeleteXTaggedTickets(StorePath());
    ShowNewTicketStore();
}

void TfrmMaim::DeleteTag1Click() {
    if (DataMod->QueTickets.IsEmpty())
        return;
    DeleteUntaggedTickets(StorePath());
    ShowNewTicketStore();
}

void TfrmMaim::ClearTickets1Click() {
    // No is the default: Return must not empty the whole store.
    if (MessageBox(QStringLiteral("Clear All Tickets? "), QStringLiteral("Information"), MsgButtons::YesNo,
                   MsgIcon::Information, mrNo) != mrYes)
        return;
    if (!RemoveFileSafely(StorePath()))
        throw TicketsError("Cannot delete " + StorePath() + ": " + std::strerror(errno));
    ShowNewTicketStore();
}

void TfrmMaim::PopupMenu3Popup() {
    const bool hasRows = !DataMod->QueTickets.IsEmpty();
    for (const char* name : {"Goto1", "SavetoTicketsFile1", "SaveToTxtFile1", "DeleteaTicket1",
                             "ArraySmallBig1", "CopySelected1", "AddBonusNumber1", "StatNumbersCont1",
                             "DeleteTagX1", "DeleteTag1", "ClearTickets1"})
        MenuItem(QLatin1String(name))->setEnabled(hasRows);
    if (BonusCount <= 0)
        MenuItem(QStringLiteral("AddBonusNumber1"))->setEnabled(false);
}
