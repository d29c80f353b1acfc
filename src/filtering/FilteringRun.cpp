#include "FilteringRun.h"

#include "filtering/LogicList.h"
#include "platform/MappedFile.h"
#include "platform/Trim.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr std::size_t NoChunk = std::numeric_limits<std::size_t>::max();

// The marked tickets of one chunk, ready to be written, and where each ticket ends in them.
struct ChunkOutput {
    std::vector<char> bytes;
    std::vector<std::size_t> ticketEnds;
    std::int64_t failed = 0;
    std::size_t readyFor = NoChunk; // the chunk whose output the slot may take
    std::size_t doneFor = NoChunk;  // the chunk whose output the slot holds
};

// A number as the store writes it.
void AppendNumber(std::vector<char>& out, int number) {
    char bytes[TicketsFile::MostNumberBytes];
    out.insert(out.end(), bytes, PutStoreNumber(bytes, number));
}

// Marks the tickets of one chunk into out; false when the abort flag was found set at a ticket end.
bool MarkChunk(const TicketChunk& chunk, TicketEvaluator& evaluator, const std::vector<char>& accepted,
               std::span<std::int64_t> passCounts, const std::atomic<bool>& abortFlag, ChunkOutput& out) {
    out.bytes.clear();
    out.ticketEnds.clear();
    out.failed = 0;
    TicketReader reader(chunk.begin, chunk.end);
    while (reader.Next()) {
        if (abortFlag.load(std::memory_order_relaxed))
            return false;
        const int passing = evaluator.Evaluate(reader.Numbers(), passCounts);
        const bool passed = accepted[static_cast<std::size_t>(passing)] != 0;
        for (int number : reader.Numbers())
            AppendNumber(out.bytes, number);
        out.bytes.push_back(passed ? TicketsFile::Untagged : TicketsFile::Tagged);
        out.bytes.push_back(TicketsFile::TicketEnd);
        out.failed += passed ? 0 : 1;
        out.ticketEnds.push_back(out.bytes.size());
    }
    return true;
}

// Writes the marked tickets of a chunk, a page at a time, so that the writer sets the page marks.
void WriteChunk(const ChunkOutput& out, TicketWriter& writer) {
    writer.WriteReadyTickets(out.bytes.data(), out.ticketEnds);
}

// The worker threads and the writer share the chunk slots: a worker takes the next chunk, waits
// until its slot is free, marks it and hands it over; the writer takes the chunks in store order.
class ChunkPipeline {
public:
    ChunkPipeline(const FilteringRunInput& input, std::vector<TicketChunk> chunks, std::vector<char> accepted,
                  const std::atomic<bool>& abortFlag)
        : input_(input), chunks_(std::move(chunks)), accepted_(std::move(accepted)), abortFlag_(abortFlag) {}

    // Marks and writes every chunk; false when the run was aborted. Raises the first error of a
    // worker or of the writer.
    bool Run(TicketWriter& writer, FilteringRunResult& result);

private:
    void Work(std::vector<std::int64_t>& passCounts);
    void Stop();

    const FilteringRunInput& input_;
    const std::vector<TicketChunk> chunks_;
    const std::vector<char> accepted_;
    const std::atomic<bool>& abortFlag_;

    std::vector<ChunkOutput> slots_;
    std::atomic<std::size_t> nextChunk_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool aborted_ = false;
    std::exception_ptr error_;
};

void ChunkPipeline::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

void ChunkPipeline::Work(std::vector<std::int64_t>& passCounts) {
    try {
        TicketEvaluator evaluator(input_.Records, input_.Context);
        for (;;) {
            const std::size_t index = nextChunk_.fetch_add(1);
            if (index >= chunks_.size())
                return;
            ChunkOutput& slot = slots_[index % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || slot.readyFor == index; });
                if (stop_)
                    return;
            }
            const bool marked = MarkChunk(chunks_[index], evaluator, accepted_, passCounts, abortFlag_, slot);
            {
                std::lock_guard lock(mutex_);
                if (marked) {
                    slot.doneFor = index;
                } else {
                    aborted_ = true;
                    stop_ = true;
                }
            }
            changed_.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
            stop_ = true;
        }
        changed_.notify_all();
    }
}

bool ChunkPipeline::Run(TicketWriter& writer, FilteringRunResult& result) {
    const std::size_t records = input_.Records.size();
    unsigned threads = input_.Threads != 0
                           ? input_.Threads
                           : std::min(std::thread::hardware_concurrency(), MaxFilteringThreads);
    threads =
        std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max<std::size_t>(chunks_.size(), 1)));
    slots_.resize(2 * static_cast<std::size_t>(threads));
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].readyFor = i;

    std::vector<std::vector<std::int64_t>> counts(threads, std::vector<std::int64_t>(records, 0));
    std::vector<std::thread> workers;
    std::exception_ptr writeError;
    try {
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([this, &counts, t] { Work(counts[t]); });
        for (std::size_t index = 0; index < chunks_.size(); ++index) {
            ChunkOutput& slot = slots_[index % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || slot.doneFor == index; });
                if (stop_)
                    break;
            }
            WriteChunk(slot, writer);
            result.TotalTickets += static_cast<std::int64_t>(slot.ticketEnds.size());
            result.FailedTickets += slot.failed;
            {
                std::lock_guard lock(mutex_);
                slot.readyFor = index + slots_.size();
            }
            changed_.notify_all();
        }
    } catch (...) {
        writeError = std::current_exception();
    }
    Stop();
    for (std::thread& worker : workers)
        worker.join();
    if (writeError)
        std::rethrow_exception(writeError);
    if (error_)
        std::rethrow_exception(error_);
    if (aborted_)
        return false;
    for (const std::vector<std::int64_t>& threadCounts : counts)
        for (std::size_t i = 0; i < records; ++i)
            result.PassCounts[i] += threadCounts[i];
    return true;
}

} // namespace

FilteringRunResult RunFiltering(const FilteringRunInput& input, const std::atomic<bool>& abortFlag) {
    FilteringRunResult result;
    try {
        const std::size_t records = input.Records.size();
        result.PassCounts.assign(records, 0);

        // Whether a ticket that passed k of the records passes the run, for every k.
        LogicList logic;
        try {
            logic = DecodeLogicText(Trim(input.LogicText));
        } catch (const std::exception&) {
            logic.clear(); // no count is accepted: every ticket fails
        }
        std::vector<char> accepted(records + 1);
        for (std::size_t k = 0; k <= records; ++k)
            accepted[k] = LogicListAccepts(logic, static_cast<long long>(k), static_cast<long long>(records));

        std::error_code ec;
        MappedFile store;
        if (!std::filesystem::is_regular_file(input.StorePath, ec) || !store.open(input.StorePath)) {
            result.Error = "Read File Error!";
            return result;
        }
        TicketWriter writer(input.StorePath);
        ChunkPipeline pipeline(input, SplitAtTickets(store.begin(), store.end(), input.ChunkBytes),
                               std::move(accepted), abortFlag);
        if (!pipeline.Run(writer, result)) {
            result = FilteringRunResult{};
            result.Outcome = FilteringOutcome::Aborted;
            return result; // the writer, dropped uncommitted, leaves the store as it was
        }
        writer.Commit();
        result.Outcome = FilteringOutcome::Completed;
    } catch (const TicketsError& e) {
        result = FilteringRunResult{};
        result.Error = e.what();
        result.DiskFull = e.DiskFull();
    } catch (const std::exception& e) {
        result = FilteringRunResult{};
        result.Error = e.what();
    } catch (...) {
        result = FilteringRunResult{};
        result.Error = "Unknown error";
    }
    return result;
}
