#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The numbers standing at the given 1-based positions, in the order of the positions. A position
// given twice yields its number twice; a position below 1 or beyond the numbers adds nothing, so
// the selection can be shorter than the positions, or empty. Nothing is sorted.
std::vector<int> SelectByPositions(std::span<const int> numbers, std::span<const int> positions);

// The same selection written into out, for callers that measure many tickets and must not
// allocate per ticket; returns how many numbers were written. It stops when out is full, so an out
// at least as long as positions always takes the whole selection.
std::size_t SelectByPositions(std::span<const int> numbers, std::span<const int> positions,
                              std::span<int> out);

// Whether n is a prime number: 0 and 1 are not, 2 is, and no negative number is.
bool IsPrime(int n);
