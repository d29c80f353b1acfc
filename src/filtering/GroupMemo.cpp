/*
 * Parses condition memos by eating the text from the front: each step reads up to a delimiter,
 * then drops the text through it. Three of the parsers share ParseRowMemo, which handles the bars
 * between rows and the logic tail, and give it a callback that reads a single row; the history
 * memo has its own loop. Results are appended to the caller's vectors as they are read, so after
 * an exception these can hold part of a memo and differ in length.
 */
#include "GroupMemo.h"

#include "common/ParseRangeList.h"
#include "filtering/MemoReading.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <stdexcept>

namespace {

// The number list of the text before "]", trimmed.
std::vector<int> TrimmedListBeforeClose(const std::string& text) {
    return ParseRangeList(Trim(TextBefore(text, ']')));
}

// Reads the rows of a row memo with readRow, which reads one row from the front of the text, then
// the logic tail. The memo is used up.
template <class ReadRow> void ParseRowMemo(std::string& t, LogicList& rowLogic, ReadRow readRow) {
    if (t.empty())
        return;
    if (t.find('|') != std::string::npos) {
        do {
            // Measured before the leading bar is erased, so dropping a bar already counts as
            // progress. A pass that removes nothing raises below, which keeps this loop from
            // running forever.
            const std::size_t before = t.size();
            if (t[0] == '|') {
                // The bar is left in place for ReadMemoTail. In "5[1][1]|$1AND" the first pass
                // reads the row and leaves "|$1AND"; the second finds "$" at index 1 and stops.
                if (t.find('$') == 1)
                    break; // the tail
                t.erase(0, 1);
            }
            readRow(t);
            if (t.size() == before)
                throw std::runtime_error("unreadable condition row");
        } while (t.find('|') != std::string::npos);
    }
    rowLogic = ReadMemoTail(t);
}

} // namespace

void ParseGroupMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                    std::vector<std::vector<int>>& rowPositions, std::vector<std::vector<int>>& rowValues,
                    LogicList& rowLogic) {
    // Each row adds one entry to all three vectors, so the same index means the same row in each.
    ParseRowMemo(memo, rowLogic, [&](std::string& t) {
        rowSets.push_back(ParseRangeList(TextBefore(t, '[')));
        DropThrough(t, '[');
        rowPositions.push_back(TrimmedListBeforeClose(t));
        // Skips both the "]" that ends the positions and the "[" that opens the counts.
        DropThrough(t, '[');
        rowValues.push_back(TrimmedListBeforeClose(t));
        DropThrough(t, ']');
    });
}

void ParseMustContainMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                          std::vector<std::vector<int>>& rowPositions, LogicList& rowLogic) {
    ParseRowMemo(memo, rowLogic, [&](std::string& t) {
        rowSets.push_back(ParseRangeList(TextBefore(t, '[')));
        DropThrough(t, '[');
        rowPositions.push_back(TrimmedListBeforeClose(t));
        DropThrough(t, ']');
    });
}

void ParseLockedNumbersMemo(std::string memo, std::vector<int>& subKinds,
                            std::vector<std::vector<int>>& rowSets,
                            std::vector<std::vector<int>>& rowPositions,
                            std::vector<std::vector<int>>& rowValues, LogicList& rowLogic) {
    ParseRowMemo(memo, rowLogic, [&](std::string& t) {
        subKinds.push_back(StrToInt(TextBefore(t, '[')));
        DropThrough(t, '[');
        rowSets.push_back(TrimmedListBeforeClose(t));
        DropThrough(t, '[');
        rowPositions.push_back(TrimmedListBeforeClose(t));
        DropThrough(t, '[');
        rowValues.push_back(TrimmedListBeforeClose(t));
        DropThrough(t, ']');
    });
}

void ParseHistoryDrawingsMemo(std::string memo, std::vector<std::vector<int>>& rowSets,
                              std::vector<int>& positions, std::vector<std::vector<int>>& rowValues) {
    // Each bar ends one drawing, and what follows the last bar holds the positions and counts.
    // "3|9|1&2" gives the drawings 3 and 9, position 1 and count 2. An empty memo skips the loop
    // but still goes through both list conversions below.
    while (!memo.empty() && memo.find('|') != std::string::npos) {
        rowSets.push_back(ParseRangeList(Trim(TextBefore(memo, '|'))));
        DropThrough(memo, '|');
    }
    positions = ParseRangeList(TextBefore(memo, '&'));
    DropThrough(memo, '&');
    rowValues.push_back(ParseRangeList(memo));
}
