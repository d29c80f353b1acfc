/*
 * Scans the store in batches of chunks, one thread to a chunk. In each batch the threads first
 * count their tickets, meet at a barrier where the chunks' first ordinals are set, and then do the
 * work; the calling thread joins them, raises an error if there is one, and consumes the results.
 * The vectors are shared without a lock, as each thread writes only its own slot.
 */
#include "StoreScan.h"

#include "tickets/TicketsFile.h"

#include <algorithm>
#include <barrier>
#include <exception>
#include <thread>
#include <vector>

unsigned StoreScanThreads() {
    // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
}

void ScanStoreChunks(const char* begin, const char* end, unsigned threads,
                     const std::function<void(const TicketChunk&, std::uint64_t, unsigned)>& work,
                     const std::function<void(unsigned)>& consume, std::size_t chunkBytes) {
    if (begin == end)
        return;
    const std::vector<TicketChunk> chunks = SplitAtTickets(begin, end, chunkBytes);
    // Three chunks with eight threads asked for use three slots; zero threads become one.
    threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(chunks.size()));
    std::vector<std::uint64_t> tickets(threads);
    std::vector<std::uint64_t> first(threads);
    std::vector<std::exception_ptr> errors(threads);
    std::uint64_t next = 1; // the ordinal of the first ticket of the batch

    for (std::size_t batch = 0; batch < chunks.size(); batch += threads) {
        // The last batch may be narrower: ten chunks on four threads go as 4, 4 and 2. The barrier
        // must expect this width, or it would never open.
        const auto width = static_cast<unsigned>(std::min<std::size_t>(threads, chunks.size() - batch));
        // Every ticket ends with its own 'w', so the tickets of a chunk are its 'w' bytes: once each
        // worker has counted its own, the first ordinal of every chunk is known.
        auto ordinals = [&]() noexcept {
            // Runs once, after all have arrived and before any goes on, so it needs no lock. With
            // next = 1, counts of 5, 3 and 4 give first ordinals 1, 6 and 9 and leave next at 13.
            // std::barrier requires it to be noexcept.
            for (unsigned i = 0; i < width; ++i) {
                first[i] = next;
                next += tickets[i];
            }
        };
        std::barrier counted(static_cast<std::ptrdiff_t>(width), ordinals);
        auto run = [&](unsigned slot) {
            const TicketChunk& chunk = chunks[batch + slot];
            tickets[slot] =
                static_cast<std::uint64_t>(std::count(chunk.begin, chunk.end, TicketsFile::TicketEnd));
            // Every slot must arrive, or the others wait forever; so work, which may throw, comes
            // only after this.
            counted.arrive_and_wait();
            try {
                work(chunk, first[slot], slot);
            } catch (...) {
                // An exception leaving a thread's function would end the program.
                errors[slot] = std::current_exception();
            }
        };
        std::vector<std::thread> workers;
        workers.reserve(width - 1);
        for (unsigned slot = 1; slot < width; ++slot)
            workers.emplace_back(run, slot);
        // The calling thread takes slot 0, so only width - 1 threads are started.
        run(0);
        for (std::thread& worker : workers)
            worker.join();
        // The lowest failing slot wins, and nothing of its batch is consumed; earlier batches
        // already were.
        for (unsigned slot = 0; slot < width; ++slot)
            if (errors[slot])
                std::rethrow_exception(errors[slot]);
        for (unsigned slot = 0; slot < width; ++slot)
            consume(slot);
    }
}
