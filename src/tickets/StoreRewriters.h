#pragma once

// The operations of the tickets grid that change the store. Each reads the whole store once and
// writes it anew through a temporary file in its folder, renamed over the store only when
// complete: a failure raises TicketsError and leaves the old store byte for byte. Kept tickets
// are written anew from their numbers, with page marks by the page rule.

#include <cstdint>
#include <string>
#include <vector>

// The store followed by one new untagged ticket of the given numbers, in the given order. Every
// number must lie in 1..maxNumber (otherwise TicketsError, store unchanged). A missing or empty
// store gives a store of the new ticket alone.
void AppendTicket(const std::string& path, const std::vector<int>& numbers, int maxNumber);

// The make of a ticket of a lottery: `drawn` numbers, then, on tickets that carry them, `bonus`
// bonus numbers, which are drawn apart and may repeat a number of the first part.
struct TicketMake {
    int drawn = 0;
    int bonus = 0;
};
// Why the numbers, in the order typed, cannot be a ticket of that make ("" when they can): a count
// that is neither drawn nor drawn + bonus, or a number that stands twice among the drawn part or
// twice among the bonus part. The message quotes the numbers as two-digit texts.
std::string NewTicketProblem(const std::vector<int>& numbers, const TicketMake& make);

// The store without its ordinal-th ticket (from 1); an ordinal that matches no ticket rewrites
// the store unchanged.
void DeleteTicket(const std::string& path, std::int64_t ordinal);

// The numbers of every ticket in ascending order, repeats and tags kept; with all false the last
// number of each ticket stays last and the ones before it are sorted.
void SortTicketNumbers(const std::string& path, bool all = true);

// Only the untagged tickets.
void DeleteXTaggedTickets(const std::string& path);

// Only the tagged tickets (those that failed the last filtering), each written untagged.
void DeleteUntaggedTickets(const std::string& path);

// DeleteTicket, SortTicketNumbers, DeleteXTaggedTickets and DeleteUntaggedTickets raise
// TicketsError "Read File Error!" ("Read FileError!" for DeleteUntaggedTickets) when the store is
// missing, empty or unreadable.
