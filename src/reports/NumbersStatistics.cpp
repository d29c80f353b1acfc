#include "NumbersStatistics.h"

#include "ResultRows.h"
#include "StoreScan.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"
#include "tickets/TicketsFile.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kMostNumber = 80;
// Room on both sides of a thread's counters keeps them off the cache lines of another thread's.
constexpr std::size_t kPadding = 16;

std::uint64_t Binomial(int n, int k) {
    if (k < 0 || n < k)
        return 0;
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return result;
}

// Dense counters, one per combination, at the combination's rank in co-lexicographic order: the
// combination a < b < c is at C(a-1, 1) + C(b-1, 2) + C(c-1, 3), so that a ticket's combinations
// are found by adding a table entry per number.
class CombinationRanks {
public:
    CombinationRanks() {
        for (int place = 0; place < 3; ++place)
            for (int n = 1; n <= kMostNumber; ++n)
                part_[place][n] = static_cast<std::uint32_t>(Binomial(n - 1, place + 1));
    }

    std::uint32_t Part(int place, int number) const { return part_[place][number]; }

    std::size_t Rank(std::span<const int> ascending) const {
        std::size_t rank = 0;
        for (std::size_t place = 0; place < ascending.size(); ++place)
            rank += part_[place][ascending[place]];
        return rank;
    }

private:
    std::uint32_t part_[3][kMostNumber + 1] = {};
};

// A set of numbers 0..127 as two words, kept in registers: each number read from memory would wait
// on the counters stored just before.
struct NumberSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    // The numbers of the set below n.
    NumberSet Below(int n) const {
        if (n >= 64)
            return {low, high & ((std::uint64_t(1) << (n - 64)) - 1)};
        return {low & ((std::uint64_t(1) << n) - 1), 0};
    }
    // Calls f with every number of the set, ascending.
    template <class F> void ForEach(F&& f) const {
        for (std::uint64_t bits = low; bits != 0; bits &= bits - 1)
            f(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits != 0; bits &= bits - 1)
            f(64 + std::countr_zero(bits));
    }
};

// The distinct numbers of a ticket within 1..maxNumber.
inline NumberSet HeldNumbers(std::span<const int> numbers, int maxNumber) {
    NumberSet held;
    for (int n : numbers) {
        if (n < 1 || n > maxNumber)
            continue;
        const std::uint64_t bit = std::uint64_t(1) << (n & 63);
        if (n < 64)
            held.low |= bit;
        else
            held.high |= bit;
    }
    return held;
}

// Adds 1 to every k-combination of the ticket's distinct numbers within 1..maxNumber.
template <int K>
void CountTicket(std::span<const int> numbers, int maxNumber, const CombinationRanks& ranks,
                 std::uint64_t* counters) {
    const NumberSet held = HeldNumbers(numbers, maxNumber);
    // The combination a < b < c is counted at row[a] of the row of (b, c), one before its rank.
    if constexpr (K == 1) {
        std::uint64_t* row = counters - 1;
        held.ForEach([&](int a) { ++row[a]; });
    } else if constexpr (K == 2) {
        held.ForEach([&](int b) {
            std::uint64_t* row = counters + ranks.Part(1, b) - 1;
            held.Below(b).ForEach([&](int a) { ++row[a]; });
        });
    } else {
        held.ForEach([&](int c) {
            const NumberSet belowC = held.Below(c);
            belowC.ForEach([&](int b) {
                std::uint64_t* row = counters + ranks.Part(2, c) + ranks.Part(1, b) - 1;
                belowC.Below(b).ForEach([&](int a) { ++row[a]; });
            });
        });
    }
}

template <int K>
void CountChunk(const TicketChunk& chunk, int maxNumber, const CombinationRanks& ranks,
                std::uint64_t* counters) {
    TicketReader reader(chunk.begin, chunk.end);
    while (reader.Next())
        CountTicket<K>(reader.Numbers(), maxNumber, ranks, counters);
}

} // namespace

void ForEachCombination(int maxNumber, int k, const std::function<void(std::span<const int>)>& visit) {
    if (k < 1 || maxNumber < k)
        return;
    std::vector<int> c(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        visit(c);
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == maxNumber - k + i + 1)
            --i;
        if (i < 0)
            return;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
}

CombinationCounts CountTicketCombinations(const char* begin, const char* end, int maxNumber, int k,
                                          unsigned threads) {
    CombinationCounts result;
    result.k = k;
    result.maxNumber = maxNumber;
    if (k < 1 || k > 3 || maxNumber < k || maxNumber > kMostNumber)
        return result;
    if (threads == 0)
        threads = StoreScanThreads();
    const CombinationRanks ranks;
    const std::size_t size = Binomial(maxNumber, k);
    // One set of counters per thread, summed at the end.
    std::vector<std::vector<std::uint64_t>> dense(threads);
    ScanStoreChunksUnordered(begin, end, threads, [&](const TicketChunk& chunk, unsigned worker) {
        std::vector<std::uint64_t>& counters = dense[worker];
        if (counters.empty())
            counters.assign(size + 2 * kPadding, 0);
        std::uint64_t* at = counters.data() + kPadding;
        if (k == 1)
            CountChunk<1>(chunk, maxNumber, ranks, at);
        else if (k == 2)
            CountChunk<2>(chunk, maxNumber, ranks, at);
        else
            CountChunk<3>(chunk, maxNumber, ranks, at);
    });
    result.counts.reserve(size);
    ForEachCombination(maxNumber, k, [&](std::span<const int> combination) {
        const std::size_t rank = ranks.Rank(combination);
        std::uint64_t count = 0;
        for (const std::vector<std::uint64_t>& counters : dense)
            if (!counters.empty())
                count += counters[kPadding + rank];
        result.counts.push_back(count);
        result.total += count;
    });
    return result;
}

CombinationCounts CountStoreCombinations(const std::string& path, int maxNumber, int k, unsigned threads) {
    MappedFile store;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !store.open(path))
        throw TicketsError("File error!");
    return CountTicketCombinations(store.begin(), store.end(), maxNumber, k, threads);
}

std::string CombinationText(std::span<const int> numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty())
            text += ' ';
        AppendNumberText(text, n);
    }
    return text;
}

std::string PercentText(std::uint64_t count, std::uint64_t total) {
    if (total == 0)
        return "0.00%";
    // The share is kept in single precision before it is scaled, which shows in the last digit.
    const auto share = static_cast<float>(static_cast<double>(count) / static_cast<double>(total));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(share) * 100.0);
    return text;
}

void WriteCombinationRows(Connection& db, const CombinationCounts& counts,
                          const std::function<void(std::uint64_t)>& progress) {
    std::uint64_t row = 0;
    ReplaceTableRows(db, QStringLiteral("nsStat"), 4, [&](PreparedStatement& insert) {
        ForEachCombination(counts.maxNumber, counts.k, [&](std::span<const int> combination) {
            if (row >= counts.counts.size())
                return;
            const std::uint64_t count = counts.counts[row];
            insert.Bind(0, static_cast<qlonglong>(row + 1));
            insert.Bind(1, QString::fromStdString(CombinationText(combination)));
            insert.Bind(2, static_cast<qlonglong>(count));
            insert.Bind(3, QString::fromStdString(PercentText(count, counts.total)));
            insert.Run();
            ++row;
            if (progress && row % 256 == 0)
                progress(row);
        });
    });
    if (progress)
        progress(row);
}
