// Benchmarks of the reports over the store of every 6 of 49 numbers (13,983,816 tickets), each run
// once against a floor measured in the same run on the same folder:
//   numbers-stat-k1/k2/k3-6-of-49   the combination counts      against one sequential read
//   check-winning-6-of-49           "=" 6, one row              against one read
//   check-winning-3-up-6-of-49      ">=" 3, 260,624 rows        against one read plus as many rows
//                                                               inserted in one transaction
//   check-winning-0-up-6-of-49      ">=" 0, every ticket a row, on the program's main database as
//                                   the start opens it, its table empty: the check as the window
//                                   waits for it, the room of the old rows given back, against the
//                                   same check keeping the room, its log copied into the file as the
//                                   commit did (as the program did before it gave room back)
//   check-winning-0-up-again-6-of-49  the same over the rows of the same check
//   check-winning-3-up-after-0-up-6-of-49  ">=" 3 over those rows, against the same floor: most of
//                                   the file's room goes back
//   check-winning-0-up-grid-6-of-49 the rows of the check of every ticket put on view in the
//                                   window's grid, with the count the check knew, its first and last
//                                   rows read, against reading those rows alone; the same grid
//                                   counting the rows itself is printed beside ("NAME counted=Ts")
//   formatted-export-6-of-49        layout 3, 394,419,561 bytes against one synced write of as many
// Prints "NAME ratio=R time=Ts floor=Fs", "NAME threads=N" and the job's peak heap.
// Usage: reports_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/DataMod.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "platform/PagedTableModel.h"
#include "platform/Paths.h"
#include "reports/CheckWinning.h"
#include "reports/FormattedExport.h"
#include "reports/NumbersStatistics.h"
#include "reports/ResultRows.h"
#include "reports/StoreScan.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Bench;

namespace {

constexpr std::uint64_t kLayout3Bytes = 394419561; // of every 6 of 49

// C(n, k).
std::uint64_t Choose(int n, int k) {
    std::uint64_t c = 1;
    for (int i = 0; i < k; ++i)
        c = c * static_cast<std::uint64_t>(n - i) / static_cast<std::uint64_t>(i + 1);
    return c;
}

// The tickets of the store that hold `least` or more of the six numbers of a drawing.
std::uint64_t TicketsHolding(int least) {
    std::uint64_t tickets = 0;
    for (int held = least; held <= 6; ++held)
        tickets += Choose(6, held) * Choose(StoreNumbers() - 6, 6 - held);
    return tickets;
}

// The result lines of one job: its ratio to the floor, the threads it scanned with, its peak heap.
void Results(const char* name, double time, double floor, const HeapWatch& heap) {
    Report(name, time, floor);
    std::printf("%s threads=%u\n", name, StoreScanThreads());
    std::fflush(stdout);
    heap.Report(name);
}

// One synced sequential write of `size` bytes into a new file, a block at a time.
double SyncedWriteFloor(const std::string& path, std::uint64_t size) {
    std::vector<char> block(1 << 20, 'x');
    std::filesystem::remove(path);
    ::sync();
    const double time = Seconds([&] {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0, "open " + path);
        for (std::uint64_t done = 0; done < size;) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - done));
            Check(::write(fd, block.data(), n) == static_cast<ssize_t>(n), "write " + path);
            done += n;
        }
        Check(::fsync(fd) == 0 && ::close(fd) == 0, "sync " + path);
    });
    std::filesystem::remove(path);
    ::sync();
    return time;
}

// Inserts `rows` rows like those of a check into CheckWinning, in one transaction with one prepared
// statement.
void InsertRows(Connection& db, std::uint64_t rows) {
    QSqlDatabase handle = db.Handle();
    Check(handle.transaction(), "begin");
    QSqlQuery clear(handle);
    Check(clear.exec(QStringLiteral("delete from CheckWinning")), "delete");
    QSqlQuery insert(handle);
    Check(insert.prepare(QStringLiteral("insert into CheckWinning values (?, ?, ?, ?)")), "prepare");
    for (std::uint64_t i = 1; i <= rows; ++i) {
        insert.bindValue(0, QString::number(i));
        insert.bindValue(1, QString::number(i * 53));
        insert.bindValue(2, QString::fromLatin1("03 11 19 27 35 43 "));
        insert.bindValue(3, QString::fromStdString(std::to_string(3 + i % 4)));
        Check(insert.exec(), "insert");
    }
    Check(handle.commit(), "commit");
}

// A check of ">=" `least` on the main database as the start opens it, timed from the check's start
// until its rows are in place and the room of the old ones given back, as the window waits for it;
// against the same check that keeps the room and copies its log into the file as a commit did (as
// the program made it before it gave room back), the table's earlier rows in place for both.
void CheckOnMainDatabase(const char* name, TDataMod& data, const std::string& store, int least,
                         const std::function<void()>& before) {
    const WinningCheck check{StoreDrawing(), MatchRelation::GreaterOrEqual, least, 6, 0};
    const SpaceWorkRunner keepRoom = [](const std::function<void()>&) {};
    std::optional<std::uint64_t> listed;
    before();
    const double floor = Seconds([&] {
        listed = RunWinningCheck(data.daConnect, store, check, {}, keepRoom);
        data.daConnect.Exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    });
    Check(listed == TicketsHolding(least), std::string(name) + ": the tickets listed (floor)");
    before();
    const HeapWatch heap;
    listed.reset();
    const double time = Seconds([&] { listed = RunWinningCheck(data.daConnect, store, check); });
    Check(listed == TicketsHolding(least), std::string(name) + ": the tickets listed");
    Results(name, time, floor, heap);
}

