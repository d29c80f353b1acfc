#pragma once

// What every benchmark program does around its work: the scratch folder, the short run, the store
// of every 6 of 49 numbers, the timings and the floor they are measured against, the result lines
// "NAME ratio=R time=Ts floor=Fs" and "NAME peak_heap=MMB limit=LMB ok|OVER".

#include "tickets/NumberTexts.h"

class TDataMod;

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bench {

// The most heap a streaming job over the store may take.
constexpr double HeapLimitMB = 64;

// Names the program in the messages of Die; the first argument of the command line must be the
// scratch folder, which is made empty, and "--short" may follow it (Short). Dies with the usage
// line when the arguments are not so. From then on a message box or a file dialog ends the
// benchmark (see RefuseBoxes).
std::filesystem::path ScratchFolder(int argc, char** argv, const char* program);

// Whether this is the short run (bench/run --short): every size small, so that each benchmark
// runs to its end in a few seconds and one that stops or fails is caught; its figures are no
// measure of speed.
bool Short();
// The full run's size, or the short run's.
template <class T> T Sized(T full, T small) {
    return Short() ? small : full;
}

// A benchmark has no one to answer a box: a message box or file dialog that appears is answered
// (no box waits), and the benchmark ends at once with exit code 1, naming the box. ScratchFolder
// sets this; a benchmark that answers a file dialog of its own sets it again afterwards.
void RefuseBoxes();

// The store of every 6 of 49 numbers (6 of 30 in the short run): its highest number, its bytes and
// its tickets.
int StoreNumbers();
// Makes the short run's store every 6 of `numbers` (at least 20), for a benchmark whose jobs take
// long over each ticket.
void SetShortStoreNumbers(int numbers);
std::uint64_t StoreSize();
std::int64_t StoreTickets();
// A drawing of six numbers spread over 1..StoreNumbers(): 03 11 19 27 35 43 for 6 of 49.
std::vector<int> StoreDrawing();

// The date of the index-th drawing (from 0) of a long history, as month/day/year: one drawing a
// day from January 1, 1750, so that 100,000 drawings are real calendar dates that end in 2023.
std::string DrawingDate(int index);

// Writes a history of `count` drawings of a 6 of 49 lottery at path, one a day from DrawingDate(0),
// a line each: the date, six distinct numbers of 1..49 ascending and, with bonus, a seventh distinct
// number (the bonus ball), two digits each, the line ended by CR LF. The numbers are drawn at
// random from the seed: the same call writes the same file.
void WriteDrawings(const std::string& path, int count, unsigned seed, bool bonus);

// Lays out the program's data in the scratch folder as its start does (the main database made,
// DataMod set to data) for a 6 of 49 lottery whose drawings file, Drawings/Bench.Txt, holds a
// history written by WriteDrawings.
void StartWithDrawings(TDataMod& data, const std::filesystem::path& folder, int count, unsigned seed,
                       bool bonus);

// Prints "<program>: why" to stderr and ends the program with exit code 1.
[[noreturn]] void Die(const std::string& why);
// Dies with "check failed: what" unless condition holds.
void Check(bool condition, const std::string& what);

// The wall time of one run of work, in seconds.
double Seconds(const std::function<void()>& work);
// The best of `rounds` timings; prepare() runs untimed before each.
double Best(
    int rounds, const std::function<void()>& work, const std::function<void()>& prepare = [] {});

// One sequential read of the whole file; returns the bytes read.
std::uint64_t ReadFloor(const std::string& path);
// One sequential write of the bytes into a new file, synced as the store writer syncs.
void WriteFloor(const std::string& path, const std::vector<char>& bytes);
// The floor of a rewrite of the store: the best of `rounds` timings of one sequential read of the
// store plus one synced write of as many bytes as the full store into floorPath (removed again,
// and the disk synced, before each round and at the end).
double RewriteFloor(const std::string& store, const std::string& floorPath, int rounds = 1);

// The number texts of the store's numbers ("01".."49" for 6 of 49).
NumberTextSlots StoreNumberTexts();
// Writes the store of every 6 of StoreNumbers() numbers at path and checks its size.
void WriteFullStore(const NumberTextSlots& numberTexts, const std::string& path);

// Prints "name ratio=R time=Ts floor=Fs".
void Report(const char* name, double time, double floor);

// The peak heap of what runs while it lives, counted from the heap in use when it was made.
class HeapWatch {
public:
    HeapWatch();
    // Prints "name peak_heap=MMB limit=LMB ok" (or "OVER" when the peak reached the limit).
    void Report(const char* name) const;

private:
    std::size_t before_;
};

} // namespace Bench
