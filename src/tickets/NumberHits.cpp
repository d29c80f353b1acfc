/*
 * Tallies ticket numbers in a table where number n is counted at index n - 1, then sorts the pairs
 * by count, after which an index no longer tells the number and it must be read from the pair
 * itself.
 */
#include "NumberHits.h"

#include "TicketsFile.h"
#include "platform/MappedFile.h"

void CountNumberHits(const std::string& path, HitTable& hits, bool ignoreLast) {
    for (int i = 0; i < static_cast<int>(hits.size()); ++i)
        hits[i] = {0, i + 1};
    MappedFile store;
    if (!store.open(path) || store.size() == 0)
        return;
    TicketReader reader(store);
    while (reader.Next()) {
        std::span<const int> numbers = reader.Numbers();
        if (ignoreLast && !numbers.empty())
            numbers = numbers.first(numbers.size() - 1);
        for (int number : numbers)
            if (number >= 1 && number <= 80)
                ++hits[number - 1].Hits;
    }
    SortHitsDescending(hits.data(), static_cast<int>(hits.size()));
}

void SortHitsDescending(HitPair* pairs, int count) {
    // Insertion sort: stable, so equal counts keep their order, and free of allocation.
    for (int i = 1; i < count; ++i) {
        // The pair is held aside while pairs with fewer hits shift right. Hits 2, 5, 5 end as 5,
        // 5, 2, with the two fives in their old order.
        HitPair pair = pairs[i];
        int j = i;
        while (j > 0 && pairs[j - 1].Hits < pair.Hits) {
            pairs[j] = pairs[j - 1];
            --j;
        }
        pairs[j] = pair;
    }
}
