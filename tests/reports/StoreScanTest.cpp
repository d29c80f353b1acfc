// The threaded scan of the store: every chunk once, ordinals of first tickets, results in order.
#include "reports/StoreScan.h"

#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Each worker notes its chunk's first ordinal and its own count of the tickets in the slot it was
// given. The taker adds those counts up, so a chunk that is skipped, repeated or taken out of turn
// breaks the running sum.
TEST(StoreScan, ChunksKnowTheirFirstTicketAndAreTakenInStoreOrder) {
    const std::string store = StoreBytes(SampleTickets(250));
    for (unsigned threads : {1U, 2U, 3U, 8U}) {
        // The sums must come out the same for every size, so even at 1 or 37 bytes the cuts have
        // to fall between tickets.
        for (std::size_t chunkBytes : {1UL, 37UL, 200UL, 1UL << 19}) {
            // Sized before the scan and never grown, so workers can write different entries
            // without a lock. This relies on a slot not being given out again before the taker has
            // read it.
            std::vector<std::pair<std::uint64_t, std::uint64_t>> perSlot(
                StoreScanSlots(threads)); // first ticket, tickets
            std::vector<std::uint64_t> taken;
            std::uint64_t expectedFirst = 1;
            ScanStoreChunks(
                store.data(), store.data() + store.size(), threads,
                [&](const TicketChunk& chunk, const ChunkWork& where) {
                    TicketReader reader(chunk.begin, chunk.end);
                    std::uint64_t count = 0;
                    while (reader.Next())
                        ++count;
                    EXPECT_LT(where.worker, threads);
                    perSlot[where.slot] = {where.firstTicket, count};
                },
                [&](unsigned slot) {
                    // Ordinals start at 1: a first chunk of 3 tickets moves the expected ordinal
                    // from 1 to 4, which the next chunk taken must carry.
                    EXPECT_EQ(perSlot[slot].first, expectedFirst) << threads << " " << chunkBytes;
                    expectedFirst += perSlot[slot].second;
                    taken.push_back(perSlot[slot].first);
                },
                chunkBytes);
            // 1 + 250 tickets: nothing was lost after the last chunk compared.
            EXPECT_EQ(expectedFirst, 251u) << threads << " " << chunkBytes;
            EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end()));
        }
    }
}

TEST(StoreScan, WithoutOrdinalsEveryChunkStillComesOnce) {
    const std::string store = StoreBytes(SampleTickets(250));
    // Atomic because several workers add to it at once; `taken` is a plain int, which relies on
    // the taker's calls never overlapping.
    std::atomic<std::uint64_t> tickets{0};
    int taken = 0;
    ScanStoreChunks(
        store.data(), store.data() + store.size(), 3,
        [&](const TicketChunk& chunk, const ChunkWork& where) {
            // The final `false` of the call turns the ordinals off; 0 cannot be mistaken for one,
            // since they count from 1.
            EXPECT_EQ(where.firstTicket, 0u);
            TicketReader reader(chunk.begin, chunk.end);
            while (reader.Next())
                ++tickets;
        },
        [&](unsigned) { ++taken; }, 300, false);
    EXPECT_EQ(tickets, 250u);
    EXPECT_GT(taken, 5);
}

TEST(StoreScan, AWorkersErrorReachesTheCaller) {
    const std::string store = StoreBytes(SampleTickets(50));
    EXPECT_THROW(ScanStoreChunks(
                     store.data(), store.data() + store.size(), 4,
                     [](const TicketChunk&, const ChunkWork& where) {
                         // Chunks that begin at tickets 1 to 20 pass, so the error comes from a
                         // later chunk, with the scan under way.
                         if (where.firstTicket > 20)
                             throw TicketsError("stop");
                     },
                     [](unsigned) {}, 100),
                 TicketsError);
    // An error of the taker stops the scan as well.
    int taken = 0;
    EXPECT_THROW(ScanStoreChunks(
                     store.data(), store.data() + store.size(), 4,
                     [](const TicketChunk&, const ChunkWork&) {},
                     [&](unsigned) {
                         if (++taken == 3)
                             throw TicketsError("stop");
                     },
                     100),
                 TicketsError);
    // Exactly 3: the taker is not called again once it has thrown.
    EXPECT_EQ(taken, 3);
}

// This scan has no taker and no slots, so the workers' callback does all the counting, in atomics.
TEST(StoreScan, UnorderedScanTakesEveryTicketOnceAndPassesErrorsOn) {
    const std::string store = StoreBytes(SampleTickets(250));
    for (unsigned threads : {1U, 3U, 8U}) {
        std::atomic<std::uint64_t> tickets{0};
        std::atomic<int> chunks{0};
        ScanStoreChunksUnordered(
            store.data(), store.data() + store.size(), threads,
            [&](const TicketChunk& chunk, unsigned worker) {
                EXPECT_LT(worker, threads);
                TicketReader reader(chunk.begin, chunk.end);
                while (reader.Next())
                    ++tickets;
                ++chunks;
            },
            300);
        EXPECT_EQ(tickets, 250u) << threads;
        EXPECT_GT(chunks, 5) << threads;
    }
    // An upper bound, as one worker may fail before the other has started a chunk, leaving the
    // count at 1.
    std::atomic<int> started{0};
    EXPECT_THROW(ScanStoreChunksUnordered(
                     store.data(), store.data() + store.size(), 2,
                     [&](const TicketChunk&, unsigned) {
                         ++started;
                         throw TicketsError("stop");
                     },
                     20),
                 TicketsError);
    // A failed chunk stops the others: each worker fails on its first.
    EXPECT_LE(started, 2);
}

} // namespace
