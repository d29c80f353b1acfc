#include "Startup.h"

#include "MainWindow.h"
#include "ProgramFolder.h"

#include "common/Tfrmflash.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "platform/BackgroundWork.h"
#include "platform/Dialogs.h"
#include "platform/FolderLock.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/SafeFileSet.h"
#include "reports/TfilterrepForm.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

ProgramWindows::~ProgramWindows() {
    mainWindow.reset();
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

int RunProgramOn(const QString& executableDir, const QString& userDataDir,
                 const std::function<void(int)>& sleep) {
    int result = 0;
    RunGuarded([&] {
        // The data folder is taken before anything in it is read or written: a second copy on
        // the same folder would replace the first one's tickets, filters and working state.
        const QString folder = ProgramDataFolder(executableDir, userDataDir);
        const FolderLock lock(folder);
        if (lock.result() == FolderLock::Result::HeldElsewhere) {
            MessageBox(QStringLiteral("%1 is already running with the data in %2.")
                           .arg(ApplicationTitle(), QDir::toNativeSeparators(folder)),
                       ApplicationTitle(), MsgButtons::OK, MsgIcon::Information);
            return;
        }
        if (lock.result() == FolderLock::Result::NoFolder) {
            MessageBox(folder.isEmpty()
                           ? QStringLiteral("Cannot create a folder for the program's data: the program "
                                            "cannot run without one.")
                           : QStringLiteral("Cannot create %1: the program keeps its data there and "
                                            "cannot run without it.")
                                 .arg(QDir::toNativeSeparators(folder)),
                       ApplicationTitle(), MsgButtons::OK, MsgIcon::Error);
            return;
        }
        LayOutProgramFolder(executableDir, folder);
        SetProgramDir(folder);
        // A save of several files killed part-way is settled before anything is read, and before
        // the clean-up of scratch files could take the old files it kept.
        RecoverInterruptedFileSets();
        auto windows = StartUp(sleep);
        windows->mainWindow->show();
        result = QApplication::exec();
    });
    // A save given up while its file was being packed may still be packing: the program ends when
    // it has, so that its scratch file is removed and nothing is cut off half-way.
    WaitForBackgroundWork();
    return result;
}
