// Main-window commands that move tickets between the store and files of the user's choice:
// ".Tck" copies of the store, ticket text files, and the drawings history as tickets. Also binds
// every command of the tickets grid's pop-up menu, the Tickets menu and the grid's tool buttons
// that this file and TicketEditCommands.cpp define.
#include "DrawingTickets.h"
#include "TicketLines.h"
#include "TicketNumberLimit.h"
#include "TicketsCopyBeside.h"
#include "TicketsFile.h"
#include "TicketsFileCopy.h"
#include "app/MainWindow.h"
#include "app/WidgetNaming.h"
#include "bonus/BonusPool.h"
#include "common/JobProgress.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

const QString kTicketsFilter = QStringLiteral("Tickets file(*.Tck)");
const QString kTextFilter = QStringLiteral("Txt file(*.Txt)");

// Asks for the name of a file to save. A name whose last four characters are neither ext nor ext
// in lower case gets ext appended ("week1.TCK" becomes "week1.TCK.Tck"). An existing file is
// replaced only after a Yes; "" when the user cancels or answers No.
QString ChooseSaveName(const QString& filter, const QString& ext) {
    QString name = GetSaveFileName(QString(), QString(), filter, QString(), false);
    if (name.isEmpty())
        return {};
    const QString last = name.right(4);
    if (last != ext && last != ext.toLower())
        name += ext;
    if (QFileInfo::exists(name) &&
        MessageBox(QStringLiteral("File already exists, overwrite？"), QStringLiteral("Tip!"),
                   MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return {};
    return name;
}

// A load of the tickets of the file loaded that a full disk refused (the store's, or folder's for
// the load's scratch file), said in the full-disk words.
[[noreturn]] void ThrowStoreFull(const QString& loaded,
                                 const QString& folder = ExtractFilePath(TicketsFilePath)) {
    throw TicketsError(DiskFullLoadMessage(folder, QStringLiteral("the tickets of %1").arg(loaded),
                                           QStringLiteral("The tickets are unchanged."))
                           .toStdString(),
                       true);
}

// error: the system's error number of the failed read or write.
void ReportCopyFailure(const QString& source, const QString& target, int error) {
    ShowError(QStringLiteral("Cannot copy %1 to %2 (%3). The tickets are unchanged.")
                  .arg(source, target, QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO))));
}

// A scratch file of the program's own that could not be written, said of the work it was for.
[[noreturn]] void ThrowScratchFailure(const QString& scratch, int error) {
    throw TicketsError(WriteFailureText(scratch, error, {}, QStringLiteral("the numbers of the drawings"),
                                        QStringLiteral("The tickets are unchanged."))
                           .toStdString(),
                       IsDiskFull(error));
}

// Writes the numbers texts of the drawings (DrawingsAsTickets) into the scratch file, one line each,
// CR LF ended: two-digit numbers and single blanks, as the drawings were read. It is synced and
// stays held, not put in place.
void WriteDrawingNumbers(SafeFileWriter& scratch, const QStringList& texts) {
    const QString name = QFile::decodeName(scratch.temporaryPath().c_str());
    for (const QString& text : texts) {
        scratch.write(text.toLatin1().toStdString());
        scratch.write("\r\n");
    }
    if (!scratch.finish())
        ThrowScratchFailure(name, scratch.error());
}

// A refusal of the scratch file's tickets said of the drawings file: its name in place of the
// scratch file's, and the line of the drawing in place of the ticket's line (lines: the drawing
// line of each ticket).
std::string NamedByDrawingLine(std::string message, const std::string& scratchName, const QList<int>& lines) {
    if (message.rfind(scratchName, 0) != 0)
        return message;
    message.replace(0, scratchName.size(), DrawingsFilePath.toStdString());
    const std::string linePrefix = DrawingsFilePath.toStdString() + ", line ";
    if (message.rfind(linePrefix, 0) != 0)
        return message;
    std::size_t end = linePrefix.size();
    while (end < message.size() && message[end] >= '0' && message[end] <= '9')
        ++end;
    const std::size_t ticket = std::stoul(message.substr(linePrefix.size(), end - linePrefix.size()));
    if (ticket >= 1 && ticket <= static_cast<std::size_t>(lines.size()))
        message.replace(linePrefix.size(), end - linePrefix.size(), std::to_string(lines[ticket - 1]));
    return message;
}

} // namespace

int TicketNumberLimit() {
    return std::min(99, std::max(MaxNumber, CurrentHighestBonusNumber()));
}

