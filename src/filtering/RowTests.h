#pragma once

// The per-ticket tests of the filters made of condition rows: the advanced kinds 22 to 24, whose
// rows each name a measure, and the set and drawing kinds 25 to 39. Each takes the ticket's whole
// numbers in ticket order; a row looks at the ticket's numbers at its own positions (positions
// outside the ticket are passed over), and the rows that hold are counted and judged by the row
// logic (LogicListAccepts, with the number of rows as the items). Every row is evaluated. A row
// entry that a list lacks reads as an empty list, never past the end of a list.

#include "filtering/LogicList.h"

#include <span>
#include <vector>

using RowLists = std::span<const std::vector<int>>;

// Kind 22: the rows' sub-kinds 1 "Odd", 2 "Even", 3 "High", 4 "Low", 5 "Prime" count numbers.
bool TestAdvancedCounts(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                        RowLists rowValues, const LogicList& rowLogic, int maxNumber);
// Kind 23: 1 "Number Sum", 2 "High Numbers Sum", 3 "Low Numbers Sum", 4 "Odd Numbers Sum",
// 5 "Even Numbers Sum", 6 "Prime Sum", 7 "The Unit Number Sum".
bool TestAdvancedSums(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                      RowLists rowValues, const LogicList& rowLogic, int maxNumber);
// Kind 24: 1 "Successive", 2 "Successive Groups", 3 "Odd Successive", 4 "Even Successive",
// 5 to 8 "Successive 2" to "Successive 5".
bool TestAdvancedSuccessive(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                            RowLists rowValues, const LogicList& rowLogic);

// Row checks on the numbers a row selected. The hit count is how many entries of the set occur
// among the selected numbers: each entry counts at most once, an entry listed twice counts twice.
bool CountGroupHits(std::span<const int> selected, std::span<const int> numberSet,
                    std::span<const int> counts);
bool ContainsAllNumbers(std::span<const int> selected, std::span<const int> numberSet);
// Holds when the key is not selected; otherwise when the hit count is an accepted count.
bool CountLockedGroupHits(std::span<const int> selected, int key, std::span<const int> numberSet,
                          std::span<const int> counts);

// Kinds 25, 26, 29-37 and 39.
bool TestNumberGroups(std::span<const int> ticket, RowLists rowSets, RowLists rowPositions,
                      RowLists rowValues, const LogicList& rowLogic);
// Kind 27.
bool TestMustContain(std::span<const int> ticket, RowLists rowSets, RowLists rowPositions,
                     const LogicList& rowLogic);
// Kind 28: subKinds holds each row's key.
bool TestLockedNumbers(std::span<const int> ticket, std::span<const int> subKinds, RowLists rowPositions,
                       RowLists rowSets, RowLists rowValues, const LogicList& rowLogic);
// Kind 38: a past drawing is hit when the number of positions at which the ticket and the drawing
// hold the same number is one of the counts (rowValues[0]); holds when no drawing is hit.
bool TestHistoryDrawings(std::span<const int> ticket, RowLists drawings, std::span<const int> positions,
                         RowLists rowValues);
