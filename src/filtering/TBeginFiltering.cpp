/*
 * Runs a filtering on its own thread and turns an exception into an error text, since one leaving
 * the thread would end the program.
 */
#include "TBeginFiltering.h"

std::atomic<bool> AbortFilteringFlag{false};

TBeginFiltering::TBeginFiltering(FilteringRunInput input) : input_(std::move(input)) {
    thread_ = std::thread([this] { Execute(); });
}

TBeginFiltering::~TBeginFiltering() {
    if (thread_.joinable())
        thread_.join();
}

void TBeginFiltering::Execute() {
    try {
        result_ = RunFiltering(input_, AbortFilteringFlag);
    } catch (const std::exception& e) {
        result_ = FilteringRunResult{};
        result_.Error = e.what();
    } catch (...) {
        result_ = FilteringRunResult{};
        result_.Error = "Unknown error";
    }
    // Set last, so a reader seeing true also sees result_.
    finished_.store(true, std::memory_order_release);
}
