/*
 * Counts how often each combination of one to three numbers occurs in a ticket store, and writes
 * such counts to a database table. Worker threads read chunks of the store and count into dense
 * arrays of their own, which are summed once the scan is over. ForEachCombination fixes the order
 * of the results: the counts are kept in that order without their combinations, and the table
 * writer walks the same sequence again to pair them up. The k and maxNumber stored beside the
 * counts must therefore stay those they were counted with.
 */
#include "NumbersStatistics.h"

#include "ResultRows.h"
#include "StoreScan.h"
#include "TicketTexts.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"
#include "tickets/TicketsFile.h"

#include <QSqlQuery>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Counters indexed by the numbers themselves: (a, b, c) at (a * 81 + b) * 81 + c.
constexpr int kSide = 81;
// Sixteen 8-byte counters, so 128 unused bytes lie at either end of a thread's array.
constexpr std::size_t kPadding = 16;

// 81 to the power k: 81, 6561 or 531441 counters for k of 1, 2 or 3.
std::size_t DenseSize(int k) {
    std::size_t size = 1;
    for (int i = 0; i < k; ++i)
        size *= kSide;
    return size;
}

// Adds 1 to every k-combination of the ticket's distinct numbers within 1..maxNumber.
void CountTicket(std::span<const int> numbers, int maxNumber, int k, std::uint64_t* dense) {
    // The numbers become bits of a set, which drops duplicates and gives them back in ascending
    // order; number 70 is bit 6 of word 1. The caller keeps maxNumber below 81, so two words are
    // enough and held cannot overflow.
    std::uint64_t words[2] = {0, 0};
    for (int n : numbers)
        if (n >= 1 && n <= maxNumber)
            words[n >> 6] |= std::uint64_t(1) << (n & 63);
    int held[kSide];
    int m = 0;
    for (int w = 0; w < 2; ++w)
        for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
            held[m++] = w * 64 + std::countr_zero(bits);
    switch (k) {
    case 1:
        for (int i = 0; i < m; ++i)
            ++dense[held[i]];
        break;
    case 2:
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j)
                ++dense[held[i] * kSide + held[j]];
        break;
    case 3:
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j) {
                // The offset of the pair is fixed here and the inner loop adds only the third
                // number: (1, 2, 3) lands at (1 * 81 + 2) * 81 + 3 = 6726.
                std::uint64_t* row = dense + (held[i] * kSide + held[j]) * kSide;
                for (int l = j + 1; l < m; ++l)
                    ++row[held[l]];
            }
        break;
    default:
        break;
    }
}

// Reads the numbers as digits in base 81, which matches the index CountTicket uses only if they
// ascend: (1, 2) gives 83.
std::size_t DenseIndex(std::span<const int> numbers) {
    std::size_t index = 0;
    for (int n : numbers)
        index = index * kSide + static_cast<std::size_t>(n);
    return index;
}

} // namespace

// Visits the combinations in lexicographic order. One buffer is reused throughout, so the span
// holds its values only during the call to visit.
void ForEachCombination(int maxNumber, int k, const std::function<void(std::span<const int>)>& visit) {
    if (k < 1 || maxNumber < k)
        return;
    std::vector<int> c(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        visit(c);
        int i = k - 1;
        // Position i can rise no higher than maxNumber - k + i + 1. With maxNumber 5 and k 3, (1,
        // 4, 5) has its last two positions at their limits, so position 0 rises and the others
        // restart behind it: (2, 3, 4).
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
    if (k < 1 || k > 3 || maxNumber < k || maxNumber >= kSide)
        return result;
    if (threads == 0)
        threads = StoreScanThreads();
    // One set of counters per thread, summed at the end.
    std::vector<std::vector<std::uint64_t>> dense(threads);
    ScanStoreChunks(
        begin, end, threads,
        [&](const TicketChunk& chunk, const ChunkWork& where) {
            // Chunks handled by the same worker share one array, allocated at its first chunk. A
            // worker that gets no chunk leaves an empty vector, which the summing skips.
            std::vector<std::uint64_t>& counters = dense[where.worker];
            // Room on both sides keeps the counters of two threads off each other's cache lines.
            if (counters.empty())
                counters.assign(DenseSize(k) + 2 * kPadding, 0);
            TicketReader reader(chunk.begin, chunk.end);
            while (reader.Next())
                CountTicket(reader.Numbers(), maxNumber, k, counters.data() + kPadding);
        },
        [](unsigned) {}, 1 << 19, false);
    ForEachCombination(maxNumber, k, [&](std::span<const int> combination) {
        const std::size_t index = DenseIndex(combination);
        std::uint64_t count = 0;
        for (const std::vector<std::uint64_t>& counters : dense)
            if (!counters.empty())
                count += counters[kPadding + index];
        // The total sums combinations, not tickets: a ticket with six distinct valid numbers adds
        // 15 to it for k = 2.
        result.counts.push_back(count);
        result.total += count;
    });
    return result;
}

CombinationCounts CountStoreCombinations(const std::string& path, int maxNumber, int k, unsigned threads) {
    MappedFile store;
    std::error_code ec;
    // A missing file leaves the map unopened instead of raising an error; only an existing file
    // that cannot be opened throws.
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
    ReplaceTableRows(db, QStringLiteral("nsStat"), 4, [&](QSqlQuery& insert) {
        ForEachCombination(counts.maxNumber, counts.k, [&](std::span<const int> combination) {
            // The walk cannot be stopped early, so surplus combinations end here when counts is
            // shorter than the sequence, as it is when k was above 3.
            if (row >= counts.counts.size())
                return;
            const std::uint64_t count = counts.counts[row];
            insert.bindValue(0, static_cast<qlonglong>(row + 1));
            insert.bindValue(1, QString::fromStdString(CombinationText(combination)));
            insert.bindValue(2, static_cast<qlonglong>(count));
            insert.bindValue(3, QString::fromStdString(PercentText(count, counts.total)));
            ExecInsert(insert);
            ++row;
            // Progress comes every 256 rows and once more after the commit, so 300 rows report 256
            // and then 300.
            if (progress && row % 256 == 0)
                progress(row);
        });
    });
    if (progress)
        progress(row);
}
