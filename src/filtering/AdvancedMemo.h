#pragma once

// The condition memo of the advanced kinds 22 "Adv Number Count", 23 "Adv Number Sum" and
// 24 "Successive Number Filter", as the advanced condition editor writes it:
//
//   memo := { name "[" positions "]" "[" values "]" "|" } "$" flag logic
//
// e.g. "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0 1]|$1AND". Positions and values are number
// lists; flag "1" makes the logic text ("AND", "OR", "" or a number list of accepted counts of
// passing rows) count, any other digit means every row must hold.

#include "filtering/LogicList.h"

#include <string>
#include <string_view>
#include <vector>

// The row names of an advanced kind, in sub-kind order (sub-kind n is entry n - 1); empty for any
// other kind.
const std::vector<std::string_view>& AdvancedRowNames(int kind);

// Reads memoText into the four row lists. An empty memo adds nothing (RowLogic stays empty);
// "|$1AND" has no rows and decodes its logic, while "$1AND" reads its flag from the "A" and raises
// (see ReadMemoTail). Raises (EConvertError or std::runtime_error) for a memo it
// cannot read, and for a row whose name is not one of the kind's row names.
void ParseAdvancedMemo(int kind, std::string memoText, std::vector<int>& subKinds,
                       std::vector<std::vector<int>>& rowPositions, std::vector<std::vector<int>>& rowValues,
                       LogicList& rowLogic);
