#pragma once

// The condition memos of the set and drawing kinds 25 to 39, as their condition dialogs write them.
// Rows are followed by "|", then comes the logic tail "$" flag logic (see ReadMemoTail):
//
//   group rows (25, 26, 29-37, 39):  numbers "[" positions "]" "[" counts "]"
//   must-contain rows (27):          numbers "[" positions "]"
//   locked rows (28):                key "[" numbers "]" "[" positions "]" "[" counts "]"
//
// The numbers part of a group or must-contain row is read untrimmed; positions and counts are
// trimmed. An empty memo adds no row and leaves RowLogic empty; "|$1AND" has no rows and decodes
// its logic, while the tail without its "|" ("$1AND", what a dialog writes for no rows) reads its
// flag from the logic text and raises for a letter there. Every parser raises (EConvertError or
// std::runtime_error) for text it cannot read.
//
// The history memo of kind 38 has no logic tail: { drawing "|" } positions "&" counts.

#include "filtering/LogicList.h"

#include <string>
#include <vector>

void ParseGroupMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                    std::vector<std::vector<int>>& rowPositions, std::vector<std::vector<int>>& rowValues,
                    LogicList& rowLogic);
void ParseMustContainMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                          std::vector<std::vector<int>>& rowPositions, LogicList& rowLogic);
void ParseLockedNumbersMemo(std::string memo, std::vector<int>& subKinds,
                            std::vector<std::vector<int>>& rowSets,
                            std::vector<std::vector<int>>& rowPositions,
                            std::vector<std::vector<int>>& rowValues, LogicList& rowLogic);
// Appends one drawing per row to rowSets and the one counts list to rowValues; replaces positions.
void ParseHistoryDrawingsMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                              std::vector<int>& positions, std::vector<std::vector<int>>& rowValues);
