// Projects: the user's whole work saved for later and brought back into the current lottery. A
// project is a ".prj" file holding the lottery's Current_Set.ini, and a folder beside it named
// after the file (its extension cut off) holding "Tickets.Txt", "Filters_Data.mdb" and
// "randomlines.txt".
#include "MainWindow.h"
#include "WorkingState.h"

#include "common/JobProgress.h"
#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/ReadOnlyFile.h"
#include "platform/RegularFile.h"
#include "platform/WaitCursor.h"
#include "platform/safefiles/SafeFileSet.h"
#include "tickets/TicketsCopyBeside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

const QString kProjectFilter = QStringLiteral("Project file(*.prj)");

// The name a project is saved under: the chosen name when its own extension is ".prj" or ".PRJ",
// otherwise the chosen name with ".prj" appended.
QString ProjectFileName(const QString& chosen) {
    const QString ext = ExtractFileExt(chosen);
    if (ext == QLatin1String(".prj") || ext == QLatin1String(".PRJ"))
        return chosen;
    return chosen + QStringLiteral(".prj");
}

// The project's folder: the project file's path without the extension of its own name. Full stops
// in the folders of the path do not count.
QString ProjectFolder(const QString& projectFile) {
    return projectFile.left(projectFile.size() - ExtractFileExt(projectFile).size());
}

// True when the project file or a file of the project's folder is one the user made read-only.
bool ProjectIsReadOnly(const QString& name) {
    const QString folder = ProjectFolder(name) + QLatin1Char('/');
    for (const QString& file :
         {name, folder + QStringLiteral("Tickets.Txt"), folder + QStringLiteral("randomlines.txt"),
          folder + QStringLiteral("Filters_Data.mdb")})
        if (IsReadOnlyFile(file))
            return true;
    return false;
}

// A file of a project that could not be written, with the system's error number (0 when it was
// its source that could not be read).
struct Unwritten {
    QString file;
    int error = 0;
    bool aborted = false; // the user gave the save up before anything was put in place
};

// Writes every file of the project beside its target first and puts them in place only once all
// of them are whole, the project file last, so that a failure leaves an old project as it was.
// Returns the file that could not be written (its name "" when the project is saved); raises the
// error of the filter database. The tickets are copied under `progress`, whose Abort gives the save
// up until the files are put in place.
Unwritten WriteProject(SafeFileSet& files, TDataMod& data, const QString& name, const QString& folder,
                       JobProgress& progress) {
    auto add = [&files](const QString& path) -> SafeFileWriter& {
        return files.add(QFile::encodeName(path).toStdString());
    };
    // No tickets at all are saved as an empty tickets file.
    const QString tickets = folder + QStringLiteral("Tickets.Txt");
    SafeFileWriter& ticketsOut = add(tickets);
    if (QFileInfo::exists(TicketsFilePath) ? !CopyTicketsBeside(progress, TicketsFilePath, ticketsOut)
                                           : !ticketsOut.ok())
        return {tickets, ticketsOut.error(), progress.Aborted()};
    if (QFileInfo::exists(RandomLinesPath())) {
        const QString randomLines = folder + QStringLiteral("randomlines.txt");
        SafeFileWriter& out = add(randomLines);
        if (!WriteFileCopy(RandomLinesPath(), out))
            return {randomLines, out.error()};
    }
    FillFilterTemplate(data, FilterTemplatePath());
    const QString filters = folder + QStringLiteral("Filters_Data.mdb");
    SafeFileWriter& filtersOut = add(filters);
    if (!WriteFileCopy(FilterTemplatePath(), filtersOut))
        return {filters, filtersOut.error()};
    SafeFileWriter& projectOut = add(name);
    if (!WriteFileCopy(LotterySettingsPath(), projectOut))
        return {name, projectOut.error()};
    if (progress.Aborted())
        return {QString(), 0, true};
    progress.WithdrawAbort();
    const std::string failed = files.commit();
    return {QFile::decodeName(QByteArray::fromStdString(failed)), files.error()};
}

