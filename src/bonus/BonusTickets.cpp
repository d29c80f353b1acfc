#include "BonusTickets.h"

#include "BonusCombinations.h"
#include "BonusRewrite.h"
#include "common/SharedRandom.h"
#include "platform/CountedWords.h"
#include "platform/MappedFile.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

constexpr int kHighestStorableNumber = 99; // the store holds every number as two digits

// The heap one combination takes in the list (the inner vector, its block with the allocator's
// overhead) plus its three bytes a number as ready text.
std::uint64_t CombinationBytes(int k) {
    const std::uint64_t block = (4 * static_cast<std::uint64_t>(k) + 15) / 16 * 16 + 16;
    return sizeof(std::vector<int>) + block + 3 * static_cast<std::uint64_t>(k);
}

// The most combinations of k numbers the memory budget holds.
std::uint64_t MostHeldCombinations(int k) {
    return kBonusMemoryBudget / CombinationBytes(k);
}

QString NumberOrMany(std::uint64_t count) {
    return count == UINT64_MAX ? QStringLiteral("more than %1").arg(UINT64_MAX - 1) : QString::number(count);
}

// The number as the store writes it, then 'k'.
void AppendNumberText(std::string& bytes, int number) {
    char text[TicketsFile::MostNumberBytes];
    bytes.append(text, PutStoreNumber(text, number));
}

// Tickets and bytes the rewrite will write. The bytes of the numbers are taken from the store:
// all of it but the page marks and the tag and end of each ticket (exact for every store this
// program writes); a store with longer numbers only makes the real output longer, which the
// writer then reports as a failed write.
struct OutputSize {
    std::uint64_t tickets = 0;
    std::uint64_t bytes = 0;
};

OutputSize MeasureOutput(std::uint64_t storeBytes, const TicketStoreCounts& counts, std::uint64_t perTicket,
                         int count) {
    const std::uint64_t tickets = static_cast<std::uint64_t>(counts.Tickets);
    const std::uint64_t overhead = static_cast<std::uint64_t>(counts.Pages) + 2 * tickets;
    const std::uint64_t numberBytes = storeBytes > overhead ? storeBytes - overhead : 0;
    OutputSize size;
    std::uint64_t numbers = 0;
    std::uint64_t closing = 0;
    if (__builtin_mul_overflow(tickets, perTicket, &size.tickets) ||
        __builtin_mul_overflow(numberBytes, perTicket, &numbers) ||
        __builtin_mul_overflow(size.tickets, 3 * static_cast<std::uint64_t>(count) + 2, &closing) ||
        __builtin_add_overflow(numbers, closing, &size.bytes) ||
        __builtin_add_overflow(size.bytes, (size.tickets + 99) / 100, &size.bytes) ||
        size.tickets > static_cast<std::uint64_t>(INT64_MAX))
        throw BonusRefused("The tickets with bonus numbers would be too many to store.");
    return size;
}

// Draws `count` different values for one ticket, every candidate entry equally likely (a value
// written twice is drawn twice as often), and sorts them. A draw r picks the r-th entry (modulo
// their number) among the values not yet taken, in the order the values first appear: the same
// odds as drawing entries until a new value comes, but in bounded time.
class RandomPicks {
public:
    RandomPicks(std::span<const int> candidates, int count, const std::function<int()>& draw)
        : count_(count), draw_(draw) {
        // The values in the order they first appear, each with its number of entries.
        std::array<int, kHighestStorableNumber + 1> slot{};
        slot.fill(-1);
        for (int value : candidates) {
            if (slot[value] < 0) {
                slot[value] = distinct_;
                values_[distinct_++] = value;
            }
            ++weights_[slot[value]];
        }
        entries_ = candidates.size();
    }

    // The picks of the next ticket, ascending.
    std::span<const int> Draw() {
        std::uint64_t remaining = entries_;
        for (int p = 0; p < count_; ++p) {
            std::uint64_t r = static_cast<std::uint64_t>(static_cast<unsigned>(draw_())) % remaining;
            int i = 0;
            for (;; ++i) {
                if (taken_[i])
                    continue;
                if (r < weights_[i])
                    break;
                r -= weights_[i];
            }
            taken_[i] = true;
            remaining -= weights_[i];
            picked_[p] = i;
        }
        for (int p = 0; p < count_; ++p) {
            taken_[picked_[p]] = false;
            picks_[p] = values_[picked_[p]];
        }
        std::sort(picks_.begin(), picks_.begin() + count_);
        return {picks_.data(), static_cast<std::size_t>(count_)};
    }

private:
    int count_;
    const std::function<int()>& draw_;
    std::uint64_t entries_ = 0;
    int distinct_ = 0;
    std::array<int, kHighestStorableNumber> values_{};
    std::array<std::uint64_t, kHighestStorableNumber> weights_{};
    std::array<bool, kHighestStorableNumber> taken_{};
    std::array<int, kMaxBonusPerTicket> picked_{};
    std::array<int, kMaxBonusPerTicket> picks_{};
};

} // namespace

std::optional<StoreTicket> FirstTicketOf(const std::string& storePath, std::size_t numbers) {
    MappedFile store;
    if (!store.open(storePath))
        return std::nullopt;
    TicketReader reader(store);
    while (reader.Next())
        if (reader.Numbers().size() >= numbers)
            return StoreTicket{reader.TicketCount(), {reader.Numbers().begin(), reader.Numbers().end()}};
    return std::nullopt;
}

