/*
 * Carries a benchmark from its arguments to its result lines. ScratchFolder comes first, because
 * it sets the program name that Die prints and the short flag that Sized reads. The store's bytes,
 * tickets and drawing all derive from StoreNumbers, so SetShortStoreNumbers has to run before any
 * of them is used. The floors here are plain system calls over the same amount of data, timed by
 * Best, and Report divides a job's time by its floor. A failed Check exits through Die at once,
 * leaving the scratch folder on disk unless the caller removed it first.
 */
#include "BenchSupport.h"

#include "HeapMeter.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "tickets/FullWheel.h"
#include "tickets/TicketsFile.h"

#include <QDate>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <random>
#include <unistd.h>

namespace Bench {

namespace {

std::string programName = "bench";
bool shortRun = false;
int shortStoreNumbers = 30;

} // namespace

std::filesystem::path ScratchFolder(int argc, char** argv, const char* program) {
    programName = program;
    // A third argument other than --short leaves this false, so the next test rejects it with the
    // usage line.
    shortRun = argc == 3 && std::string(argv[2]) == "--short";
    if (argc != 2 && !shortRun)
        Die(std::string("usage: ") + program + " <scratch folder> [--short]");
    RefuseBoxes();
    const std::filesystem::path folder = argv[1];
    // Whatever the path already holds is deleted, so leftovers of an earlier run cannot affect the
    // figures.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

bool Short() {
    return shortRun;
}

void RefuseBoxes() {
    SetMessageResponder([](const MessageRecord& box) -> int {
        Die("a message box appeared, which no one would answer: \"" + box.caption.toStdString() +
            "\": " + box.text.toStdString());
    });
    SetFileDialogResponder([](const FileDialogRequest& dialog) -> QString {
        Die("a file dialog appeared, which no one would answer: \"" + dialog.caption.toStdString() + "\"");
    });
}

int StoreNumbers() {
    return Sized(49, shortStoreNumbers);
}

void SetShortStoreNumbers(int numbers) {
    shortStoreNumbers = std::max(numbers, 20);
}

std::uint64_t StoreSize() {
    return FullWheelStoreBytes(StoreNumbers(), 6);
}

std::int64_t StoreTickets() {
    std::int64_t tickets = 1;
    // Multiplying before dividing keeps each division exact, since every step yields a binomial
    // coefficient: for 49 it goes 49, 1176, 18424 and ends at 13,983,816.
    for (int k = 0; k < 6; ++k)
        tickets = tickets * (StoreNumbers() - k) / (k + 1);
    return tickets;
}

std::vector<int> StoreDrawing() {
    std::vector<int> drawing;
    // The step is rounded down, which keeps the last number in range: 30 numbers give step 4 and
    // 03 to 23, and the minimum of 20 gives step 3 and ends at 18.
    for (int k = 0; k < 6; ++k)
        drawing.push_back(3 + k * ((StoreNumbers() - 1) / 6));
    return drawing;
}

std::string DrawingDate(int index) {
    const QDate date = QDate(1750, 1, 1).addDays(index);
    return std::to_string(date.month()) + '/' + std::to_string(date.day()) + '/' +
           std::to_string(date.year());
}

void WriteDrawings(const std::string& path, int count, unsigned seed, bool bonus) {
    std::mt19937 random(seed);
    std::vector<int> pool(49);
    std::iota(pool.begin(), pool.end(), 1);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        // The pool is not put back in order between drawings, so each line depends on those before
        // it. With the same seed, a shorter history equals the start of a longer one.
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> drawn(pool.begin(), pool.begin() + (bonus ? 7 : 6));
        // Only the first six are sorted; a bonus number keeps the seventh place, whatever its
        // value.
        std::sort(drawn.begin(), drawn.begin() + 6);
        out << DrawingDate(i);
        for (int n : drawn)
            out << ' ' << (n < 10 ? "0" : "") << n;
        out << "\r\n";
    }
}

void StartWithDrawings(TDataMod& data, const std::filesystem::path& folder, int count, unsigned seed,
                       bool bonus) {
    SetProgramDir(QString::fromStdString(folder.string()));
    // The global keeps a pointer to the caller's object, so it must be cleared or left unused once
    // that object is gone.
    DataMod = &data;
    data.DataModuleCreate();
    std::filesystem::create_directories(folder / "Drawings");
    DrawingsFilePath = QString::fromStdString((folder / "Drawings" / "Bench.Txt").string());
    WriteDrawings(DrawingsFilePath.toStdString(), count, seed, bonus);
    // These must agree with the pool of 49 and the six sorted numbers in WriteDrawings.
    MaxNumber = 49;
    DrawnCount = 6;
}

void Die(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), why.c_str());
    std::exit(1);
}

