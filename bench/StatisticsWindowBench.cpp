// Benchmark of the memory the statistics window gives back, over a history of 100,000 drawings of a
// 6/49 lottery with one bonus ball (fixed seed), as the program shows it (offscreen): the window
// opened on its first page (the last twenty drawings) and closed, six times. The resident memory of
// the process after each close against the floor measured in the same run: the resident memory
// before the first opening, with the history read once as the main window reads it at its start.
// Prints the figures ("statistics-window-rss before=MB close1=MB ... close6=MB") and
// "statistics-window-rss-100k ratio=R rss=MB floor=MB" for the last close.
// Usage: statistics_window_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/CurrentHistory.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Paths.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace Bench;

namespace {

int Drawings() {
    return Sized(100000, 1000);
}

// The resident memory of this process, in MB.
double ResidentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        Die("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    Die("no VmRSS in /proc/self/status");
}

// Opens the statistics window as its command does, lets it draw, and closes it as the user does.
void OpenAndClose() {
    OpenStatisticForm();
    QApplication::processEvents();
    Check(statisticForm != nullptr && statisticForm->fromComboBox->count() == Drawings(),
          "the window lists every drawing");
    statisticForm->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Check(statisticForm == nullptr, "the closed window is gone");
    QApplication::processEvents(); // what follows the window's going
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "statistics_window_bench");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TDataMod data;
    StartWithDrawings(data, folder, Drawings(), 2012, true);
    BonusCount = 1;
    {
        // What the start has done before the window is opened: the history read once.
        const HistoryDrawings history = CurrentDrawings();
        Check(history.drawings.size() == Drawings() && history.leftOut.isEmpty(), "every drawing is read");
    }
    const double before = ResidentMB();
    std::printf("statistics-window-rss before=%.1fMB", before);
    double last = before;
    for (int round = 1; round <= 6; ++round) {
        OpenAndClose();
        last = ResidentMB();
        std::printf(" close%d=%.1fMB", round, last);
    }
    std::printf("\n");
    std::printf("statistics-window-rss-100k ratio=%.2f rss=%.1fMB floor=%.1fMB\n", last / before, last,
                before);
    DataMod = nullptr;
    std::filesystem::remove_all(folder);
    return 0;
}
