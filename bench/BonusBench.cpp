// Benchmark of appending bonus numbers to the store of every 6 of 49 (13,983,816 tickets), in
// turn from five combinations. Prints "NAME ratio=R time=Ts floor=Fs": the best of three rewrites
// against the best of three floors (one sequential read of the store plus one synced write of as
// many bytes), measured in the same run on the same folder, and the rewrite's peak heap.
// Usage: bonus_bench <scratch folder> (created, and removed at the end).

#include "HeapMeter.h"
#include "bonus/BonusTickets.h"
#include "tickets/FullWheel.h"
#include "tickets/NumberTexts.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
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
constexpr std::uint64_t StoreTickets = 13983816;
constexpr double HeapLimitMB = 64;

double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of `rounds` timings; prepare() runs untimed before each.
double Best(int rounds, const std::function<void()>& work, const std::function<void()>& prepare) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        best = std::min(best, Seconds(work));
    }
    return best;
}

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "bonus_bench: %s\n", why.c_str());
    std::exit(1);
}

void Check(bool condition, const std::string& what) {
    if (!condition)
        Die("check failed: " + what);
}

// One sequential read of the whole file.
std::uint64_t ReadFloor(const std::string& path) {
    std::vector<char> buffer(1 << 20);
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        Die("usage: bonus_bench <scratch folder>");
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

    try {
        // Each round starts from the plain store, written out to disk before the clock starts.
        auto freshStore = [&] {
            std::filesystem::remove(store);
            WriteFullWheel(numberTexts, store, 49, 0, 6);
            Check(std::filesystem::file_size(store) == StoreSize, "size of the written store");
            ::sync();
        };
        freshStore();
        std::vector<char> bytes(StoreSize, 'x');
        const double floor = Best(
            3,
            [&] {
                Check(ReadFloor(store) == StoreSize, "floor read");
                WriteFloor(floorPath, bytes);
            },
            [&] {
                std::filesystem::remove(floorPath);
                ::sync();
            });
        std::filesystem::remove(floorPath);
        bytes = {};
        bytes.shrink_to_fit();

        std::vector<std::vector<int>> combinations;
        const std::function<int()> noDraw = [] { return 0; };
        const std::size_t before = HeapMeter::Current();
        HeapMeter::ResetPeak();
        std::uint64_t written = 0;
        const double time = Best(
            3,
            [&] {
                written = AppendBonusNumbers(store, std::vector<int>{1, 2, 3, 4, 5}, 1, BonusMode::InTurn, 0,
                                             combinations, noDraw);
            },
            freshStore);
        const double peak =
            static_cast<double>(HeapMeter::Peak() - std::min(HeapMeter::Peak(), before)) / 1048576.0;
        Check(written == StoreTickets, "tickets written");
        Check(std::filesystem::file_size(store) == StoreSize + 3 * StoreTickets,
              "size of the rewritten store");
        const TicketStoreCounts counts = CountTicketStore(store);
        Check(counts.Tickets == static_cast<std::int64_t>(StoreTickets) &&
                  counts.Pages == static_cast<std::int64_t>((StoreTickets + 99) / 100),
              "counts of the rewritten store");

        std::printf("bonus-in-turn-6-of-49 ratio=%.2f time=%.3fs floor=%.3fs\n", time / floor, time, floor);
        std::printf("bonus-in-turn-6-of-49 peak_heap=%.2fMB limit=%.0fMB %s\n", peak, HeapLimitMB,
                    peak < HeapLimitMB ? "ok" : "OVER");
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
