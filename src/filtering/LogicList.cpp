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
    if (list.size() == 1 && list[0] == LogicAndCode)
        return passing == items;
    if (list.size() == 1 && list[0] == LogicOrCode)
        return passing >= 1;
    return std::any_of(list.begin(), list.end(), [passing](int v) { return v == passing; });
}

std::string TrimText(const std::string& text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), blank).base();
    return std::string(first, last);
}