void Check(bool condition, const std::string& what) {
    if (!condition)
        Die("check failed: " + what);
}

double Seconds(const std::function<void()>& work) {
    // A steady clock never jumps when the system time is adjusted.
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(int rounds, const std::function<void()>& work, const std::function<void()>& prepare) {
    // Higher than any real timing, so the first round replaces it; with zero rounds it is returned
    // as it is.
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        best = std::min(best, Seconds(work));
    }
    return best;
}

std::uint64_t ReadFloor(const std::string& path) {
    // Static, so that only the first call pays for allocating the 1 MiB block; calls from several
    // threads would share it.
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

void WriteFloor(const std::string& path, const std::vector<char>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from what was stored. An
        // empty vector skips it and still leaves an empty file.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0, "write " + path);
        done += static_cast<std::size_t>(n);
    }
    // The sync lies inside the timed work, so the floor includes the flush to disk and not just
    // the copy into the page cache.
    Check(::fsync(fd) == 0 && ::close(fd) == 0, "sync " + path);
}

double RewriteFloor(const std::string& store, const std::string& floorPath, int rounds) {
    // Filled before the clock starts, so building the data is not charged to the floor.
    std::vector<char> bytes(StoreSize(), 'x');
    // Passed to Best as its prepare step, so deleting the last round's file and flushing pending
    // writes stay untimed.
    const auto clear = [&] {
        std::filesystem::remove(floorPath);
        ::sync();
    };
    const double floor = Best(
        rounds,
        [&] {
            ReadFloor(store);
            WriteFloor(floorPath, bytes);
        },
        clear);
    clear();
    return floor;
}

NumberTextSlots StoreNumberTexts() {
    std::vector<std::string> picked;
    for (int n = 1; n <= StoreNumbers(); ++n)
        picked.push_back(TwoDigitText(n));
    NumberTextSlots numberTexts{};
    FillNumberTexts(numberTexts, picked);
    return numberTexts;
}

void WriteFullStore(const NumberTextSlots& numberTexts, const std::string& path) {
    Check(Short() || StoreSize() == 279816159, "store size of 6 of 49");
    WriteFullWheel(numberTexts, path, StoreNumbers(), 0, 6);
    Check(std::filesystem::file_size(path) == StoreSize(), "size of the written store");
}

void Report(const char* name, double time, double floor) {
    std::printf("%s ratio=%.2f time=%.3fs floor=%.3fs\n", name, time / floor, time, floor);
    std::fflush(stdout);
}

// The starting level is read before the peak is reset. The peak is shared by the whole process, so
// making a second watch also restarts the first one's measurement.
HeapWatch::HeapWatch() : before_(HeapMeter::Current()) {
    HeapMeter::ResetPeak();
}

void HeapWatch::Report(const char* name) const {
    if (!HeapMeter::Counting()) {
        std::printf("%s peak_heap=unmeasured\n", name);
        std::fflush(stdout);
        return;
    }
    const std::size_t peakBytes = HeapMeter::Peak();
    // The min stops the unsigned subtraction from wrapping if the peak lies below the starting
    // level. A peak of 70 MiB from a start of 10 MiB prints 60.00.
    const double peak = static_cast<double>(peakBytes - std::min(peakBytes, before_)) / 1048576.0;
    std::printf("%s peak_heap=%.2fMB limit=%.0fMB %s\n", name, peak, HeapLimitMB,
                peak < HeapLimitMB ? "ok" : "OVER");
    std::fflush(stdout);
}

} // namespace Bench