// About how much room a save of the current work needs: the new project is written whole beside
// the old one before it replaces it.
QString RoomForAProject() {
    qint64 bytes = 0;
    for (const QString& file :
         {TicketsFilePath, RandomLinesPath(), FilterTemplatePath(), LotterySettingsPath()})
        bytes += QFileInfo(file).size();
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = 1024 * kKilobyte;
    if (bytes < kMegabyte)
        return QStringLiteral("%1 kB").arg(std::max<qint64>(1, (bytes + kKilobyte - 1) / kKilobyte));
    return QStringLiteral("%1 MB").arg(double((bytes * 10 + kMegabyte - 1) / kMegabyte) / 10, 0, 'f', 1);
}

// What became of the project files when a save failed: an old project is as it was, and a new one
// was not made.
QString ProjectLeft(bool existed) {
    return existed ? QStringLiteral("The files of the project have been left as they were.")
                   : QStringLiteral("No project was made.");
}

// What a save of the project file name that could not write a file of the project says (existed:
// there was a project of that name before; notSettled: what the set says of its files when it could
// not put them all back, "" when they are as they were). A full disk is named by the folder the user chose
// (the project's own folder may be gone with the save), or the Data folder's when it was the journal of the
// save that could not be written there.
QString NotSavedMessage(const Unwritten& unwritten, const QString& name, bool existed,
                        const std::string& notSettled = {}) {
    // Said only when true: a save whose old files could not all be put back says where they lie.
    const QString left =
        notSettled.empty() ? ProjectLeft(existed) : QFile::decodeName(QByteArray::fromStdString(notSettled));
    const bool ofTheProject =
        unwritten.file == name || unwritten.file.startsWith(ProjectFolder(name) + QLatin1Char('/'));
    if (IsDiskFull(unwritten.error) && !ofTheProject)
        return DiskFullMessage(WrittenFolder(unwritten.file), QStringLiteral("the project"),
                               left +
                                   QStringLiteral(" A save keeps a record there of the files it replaces."));
    if (IsDiskFull(unwritten.error))
        return DiskFullMessage(WrittenFolder(name), QStringLiteral("the project"),
                               left + QStringLiteral(" A save writes the new project beside the old one "
                                                     "before it replaces it: it needs about %1 free there.")
                                          .arg(RoomForAProject()));
    return WriteFailureText(unwritten.file, unwritten.error, {}, QStringLiteral("the project"), left);
}

// What a load that could not copy a file of the project into its place says; nothing is loaded then
// (notSettled: what the set says of its files when it could not put them all back, "" when nothing
// was changed).
QString NotLoadedMessage(const QString& target, int error, const std::string& notSettled = {}) {
    // Besides the copies, a load keeps a record of the files it replaces (its journal) in the Data
    // folder.
    const QString what =
        target == TicketsFilePath         ? QStringLiteral("a copy of the project's tickets")
        : target == RandomLinesPath()     ? QStringLiteral("a copy of the project's random lines")
        : target == LotterySettingsPath() ? QStringLiteral("a copy of the project's picks and settings")
                                          : QStringLiteral("the record of the files that the load replaces");
    // Said only when true: a load whose old files could not all be put back says where they lie.
    const QString left = QFile::decodeName(QByteArray::fromStdString(notSettled));
    if (IsDiskFull(error))
        return DiskFullMessage(WrittenFolder(target), what,
                               notSettled.empty()
                                   ? QStringLiteral("The project was not loaded; nothing was changed.")
                                   : QStringLiteral("The project was not loaded. ") + left);
    return QStringLiteral("The project was not loaded: %1 could not be replaced (%2). %3")
        .arg(QDir::toNativeSeparators(target),
             QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO)),
             notSettled.empty() ? QStringLiteral("Nothing was changed.") : left);
}

} // namespace

void TfrmMaim::BindProjectCommands() {
    BindAction(MenuItem(QStringLiteral("MnuWidgets")), [this] { BtnSaveClick(); });
    BindAction(MenuItem(QStringLiteral("MnuCustomFraming")), [this] { BtnOpenClick(); });
    connect(BtnSave, &QAbstractButton::clicked, this, Guarded([this] { BtnSaveClick(); }));
    connect(BtnOpen, &QAbstractButton::clicked, this, Guarded([this] { BtnOpenClick(); }));
}

