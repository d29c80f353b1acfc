// Benchmarks of the tickets store on every 6 of 49 numbers (13,983,816 tickets, 279,816,159
// bytes). Each prints "NAME ratio=R time=Ts floor=Fs": the time of the work against a floor
// measured in the same run on the same folder; the writers and rewriters also print their peak
// heap. Usage: tickets_bench <scratch folder> (created, and removed at the end).

#include "HeapMeter.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"
#include "tickets/FullWheel.h"
#include "tickets/NumberHits.h"
#include "tickets/StoreRewriters.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketPage.h"
#include "tickets/TicketsFile.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t StoreSize = 279816159;
constexpr std::int64_t StoreTickets = 13983816;
constexpr double HeapLimitMB = 64;

double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of `rounds` timings; prepare() runs untimed before each.
double Best(
    int rounds, const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        best = std::min(best, Seconds(work));
    }
    return best;
}

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "tickets_bench: %s\n", why.c_str());
    std::exit(1);
}

void Check(bool condition, const std::string& what) {
    if (!condition)
        Die("check failed: " + what);
}

// One sequential write of the bytes into a new file, synced as the store writer syncs.
void WriteFloor(const std::string& path, const std::vector<char>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0, "write " + path);
        done += static_cast<std::size_t>(n);
    }
    Check(::fsync(fd) == 0 && ::close(fd) == 0, "sync " + path);
}

// One sequential read of the whole file.
std::uint64_t ReadFloor(const std::string& path) {
    static std::vector<char> buffer(1 << 20);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(fd >= 0, "open " + path);
    std::uint64_t total = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        Check(n >= 0, "read " + path);
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    return total;
}

void Report(const char* name, double time, double floor) {
    std::printf("%s ratio=%.2f time=%.3fs floor=%.3fs\n", name, time / floor, time, floor);
    std::fflush(stdout);
}

void ReportHeap(const char* name, std::size_t before) {
    const double peak =
        static_cast<double>(HeapMeter::Peak() - std::min(HeapMeter::Peak(), before)) / 1048576.0;
    std::printf("%s peak_heap=%.2fMB limit=%.0fMB %s\n", name, peak, HeapLimitMB,
                peak < HeapLimitMB ? "ok" : "OVER");
    std::fflush(stdout);
}

