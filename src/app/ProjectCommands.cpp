// Projects: the user's whole work saved for later and brought back into the current lottery. A
// project is a ".prj" file holding the lottery's Current_Set.ini, and a folder beside it named
// after the file (its extension cut off) holding "Tickets.Txt", "Filters_Data.mdb" and
// "randomlines.txt".
#include "MainWindow.h"
#include "WorkingState.h"

#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/SafeFileSet.h"
#include "tickets/TicketsFileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>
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

QString LotterySettingsPath() {
    return LotteryDir + QStringLiteral("Current_Set.ini");
}

// Copies a small file whole; adds the target to `failed` when the copy did not succeed.
void CopyInto(const QString& source, const QString& target, QStringList& failed) {
    if (!CopyFileSafely(source, target))
        failed << target;
}

QString CannotWriteMessage(const QString& what, const QStringList& failed) {
    return QStringLiteral("%1 could not be written whole. Not written:\n%2")
        .arg(what, failed.join(QLatin1Char('\n')));
}

// Writes every file of the project beside its target first and puts them in place only once all
// of them are whole, the project file last, so that a failure leaves an old project as it was.
// Returns the file that could not be written ("" when the project is saved); raises the error of
// the filter database.
QString WriteProject(SafeFileSet& files, TDataMod& data, const QString& name, const QString& folder) {
    auto add = [&files](const QString& path) -> SafeFileWriter& {
        return files.add(QFile::encodeName(path).toStdString());
    };
    // No tickets at all are saved as an empty tickets file.
    const QString tickets = folder + QStringLiteral("Tickets.Txt");
    SafeFileWriter& ticketsOut = add(tickets);
    if (QFileInfo::exists(TicketsFilePath) ? !WriteTicketsFileCopy(TicketsFilePath.toStdString(), ticketsOut)
                                           : !ticketsOut.ok())
        return tickets;
    if (QFileInfo::exists(RandomLinesPath())) {
        const QString randomLines = folder + QStringLiteral("randomlines.txt");
        if (!WriteFileCopy(RandomLinesPath(), add(randomLines)))
            return randomLines;
    }
    FillFilterTemplate(data, FilterTemplatePath());
    const QString filters = folder + QStringLiteral("Filters_Data.mdb");
    if (!WriteFileCopy(FilterTemplatePath(), add(filters)))
        return filters;
    if (!WriteFileCopy(LotterySettingsPath(), add(name)))
        return name;
    return QFile::decodeName(QByteArray::fromStdString(files.commit()));
}

} // namespace

void TfrmMaim::BindProjectCommands() {
    BindAction(MenuItem(QStringLiteral("MnuWidgets")), [this] { BtnSaveClick(); });
    BindAction(MenuItem(QStringLiteral("MnuCustomFraming")), [this] { BtnOpenClick(); });
    connect(BtnSave, &QAbstractButton::clicked, this, Guarded([this] { BtnSaveClick(); }));
    connect(BtnOpen, &QAbstractButton::clicked, this, Guarded([this] { BtnOpenClick(); }));
}

void TfrmMaim::BtnSaveClick() {
    const SaveFileChoice chosen = ChooseSaveFile(QString(), QString(), kProjectFilter, QString(), false);
    if (chosen.path.isEmpty())
        return;
    const QString name = ProjectFileName(chosen.path);
    SaveCurrentSettings();
    if (QFileInfo::exists(name) &&
        MessageBox(QStringLiteral("File already exists, overwrite？"), QStringLiteral("Tip!"),
                   MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return;
    // The folder is made before anything is written, so that a folder that cannot be made leaves
    // an old project as it was. A folder the save made goes with it when the save fails.
    const QString folder = ProjectFolder(name) + QLatin1Char('/');
    SafeFileSet files;
    if (!files.makeFolder(QFile::encodeName(folder).toStdString()))
        throw std::runtime_error(
            QStringLiteral("Cannot create:%1 directory.").arg(ProjectFolder(name)).toStdString());

    const QString failed = WriteProject(files, *DataMod, name, folder);
    if (!failed.isEmpty())
        throw std::runtime_error(
            QStringLiteral("The project could not be saved: %1 could not be written. The "
                           "files of the project have been left as they were.")
                .arg(failed)
                .toStdString());
    // The name as the user gave it, without the extension the program added.
    MessageBox(QStringLiteral("Project has been saved to: ") + chosen.given, QStringLiteral("Tip!"),
               MsgButtons::OK, MsgIcon::Information);
}

void TfrmMaim::BtnOpenClick() {
    // Cancel changes nothing: the picks and settings on screen stay.
    const QString chosen = GetOpenFileName(QString(), QString(), kProjectFilter);
    if (chosen.isEmpty())
        return;

    // The whole project is checked before anything is replaced.
    const QString folder = ProjectFolder(chosen) + QLatin1Char('/');
    const QString tickets = folder + QStringLiteral("Tickets.Txt");
    const QString filters = folder + QStringLiteral("Filters_Data.mdb");
    const QString randomLines = folder + QStringLiteral("randomlines.txt");
    {
        QFile project(chosen);
        if (!project.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("Cannot read file: %1 (%2)").arg(chosen, project.errorString()).toStdString());
    }
    if (!QFileInfo(filters).isFile())
        throw std::runtime_error(QStringLiteral("Cannot find file:  %1").arg(filters).toStdString());
    // A project without tickets leaves the tickets as they are.
    const bool withTickets = QFileInfo(tickets).isFile();
    if (withTickets)
        CheckTicketsFile(tickets.toStdString());

    // The filters first: their copy is one transaction, so a filter database that cannot be read
    // leaves the current filters, and nothing else has been replaced yet.
    LoadFilterSet(filters);
    QStringList failed;
    if (withTickets && !CopyTicketsFile(tickets.toStdString(), TicketsFilePath.toStdString()))
        failed << TicketsFilePath; // checked above, before anything was replaced
    if (QFileInfo::exists(randomLines)) {
        // The program folder's random lines are the ones the show sequence puts on screen.
        CopyInto(randomLines, RandomLinesPath(), failed);
        randomRzListBox->clear();
        randomRzListBox->addItems(LoadRandomLines());
    }
    CopyInto(chosen, LotterySettingsPath(), failed);

    // The window is rebuilt from the lottery's working state, which is now the project's; the
    // tickets are counted afresh and the restored page is shown from the store as it now is, all
    // before the message, so that the message stands over the loaded project.
    FormShow();
    RecountTickets();
    CurrentPage = std::clamp(CurrentPage, 1LL, std::max(1LL, TotalPages));
    ReloadTicketPage();
    if (failed.isEmpty())
        MessageBox(QStringLiteral("Project has been open from: ") + chosen, QStringLiteral("Tip!"),
                   MsgButtons::OK, MsgIcon::Information);
    else
        MessageBox(CannotWriteMessage(QStringLiteral("The project"), failed), QStringLiteral("Error"),
                   MsgButtons::OK, MsgIcon::Error);
}