QString BonusCandidatesProblem(std::span<const int> candidates, int highestBonus) {
    const int highest =
        highestBonus > 0 ? std::min(highestBonus, kHighestStorableNumber) : kHighestStorableNumber;
    for (int value : candidates) {
        if (value < 1 || value > highest)
            return QStringLiteral("%1 is not a bonus number: bonus numbers run from 1 to %2.")
                .arg(value)
                .arg(highest);
    }
    return {};
}

QString BonusRequestProblem(std::span<const int> candidates, int count, BonusMode mode, int highestBonus) {
    if (count < kMinBonusPerTicket || count > kMaxBonusPerTicket)
        return QStringLiteral("A ticket can take %1 to %2 bonus numbers, not %3.")
            .arg(kMinBonusPerTicket)
            .arg(kMaxBonusPerTicket)
            .arg(count);
    if (candidates.size() < static_cast<std::size_t>(count))
        return QStringLiteral("Each ticket takes %1, but only %2.")
            .arg(CountedWords(count, QStringLiteral("1 bonus number"), QStringLiteral("%1 bonus numbers")),
                 CountedWords(static_cast<qsizetype>(candidates.size()), QStringLiteral("1 is given"),
                              QStringLiteral("%1 are given")));
    if (QString problem = BonusCandidatesProblem(candidates, highestBonus); !problem.isEmpty())
        return problem;
    if (mode == BonusMode::Random) {
        std::array<bool, kHighestStorableNumber + 1> seen{};
        int distinct = 0;
        for (int value : candidates) {
            distinct += seen[value] ? 0 : 1;
            seen[value] = true;
        }
        if (distinct < count)
            return QStringLiteral(
                       "Random bonus numbers differ from each other: each ticket takes %1, but only %2.")
                .arg(count)
                .arg(CountedWords(distinct, QStringLiteral("1 different number is given"),
                                  QStringLiteral("%1 different numbers are given")));
        return {};
    }
    const std::uint64_t combinations = BonusCombinationCount(candidates.size(), count);
    const std::uint64_t most = MostHeldCombinations(count);
    if (combinations > most)
        return QStringLiteral(
                   "%1 bonus numbers taken %2 at a time make %3 combinations, more than the %4 that "
                   "can be held in memory.")
            .arg(candidates.size())
            .arg(count)
            .arg(NumberOrMany(combinations))
            .arg(most);
    return {};
}

std::uint64_t AppendBonusNumbers(const std::string& storePath, std::span<const int> candidates, int count,
                                 BonusMode mode, int highestBonus,
                                 std::vector<std::vector<int>>& combinations,
                                 const std::function<int()>& draw) {
    combinations.clear();
    const QString problem = BonusRequestProblem(candidates, count, mode, highestBonus);
    if (!problem.isEmpty())
        throw BonusRefused(problem.toStdString());

    MappedFile store;
    if (!store.open(storePath) || store.size() == 0)
        throw TicketsError("Read File Error: " + storePath);
    const TicketStoreCounts counts = CountTicketStore(storePath);
    const std::uint64_t perTicket =
        mode == BonusMode::All ? BonusCombinationCount(candidates.size(), count) : std::uint64_t(1);
    const OutputSize output = MeasureOutput(store.size(), counts, perTicket, count);
    if (!StoreFitsOnDisk(storePath, output.bytes))
        throw BonusRefused(
            QStringLiteral("Not enough disk space: the tickets with bonus numbers need %1 bytes in %2.")
                .arg(output.bytes)
                .arg(QFileInfo(QString::fromStdString(storePath)).absolutePath())
                .toStdString());

    TicketWriter out(storePath);
    if (mode == BonusMode::Random) {
        // The list is built in this mode too, for whoever reads it afterwards, as long as it fits
        // the memory budget; the draws themselves do not use it.
        if (BonusCombinationCount(candidates.size(), count) <= MostHeldCombinations(count))
            BuildBonusCombinations(candidates, count, combinations);
        RandomPicks random(candidates, count, draw);
        TicketReader reader(store);
        while (reader.Next()) {
            for (int number : reader.Numbers())
                out.WriteNumber(number);
            for (int value : random.Draw())
                out.WriteNumber(value);
            out.EndTicket(TicketsFile::Untagged);
        }
    } else {
        BuildBonusCombinations(candidates, count, combinations);
        BonusTexts texts;
        texts.bytesEach = 3 * static_cast<std::size_t>(count);
        texts.count = combinations.size();
        texts.text.reserve(texts.count * texts.bytesEach);
        for (const std::vector<int>& combination : combinations)
            for (int value : combination)
                AppendNumberText(texts.text, value);
        WriteCombinationTickets(store, out, mode, texts);
    }
    out.Commit();
    return out.Tickets();
}

std::uint64_t AddBonusNumbersToTickets(const std::string& storePath, const QString& memoText, int bonusCount,
                                       BonusMode mode, int highestBonus,
                                       std::vector<std::vector<int>>* combinations) {
    std::vector<std::vector<int>> own;
    std::vector<std::vector<int>>& list = combinations != nullptr ? *combinations : own;
    list.clear();
    const std::vector<int> candidates = ReadBonusCandidates(memoText);
    static const std::function<int()> draw = NextSharedRandom;
    return AppendBonusNumbers(storePath, candidates, bonusCount, mode, highestBonus, list, draw);
}
