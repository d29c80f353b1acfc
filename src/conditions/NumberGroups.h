#pragma once

#include <QString>
#include <vector>

// Sets of lottery numbers by remainder and by multiple, as the number-set condition editor's
// residue rule fills them and the Divided and Multiple statistics pages count them.

// The numbers 1 to maxNumber whose remainder by `divisor` is one of `remainders`, ascending, each
// once. A divisor below 1 gives none.
std::vector<int> NumbersWithRemainders(int divisor, const std::vector<int>& remainders, int maxNumber);

// The multiple group of a number: 7 for a multiple of 7, else 5 for a multiple of 5, else 3 for a
// multiple of 3, else 2 for an even number, else 1; tested in that order.
int MultipleGroupOf(int number);
// The five groups in the order the editor lists them.
inline constexpr int MultipleGroups[5] = {7, 5, 3, 2, 1};

// The numbers 1 to maxNumber in any of the given multiple groups, ascending, each once.
std::vector<int> NumbersInMultipleGroups(const std::vector<int>& groups, int maxNumber);

// Numbers as a list text: two-digit ("07"), separated by single blanks, none at the ends.
QString NumberListText(const std::vector<int>& numbers);
