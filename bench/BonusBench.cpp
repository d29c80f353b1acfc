// Benchmark of appending bonus numbers to the store of every 6 of 49 (13,983,816 tickets), in
// turn from five combinations. Prints "NAME ratio=R time=Ts floor=Fs": the best of three rewrites
// against the best of three floors (one sequential read of the store plus one synced write of as
// many bytes), measured in the same run on the same folder, and the rewrite's peak heap.
// Usage: bonus_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "bonus/BonusTickets.h"
#include "tickets/NumberTexts.h"
#include "tickets/TicketsFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Bench;

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "bonus_bench");
    const std::string store = (folder / "Tickets.Txt").string();
    const std::string floorPath = (folder / "floor.bin").string();

    const NumberTextSlots numberTexts = StoreNumberTexts();

    try {
        // Each round starts from the plain store, written out to disk before the clock starts.
        auto freshStore = [&] {
            std::filesystem::remove(store);
            WriteFullStore(numberTexts, store);
            ::sync();
        };
        freshStore();
        const double floor = RewriteFloor(store, floorPath, 3);

        std::vector<std::vector<int>> combinations;
        const std::function<int()> noDraw = [] { return 0; };
        const HeapWatch heap;
        std::uint64_t written = 0;
        const double time = Best(
            3,
            [&] {
                written = AppendBonusNumbers(store, std::vector<int>{1, 2, 3, 4, 5}, 1, BonusMode::InTurn, 0,
                                             combinations, noDraw);
            },
            freshStore);
        Check(written == static_cast<std::uint64_t>(StoreTickets()), "tickets written");
        Check(std::filesystem::file_size(store) == StoreSize() + 3 * StoreTickets(),
              "size of the rewritten store");
        const TicketStoreCounts counts = CountTicketStore(store);
        Check(counts.Tickets == StoreTickets() && counts.Pages == (StoreTickets() + 99) / 100,
              "counts of the rewritten store");

        Report("bonus-in-turn-6-of-49", time, floor);
        heap.Report("bonus-in-turn-6-of-49");
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
