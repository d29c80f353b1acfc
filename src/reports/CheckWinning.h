#pragma once

// The winnings check: every ticket of the store is compared with the numbers of one drawing, and
// the tickets whose count of matched main numbers stands in the chosen relation to the chosen
// count are listed in table CheckWinning (HitNo, TicketNo, Numbers, Matched).

#include "ResultRows.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Connection;

// The relations in the order of the window's list: ">", "<", "=", ">=", "<=".
enum class MatchRelation { Greater, Less, Equal, GreaterOrEqual, LessOrEqual };

bool RelationHolds(MatchRelation relation, int count, int target);

struct TicketMatch {
    int main = 0;
    int bonus = 0;
};

// What one check compares.
struct WinningCheck {
    std::vector<int> winning; // as written, repeats kept
    MatchRelation relation = MatchRelation::Equal;
    int target = 0;
    int drawnCount = 0;
    int bonusCount = 0; // 0: the lottery has no bonus balls
};

// The bonus part of a ticket's numbers: with bonus balls, a ticket of at least drawn + bonus numbers
// ends with its bonus numbers and holds its main numbers before them; a shorter one is all main.
// (A drawing's parts are split by MainNumberCount.)
std::size_t MainPartSize(std::size_t size, int drawnCount, int bonusCount);

// The matches of one ticket: each entry of the winning main part found among the ticket's main
// part counts once (an entry written twice counts twice), and likewise for the bonus parts.
TicketMatch CountMatches(std::span<const int> winning, std::span<const int> ticket, int drawnCount,
                         int bonusCount);

// The row texts: every number as two digits followed by one blank; the main count, and with bonus
// balls " + " and the bonus count.
std::string CheckNumbersText(std::span<const int> numbers);
std::string MatchedText(TicketMatch match, int bonusCount);

// One listed ticket, handed over in store order.
struct CheckHit {
    std::uint64_t ticketNo;   // the ticket's ordinal in the store, from 1
    std::string_view numbers; // CheckNumbersText of the ticket
    TicketMatch match;
};

// Checks every ticket of the store held in [begin, end): onHit runs on the calling thread for
// every listed ticket in store order; progress(tickets checked so far) runs there now and then.
// Returns the number of tickets listed.
std::uint64_t ScanWinningTickets(const char* begin, const char* end, const WinningCheck& check,
                                 const std::function<void(const CheckHit&)>& onHit,
                                 const std::function<void(std::uint64_t)>& progress = {},
                                 unsigned threads = 0);

// Runs the check over the store at storePath and puts its rows in place of those of table
// CheckWinning, in one transaction with one prepared insert, then gives the room of the old rows
// back (ReplaceTableRows, through giveBack when set). An empty store changes nothing and gives no
// result; a store that cannot be read raises TicketsError "File error!". A failure while the rows
// are written rolls them back: the table keeps the rows of the last check.
std::optional<std::uint64_t> RunWinningCheck(Connection& db, const std::string& storePath,
                                             const WinningCheck& check,
                                             const std::function<void(std::uint64_t)>& progress = {},
                                             const SpaceWorkRunner& giveBack = {});
