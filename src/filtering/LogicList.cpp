/*
 * Turns a logic text into a list and judges a passing count by it.
 */
#include "LogicList.h"

#include "common/ParseRangeList.h"

#include <algorithm>

LogicList DecodeLogicText(const std::string& text) {
    if (text.empty() || text == "AND")
        return {LogicAndCode};
    if (text == "OR")
        return {LogicOrCode};
    return ParseRangeList(text);
}

bool LogicListAccepts(const LogicList& list, long long passing, long long items) {
    // With no items at all, passing and items are both 0 and the ticket is accepted.
    if (list.size() == 1 && list[0] == LogicAndCode)
        return passing == items;
    if (list.size() == 1 && list[0] == LogicOrCode)
        return passing >= 1;
    return std::any_of(list.begin(), list.end(), [passing](int v) { return v == passing; });
}
