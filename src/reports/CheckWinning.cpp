#include "CheckWinning.h"

#include "ResultRows.h"
#include "StoreScan.h"
#include "data/DrawingFit.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"
#include "tickets/TicketsFile.h"

#include <QString>
#include <algorithm>
#include <array>

namespace {

// The bits set in x, counted in the register: the program is built for processors without a
// population count instruction, where std::popcount becomes a call.
constexpr int BitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555U;
    x = (x & 0x3333333333333333U) + ((x >> 2) & 0x3333333333333333U);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FU;
    return static_cast<int>((x * 0x0101010101010101U) >> 56);
}
static_assert(BitCount(0) == 0 && BitCount(~std::uint64_t(0)) == 64 && BitCount(0x8000000000000401U) == 3);

// How often each number stands in one part of the winning list: a table for the numbers a ticket
// can hold, a list for any other number written.
class PartCounts {
public:
    explicit PartCounts(std::span<const int> part) {
        for (int n : part) {
            if (n >= 0 && n < kTable)
                ++table_[static_cast<std::size_t>(n)];
            else
                others_.push_back(n);
        }
        distinct_ =
            others_.empty() && std::all_of(table_.begin(), table_.end(), [](int c) { return c <= 1; });
        for (int n = 0; n < kTable; ++n)
            if (table_[static_cast<std::size_t>(n)] != 0)
                (n < 64 ? low_ : high_) |= std::uint64_t(1) << (n & 63);
    }

    // The entries that the distinct numbers of a ticket part find.
    int Matches(std::span<const int> part) const {
        if (distinct_) {
            // Each entry found once at most: the numbers both hold, as bits of two register words.
            std::uint64_t low = 0;
            std::uint64_t high = 0;
            for (int n : part) {
                const std::uint64_t bit = std::uint64_t(1) << (n & 63);
                if (n >= 0 && n < 64)
                    low |= bit;
                else if (n >= 64 && n < kTable)
                    high |= bit;
            }
            return BitCount(low & low_) + BitCount(high & high_);
        }
        std::uint64_t seen[kTable / 64] = {};
        int total = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const int n = part[i];
            if (n >= 0 && n < kTable) {
                std::uint64_t& word = seen[n >> 6];
                const std::uint64_t bit = std::uint64_t(1) << (n & 63);
                if ((word & bit) == 0) {
                    word |= bit;
                    total += table_[static_cast<std::size_t>(n)];
                }
            } else if (std::find(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(i), n) ==
                       part.begin() + static_cast<std::ptrdiff_t>(i)) {
                total += static_cast<int>(std::count(others_.begin(), others_.end(), n));
            }
        }
        return total;
    }

private:
    static constexpr int kTable = 128;
    std::array<int, kTable> table_{};
    std::vector<int> others_;
    bool distinct_ = false; // every entry a different number of the table
    std::uint64_t low_ = 0; // the entries as bits
    std::uint64_t high_ = 0;
};

// The winning list split into its parts, ready for many tickets: a drawing's first numbers up to
// the drawn count are its main numbers, whatever follows them (MainNumberCount).
class WinningParts {
public:
    WinningParts(std::span<const int> winning, int drawnCount, int bonusCount)
        : drawn_(drawnCount), bonus_(bonusCount),
          main_(winning.first(MainNumberCount(winning.size(), drawnCount))),
          bonusPart_(winning.subspan(MainNumberCount(winning.size(), drawnCount))) {}

    TicketMatch Match(std::span<const int> ticket) const {
        const std::size_t mainSize = MainPartSize(ticket.size(), drawn_, bonus_);
        return {main_.Matches(ticket.first(mainSize)), bonusPart_.Matches(ticket.subspan(mainSize))};
    }

private:
    int drawn_;
    int bonus_;
    PartCounts main_;
    PartCounts bonusPart_;
};

void AppendNumbersText(std::string& text, std::span<const int> numbers) {
    for (int n : numbers) {
        AppendNumberText(text, n);
        text += ' ';
    }
}

// The listed tickets of one chunk; kept by its slot from batch to batch, so its room is reused.
struct ChunkHits {
    struct Hit {
        std::uint64_t ticketInChunk; // from 0
        std::size_t textEnd;
        TicketMatch match;
    };
    std::string texts;
    std::vector<Hit> hits;
    std::uint64_t tickets = 0;
};

} // namespace

