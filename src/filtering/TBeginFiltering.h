#pragma once

// The worker thread of a filtering run and the two flags it shares with the filtering window.

#include "filtering/FilteringRun.h"

#include <atomic>
#include <thread>

// Set by the filtering window when the user confirms an abort; read by the run at every ticket end.
extern std::atomic<bool> AbortFilteringFlag;

// What the filtering window knows of a run: whether it has ended.
class FilteringWorker {
public:
    virtual ~FilteringWorker() = default;
    // Set once the run has ended in any way; everything the run wrote comes before it.
    virtual bool Finished() const = 0;
};

// A filtering run on a thread of its own, started at once. Its end notice is set on every way out
// of the run, an error included, so a window waiting for it never waits forever.
class TBeginFiltering : public FilteringWorker {
public:
    explicit TBeginFiltering(FilteringRunInput input);
    ~TBeginFiltering() override; // waits for the thread
    TBeginFiltering(const TBeginFiltering&) = delete;
    TBeginFiltering& operator=(const TBeginFiltering&) = delete;

    bool Finished() const override { return finished_.load(std::memory_order_acquire); }
    // The outcome of the run; read it only once Finished().
    const FilteringRunResult& Result() const { return result_; }

private:
    void Execute();

    FilteringRunInput input_;
    FilteringRunResult result_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
