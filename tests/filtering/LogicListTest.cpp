// Decoding a logic text and judging a count of passing items by it.
#include "filtering/LogicList.h"

#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// Only the exact words map to a code, and an empty text counts as AND. The other rows read as
// number lists: "3-1" runs downwards and so gives an empty list, "2 2" keeps its repeat, and
// "1000000" yields the same list as OR because LogicOrCode is that number.
TEST(LogicList, DecodesTheCodesExactlyAndEverythingElseAsANumberList) {
    struct Case {
        const char* text;
        LogicList list;
    } cases[] = {
        {"", {LogicAndCode}},
        {"AND", {LogicAndCode}},
        {"OR", {LogicOrCode}},
        {"null", {}},
        {"3-1", {}},
        {"1-3", {1, 2, 3}},
        {"2 2", {2, 2}},
        {"0", {0}},
        {"1000000", {LogicOrCode}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeLogicText(c.text), c.list) << '"' << c.text << '"';
}

// The words are matched with case and blanks included, so "and" falls through to the number parser
// and throws. A blank separates numbers, so "1  2" and "1 " each leave an empty item that cannot
// be converted.
TEST(LogicList, OtherSpellingsOfTheCodesAreNoNumberList) {
    for (const char* text : {"and", "Or", " AND", "AND ", "OR\t", "&&", "1  2", "1 "})
        EXPECT_THROW(DecodeLogicText(text), EConvertError) << '"' << text << '"';
}

// A code acts as a code only when it stands alone in the list. AND then accepts 0 of 0, while OR
// needs at least one passing item.
TEST(LogicList, AcceptsACountOfPassingItems) {
    struct Case {
        LogicList list;
        long long passing, items;
        bool accepted;
    } cases[] = {
        {{LogicAndCode}, 0, 0, true},
        {{LogicAndCode}, 2, 2, true},
        {{LogicAndCode}, 1, 2, false},
        {{LogicOrCode}, 0, 0, false},
        {{LogicOrCode}, 1, 3, true},
        {{LogicOrCode}, 0, 3, false},
        {{LogicOrCode}, 1, 1, true},
        {{}, 0, 0, false},
        {{}, 2, 2, false},
        {{0}, 0, 3, true},
        {{0}, 1, 3, false},
        {{1, 2, 3}, 2, 5, true},
        {{1, 2, 3}, 4, 5, false},
        {{2, 2}, 2, 4, true},
        {{2, 2}, 1, 4, false},
        // In a longer list the codes are plain counts.
        {{LogicAndCode, 1}, 2, 2, false},
        {{LogicOrCode, 1}, 3, 3, false},
        {{LogicAndCode, 1}, 1, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogicListAccepts(c.list, c.passing, c.items), c.accepted)
            << ::testing::PrintToString(c.list) << " " << c.passing << " of " << c.items;
}

} // namespace
