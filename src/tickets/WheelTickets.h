#pragma once

#include "NumberTexts.h"

#include <cstdint>
#include <string>
#include <vector>

// The numbers a wheel ticket may hold.
constexpr int kWheelTicketFewestNumbers = 2;
constexpr int kWheelTicketMostNumbers = 7;
// Whether the wheel writer makes tickets of k numbers.
constexpr bool WheelTicketsTake(int k) {
    return k >= kWheelTicketFewestNumbers && k <= kWheelTicketMostNumbers;
}

// Replaces the store at path with one ticket per wheel design line, in line order: the numbers of
// slots p - 1 for the line's first k positions p, in ascending numeric order, untagged, with page
// marks by the page rule. n is the count of picked numbers; positions must lie in 1..n.
//   k outside 2..7, or noWrite: the store is replaced by an empty one.
// The whole design is read and checked before the store is touched: a line that cannot be read or
// names a position outside 1..n raises WheelFormatError, a line of fewer than k positions, a slot
// among 0..n-1 without a number text or a full disk raise TicketsError. A failed write raises
// TicketsError and leaves the old store whole.
void WriteWheelTickets(int k, const NumberTextSlots& numberTexts, const std::string& path, bool noWrite,
                       const std::vector<std::string>& lines, int n);
