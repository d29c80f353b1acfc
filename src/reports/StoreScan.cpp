#include "StoreScan.h"

#include "tickets/TicketsFile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Runs body(worker) on `threads` threads and waits for them.
void RunWorkers(unsigned threads, const std::function<void(unsigned)>& body) {
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned w = 0; w < threads; ++w)
        workers.emplace_back(body, w);
    for (std::thread& worker : workers)
        worker.join();
}

// Maps the pages of a mapped store in one go, before the workers touch them: page faults taken by
// many threads at once wait on each other. Memory that is not a mapping is left as it is.
void MapPagesAhead(const char* begin, const char* end) {
#ifdef MADV_POPULATE_READ
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(first),
              static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(end) - first), MADV_POPULATE_READ);
#else
    (void)begin;
    (void)end;
#endif
}

// The store cut for `threads` workers: the chunks, and the workers that many chunks can keep busy.
std::vector<TicketChunk> PrepareScan(const char* begin, const char* end, std::size_t chunkBytes,
                                     unsigned& threads) {
    MapPagesAhead(begin, end);
    std::vector<TicketChunk> chunks = SplitAtTickets(begin, end, chunkBytes);
    threads =
        std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::min<std::size_t>(chunks.size(), 64)));
    return chunks;
}

} // namespace

unsigned StoreScanThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

unsigned StoreScanSlots(unsigned threads) {
    return 4 * std::max(threads, 1U);
}

void ScanStoreChunks(const char* begin, const char* end, unsigned threads,
                     const std::function<void(const TicketChunk&, const ChunkWork&)>& work,
                     const std::function<void(unsigned)>& consume, std::size_t chunkBytes, bool ordinals) {
    if (begin == end)
        return;
    const std::vector<TicketChunk> chunks = PrepareScan(begin, end, chunkBytes, threads);
    const std::size_t count = chunks.size();
    const unsigned slots = StoreScanSlots(threads);

    // Every ticket ends with its own 'w', so a chunk's tickets are its 'w' bytes: counted first, they
    // give each chunk the ordinal of its first ticket.
    std::vector<std::uint64_t> first(count + 1, 0);
    std::atomic<std::size_t> next{ordinals ? 0 : count};
    RunWorkers(threads, [&](unsigned) {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            first[i + 1] =
                static_cast<std::uint64_t>(CountTicketMarks(chunks[i].begin, chunks[i].end).Tickets);
    });
    if (ordinals) {
        first[0] = 1;
        for (std::size_t i = 1; i <= count; ++i)
            first[i] += first[i - 1];
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::size_t> done(slots, SIZE_MAX); // the chunk whose result a slot holds
    std::size_t taken = 0;                          // chunks consumed so far
    bool stop = false;
    std::exception_ptr error;
    next = 0;

    std::thread runner([&] {
        RunWorkers(threads, [&](unsigned worker) {
            for (;;) {
                const std::size_t i = next.fetch_add(1);
                if (i >= count)
                    return;
                const auto slot = static_cast<unsigned>(i % slots);
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || i < taken + slots; });
                    if (stop)
                        return;
                }
                std::exception_ptr failed;
                try {
                    work(chunks[i], {first[i], slot, worker});
                } catch (...) {
                    failed = std::current_exception();
                }
                std::lock_guard lock(mutex);
                if (failed && !error)
                    error = failed;
                if (failed)
                    stop = true;
                done[slot] = i;
                changed.notify_all();
            }
        });
    });

    std::exception_ptr consumeError;
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = static_cast<unsigned>(i % slots);
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stop || done[slot] == i; });
            if (stop)
                break;
        }
        try {
            consume(slot);
        } catch (...) {
            consumeError = std::current_exception();
        }
        std::lock_guard lock(mutex);
        if (consumeError)
            stop = true;
        ++taken;
        changed.notify_all();
        if (stop)
            break;
    }
    runner.join();
    if (error)
        std::rethrow_exception(error);
    if (consumeError)
        std::rethrow_exception(consumeError);
}

void ScanStoreChunksUnordered(const char* begin, const char* end, unsigned threads,
                              const std::function<void(const TicketChunk&, unsigned)>& work,
                              std::size_t chunkBytes) {
    if (begin == end)
        return;
    const std::vector<TicketChunk> chunks = PrepareScan(begin, end, chunkBytes, threads);
    const std::size_t count = chunks.size();
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::exception_ptr error;
    RunWorkers(threads, [&](unsigned worker) {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            try {
                work(chunks[i], worker);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!error)
                    error = std::current_exception();
                next = count; // the others take no further chunk
            }
        }
    });
    if (error)
        std::rethrow_exception(error);
}
