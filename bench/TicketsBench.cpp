// Benchmarks of the tickets store on every 6 of 49 numbers (13,983,816 tickets, 279,816,159
// bytes), Save Tickets File among them. Each prints "NAME ratio=R time=Ts floor=Fs": the time of the work
// against a floor measured in the same run on the same folder; the writers and rewriters also print their
// peak heap. Usage: tickets_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"
#include "tickets/FullWheel.h"
#include "tickets/NumberHits.h"
#include "tickets/StoreRewriters.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketPage.h"
#include "tickets/TicketsFile.h"
#include "tickets/TicketsFileCopy.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Bench;

namespace {

// Runs a streaming job once, printing its time against one read plus one synced write of the
// store (what any rewrite of the whole store must at least do) and its peak heap.
void StreamingJob(const char* name, const std::string& store, const std::string& floorPath,
                  const std::function<void()>& job) {
    const double floor = RewriteFloor(store, floorPath);
    const HeapWatch heap;
    const double time = Seconds(job);
    Report(name, time, floor);
    heap.Report(name);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path folder = ScratchFolder(argc, argv, "tickets_bench");
    const std::string store = (folder / "Tickets.Txt").string();
    const std::string floorPath = (folder / "floor.bin").string();

    const NumberTextSlots numberTexts = StoreNumberTexts();
    const std::uint64_t storeSize = StoreSize();
    const std::int64_t storeTickets = StoreTickets();

    try {
        // Writing every 6 of 49 against one synced write of as many bytes.
        {
            std::vector<char> bytes(storeSize, 'x');
            const double floor = Best(
                3, [&] { WriteFloor(floorPath, bytes); }, [&] { std::filesystem::remove(floorPath); });
            std::filesystem::remove(floorPath);
            bytes = {};
            bytes.shrink_to_fit();
            const HeapWatch heap;
            const double time = Best(
                3, [&] { WriteFullWheel(numberTexts, store, StoreNumbers(), 0, 6); },
                [&] { std::filesystem::remove(store); });
            Check(std::filesystem::file_size(store) == storeSize, "size of the written store");
            Report("generate-6-of-49", time, floor);
            heap.Report("generate-6-of-49");
        }

        // Counting, and loading the last page, against one sequential read.
        const double readFloor = Best(5, [&] { Check(ReadFloor(store) == storeSize, "floor read"); });
        TicketStoreCounts counts;
        const double countTime = Best(5, [&] { counts = CountTicketStore(store); });
        Check(counts.Tickets == storeTickets && counts.Pages == (storeTickets + 99) / 100, "counts");
        Report("count-6-of-49", countTime, readFloor);

        // The check of a chosen file before it replaces the store, against the same read.
        std::string fault = "not run";
        const double checkTime = Best(5, [&] {
            MappedFile mapped(store);
            fault = TicketStoreFault(mapped.begin(), mapped.end());
        });
        Check(fault.empty(), "the store passes its own check: " + fault);
        Report("check-store-6-of-49", checkTime, readFloor);

        // Save Tickets File: the store copied into a new file through the one writer, which builds
        // the copy's digest on the way, then synced and put in place; against one synced write of
        // the same bytes from memory.
        {
            const std::string saved = (folder / "saved.Tck").string();
            const auto clear = [&] {
                std::filesystem::remove(saved);
                std::filesystem::remove(floorPath);
                ::sync();
            };
            std::vector<char> bytes(storeSize);
            {
                MappedFile mapped(store);
                std::copy(mapped.begin(), mapped.end(), bytes.begin());
            }
            const double floor = Best(
                3, [&] { WriteFloor(floorPath, bytes); }, clear);
            bytes = {};
            bytes.shrink_to_fit();
            std::optional<std::uint64_t> digest;
            const double time = Best(
                3,
                [&] {
                    SafeFileWriter out(saved);
                    Check(WriteTicketsFileCopy(store, out) && out.commit(), "the tickets file is saved");
                    digest = out.digest();
                },
                clear);
            Check(std::filesystem::file_size(saved) == storeSize, "size of the saved file");
            Check(digest.has_value() && digest == DigestOfFile(saved), "the digest of the saved file");
            clear();
            Report("save-tickets-file", time, floor);
        }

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
            Check(query.RecordCount() == storeTickets % 100, "rows of the last page");
            query.Last();
            Check(query.FieldText(0) == QString::number(storeTickets), "ID of the last ticket");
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
            Check(query.RecordCount() == storeTickets % 100, "rows of the last page");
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
                Check(rows == storeTickets % 100, "tickets of the last page");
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
            AppendTicket(store, {1, 2, 3, 4, 5, 6}, StoreNumbers());
        });
        const std::string text = (folder / "tickets.Txt").string();
        StreamingJob("export-6-of-49", store, floorPath, [&] { ExportTicketsText(store, text); });
        StreamingJob("import-6-of-49", store, floorPath,
                     [&] { ImportTicketsText(text, store, StoreNumbers()); });
        Check(CountTicketStore(store).Tickets == storeTickets, "tickets after the rewrites");
        StreamingJob("number-hits-6-of-49", store, floorPath, [&] {
            HitTable hits;
            CountNumberHits(store, hits);
            Check(hits[0].Hits == storeTickets * 6 / StoreNumbers(), "hits of a number in every 6 of n");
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
