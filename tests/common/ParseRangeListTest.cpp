/*
 * Holds ParseRangeList to a table of texts, each paired with either the list it must give or the
 * exact EConvertError message. One parameterised test walks that table and compares the list or
 * the message, depending on whether the case carries an error. Separate tests cover what a table
 * row cannot show easily: the item limit, with a text built in a loop, and QString input next to
 * plain literals.
 */
#include "common/ParseRangeList.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string text;
    std::vector<int> numbers;         // expected list when no error is expected
    std::optional<std::string> error; // expected EConvertError message
};

// Shows a case by its text, control characters escaped, so that test names stay readable.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"';
    // The unsigned type matters: where char is signed, the bytes of a non-ASCII character would be
    // negative, pass the "< 32" test and be printed as escapes.
    for (unsigned char ch : c.text) {
        if (ch < 32)
            *os << "\\x" << std::hex << int(ch) << std::dec;
        else
            *os << ch;
    }
    *os << '"';
}

// The text quoted is the piece that failed to convert, not the whole input: "1 x 3" names 'x', and
// an empty piece gives ''.
std::string NotInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

// One space separates items, so a doubled, leading or trailing space makes an empty item, which
// fails. A range splits at its first '-' : "1-2-3" leaves "2-3" as the upper end, "-4" has an
// empty lower end, while "3--1" runs from 3 down to -1 and so adds nothing. The limit counts the
// list as a whole: "5 1-1000000" would reach 1000001 numbers.
const Case kCases[] = {
    {"", {}, {}},
    {"null", {}, {}},
    {"NULL", {}, NotInteger("NULL")},
    {"null ", {}, NotInteger("null")},
    {"7", {7}, {}},
    {"07", {7}, {}},
    {"+7", {7}, {}},
    {"4 7 13 16 20-26 36 52", {4, 7, 13, 16, 20, 21, 22, 23, 24, 25, 26, 36, 52}, {}},
    {"9 1 9", {9, 1, 9}, {}},
    {"5-5", {5}, {}},
    {"9-3", {}, {}},
    {"3 9-3 4", {3, 4}, {}},
    {"1-3 2-4", {1, 2, 3, 2, 3, 4}, {}},
    {"1-2-3", {}, NotInteger("2-3")},
    {"3--1", {}, {}},
    {"-3--1", {}, NotInteger("")},
    {"-4", {}, NotInteger("")},
    {"4-", {}, NotInteger("")},
    {"a-b", {}, NotInteger("a")},
    {"1  2", {}, NotInteger("")},
    {" 1", {}, NotInteger("")},
    {"1 ", {}, NotInteger("")},
    {"1,2", {}, NotInteger("1,2")},
    {"1\t2", {}, NotInteger("1\t2")},
    {"1 2\r\n", {}, NotInteger("2\r\n")},
    {"1 x 3", {}, NotInteger("x")},
    // The conversion is strictly decimal.
    {"0x10", {}, NotInteger("0x10")},
    {"2147483647", {2147483647}, {}},
    {"2147483648", {}, NotInteger("2147483648")},
    {"-2147483648", {}, NotInteger("")},
    {"0--2147483648", {}, {}},
    // Ranges that end at the largest int stop there instead of wrapping round.
    {"2147483646-2147483647", {2147483646, 2147483647}, {}},
    {"2147483647-2147483647", {2147483647}, {}},
    // A range may not blow the list up past a million numbers.
    {"1-2000000000", {}, "'1-2000000000' makes the number list longer than 1000000 numbers"},
    {"1-2147483647", {}, "'1-2147483647' makes the number list longer than 1000000 numbers"},
    {"5 1-1000000", {}, "'1-1000000' makes the number list longer than 1000000 numbers"},
    {"1-999999 5 6", {}, "'6' makes the number list longer than 1000000 numbers"},
};

class ParseRangeListTable : public ::testing::TestWithParam<Case> {};

TEST_P(ParseRangeListTable, GivesTheNumbersOrTheConversionError) {
    const Case& c = GetParam();
    // An empty list is a valid expectation, so the missing error, not the list, marks a case that
    // must succeed.
    if (!c.error) {
        EXPECT_EQ(ParseRangeList(c.text), c.numbers);
        return;
    }
    try {
        ParseRangeList(c.text);
        ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), *c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRangeListTable, ::testing::ValuesIn(kCases));

TEST(ParseRangeList, ReadsAtMostAMillionItemsAndIgnoresTheRest) {
    std::string text;
    // Item i is i % 80 + 1, so the first is 2 and the last, 1000000 % 80 + 1, is 1. The space
    // after each number keeps "junk" an item of its own.
    for (int i = 1; i <= kMaxRangeListItems; ++i)
        text += std::to_string(i % 80 + 1) + ' ';
    // The million-and-first item is not even converted.
    text += "junk";
    const std::vector<int> numbers = ParseRangeList(text);
    // Fatal on purpose: front() and back() are undefined on an empty vector.
    ASSERT_EQ(numbers.size(), std::size_t(kMaxRangeListItems));
    EXPECT_EQ(numbers.front(), 2);
    EXPECT_EQ(numbers.back(), kMaxRangeListItems % 80 + 1);
}

TEST(ParseRangeList, ARangeMayFillTheListExactly) {
    const std::vector<int> numbers = ParseRangeList(std::string("1-1000000"));
    ASSERT_EQ(numbers.size(), std::size_t(kMaxRangeListItems));
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 1000000);
}

TEST(ParseRangeList, TakesQtAndLiteralTextAlike) {
    EXPECT_EQ(ParseRangeList("03 10-11"), (std::vector<int>{3, 10, 11}));
    EXPECT_EQ(ParseRangeList(QStringLiteral("01 05-07")), (std::vector<int>{1, 5, 6, 7}));
    EXPECT_TRUE(ParseRangeList(QString()).empty());
    EXPECT_THROW(ParseRangeList(QStringLiteral("1 ")), EConvertError);
    EXPECT_TRUE(ParseRangeList(QStringLiteral("null")).empty());
    // A character beyond ASCII is named in the error as it stands.
    try {
        // Only the failing second item is quoted, and both UTF-8 bytes of its last character must
        // come through.
        ParseRangeList(QString::fromUtf8("01 0\u00e9"));
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'0\u00e9' is not a valid integer value");
    }
}

} // namespace
