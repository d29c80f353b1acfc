#pragma once

#include "statistics/StatisticPage.h"

#include <string>

// The Lotto Number Hits page: how often every number of the lottery stands at the marked
// positions of the range's drawings, as a text report from the most to the least drawn. The numbers
// 1 to 80 are counted and ordered, and the first maxNumber (at most 80) are listed, so a number
// above maxNumber that the history holds from a time when the lottery drew higher numbers is listed
// by its hits like any other. Lines, each ended by "\n" but the last:
// "Numbers  Hits"; one line per number, most hits first and equal hits ascending: " ", the number
// two-digit, eleven blanks and the hits; an empty line; "Numbers from hot to cold Sort:"; the
// numbers in the same order, each followed by one blank.
std::string CalcNumberHitsStat(const StatisticInput& input);
