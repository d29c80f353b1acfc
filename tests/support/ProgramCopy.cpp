// One copy of the program, run on a given folder as a process of its own, for tests that start
// real processes: "program_copy EXECUTABLE_DIR USER_DATA_DIR [--abort-packing FOLDER]
// [--save-project PATH] [--load-project FILE KILL] [--then-load KILL] [--exit] [--refuse-rename PATH]".
// Every message box is printed to standard output as "box: TEXT" ("box on top: TEXT" for a box
// that stands over every window) and answered OK; "running" is printed once the main window is on
// screen. The splash does not wait.
// --abort-packing FOLDER: once running, the copy saves a grid as an Excel workbook into FOLDER,
// gives the save up (Abort) while the workbook is being packed, closes its main window and prints
// "closed"; the packing goes on until the file FOLDER/go exists.
// --save-project PATH: once running, the copy saves the project PATH (Save Project), closes its
// main window and prints "closed".
// --load-project FILE KILL: once running, the copy loads the project FILE (Load Project) and is
// killed on the way, as KILL says: "rename:N" at its N-th rename, "row:N" at the N-th row its
// filters' transaction writes into the Filters table, "record" when that transaction records the
// load, "commit" just before that transaction commits, "synced" when that transaction syncs the
// database's log (the record is in it, as a kill leaves it), "unsynced:N" not at all but the first
// N syncs of the database's log from that transaction on fail (an I/O error), "none" not at all;
// "loaded" is printed when the load is done (the copy is then killed, its database not closed).
// --then-load KILL: once the load is done, the copy loads the same project again, killed on the
// way as KILL says: "call:N" at its N-th file call (a rename or a sync), "none" not at all; "loaded
// again" is printed when that load is done.
// --exit: once the load is done, the copy closes its main window (Exit) and prints "closed".
// --refuse-rename PATH: from its start on, every rename onto PATH is refused (an I/O error).

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/ExportGridToFile.h"
#include "common/TprogresForm.h"
#include "data/DataMod.h"
#include "platform/Dialogs.h"
#include "support/FileCalls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDriver>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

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

// Where a load is killed: the n-th change of the Filters table, the change of the load's record,
// or the commit after that record.
int rowsToKill = 0;
bool killAtRecord = false;
bool killAtCommit = false;
bool recorded = false;

void KillHere() {
    ::kill(::getpid(), SIGKILL);
}

// Loads the project `file`, killed on the way as `kill` says (see above).
void LoadAProject(const QString& file, const QString& kill) {
    if (kill.startsWith(QStringLiteral("rename:")))
        KillAtRename(kill.mid(7).toInt());
    else if (kill.startsWith(QStringLiteral("row:")))
        rowsToKill = kill.mid(4).toInt();
    killAtRecord = kill == QStringLiteral("record");
    killAtCommit = kill == QStringLiteral("commit");
    if (kill.startsWith(QStringLiteral("unsynced:"))) {
        static int refused = 0;
        refused = kill.mid(9).toInt();
        RefuseSyncs([](const std::string& path) {
            return recorded && path.ends_with("-wal") && refused > 0 && refused-- > 0 ? EIO : 0;
        });
    }
    if (kill == QStringLiteral("synced"))
        AtSync([](const std::string& path) {
            if (recorded && path.ends_with("-wal"))
                KillHere();
        });
    const QVariant handle = DataMod->daConnect.Handle().driver()->handle();
    sqlite3* db = *static_cast<sqlite3* const*>(handle.data());
    sqlite3_update_hook(
        db,
        [](void*, int, const char*, const char* table, sqlite3_int64) {
            if (std::strcmp(table, "Filters") == 0 && rowsToKill > 0 && --rowsToKill == 0)
                KillHere();
            if (std::strcmp(table, "LoadRecords") == 0) {
                recorded = true;
                if (killAtRecord)
                    KillHere();
            }
        },
        nullptr);
    sqlite3_commit_hook(
        db,
        [](void*) {
            if (recorded && killAtCommit)
                KillHere();
            return 0;
        },
        nullptr);
    SetFileDialogResponder([file](const FileDialogRequest&) { return file; });
    frmMaim->BtnOpen->click();
    Say(QStringLiteral("loaded"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: program_copy EXECUTABLE_DIR USER_DATA_DIR [--abort-packing FOLDER] "
                             "[--save-project PATH] [--load-project FILE KILL] [--then-load KILL] [--exit] "
                             "[--refuse-rename PATH]\n");
        return 2;
    }
    QString packingFolder;
    QString savedProject;
    QString project;
    QString kill;
    bool exitAfterLoad = false;
    QString killAgain;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--abort-packing") == 0 && i + 1 < argc)
            packingFolder = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--save-project") == 0 && i + 1 < argc)
            savedProject = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--load-project") == 0 && i + 2 < argc) {
            project = QString::fromLocal8Bit(argv[++i]);
            kill = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--exit") == 0)
            exitAfterLoad = true;
        else if (std::strcmp(argv[i], "--then-load") == 0 && i + 1 < argc)
            killAgain = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--refuse-rename") == 0 && i + 1 < argc)
            RefuseRenameOnto(argv[++i], EIO);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballcaster XP 2012"));
    SetMessageResponder([](const MessageRecord& box) {
        Say((box.stacking == MsgStacking::OnTop ? QStringLiteral("box on top: ") : QStringLiteral("box: ")) +
            box.text);
        return box.buttons == MsgButtons::YesNo || box.buttons == MsgButtons::YesNoCancel ? mrYes : mrOk;
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&watch, packingFolder, savedProject, project, kill, exitAfterLoad, killAgain] {
                         if (frmMaim == nullptr || !frmMaim->isVisible())
                             return;
                         watch.stop();
                         Say(QStringLiteral("running"));
                         if (!project.isEmpty())
                             LoadAProject(project, kill);
                         if (!project.isEmpty() && !killAgain.isEmpty()) {
                             if (killAgain.startsWith(QStringLiteral("call:")))
                                 KillAtFileCall(killAgain.mid(5).toInt());
                             frmMaim->BtnOpen->click();
                             Say(QStringLiteral("loaded again"));
                         }
                         if (!packingFolder.isEmpty()) {
                             AbortAPacking(packingFolder);
                         } else if (!savedProject.isEmpty()) {
                             SetFileDialogResponder(
                                 [savedProject](const FileDialogRequest&) { return savedProject; });
                             frmMaim->BtnSave->click();
                         } else if (!exitAfterLoad) {
                             return;
                         }
                         frmMaim->close();
                         Say(QStringLiteral("closed"));
                     });
    watch.start(20);
    return RunProgramOn(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), [](int) {});
}
