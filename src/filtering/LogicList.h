#pragma once

// A logic list decides from a count of passing items and the number of items whether a whole
// passes: a filtering run decides a ticket from how many filters it passed, and an advanced filter
// decides itself from how many of its condition rows hold.

#include <string>
#include <vector>

using LogicList = std::vector<int>;

// Every item must pass.
constexpr int LogicAndCode = 1000001;
// At least one item must pass.
constexpr int LogicOrCode = 1000000;

// "" and "AND" give [LogicAndCode], "OR" gives [LogicOrCode] (exact, case-sensitive, untrimmed);
// any other text is a number list of accepted counts read by ParseRangeList, which raises
// EConvertError for a text that is no number list.
LogicList DecodeLogicText(const std::string& text);

// With the single entry LogicAndCode: passing equals items; with the single entry LogicOrCode:
// passing is at least 1; otherwise passing equals one of the entries (an empty list accepts
// nothing, and in a longer list the codes are plain numbers).
bool LogicListAccepts(const LogicList& list, long long passing, long long items);
