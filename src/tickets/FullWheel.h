#pragma once

#include "NumberTexts.h"

#include <cstdint>
#include <string>

// The numbers a ticket of the full combination writer may hold.
constexpr int kFullTicketFewestNumbers = 2;
constexpr int kFullTicketMostNumbers = 16;
// Whether the full combination writer makes tickets of k numbers.
constexpr bool FullWheelTakes(int k) {
    return k >= kFullTicketFewestNumbers && k <= kFullTicketMostNumbers;
}

// The tickets the full combination writer writes for n picked numbers and tickets of k numbers:
// C(n, k), 0 when it writes none.
long long FullWheelTicketCount(int n, int k);

// Bytes the full combination writer would write for n picked numbers and tickets of k numbers
// (0 when it writes nothing).
std::uint64_t FullWheelStoreBytes(int n, int k);

// Replaces the store at path with every combination of k of the positions 1..n, in lexicographic
// order (the last position changing fastest); position p stands for slot p - 1 of numberTexts.
// Tickets are untagged and page marks follow the page rule. `reserved` has no effect.
//   n < k: nothing happens, the store stays as it was.
//   k below 2 or above 16: the store is replaced by an empty one.
// Before the store is touched it raises TicketsError when n is above 80, a slot among 0..n-1 holds
// no number text, or the disk cannot hold the new store; a failed write raises TicketsError and
// leaves the old store whole.
void WriteFullWheel(const NumberTextSlots& numberTexts, const std::string& path, int n, int reserved, int k);