// The grid of the check window over the rows of a check that listed `listed` tickets, as the window
// shows them once the check has ended: the count taken from the check, the first and last rows read.
void GridAfterCheck(const char* name, Connection& db, std::uint64_t listed) {
    PagedTableModel model(db, QStringLiteral("CheckWinning"));
    const auto firstAndLast = [&] {
        Check(model.index(0, 1).data().toString() != PagedTableModel::Unreadable() &&
                  model.index(model.rowCount() - 1, 1).data().toString() != PagedTableModel::Unreadable(),
              std::string(name) + ": the rows are read");
    };
    const auto known = static_cast<qint64>(listed);
    const double floor = Best(3, firstAndLast, [&] { model.Refresh(known); });
    const double time = Best(3, [&] {
        model.Refresh(known);
        firstAndLast();
    });
    Check(model.rowCount() == known, std::string(name) + ": a row per ticket listed");
    const double counted = Seconds([&] {
        model.Refresh();
        firstAndLast();
    });
    Check(model.rowCount() == known, std::string(name) + ": a row per ticket counted");
    Report(name, time, floor);
    std::printf("%s counted=%.3fs\n", name, counted);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path folder = ScratchFolder(argc, argv, "reports_bench");
    // The checks of every ticket on the main database write a row per ticket.
    SetShortStoreNumbers(20);
    const std::string store = (folder / "Tickets.Txt").string();
    try {
        WriteFullStore(StoreNumberTexts(), store);
        ReadFloor(store); // the store in the page cache, as for every floor below

        const double readFloor = Seconds([&] { ReadFloor(store); });
        const struct {
            const char* name;
            int k;
            std::uint64_t each;
        } stats[] = {{"numbers-stat-k1-6-of-49", 1, Choose(StoreNumbers() - 1, 5)},
                     {"numbers-stat-k2-6-of-49", 2, Choose(StoreNumbers() - 2, 4)},
                     {"numbers-stat-k3-6-of-49", 3, Choose(StoreNumbers() - 3, 3)}};
        for (const auto& s : stats) {
            const HeapWatch heap;
            CombinationCounts counts;
            const double time = Seconds([&] { counts = CountStoreCombinations(store, StoreNumbers(), s.k); });
            for (std::uint64_t count : counts.counts)
                Check(count == s.each, std::string(s.name) + ": every count " + std::to_string(s.each));
            Results(s.name, time, readFloor, heap);
        }

        const QString database = QString::fromStdString((folder / "Numbrella_data.mdb").string());
        CreateMainDatabase(database);
        Connection db(QStringLiteral("bench"));
        db.Open(database);
        const std::vector<int> drawing = StoreDrawing();
        {
            const HeapWatch heap;
            std::optional<std::uint64_t> listed;
            const double time = Seconds([&] {
                listed = RunWinningCheck(db, store, {drawing, MatchRelation::Equal, 6, 6, 0});
            });
            Check(listed == 1u, "one ticket holds the drawing");
            Results("check-winning-6-of-49", time, readFloor, heap);
        }
        {
            const double floor = Seconds([&] {
                ReadFloor(store);
                InsertRows(db, TicketsHolding(3));
            });
            const HeapWatch heap;
            std::optional<std::uint64_t> listed;
            const double time = Seconds([&] {
                listed = RunWinningCheck(db, store, {drawing, MatchRelation::GreaterOrEqual, 3, 6, 0});
            });
            Check(listed == TicketsHolding(3), "tickets with 3 or more of the drawing");
            Results("check-winning-3-up-6-of-49", time, floor, heap);
        }
        db.Close();

        {
            const std::filesystem::path program = folder / "program";
            std::filesystem::create_directories(program);
            SetProgramDir(QString::fromStdString(program.string()));
            TDataMod data;
            data.DataModuleCreate();
            const auto empty = [&] { EmptyResultTable(data.daConnect, QStringLiteral("CheckWinning")); };
            const auto everyTicket = [&] {
                RunWinningCheck(data.daConnect, store,
                                {StoreDrawing(), MatchRelation::GreaterOrEqual, 0, 6, 0});
            };
            CheckOnMainDatabase("check-winning-0-up-6-of-49", data, store, 0, empty);
            CheckOnMainDatabase("check-winning-0-up-again-6-of-49", data, store, 0, everyTicket);
            GridAfterCheck("check-winning-0-up-grid-6-of-49", data.daConnect, TicketsHolding(0));
            CheckOnMainDatabase("check-winning-3-up-after-0-up-6-of-49", data, store, 3, everyTicket);
        }

        {
            const std::string target = (folder / "export.txt").string();
            const HeapWatch heap;
            std::uint64_t lines = 0;
            const double time = Seconds([&] { lines = WriteFormattedTickets(store, target, 3); });
            Check(lines == static_cast<std::uint64_t>(StoreTickets()), "a line per ticket");
            Check(Short() || std::filesystem::file_size(target) == kLayout3Bytes, "size of the export");
            const double floor =
                SyncedWriteFloor((folder / "floor.bin").string(), std::filesystem::file_size(target));
            Results("formatted-export-6-of-49", time, floor, heap);
        }
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
