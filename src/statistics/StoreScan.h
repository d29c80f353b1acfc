#pragma once

// A scan of the whole tickets store by several threads: the store is cut into chunks at ticket
// ends, a batch of chunks is worked on side by side, and the results of each batch are taken in
// store order on the calling thread before the next batch starts, so that no more than one batch
// of results is ever held.

#include <cstddef>
#include <cstdint>
#include <functional>

struct TicketChunk;

// The threads a scan uses: one per core, at most 8.
unsigned StoreScanThreads();

// Goes over the store held in [begin, end). work(chunk, firstTicket, slot) runs on a worker for
// each chunk, with the ordinal (from 1) of the chunk's first ticket in the store and the slot
// (0 .. threads - 1) whose results it fills; after each batch consume(slot) runs on the calling
// thread for the chunks of the batch in store order. An exception of a worker is raised again on
// the calling thread once its batch has ended.
void ScanStoreChunks(
    const char* begin, const char* end, unsigned threads,
    const std::function<void(const TicketChunk& chunk, std::uint64_t firstTicket, unsigned slot)>& work,
    const std::function<void(unsigned slot)>& consume, std::size_t chunkBytes = 1 << 19);
