#pragma once

// Bonus numbers on the tickets store: every ticket is written anew with bonus numbers behind its
// own numbers, in one of three modes. The store is read through a read-only view and written
// through TicketWriter (a temporary file renamed over the store when complete), so any failure
// leaves the store as it was.

#include "tickets/TicketsFile.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class BonusMode {
    All,    // every ticket once with each combination, the combinations of a ticket together
    InTurn, // every ticket once, with the next combination in turn (the first again after the last)
    Random, // every ticket once, with that many different candidates drawn at random, ascending
};

// A request that cannot be served, refused before the store is touched; the message is for the
// user and says why. The store still holds the tickets it held.
class BonusRefused : public TicketsError {
public:
    using TicketsError::TicketsError;
};

// Memory the combination list of one request may take; larger requests are refused.
constexpr std::uint64_t kBonusMemoryBudget = std::uint64_t(128) << 20;

// Why the candidates are not bonus numbers of the current lottery ("" when they are): names the
// first one outside 1..highestBonus, or outside 1..99 when highestBonus is 0 (not known). Every
// generator that writes bonus numbers checks its candidates here.
QString BonusCandidatesProblem(std::span<const int> candidates, int highestBonus);

// Why `count` bonus numbers a ticket cannot be taken from these candidates in that mode ("" when
// they can): a count outside 1..14; fewer candidates than the count; a candidate outside 1..99,
// or above highestBonus when that is above 0; in mode Random, fewer different candidates than the
// count; in the combination modes, more combinations than kBonusMemoryBudget holds.
QString BonusRequestProblem(std::span<const int> candidates, int count, BonusMode mode, int highestBonus);

// The first ticket of the store at storePath that holds `numbers` numbers or more: its ordinal
// (from 1, as the tickets grid numbers it) and its numbers. The store is read through a view up
// to that ticket. Nothing for a missing, empty or unreadable store or when no ticket is that long.
struct StoreTicket {
    std::uint64_t Ordinal = 0;
    std::vector<int> Numbers;
};
std::optional<StoreTicket> FirstTicketOf(const std::string& storePath, std::size_t numbers);

// Rewrites the store at storePath with `count` bonus numbers from the candidates on every ticket,
// in the given mode, every ticket untagged, page marks by the page rule. The combination list
// (`combinations`) is emptied first and rebuilt from the candidates (BuildBonusCombinations), in
// mode Random too, which does not use it and draws through `draw` (a non-negative pseudo-random
// integer per call); there a list larger than kBonusMemoryBudget is not built and stays empty.
// Returns the number of tickets written.
//
// Before anything is written: a BonusRequestProblem raises BonusRefused; so does an output that
// would not fit on the disk of the store's folder or that cannot be counted in 64 bits. A store
// that is missing, empty or unreadable raises TicketsError "Read File Error: " + storePath; a
// failed write raises TicketsError. In every case the store keeps its former bytes.
std::uint64_t AppendBonusNumbers(const std::string& storePath, std::span<const int> candidates, int count,
                                 BonusMode mode, int highestBonus,
                                 std::vector<std::vector<int>>& combinations,
                                 const std::function<int()>& draw);

// The bonus step of generating tickets: the candidates are the bonus memo's text (trimmed, read as
// a number list; EConvertError for a bad item), `bonusCount` numbers a ticket, the mode of the
// main window's bonus buttons, highestBonus the lottery's highest bonus number (0: not known).
// Random draws come from the program's shared generator. Returns the number of tickets written.
// When it raises, the store still holds the generated tickets: the caller can count and show them
// before it reports the message; BonusRefused covers the requests that cannot be served, such as
// fewer candidates than bonusCount. `combinations`, when given, receives the combination list.
std::uint64_t AddBonusNumbersToTickets(const std::string& storePath, const QString& memoText, int bonusCount,
                                       BonusMode mode, int highestBonus,
                                       std::vector<std::vector<int>>* combinations = nullptr);
