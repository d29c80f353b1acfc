// One copy of the program, run on a given folder as a process of its own, for tests that start
// real processes: "program_copy EXECUTABLE_DIR USER_DATA_DIR". Every message box is printed to
// standard output as "box: TEXT" and answered OK; "running" is printed once the main window is
// on screen. The splash does not wait.
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" LOTTO_SOURCE_DIR "/tests/lsan.supp";
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: program_copy EXECUTABLE_DIR USER_DATA_DIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballcaster XP 2012"));
    SetMessageResponder([](const MessageRecord& box) {
        std::printf("box: %s\n", box.text.toUtf8().constData());
        std::fflush(stdout);
        return box.buttons == MsgButtons::YesNo || box.buttons == MsgButtons::YesNoCancel ? mrYes : mrOk;
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&watch] {
        if (frmMaim != nullptr && frmMaim->isVisible()) {
            watch.stop();
            std::printf("running\n");
            std::fflush(stdout);
        }
    });
    watch.start(20);
    return RunProgramOn(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), [](int) {});
}