void TfrmMaim::BindTicketFileCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    auto bind = [this](const char* name, std::function<void()> handler) {
        BindAction(MenuItem(QLatin1String(name)), std::move(handler));
    };

    bind("SavetoTicketsFile1", [this] { SavetoTicketsFile1Click(); });
    bind("SaveTicketsFile1", [this] { SavetoTicketsFile1Click(); });
    bind("LoadTicketsFile1", [this] { LoadTicketsFile1Click(); });
    bind("LoadTicketsFile2", [this] { LoadTicketsFile1Click(); });
    bind("LoadDrawings1", [this] { LoadDrawings1Click(); });
    bind("LoadDrawings2", [this] { LoadDrawings1Click(); });
    bind("SaveToTxtFile1", [this] { SaveToTxtFile1Click(); });
    bind("LoadFromTxtFile2", [this] { SaveToTxtFile1Click(); });
    bind("LoadFromTxtFile1", [this] { LoadFromTxtFile1Click(); });
    bind("LoadFromTxtFile3", [this] { LoadFromTxtFile1Click(); });

    bind("AddaTicket1", [this] { AddaTicket1Click(); });
    bind("DeleteaTicket1", [this] { DeleteaTicket1Click(); });
    bind("ArraySmallBig1", [this] { ArraySmallBig1Click(); });
    bind("ArraySmallBig2", [this] { ArraySmallBig1Click(); });
    bind("CopySelected1", [this] { CopySelected1Click(); });
    bind("StatNumbersCont1", [this] { StatNumbersCont1Click(); });
    bind("NumbersFrequency1", [this] { StatNumbersCont1Click(); });
    bind("DeleteTagX1", [this] { DeleteTagX1Click(); });
    bind("DeleteTag2", [this] { DeleteTagX1Click(); });
    bind("DeleteTag1", [this] { DeleteTag1Click(); });
    bind("DeleteTag3", [this] { DeleteTag1Click(); });
    bind("ClearTickets1", [this] { ClearTickets1Click(); });
    bind("ClearTickets2", [this] { ClearTickets1Click(); });

    // The tool buttons beside the grid.
    const struct {
        int number;
        const char* hint;
        void (TfrmMaim::*handler)();
    } tools[] = {
        {2, "Save Tickets File", &TfrmMaim::SavetoTicketsFile1Click},
        {4, "Load From Tickets File", &TfrmMaim::LoadTicketsFile1Click},
        {5, "Clear All Tickets", &TfrmMaim::ClearTickets1Click},
        {6, "Delete Ticket", &TfrmMaim::DeleteaTicket1Click},
        {8, "Add Ticket", &TfrmMaim::AddaTicket1Click},
        {10, "Delete 'x' Tag Tickets", &TfrmMaim::DeleteTagX1Click},
    };
    for (const auto& tool : tools) {
        QPushButton* button = RzBitBtn[static_cast<std::size_t>(tool.number - 1)];
        SetHint(button, QString::fromLatin1(tool.hint));
        button->setText(QString::fromLatin1(tool.hint));
        click(button, [this, handler = tool.handler] { (this->*handler)(); });
    }

    // The pop-up opens on a right click in the grid and from the "Menu" button above it; its items
    // are enabled for the page on view each time before it opens.
    connect(PopupMenu3, &QMenu::aboutToShow, this, Guarded([this] { PopupMenu3Popup(); }));
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhTickets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at)); });
}

