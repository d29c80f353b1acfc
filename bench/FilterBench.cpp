// Benchmark of a filtering run over every 6 of 49 numbers (13,983,816 tickets): the 21 base filter
// kinds marked, with conditions that pass part of the tickets, against one sequential read plus one
// synced write of the store. Prints "NAME ratio=R time=Ts floor=Fs" and the run's peak heap.
// Usage: filter_bench <scratch folder> (created, and removed at the end).

#include "HeapMeter.h"
#include "filtering/FilteringRun.h"
#include "tickets/FullWheel.h"
#include "tickets/NumberTexts.h"
#include "tickets/TicketsFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t StoreSize = 279816159;
constexpr std::int64_t StoreTickets = 13983816;
constexpr double HeapLimitMB = 64;

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "filter_bench: %s\n", why.c_str());
    std::exit(1);
}

void Check(bool condition, const std::string& what) {
    if (!condition)
        Die("check failed: " + what);
}

template <class F> double Seconds(F work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One sequential read of the whole file.
void ReadFloor(const std::string& path) {
    std::vector<char> buffer(1 << 20);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(fd >= 0, "open " + path);
    std::uint64_t total = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) != 0;) {
        Check(n > 0, "read " + path);
        total += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    Check(total == StoreSize, "size read");
}

// One sequential write of as many bytes into a new file, synced as the store writer syncs.
void WriteFloor(const std::string& path) {
    std::vector<char> bytes(StoreSize, 'x');
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open " + path);
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0, "write " + path);
        done += static_cast<std::size_t>(n);
    }
    Check(::fsync(fd) == 0 && ::close(fd) == 0, "sync " + path);
}

TFilters_Structure Base(int kind, std::vector<int> values, std::vector<int> positions = {1, 2, 3, 4, 5, 6}) {
    TFilters_Structure r;
    r.Condition_Tag = kind;
    r.Condition_Type = 1;
    r.Values = std::move(values);
    r.Positions = std::move(positions);
    return r;
}

std::vector<int> Range(int low, int high) {
    std::vector<int> values;
    for (int v = low; v <= high; ++v)
        values.push_back(v);
    return values;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        Die("usage: filter_bench <scratch folder>");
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
    WriteFullWheel(numberTexts, store, 49, 0, 6);
    Check(std::filesystem::file_size(store) == StoreSize, "store size of 6 of 49");

    FilteringRunInput input;
    input.StorePath = store;
    input.LogicText = "AND";
    input.Context = {49, {3, 11, 19, 27, 35, 43}};
    input.Records = {
        Base(1, {2, 3, 4}),     Base(2, {2, 3, 4}),       Base(3, {2, 3, 4}),      Base(4, {2, 3, 4}),
        Base(5, {0, 1, 2, 3}),  Base(6, Range(100, 200)), Base(7, Range(15, 35)),  Base(8, Range(15, 40)),
        Base(9, {4, 5, 6}),     Base(10, {0, 2, 3}),      Base(11, {0, 1}),        Base(12, {0, 2, 3, 4}),
        Base(13, {0, 2, 3}),    Base(14, Range(1, 15)),   Base(15, Range(30, 49)), Base(16, Range(20, 48)),
        Base(17, Range(5, 30)), Base(18, Range(3, 9)),    Base(19, {3, 4, 5}),     Base(20, Range(5, 10)),
        Base(21, {0, 1, 2}),
    };

    const double floor = Seconds([&] {
        ReadFloor(store);
        WriteFloor(floorPath);
    });
    std::filesystem::remove(floorPath);

    const std::size_t before = HeapMeter::Current();
    HeapMeter::ResetPeak();
    std::atomic<bool> abort{false};
    FilteringRunResult result;
    const double time = Seconds([&] { result = RunFiltering(input, abort); });
    Check(result.Outcome == FilteringOutcome::Completed, "the run completed: " + result.Error);
    Check(result.TotalTickets == StoreTickets, "every ticket marked");
    Check(result.FailedTickets > 0 && result.FailedTickets < StoreTickets, "part of the tickets pass");
    Check(std::filesystem::file_size(store) == StoreSize, "size of the marked store");

    const char* name = "filter-21-base-6-of-49";
    std::printf("%s ratio=%.2f time=%.3fs floor=%.3fs\n", name, time / floor, time, floor);
    const double peak =
        static_cast<double>(HeapMeter::Peak() - std::min(HeapMeter::Peak(), before)) / 1048576.0;
    std::printf("%s peak_heap=%.2fMB limit=%.0fMB %s\n", name, peak, HeapLimitMB,
                peak < HeapLimitMB ? "ok" : "OVER");
    std::filesystem::remove_all(folder);
    return 0;
}
