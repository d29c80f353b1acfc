#pragma once

// A filtering run over the whole tickets store: every ticket is tested with every filter record
// and marked passed ('t') or failed ('y') by the run's logic list, and the pass count of every
// record is taken for the report.
//
// The store is read through a read-only mapped view and written anew through a temporary file in
// its folder, which replaces the store only when every ticket has been marked: an abort, an error
// or a store that cannot be read leaves the store as it was, and no scratch copy is left behind.
// The work is split at ticket boundaries into chunks that worker threads mark side by side; the
// chunks are written in store order, so the new store is the same whatever the number of threads.

#include "filtering/FilterStructure.h"
#include "filtering/KindDispatch.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The most worker threads a run starts by itself; each keeps two chunks of marked tickets in memory.
constexpr unsigned MaxFilteringThreads = 16;

struct FilteringRunInput {
    std::string StorePath;
    std::vector<TFilters_Structure> Records; // the run's own copy, in report order
    std::string LogicText;                   // trimmed before it is decoded
    FilterContext Context;
    unsigned Threads = 0;             // 0: one per core, at most MaxFilteringThreads
    std::size_t ChunkBytes = 1 << 19; // bytes of store a worker marks at a time
};

enum class FilteringOutcome { Completed, Aborted, Failed };

struct FilteringRunResult {
    FilteringOutcome Outcome = FilteringOutcome::Failed;
    std::string Error;             // why a failed run stopped
    bool DiskFull = false;         // it stopped because the disk of the store is full
    std::int64_t TotalTickets = 0; // of a completed run
    std::int64_t FailedTickets = 0;
    std::vector<std::int64_t> PassCounts; // per record, in record order
};

// Runs the filters over the store. abortFlag is read at every ticket end; once it is set the run
// stops and the store stays unchanged. Never raises: every failure is told in the result.
FilteringRunResult RunFiltering(const FilteringRunInput& input, const std::atomic<bool>& abortFlag);