void TfrmMaim::SavetoTicketsFile1Click() {
    const QString name = ChooseSaveName(kTicketsFilter, QStringLiteral(".Tck"));
    if (name.isEmpty())
        return;
    // The old file is replaced only by a whole copy; until it is in place, Abort leaves it as it was.
    // Abort stays offered while the copy is put in place: a press that reached the window by then
    // came too late, and the user is told that the file was saved all the same.
    const QString file = QFileInfo(name).fileName();
    const bool replacing = QFileInfo::exists(name);
    enum class Outcome { Saved, Aborted, SavedDespiteAbort, Failed } outcome = Outcome::Failed;
    int error = 0;
    {
        JobProgress progress(this, TicketsCopyItems(TicketsFilePath), nullptr, JobProgress::Abort::Offered);
        SafeFileWriter out(name.toStdString());
        const bool copied = CopyTicketsBeside(progress, TicketsFilePath, out);
        if (progress.Aborted()) {
            outcome = Outcome::Aborted;
        } else if (copied && out.commit()) {
            QCoreApplication::processEvents(); // the clicks made while the file was put in place
            outcome = progress.Aborted() ? Outcome::SavedDespiteAbort : Outcome::Saved;
        } else {
            error = out.error();
        }
    }
    switch (outcome) {
    case Outcome::Saved:
        return;
    case Outcome::Aborted:
        MessageBox(
            replacing ? QStringLiteral("Save Tickets File aborted: the %1 that was there was left as it was.")
                            .arg(file)
                      : QStringLiteral("Save Tickets File aborted: no file %1 was made.").arg(file),
            QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
        return;
    case Outcome::SavedDespiteAbort:
        MessageBox(
            QStringLiteral("The tickets file %1 was saved: the Abort came after the file was in place.")
                .arg(file),
            QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
        return;
    case Outcome::Failed:
        break;
    }
    throw std::runtime_error(
        WriteFailureText(name, error, {}, QStringLiteral("the tickets file %1").arg(file),
                         replacing ? QStringLiteral("The %1 that was there is as it was, and the tickets are "
                                                    "unchanged.")
                                         .arg(file)
                                   : QStringLiteral("No file was made, and the tickets are unchanged."))
            .toStdString());
}

void TfrmMaim::LoadTicketsFile1Click() {
    const QString chosen = GetOpenFileName(QString(), QString(), kTicketsFilter);
    if (chosen.isEmpty())
        return;
    // A file that is not a tickets store is refused with the store untouched.
    if (!ReplaceStoreWithTicketsFile(chosen.toStdString(), TicketsFilePath.toStdString())) {
        const int error = errno;
        if (IsDiskFull(error))
            ThrowStoreFull(QFileInfo(chosen).fileName());
        ReportCopyFailure(chosen, TicketsFilePath, error);
    }
    ShowNewTicketStore();
}

void TfrmMaim::SaveToTxtFile1Click() {
    if (!QFileInfo::exists(TicketsFilePath))
        return;
    const QString name = ChooseSaveName(kTextFilter, QStringLiteral(".Txt"));
    if (name.isEmpty())
        return;
    ExportTicketsText(TicketsFilePath.toStdString(), name.toStdString());
}

void TfrmMaim::LoadFromTxtFile1Click() {
    const QString chosen = GetOpenFileName(QString(), QString(), kTextFilter);
    if (chosen.isEmpty())
        return;
    // The whole text file is read before the store is replaced: a file that cannot be read or
    // holds a line that is no ticket leaves the store and the view as they were.
    try {
        ImportTicketsText(chosen.toStdString(), TicketsFilePath.toStdString(), TicketNumberLimit());
    } catch (const TicketsError& e) {
        if (e.DiskFull())
            ThrowStoreFull(QFileInfo(chosen).fileName());
        throw;
    }
    ShowNewTicketStore();
}

void TfrmMaim::LoadDrawings1Click() {
    if (!QFileInfo::exists(DrawingsFilePath))
        return;
    // The drawings every window takes (a file that cannot be read, or is UTF-16 text, raises and the
    // tickets stay; the lines that are no drawing are told once, as by every window). Drawings of
    // earlier rules, with numbers beyond today's pools or another count of numbers, are no tickets
    // of this lottery: they are left out, each named.
    const HistoryDrawings history = CurrentDrawings();
    TellOfHistoryReading(history);
    if (history.drawings.isEmpty()) {
        ShowMessage(QStringLiteral("No drawing was loaded: the drawings file \"%1\" holds no drawing of this "
                                   "lottery. The tickets were left as they were.")
                        .arg(QDir::toNativeSeparators(DrawingsFilePath)));
        return;
    }
    const int limit = TicketNumberLimit();
    const DrawingTickets tickets = DrawingsAsTickets(history, CurrentLotteryShape());
    const int loaded = static_cast<int>(tickets.numbers.size());
    if (loaded == 0) {
        ShowMessage(LeftOutDrawingsText(tickets));
        return;
    }
    // The numbers of each drawing go through a scratch file of ticket lines in the program folder,
    // a scratch file of the one writer's, removed when the command ends (and by the next start,
    // should the program be killed).
    const QString drawings = QFileInfo(DrawingsFilePath).fileName();
    SafeFileWriter scratch(QFile::encodeName(ProgramPath(ProgramEntry::DrawingsScratch)).toStdString());
    if (!scratch.ok()) {
        if (IsDiskFull(scratch.error()))
            ThrowStoreFull(drawings, ProgramDir());
        throw TicketsError("Cannot create a scratch file in " + ProgramDir().toStdString());
    }
    const std::string scratchName = scratch.temporaryPath();
    try {
        WriteDrawingNumbers(scratch, tickets.numbers);
    } catch (const TicketsError& e) {
        if (e.DiskFull())
            ThrowStoreFull(drawings, ProgramDir());
        throw;
    }
    try {
        ImportTicketsText(scratchName, TicketsFilePath.toStdString(), limit);
    } catch (const TicketsError& e) {
        if (e.DiskFull())
            ThrowStoreFull(drawings);
        throw TicketsError(NamedByDrawingLine(e.what(), scratchName, tickets.lines));
    }
    ShowNewTicketStore();
    if (!tickets.leftOut.isEmpty())
        ShowMessage(LeftOutDrawingsText(tickets));
}
