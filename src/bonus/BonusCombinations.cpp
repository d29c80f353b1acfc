/*
 * Turns bonus text into candidates and lists their k-element subsets by stepping an array of
 * positions. The builder asks the counter first: zero ends the work, any other count sizes the
 * list before it is filled.
 */
#include "BonusCombinations.h"

#include "common/ParseRangeList.h"

#include <array>

namespace {

bool IsBlankOrControl(QChar c) {
    return c.unicode() <= u' ';
}

} // namespace

std::vector<int> ReadBonusCandidates(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1]))
        --end;
    return ParseRangeList(text.mid(begin, end - begin));
}

std::uint64_t BonusCombinationCount(std::uint64_t n, int k) {
    if (k < kMinBonusPerTicket || k > kMaxBonusPerTicket || n < static_cast<std::uint64_t>(k))
        return 0;
    // C(n, i + 1) = C(n, i) * (n - i) / (i + 1) stays whole at every step.
    unsigned __int128 count = 1;
    for (int i = 0; i < k; ++i) {
        // The count is at most UINT64_MAX here and the factor fits 64 bits, so the product fits
        // 128.
        count = count * (n - static_cast<std::uint64_t>(i)) / static_cast<unsigned>(i + 1);
        // Stopping early is sound: with k up to 14 the running count falls again only for n below
        // 27, where it is far smaller.
        if (count > UINT64_MAX)
            return UINT64_MAX;
    }
    return static_cast<std::uint64_t>(count);
}

void BuildBonusCombinations(std::span<const int> candidates, int k, std::vector<std::vector<int>>& list) {
    list.clear();
    const std::uint64_t count = BonusCombinationCount(candidates.size(), k);
    // Zero also covers k out of range, which keeps the fixed-size index array from being overrun.
    if (count == 0)
        return;
    list.reserve(static_cast<std::size_t>(count));
    const int n = static_cast<int>(candidates.size());
    // index[j] is the position of the j-th value; position j may run up to n - k + j.
    std::array<int, kMaxBonusPerTicket> index{};
    for (int j = 0; j < k; ++j)
        index[j] = j;
    for (;;) {
        std::vector<int>& combination = list.emplace_back(static_cast<std::size_t>(k));
        for (int j = 0; j < k; ++j)
            combination[j] = candidates[index[j]];
        int j = k - 1;
        // Finds the rightmost position that can still move. With n = 4, k = 2, positions 0 3 have
        // the last at its limit, so the first steps to 1 and the last restarts at 2.
        while (j >= 0 && index[j] == n - k + j)
            --j;
        if (j < 0)
            return;
        ++index[j];
        for (int i = j + 1; i < k; ++i)
            index[i] = index[i - 1] + 1;
    }
}
