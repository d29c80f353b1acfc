#pragma once

// What every benchmark program does around its work: the scratch folder, the store of every
// 6 of 49 numbers, the timings and the floor they are measured against, the result lines
// "NAME ratio=R time=Ts floor=Fs" and "NAME peak_heap=MMB limit=LMB ok|OVER".

#include "tickets/NumberTexts.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bench {

// The store of every 6 of 49 numbers.
constexpr std::uint64_t StoreSize = 279816159;
constexpr std::int64_t StoreTickets = 13983816;
// The most heap a streaming job over the store may take.
constexpr double HeapLimitMB = 64;

// Names the program in the messages of Die; the first argument of the command line must be the
// scratch folder, which is made empty. Dies with the usage line when the arguments are not so.
std::filesystem::path ScratchFolder(int argc, char** argv, const char* program);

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

// The number texts of the numbers 1..49 ("01".."49").
NumberTextSlots NumberTexts49();
// Writes the store of every 6 of 49 numbers at path and checks its size.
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
