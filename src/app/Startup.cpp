#include "Startup.h"

#include "MainWindow.h"
#include "ProgramFolder.h"

#include "common/Tfrmflash.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "platform/BackgroundWork.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "reports/TfilterrepForm.h"

#include <QApplication>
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
    int result = 0;
    RunGuarded([&] {
        const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        SetProgramDir(ChooseProgramDir(QApplication::applicationDirPath(), userData));
        auto windows = StartUp(sleep);
        windows->mainWindow->show();
        result = QApplication::exec();
    });
    // A save given up while its file was being packed may still be packing: the program ends when
    // it has, so that its scratch file is removed and nothing is cut off half-way.
    WaitForBackgroundWork();
    return result;
}
