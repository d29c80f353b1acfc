#pragma once

// A scan of the whole tickets store by several threads: the store is cut into chunks at ticket
// ends, which worker threads take one after the other as they become free; the result of each
// chunk is handed over in store order on the calling thread, and the workers run at most a few
// chunks ahead of it, so that only those chunks' results are ever held.

#include <cstddef>
#include <cstdint>
#include <functional>

struct TicketChunk;

// The threads a scan uses: one per core, at most 8.
unsigned StoreScanThreads();
// The result slots a scan with `threads` workers fills: a chunk's slot is free again once its result
// has been taken.
unsigned StoreScanSlots(unsigned threads);

struct ChunkWork {
    std::uint64_t firstTicket; // the ordinal (from 1) of the chunk's first ticket in the store (0 when
                               // the scan was asked for no ordinals)
    unsigned slot;             // the result slot of the chunk, 0 .. StoreScanSlots(threads) - 1
    unsigned worker;           // the thread at work, 0 .. threads - 1
};

// Goes over the store held in [begin, end): work(chunk, where) runs on a worker for each chunk;
// consume(slot) runs on the calling thread for each chunk in store order, once its work is done.
// An exception of a worker or of consume stops the scan and is raised again on the calling thread.
// Without `ordinals` the tickets are not counted ahead and every firstTicket is 0.
void ScanStoreChunks(const char* begin, const char* end, unsigned threads,
                     const std::function<void(const TicketChunk& chunk, const ChunkWork& where)>& work,
                     const std::function<void(unsigned slot)>& consume, std::size_t chunkBytes = 1 << 19,
                     bool ordinals = true);

// Goes over the store held in [begin, end) when the chunks' order does not matter: work(chunk,
// worker) runs on a worker for each chunk, the workers taking chunks as they become free, without
// waiting on each other or on the calling thread. An exception of a worker stops the scan and is
// raised again on the calling thread.
void ScanStoreChunksUnordered(const char* begin, const char* end, unsigned threads,
                              const std::function<void(const TicketChunk& chunk, unsigned worker)>& work,
                              std::size_t chunkBytes = 1 << 19);
