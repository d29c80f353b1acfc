// One copy of the program, run on a given folder as a process of its own, for tests that start
// real processes: "program_copy EXECUTABLE_DIR USER_DATA_DIR [--abort-packing FOLDER]
// [--save-project PATH]". Every message box is printed to standard output as "box: TEXT" ("box on
// top: TEXT" for a box that stands over every window) and answered OK; "running" is printed once
// the main window is on screen. The splash does not wait.
// --abort-packing FOLDER: once running, the copy saves a grid as an Excel workbook into FOLDER,
// gives the save up (Abort) while the workbook is being packed, closes its main window and prints
// "closed"; the packing goes on until the file FOLDER/go exists.
// --save-project PATH: once running, the copy saves the project PATH (Save Project), closes its
// main window and prints "closed".

#include "FileCalls.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/ExportGridToFile.h"
#include "common/TprogresForm.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" LOTTO_SOURCE_DIR "/tests/lsan.supp";
}

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Saves a grid of 5000 rows as a workbook into `folder` and gives the save up once its packing has
// begun; the packing waits for the file "go" in `folder` (two minutes at most).
void AbortAPacking(const QString& folder) {
    QStandardItemModel model(5000, 3);
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            model.setItem(r, c, new QStandardItem(QString::number(r * 3 + c)));
    QTableView grid(frmMaim);
    grid.setModel(&model);
    grid.hide();
    const QString go = QDir(folder).filePath(QStringLiteral("go"));
    std::atomic<bool> packing = false;
    // (The packer opens the scratch file that becomes the workbook as a stream.)
    AtFileCall("saved.xlsx.tmp-", [&packing, go] {
        packing = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!QFileInfo::exists(go) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    SetFileDialogResponder(
        [folder](const FileDialogRequest&) { return QDir(folder).filePath(QStringLiteral("saved.xlsx")); });
    QTimer abort;
    QObject::connect(&abort, &QTimer::timeout, [&packing] {
        if (packing && !progresForm.isNull() && progresForm->BtnAbort->isEnabled())
            progresForm->BtnAbort->click();
    });
    abort.start(10);
    ExportGridToFile(&grid, true, GridAsExcel);
    abort.stop();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: program_copy EXECUTABLE_DIR USER_DATA_DIR [--abort-packing FOLDER] "
                             "[--save-project PATH]\n");
        return 2;
    }
    QString packingFolder;
    QString project;
    for (int i = 3; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--abort-packing") == 0)
            packingFolder = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--save-project") == 0)
            project = QString::fromLocal8Bit(argv[++i]);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballcaster XP 2012"));
    SetMessageResponder([](const MessageRecord& box) {
        Say((box.stacking == MsgStacking::OnTop ? QStringLiteral("box on top: ") : QStringLiteral("box: ")) +
            box.text);
        return box.buttons == MsgButtons::YesNo || box.buttons == MsgButtons::YesNoCancel ? mrYes : mrOk;
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&watch, packingFolder, project] {
        if (frmMaim == nullptr || !frmMaim->isVisible())
            return;
        watch.stop();
        Say(QStringLiteral("running"));
        if (!packingFolder.isEmpty()) {
            AbortAPacking(packingFolder);
        } else if (!project.isEmpty()) {
            SetFileDialogResponder([project](const FileDialogRequest&) { return project; });
            frmMaim->BtnSave->click();
        } else {
            return;
        }
        frmMaim->close();
        Say(QStringLiteral("closed"));
    });
    watch.start(20);
    return RunProgramOn(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), [](int) {});
}
