/*
 * Checks how often each number from 1 to 80 occurs in a ticket store, and the stable descending
 * sort of such counts. Each counting case writes a small store into a scratch folder, counts it
 * into a table that holds junk beforehand, and reduces the table to (hits, number) pairs for
 * comparison. The sort is also tested alone on plain arrays, where its count argument limits how
 * much is reordered.
 */
#include "tickets/NumberHits.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>; // (hits, number)

// The pairs with hits, in table order, then a check that the rest are the zero pairs in
// ascending number order.
Pairs Counted(const HitTable& hits) {
    Pairs counted;
    std::size_t i = 0;
    // Stops at the first entry without hits. An entry with hits further down is not collected, but
    // it fails the zero check of the second loop.
    for (; i < hits.size() && hits[i].Hits > 0; ++i)
        counted.emplace_back(hits[i].Hits, hits[i].Number);
    // Starting from 0 demands that the first number is at least 1, and the strict comparison also
    // catches a number listed twice.
    int last = 0;
    for (; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].Hits, 0) << i;
        EXPECT_GT(hits[i].Number, last) << i;
        last = hits[i].Number;
    }
    return counted;
}

} // namespace

TEST(CountNumberHits, CountsEveryOccurrenceMostFrequentFirst) {
    struct Case {
        const char* name;
        std::string store;
        // When set, the last number of each ticket is not counted: 01 02 03 and 02 03 04 shrink to
        // 01 02 and 02 03, so 2 has two hits, 1 and 3 have one.
        bool ignoreLast;
        Pairs counted;
    } cases[] = {
        {"two tickets", "01k02k03ktw02k03k04ktwp", false, {{2, 2}, {2, 3}, {1, 1}, {1, 4}}},
        {"no repeats keep number order", "09k05ktw01k80kywp", false, {{1, 1}, {1, 5}, {1, 9}, {1, 80}}},
        {"a number twice in a ticket", "05k05k09ktwp", false, {{2, 5}, {1, 9}}},
        {"values outside 1 to 80 are passed over", "00k81k99k07ktwp", false, {{1, 7}}},
        {"last number left out", "01k02k03ktw02k03k04ktwp", true, {{2, 2}, {1, 1}, {1, 3}}},
        {"ticket without numbers", "twtwp", true, {}},
        {"empty store", "", false, {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        WriteBytes(QString::fromStdString(dir.file("Tickets.Txt")), c.store);
        HitTable hits;
        // Junk in every entry shows that the count resets the table, numbers included, instead of
        // adding to it.
        hits.fill({99, 99});
        CountNumberHits(dir.file("Tickets.Txt"), hits, c.ignoreLast);
        EXPECT_EQ(Counted(hits), c.counted) << c.name;
    }
}

// A file that does not exist is no error: the old contents are replaced by the same table an empty
// store gives.
TEST(CountNumberHits, AMissingStoreGivesZerosInNumberOrder) {
    ScratchDir dir;
    HitTable hits;
    hits.fill({5, 5});
    CountNumberHits(dir.file("missing"), hits);
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(hits[i].Hits, 0);
        EXPECT_EQ(hits[i].Number, i + 1);
    }
}

// Only the first count pairs may move. With count 3 the pairs 0, 2, 0 become 2, 0, 0, while the 7
// in fifth place stays there although it is the largest.
TEST(SortHitsDescending, LargestFirstTiesKeepTheirOrder) {
    struct Case {
        Pairs in;
        int count;
        Pairs out;
    } cases[] = {
        {{{3, 10}, {5, 20}, {3, 30}}, 3, {{5, 20}, {3, 10}, {3, 30}}},
        {{{1, 1}, {9, 2}}, 1, {{1, 1}, {9, 2}}},
        {{{1, 1}, {9, 2}}, 0, {{1, 1}, {9, 2}}},
        {{{0, 1}, {2, 2}, {0, 3}, {2, 4}, {7, 5}}, 5, {{7, 5}, {2, 2}, {2, 4}, {0, 1}, {0, 3}}},
        {{{0, 1}, {2, 2}, {0, 3}, {2, 4}, {7, 5}}, 3, {{2, 2}, {0, 1}, {0, 3}, {2, 4}, {7, 5}}},
    };
    for (const Case& c : cases) {
        std::vector<HitPair> pairs;
        for (auto [h, n] : c.in)
            pairs.push_back({h, n});
        SortHitsDescending(pairs.data(), c.count);
        Pairs out;
        // Goes over all pairs, not just the first count, so that a change beyond the limit is
        // noticed.
        for (const HitPair& p : pairs)
            out.emplace_back(p.Hits, p.Number);
        EXPECT_EQ(out, c.out);
    }
}
