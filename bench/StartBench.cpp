// Benchmark of the start's work on the main database: the data module opens it (the check of its
// damage, the log put back into it) and the show sequence's first queries read the page on view,
// the filters and the lotteries. Timed on a main database that holds the 13,983,816 rows one check
// of winnings with "Matching >= 0" leaves at every 6 of 49 (about 695 MB), against a floor of the
// same start on the database as the program lays it out (a first start), once with the page cache
// warm and once with both files dropped from it before each round (as after a reboot).
// Prints "NAME ratio=R time=Ts floor=Fs".
// Usage: start_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/DataMod.h"
#include "data/DatabaseSchema.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace Bench;

namespace {

// The start's work on the main database of the program folder dir.
void Start(const QString& dir) {
    SetProgramDir(dir);
    TDataMod data;
    data.DataModuleCreate();
    data.QueTickets.Open();
    data.QueFilters.Open();
    data.QueLottery.Open();
    Check(data.QueLottery.RecordCount() > 0, "the lotteries read");
}

// The main database of the program folder dir with the rows of a check of every 6 of 49 in its
// CheckWinning table, written in one statement.
void FillCheckWinning(const QString& dir) {
    const QString path = dir + QStringLiteral("Data/Numbrella_data.mdb");
    CreateMainDatabase(path);
    Connection db(QStringLiteral("fill"));
    db.Open(path);
    db.Exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    db.Exec(QStringLiteral("PRAGMA synchronous=OFF"));
    db.Exec(
        QStringLiteral(
            "with recursive ticket(n) as (select 1 union all select n + 1 from ticket where n < ?) "
            "insert into CheckWinning select n, printf('%011d', n), printf('%02d %02d %02d %02d %02d %02d ', "
            "n % 49 + 1, n / 49 % 49 + 1, n / 2401 % 49 + 1, n / 117649 % 49 + 1, n / 5764801 % 49 + 1, "
            "n % 43 + 1), n % 7 from ticket"),
        {QVariant::fromValue<qlonglong>(StoreTickets())});
    db.Close();
}

// Drops the files of the main database of dir from the page cache, written out first.
void DropFromCache(const QString& dir) {
    for (const char* suffix : {"", "-wal"}) {
        const std::string path = (dir + QStringLiteral("Data/Numbrella_data.mdb")).toStdString() + suffix;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path scratch = ScratchFolder(argc, argv, "start_bench");
    const QString shipped = QString::fromStdString((scratch / "shipped").string()) + QLatin1Char('/');
    const QString kept = QString::fromStdString((scratch / "kept").string()) + QLatin1Char('/');
    std::filesystem::create_directories((scratch / "shipped" / "Data"));
    std::filesystem::create_directories((scratch / "kept" / "Data"));
    FillCheckWinning(kept);
    Start(shipped); // lays out the shipped database
    Start(kept);
    const qint64 size = QFileInfo(kept + QStringLiteral("Data/Numbrella_data.mdb")).size();
    std::printf("start: main database of %.0f MB\n", static_cast<double>(size) / 1e6);

    // The two starts alternate, so that whatever else the machine does weighs on both alike.
    double warm = 1e300, warmFloor = 1e300, cold = 1e300, coldFloor = 1e300;
    for (int round = 0; round < Sized(31, 3); ++round) {
        warmFloor = std::min(warmFloor, Seconds([&] { Start(shipped); }));
        warm = std::min(warm, Seconds([&] { Start(kept); }));
    }
    for (int round = 0; round < Sized(11, 2); ++round) {
        DropFromCache(shipped);
        coldFloor = std::min(coldFloor, Seconds([&] { Start(shipped); }));
        DropFromCache(kept);
        cold = std::min(cold, Seconds([&] { Start(kept); }));
    }
    Report("start_warm", warm, warmFloor);
    Report("start_cold", cold, coldFloor);
    std::filesystem::remove_all(scratch);
    return 0;
}