bool RelationHolds(MatchRelation relation, int count, int target) {
    switch (relation) {
    case MatchRelation::Greater:
        return count > target;
    case MatchRelation::Less:
        return count < target;
    case MatchRelation::Equal:
        return count == target;
    case MatchRelation::GreaterOrEqual:
        return count >= target;
    case MatchRelation::LessOrEqual:
        return count <= target;
    }
    return false;
}

std::size_t MainPartSize(std::size_t size, int drawnCount, int bonusCount) {
    if (bonusCount <= 0)
        return size;
    const auto whole = static_cast<std::size_t>(std::max(drawnCount, 0) + bonusCount);
    return size >= whole ? size - static_cast<std::size_t>(bonusCount) : size;
}

TicketMatch CountMatches(std::span<const int> winning, std::span<const int> ticket, int drawnCount,
                         int bonusCount) {
    return WinningParts(winning, drawnCount, bonusCount).Match(ticket);
}

std::string CheckNumbersText(std::span<const int> numbers) {
    std::string text;
    AppendNumbersText(text, numbers);
    return text;
}

std::string MatchedText(TicketMatch match, int bonusCount) {
    std::string text = std::to_string(match.main);
    if (bonusCount > 0)
        text += " + " + std::to_string(match.bonus);
    return text;
}

std::uint64_t ScanWinningTickets(const char* begin, const char* end, const WinningCheck& check,
                                 const std::function<void(const CheckHit&)>& onHit,
                                 const std::function<void(std::uint64_t)>& progress, unsigned threads) {
    const WinningParts parts(check.winning, check.drawnCount, check.bonusCount);
    if (threads == 0)
        threads = StoreScanThreads();
    std::vector<ChunkHits> results(StoreScanSlots(threads));
    std::uint64_t listed = 0;
    std::uint64_t checked = 0;
    ScanStoreChunks(
        begin, end, threads,
        [&](const TicketChunk& chunk, const ChunkWork& where) {
            ChunkHits& out = results[where.slot];
            out.texts.clear();
            out.hits.clear();
            TicketReader reader(chunk.begin, chunk.end);
            std::uint64_t ticket = 0;
            for (; reader.Next(); ++ticket) {
                const TicketMatch match = parts.Match(reader.Numbers());
                if (!RelationHolds(check.relation, match.main, check.target))
                    continue;
                AppendNumbersText(out.texts, reader.Numbers());
                out.hits.push_back({ticket, out.texts.size(), match});
            }
            out.tickets = ticket;
        },
        // The chunks come in store order, so the tickets before a chunk are those of the chunks
        // taken before it.
        [&](unsigned slot) {
            const ChunkHits& in = results[slot];
            std::size_t textBegin = 0;
            for (const ChunkHits::Hit& hit : in.hits) {
                onHit({checked + hit.ticketInChunk + 1,
                       std::string_view(in.texts).substr(textBegin, hit.textEnd - textBegin), hit.match});
                textBegin = hit.textEnd;
            }
            listed += in.hits.size();
            checked += in.tickets;
            if (progress)
                progress(checked);
        },
        1 << 19, false);
    return listed;
}

std::optional<std::uint64_t> RunWinningCheck(Connection& db, const std::string& storePath,
                                             const WinningCheck& check,
                                             const std::function<void(std::uint64_t)>& progress,
                                             const SpaceWorkRunner& giveBack) {
    MappedFile store;
    if (!store.open(storePath))
        throw TicketsError("File error!");
    if (store.size() == 0)
        return std::nullopt;

    std::uint64_t listed = 0;
    ReplaceTableRows(
        db, QStringLiteral("CheckWinning"), 4,
        [&](PreparedStatement& insert) {
            std::uint64_t hitNo = 0;
            // The few matched texts are made once each and shared by the rows: each count is at most
            // the length of the winning list.
            const std::size_t side = check.winning.size() + 1;
            std::vector<QString> matchedTexts(side * side);
            listed = ScanWinningTickets(
                store.begin(), store.end(), check,
                [&](const CheckHit& hit) {
                    insert.Bind(0, QString::number(++hitNo));
                    insert.Bind(1, QString::number(hit.ticketNo));
                    insert.Bind(2, QString::fromLatin1(hit.numbers.data(),
                                                       static_cast<qsizetype>(hit.numbers.size())));
                    QString& matched = matchedTexts[static_cast<std::size_t>(hit.match.main) * side +
                                                    static_cast<std::size_t>(hit.match.bonus)];
                    if (matched.isEmpty())
                        matched = QString::fromStdString(MatchedText(hit.match, check.bonusCount));
                    insert.Bind(3, matched);
                    insert.Run();
                },
                progress);
        },
        giveBack);
    return listed;
}
