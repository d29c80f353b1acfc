/*
 * Reads the memo text of an advanced condition into parallel lists, one entry a row, and a
 * separate logic list. The parser eats its own copy of the text from the front, looks each row
 * name up in the table of the kind and leaves the closing part to ReadMemoTail. A name's place in
 * its table gives the number stored for the row, so reordering a table changes what stored numbers
 * mean.
 */
#include "AdvancedMemo.h"

#include "common/ParseRangeList.h"
#include "filtering/MemoReading.h"
#include "platform/Trim.h"

#include <algorithm>
#include <stdexcept>

const std::vector<std::string_view>& AdvancedRowNames(int kind) {
    static const std::vector<std::string_view> counts = {"Odd", "Even", "High", "Low", "Prime"};
    static const std::vector<std::string_view> sums = {
        "Number Sum",       "High Numbers Sum", "Low Numbers Sum",    "Odd Numbers Sum",
        "Even Numbers Sum", "Prime Sum",        "The Unit Number Sum"};
    static const std::vector<std::string_view> successive = {
        "Successive",   "Successive Groups", "Odd Successive", "Even Successive",
        "Successive 2", "Successive 3",      "Successive 4",   "Successive 5"};
    static const std::vector<std::string_view> none;
    switch (kind) {
    case 22:
        return counts;
    case 23:
        return sums;
    case 24:
        return successive;
    default:
        return none;
    }
}

// Rows are appended, so lists that already hold entries keep them, and rows read before a raise
// stay in place.
void ParseAdvancedMemo(int kind, std::string memoText, std::vector<int>& subKinds,
                       std::vector<std::vector<int>>& rowPositions, std::vector<std::vector<int>>& rowValues,
                       LogicList& rowLogic) {
    std::string& t = memoText;
    if (t.empty())
        return;
    const std::vector<std::string_view>& names = AdvancedRowNames(kind);
    // After a row the text starts with the bar that closed it: "Odd[1 2 ][2-3]|$1AND" becomes
    // "|$1AND", where the "$" at index 1 ends the loop with the bar still there for ReadMemoTail.
    while (t.find('|') != std::string::npos) {
        const std::size_t before = t.size();
        if (t[0] == '|') {
            if (t.find('$') == 1)
                break; // the tail
            t.erase(0, 1);
        }
        const std::string name = TextBefore(t, '[');
        auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            throw std::runtime_error("'" + name + "' is no row of this filter");
        // Sub-kinds count from 1: "Even" is entry 1 of its table and is stored as 2.
        subKinds.push_back(static_cast<int>(found - names.begin()) + 1);
        DropThrough(t, '[');
        rowPositions.push_back(ParseRangeList(Trim(TextBefore(t, ']'))));
        DropThrough(t, '[');
        rowValues.push_back(ParseRangeList(Trim(TextBefore(t, ']'))));
        DropThrough(t, ']');
        // Each pass must shorten the text, or the loop would never end.
        if (t.size() == before)
            throw std::runtime_error("unreadable condition row");
    }
    rowLogic = ReadMemoTail(t);
}
