#pragma once

// The tickets numbers statistics: for every combination of k numbers (k 1, 2 or 3) of 1 to the
// highest number, how many tickets of the store hold all of its numbers, and that count's share of
// the sum of all counts. Rows go to table nsStat (RowNo, Numbers, AppearCount, Percent) in
// combination order: (1, 2, 3), (1, 2, 4), ..., (1, 2, max), (1, 3, 4), ...

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class Connection;

struct CombinationCounts {
    int k = 0;
    int maxNumber = 0;
    std::vector<std::uint64_t> counts; // one per combination, in combination order
    std::uint64_t total = 0;           // the sum of the counts
};

// Counts the combinations over the store held in [begin, end). A ticket counts for a combination
// when it holds each of its numbers; a number standing twice in a ticket counts once, and numbers
// outside 1..maxNumber count for nothing. maxNumber is 1..80 and k 1..3; maxNumber below k gives no
// combinations.
CombinationCounts CountTicketCombinations(const char* begin, const char* end, int maxNumber, int k,
                                          unsigned threads = 0);
// The same over the store at path: a missing or empty store has no tickets (every count 0); a store
// that cannot be read raises TicketsError "File error!".
CombinationCounts CountStoreCombinations(const std::string& path, int maxNumber, int k, unsigned threads = 0);

// Calls visit with every k-combination of 1..maxNumber, ascending, in combination order.
void ForEachCombination(int maxNumber, int k, const std::function<void(std::span<const int>)>& visit);

// nsStat.Numbers: the numbers as two digits joined by single blanks ("03 15").
std::string CombinationText(std::span<const int> numbers);
// nsStat.Percent: count / total rounded to single precision, times 100, with two decimals and "%"
// ("0.63%" for 1 of 160); "0.00%" when the total is 0.
std::string PercentText(std::uint64_t count, std::uint64_t total);

// Puts one row per combination in place of the rows of table nsStat, in one transaction with one
// prepared insert; progress(rows written) runs now and then. A failure leaves the old rows.
void WriteCombinationRows(Connection& db, const CombinationCounts& counts,
                          const std::function<void(std::uint64_t)>& progress = {});