void TfrmMaim::BtnSaveClick() {
    // After a start-up that did not restore the lottery's work, what is on screen is not that work:
    // as at close, nothing is written.
    if (!workingStateRestored_)
        throw std::runtime_error("The project cannot be saved: the lottery's work was not loaded whole when "
                                 "the program started (see the message shown then). Nothing was written.");
    const SaveFileChoice chosen = ChooseSaveFile(QString(), QString(), kProjectFilter, QString(), false);
    if (chosen.path.isEmpty())
        return;
    const QString name = ProjectFileName(chosen.path);
    SaveCurrentSettings(false, QStringLiteral("The project was not saved."));
    const bool existed = QFileInfo::exists(name);
    // A project the user made read-only is replaced only after a Yes to a question that says so.
    if (existed && MessageBox(ProjectIsReadOnly(name)
                                  ? QStringLiteral("File already exists and its files are read-only, "
                                                   "overwrite？")
                                  : QStringLiteral("File already exists, overwrite？"),
                              QStringLiteral("Tip!"), MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return;
    // The folder is made before anything is written, so that a folder that cannot be made leaves
    // an old project as it was. A folder the save made goes with it when the save fails.
    const QString folder = ProjectFolder(name) + QLatin1Char('/');
    // (Given up, the set goes before the user is told: its scratch files with it.)
    std::optional<SafeFileSet> files(std::in_place);
    if (!files->makeFolder(QFile::encodeName(folder).toStdString())) {
        const int error = files->error();
        if (IsDiskFull(error))
            throw std::runtime_error(NotSavedMessage({folder, error}, name, existed).toStdString());
        throw std::runtime_error(
            FolderFailureText(ProjectFolder(name), error,
                              QStringLiteral("Cannot create:%1 directory.").arg(ProjectFolder(name)),
                              QStringLiteral("the project"), ProjectLeft(existed))
                .toStdString());
    }

    Unwritten unwritten;
    try {
        JobProgress progress(this, TicketsCopyItems(TicketsFilePath), nullptr, JobProgress::Abort::Offered);
        unwritten = WriteProject(*files, *DataMod, name, folder, progress);
    } catch (const FilterTemplateError& e) {
        if (!e.DiskFull())
            throw;
        // The filters go through the program's own filter database, on the data disk.
        throw std::runtime_error(DiskFullMessage(ExtractFilePath(FilterTemplatePath()),
                                                 QStringLiteral("the project"), ProjectLeft(existed))
                                     .toStdString());
    }
    if (unwritten.aborted) {
        // The set, given up, leaves an old project as it was.
        files.reset();
        MessageBox(QStringLiteral("The project was not saved to %1 (Abort). ").arg(chosen.given) +
                       ProjectLeft(existed),
                   QStringLiteral("Tip!"), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    if (!unwritten.file.isEmpty())
        throw std::runtime_error(
            NotSavedMessage(unwritten, name, existed, files->notSettled()).toStdString());
    // The name as the user gave it, without the extension the program added.
    MessageBox(QStringLiteral("Project has been saved to: ") + chosen.given, QStringLiteral("Tip!"),
               MsgButtons::OK, MsgIcon::Information);
}

void TfrmMaim::BtnOpenClick() {
    // Cancel changes nothing: the picks and settings on screen stay.
    const QString chosen = GetOpenFileName(QString(), QString(), kProjectFilter);
    if (chosen.isEmpty())
        return;
    const QString settings = LotterySettingsPath();

    // The whole project is checked before anything is replaced.
    const QString folder = ProjectFolder(chosen) + QLatin1Char('/');
    const QString tickets = folder + QStringLiteral("Tickets.Txt");
    const QString filters = folder + QStringLiteral("Filters_Data.mdb");
    const QString randomLines = folder + QStringLiteral("randomlines.txt");
    {
        QFile project;
        if (!OpenRegularFileForReading(project, chosen)) {
            const int error = errno;
            throw std::runtime_error(
                QStringLiteral("Cannot read file: %1 (%2)").arg(chosen, ReadRefusal(error)).toStdString());
        }
    }
    if (!QFileInfo(filters).isFile())
        throw std::runtime_error(QStringLiteral("Cannot find file:  %1").arg(filters).toStdString());
    // A project without tickets leaves the tickets as they are. Its tickets are checked as they are
    // copied, before anything is replaced.
    const bool withTickets = QFileInfo(tickets).isFile();
    const bool withRandomLines = QFileInfo::exists(randomLines);

    // Whole or not at all: the project's files are copied beside their targets first, the tickets
    // first, and nothing is replaced before every copy is whole. The old files are kept until the
    // filters are in too, and go back in place when anything fails.
    bool aborted = false;
    std::optional<LoadRecordUnsure> unsure; // the project is in place, its filters maybe not
    std::optional<WaitCursor> busy;         // from the end of the copies until the window shows the project
    {
        // Until the copies are put in place, Abort gives the load up with nothing replaced.
        JobProgress progress(this, withTickets ? TicketsCopyItems(tickets) : 0, nullptr,
                             JobProgress::Abort::Offered);
        SafeFileSet files;
        const auto copy = [&](const QString& source, const QString& target, auto write) {
            SafeFileWriter& out = files.add(QFile::encodeName(target).toStdString());
            if (write(source, out) || progress.Aborted())
                return;
            if (out.ok())
                throw std::runtime_error(QStringLiteral("Cannot read file: %1").arg(source).toStdString());
            throw std::runtime_error(NotLoadedMessage(target, out.error()).toStdString());
        };
        const auto copyTickets = [&progress](const QString& source, SafeFileWriter& out) {
            return CopyTicketsBeside(progress, source, out, true);
        };
        const auto copyFile = [](const QString& source, SafeFileWriter& out) {
            return WriteFileCopy(source, out);
        };
        if (withTickets)
            copy(tickets, TicketsFilePath, copyTickets);
        if (withRandomLines)
            copy(randomLines, RandomLinesPath(), copyFile);
        copy(chosen, settings, copyFile);
        aborted = progress.Aborted();
        if (!aborted) {
            progress.SetText(QStringLiteral("Loading the project ..."));
            progress.WithdrawAbort();
            busy.emplace();

            // The project's files are kept after a kill only once its filters are stored: the
            // filters' transaction records the set, and is on disk before the old files go.
            const QString record = QString::fromStdString(files.awaitRecord());
            const QString failed =
                QFile::decodeName(QByteArray::fromStdString(files.commitHoldingOldFiles()));
            if (!failed.isEmpty())
                throw std::runtime_error(
                    NotLoadedMessage(failed, files.error(), files.notSettled()).toStdString());
            try {
                LoadFiltersFrom(*DataMod, filters, record);
            } catch (const LoadRecordUnsure& e) {
                // Whether the filters went in is told by the database at the next start, which
                // keeps the project's files or puts the old ones back by it. Until then the window
                // runs on the project's files, which are in place: what it saves of them is taken
                // into the load's journal and settled with it.
                files.leaveForNextStart();
                unsure.emplace(e);
            } catch (const std::exception& e) {
                files.putOldBack();
                RzPageControl2Change(); // the old rows, which the failed copy kept
                // The filters are as they were; the other files only when they could be put back.
                if (!files.notSettled().empty())
                    throw std::runtime_error(std::string(e.what()) + " " + files.notSettled());
                throw;
            }
        }
    }
    if (aborted) {
        MessageBox(QStringLiteral("The project %1 was not loaded (Abort). The tickets, picks, filters and "
                                  "random lines in use have been left as they were.")
                       .arg(chosen),
                   QStringLiteral("Tip!"), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // Once the old files are let go, the page shows the filters now stored.
    RzPageControl2Change();
    if (withRandomLines) {
        // The program folder's random lines are the ones the show sequence puts on screen.
        randomRzListBox->clear();
        randomRzListBox->addItems(LoadRandomLines());
    }

    // The window is rebuilt from the lottery's working state, which is now the project's; the
    // tickets are counted afresh and the restored page is shown from the store as it now is, all
    // before the message, so that the message stands over the loaded project.
    FormShow();
    RecountTickets();
    CurrentPage = std::clamp(CurrentPage, 1LL, std::max(1LL, TotalPages));
    ReloadTicketPage();
    busy.reset();
    if (unsure)
        throw *unsure;
    MessageBox(QStringLiteral("Project has been open from: ") + chosen, QStringLiteral("Tip!"),
               MsgButtons::OK, MsgIcon::Information);
}
