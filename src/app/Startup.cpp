#include "Startup.h"

#include "MainWindow.h"
#include "ProgramFolder.h"

#include "common/Tfrmflash.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "platform/BackgroundWork.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FolderLock.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/safefiles/Recovery.h"
#include "reports/TfilterrepForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

ProgramWindows::~ProgramWindows() {
    mainWindow.reset();
}

std::string SettleCutShortFileSets(const std::function<void(const std::string&)>& tell,
                                   std::vector<std::string>* mixedHere) {
    return RecoverFilesAtStart(
        [](const std::string& record) {
            return IsLoadRecorded(TDataMod::MainDatabasePath(), QString::fromStdString(record));
        },
        tell, mixedHere);
}

std::unique_ptr<ProgramWindows> CreateProgramWindows() {
    auto windows = std::make_unique<ProgramWindows>();
    windows->mainWindow = std::make_unique<TfrmMaim>();
    windows->dataMod = std::make_unique<TDataMod>();
    DataMod = windows->dataMod.get();
    RunGuarded([&] { DataMod->DataModuleCreate(); });
    // The number picker shared by the main window's Pick buttons; freed with the main window.
    numPanelForm = new TnumPanelForm(windows->mainWindow.get());
    // The filters report window, shown by the filter command and the report items.
    filterrepForm = new TfilterrepForm(windows->mainWindow.get());
    return windows;
}

std::unique_ptr<ProgramWindows> StartUp(const std::function<void(int)>& sleep) {
    frmflash = new Tfrmflash;
    frmflash->ShowPainted();
    sleep(1000);
    auto windows = CreateProgramWindows();
    windows->mainWindow->DefaultConditionsPause = sleep;
    if (frmflash)
        frmflash->close();
    return windows;
}

int RunProgram(int argc, char** argv, const std::function<void(int)>& sleep) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballcaster XP 2012"));
    return RunProgramOn(QApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), sleep);
}

namespace {

// A box shown before any window of this copy: nothing of the copy's own stands under it, so it
// stands over every window, or it could open behind another copy's main window.
void SayAtStart(const QString& text, MsgIcon icon) {
    if (icon == MsgIcon::Error)
        ShowError(text, MsgStacking::OnTop); // captioned as every error is
    else
        MessageBox(text, ApplicationTitle(), MsgButtons::OK, icon, mrNone, MsgStacking::OnTop);
}

// The places the program keeps its data in that cannot be written, each with the system's reason.
void SayNotWritable(const std::vector<std::pair<QString, QString>>& places) {
    QString text;
    if (places.size() == 1) {
        text = QStringLiteral("%1 cannot be written (%2): the program keeps its data there and cannot run "
                              "without it.")
                   .arg(QDir::toNativeSeparators(places.front().first), places.front().second);
    } else {
        text = QStringLiteral("The program keeps its data in these places and cannot run without them, but "
                              "they cannot be written:");
        for (const auto& [place, reason] : places)
            text += QStringLiteral("\n%1 (%2)").arg(QDir::toNativeSeparators(place), reason);
    }
    SayAtStart(text, MsgIcon::Error);
}

// Why the program ends when the old files of its own work could not be put back at the start, and
// what the user can do.
QString CannotRunOnAMix() {
    return QStringLiteral(
        "The program cannot run on these files until their old ones are back: what you did now would be "
        "undone when they are put back. It ends now. Make the disk that holds them "
        "writable again (room on a full disk, a stick's write protection off, a disk that went read-only "
        "mounted again), then start the program again: it puts the old files back first.");
}

} // namespace

int RunProgramOn(const QString& executableDir, const QString& userDataDir,
                 const std::function<void(int)>& sleep) {
    int result = 0;
    // The lock is held to the very end: work that still writes into the folder after the windows
    // are gone (a packing given up on) keeps a second copy out until it is done.
    std::unique_ptr<FolderLock> lock;
    RunGuarded([&] {
        // The data folder is taken before anything in it is read or written: a second copy on
        // the same folder would replace the first one's tickets, filters and working state.
        const QString folder = ProgramDataFolder(executableDir, userDataDir);
        const QString shown = QDir::toNativeSeparators(folder);
        lock = std::make_unique<FolderLock>(folder);
        switch (lock->result()) {
        case FolderLock::Result::HeldElsewhere:
            SayAtStart(
                QStringLiteral("%1 is already running with the data in %2.").arg(ApplicationTitle(), shown),
                MsgIcon::Information);
            return;
        case FolderLock::Result::HeldClosing:
            SayAtStart(
                QStringLiteral("%1 is still closing with the data in %2. Start it again in a few seconds.")
                    .arg(ApplicationTitle(), shown),
                MsgIcon::Information);
            return;
        case FolderLock::Result::NoFolder:
            SayAtStart(folder.isEmpty() ? QStringLiteral("Cannot create a folder for the program's data: the "
                                                         "program cannot run without one.")
                                        : QStringLiteral("Cannot create %1: the program keeps its data there "
                                                         "and cannot run without it.")
                                              .arg(shown),
                       MsgIcon::Error);
            return;
        case FolderLock::Result::NotWritable:
            SayNotWritable({{folder, lock->reason()}});
            return;
        case FolderLock::Result::Unguarded:
            SayAtStart(
                QStringLiteral("The file system of %1 gives no locks (%2): this copy runs without guard "
                               "against a second copy on the same data. Run one copy at a time.")
                    .arg(shown, lock->reason()),
                MsgIcon::Warning);
            // Nor would SQLite's locks be given: the databases are opened without them.
            SetDatabaseFileLocks(false);
            break;
        case FolderLock::Result::Taken:
            break;
        }
        if (const QString failure = LayOutProgramFolder(executableDir, folder); !failure.isEmpty()) {
            SayAtStart(failure, MsgIcon::Error);
            return;
        }
        SetProgramDir(folder);
        // The folders the program writes in as it runs are checked as the data folder is: the
        // first write would otherwise fail with a database's words, and start-up half-way.
        if (const auto places = UnwritableDataPlaces(); !places.empty()) {
            SayNotWritable(places);
            return;
        }
        // A save of several files killed part-way is settled before anything is read, and before
        // the clean-up of scratch files could take the old files it kept; a project's load, only
        // once its filters are known to be in the database. When the old files of the program's
        // own work could not be put back, even when tried again, the program does not run on that
        // mix: what the user did would be undone without a word when they are put back, and a
        // project saved meanwhile would hold a mix. It says so, and ends.
        std::vector<std::string> mixed;
        SettleCutShortFileSets(
            [&mixed](const std::string& notice) {
                const QString text = QFile::decodeName(QByteArray::fromStdString(notice));
                if (mixed.empty())
                    SayAtStart(text, MsgIcon::Warning);
                else
                    SayAtStart(text + QStringLiteral("\n\n") + CannotRunOnAMix(), MsgIcon::Error);
            },
            &mixed);
        if (!mixed.empty()) {
            result = 1;
            return;
        }
        auto windows = StartUp(sleep);
        // Without its main database the program cannot run: the reason has been said.
        if (!windows->dataMod->daConnect.IsOpen())
            return;
        windows->mainWindow->show();
        result = QApplication::exec();
        // No window is left: a second copy started now is told that this one is closing.
        lock->MarkClosing();
    });
    // A save given up while its file was being packed may still be packing: the program ends when
    // it has, so that its scratch file is removed and nothing is cut off half-way.
    WaitForBackgroundWork();
    lock.reset();
    return result;
}