// Runs a streaming job once, printing its time against one read plus one synced write of the
// store (what any rewrite of the whole store must at least do) and its peak heap.
void StreamingJob(const char* name, const std::string& store, const std::string& floorPath,
                  const std::function<void()>& job) {
    std::vector<char> bytes(StoreSize, 'x');
    const double floor = Seconds([&] {
        ReadFloor(store);
        WriteFloor(floorPath, bytes);
    });
    std::filesystem::remove(floorPath);
    bytes = {};
    bytes.shrink_to_fit();
    const std::size_t before = HeapMeter::Current();
    HeapMeter::ResetPeak();
    const double time = Seconds(job);
    Report(name, time, floor);
    ReportHeap(name, before);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        Die("usage: tickets_bench <scratch folder>");
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string store = (folder / "Tickets.Txt").string();
    const std::string floorPath = (folder / "floor.bin").string();

    std::vector<std::string> picked;
    for (int n = 1; n <= 49; ++n)
        picked.push_back(TwoDigitText(n));
    NumberTextSlots numberTexts{};
    FillNumberTexts(numberTexts, picked);
    Check(FullWheelStoreBytes(49, 6) == StoreSize, "store size of 6 of 49");

    try {
        // Writing every 6 of 49 against one synced write of as many bytes.
        {
            std::vector<char> bytes(StoreSize, 'x');
            const double floor = Best(
                3, [&] { WriteFloor(floorPath, bytes); }, [&] { std::filesystem::remove(floorPath); });
            std::filesystem::remove(floorPath);
            bytes = {};
            bytes.shrink_to_fit();
            std::size_t before = HeapMeter::Current();
            HeapMeter::ResetPeak();
            const double time = Best(
                3, [&] { WriteFullWheel(numberTexts, store, 49, 0, 6); },
                [&] { std::filesystem::remove(store); });
            Check(std::filesystem::file_size(store) == StoreSize, "size of the written store");
            Report("generate-6-of-49", time, floor);
            ReportHeap("generate-6-of-49", before);
        }

        // Counting, and loading the last page, against one sequential read.
        const double readFloor = Best(5, [&] { Check(ReadFloor(store) == StoreSize, "floor read"); });
        TicketStoreCounts counts;
        const double countTime = Best(5, [&] { counts = CountTicketStore(store); });
        Check(counts.Tickets == StoreTickets && counts.Pages == (StoreTickets + 99) / 100, "counts");
        Report("count-6-of-49", countTime, readFloor);

        {
            const QString db = QString::fromStdString((folder / "Numbrella_data.mdb").string());
            CreateMainDatabase(db);
            Connection connection(QStringLiteral("bench"));
            connection.Open(db);
            if (!connection.Handle().tables().contains(QStringLiteral("Tickets")))
                connection.Exec(QStringLiteral("create table Tickets (ID text, Tickets text, Tag text)"));
            Query query(connection, QStringLiteral("select * from Tickets"));
            const double pageTime = Best(
                5, [&] { LoadTicketPage(counts.Pages, query, store, QStringLiteral("Tickets")); },
                [&] {
                    query.SetSQL(QStringLiteral("delete from Tickets"));
                    query.ExecSQL();
                    ::sync(); // no write-back of earlier jobs in the way of the page's commit
                });
            Check(query.RecordCount() == StoreTickets % 100, "rows of the last page");
            query.Last();
            Check(query.FieldText(0) == QString::number(StoreTickets), "ID of the last ticket");
            Report("last-page-6-of-49", pageTime, readFloor);
            // Most of the difference to the floor is the commit's syncs of the rollback journal;
            // with the database in write-ahead-log mode (a setting of the database, not of the
            // page load) they go away.
            connection.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            connection.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
            const double walTime = Best(
                5, [&] { LoadTicketPage(counts.Pages, query, store, QStringLiteral("Tickets")); },
                [&] {
                    query.SetSQL(QStringLiteral("delete from Tickets"));
                    query.ExecSQL();
                    ::sync();
                });
            Check(query.RecordCount() == StoreTickets % 100, "rows of the last page");
            Report("last-page-wal-database-6-of-49", walTime, readFloor);
            // The same page found and read without the table: what the page costs before the
            // database commits its rows.
            const double findTime = Best(5, [&] {
                MappedFile file(store);
                const char* start = TicketPageStart(file.begin(), file.end(), counts.Pages);
                Check(start != nullptr, "start of the last page");
                TicketReader reader(start, file.end());
                int rows = 0;
                while (rows < 100 && reader.Next() && reader.PageMarks() == 0)
                    ++rows;
                Check(rows == StoreTickets % 100, "tickets of the last page");
            });
            Report("last-page-without-table-6-of-49", findTime, readFloor);
            query.Close();
            connection.Close();
        }

        // The rewriters and the other streaming jobs over the whole store.
        StreamingJob("sort-6-of-49", store, floorPath, [&] { SortTicketNumbers(store); });
        StreamingJob("delete-x-tagged-6-of-49", store, floorPath, [&] { DeleteXTaggedTickets(store); });
        StreamingJob("delete-ticket-6-of-49", store, floorPath, [&] { DeleteTicket(store, 1); });
        StreamingJob("append-ticket-6-of-49", store, floorPath, [&] {
            AppendTicket(store, {1, 2, 3, 4, 5, 6}, 49);
        });
        const std::string text = (folder / "tickets.Txt").string();
        StreamingJob("export-6-of-49", store, floorPath, [&] { ExportTicketsText(store, text); });
        StreamingJob("import-6-of-49", store, floorPath, [&] { ImportTicketsText(text, store, 49); });
        Check(CountTicketStore(store).Tickets == StoreTickets, "tickets after the rewrites");
        StreamingJob("number-hits-6-of-49", store, floorPath, [&] {
            HitTable hits;
            CountNumberHits(store, hits);
            Check(hits[0].Hits == 1712304, "hits of a number in every 6 of 49");
        });
        StreamingJob("delete-untagged-6-of-49", store, floorPath, [&] { DeleteUntaggedTickets(store); });
        Check(std::filesystem::file_size(store) == 0, "no tagged tickets remain");
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
