/*
 * Feeds lines of wheel designs to ParseWheelLines() and checks the positions it returns or the
 * error it raises. Two tables drive most of the checks: one pairs lines with the expected
 * positions, the other with the full text of a WheelFormatError. Each table row runs as a test of
 * its own through a parameterized suite, and a separate test covers a long design. The parser gets
 * the lines and the highest position allowed; no files are involved.
 */
#include "tickets/WheelLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Design = std::vector<std::vector<int>>;

struct GoodCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters
    // and digits.
    const char* name;
    std::vector<std::string> lines;
    // Highest position a line may use; positions run from 1 to n.
    int n;
    Design expected;
};

class WheelLinesGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WheelLinesGood, ParsesEveryLineInFileOrder) {
    const GoodCase& c = GetParam();
    EXPECT_EQ(ParseWheelLines(c.lines, c.n), c.expected);
}

// Shared by the first three cases, which write the same six positions in different layouts.
const Design kSix = {{1, 3, 5, 7, 8, 9}};

// Blanks inside a run of pairs carry no meaning: "0105 12" is read as 010512 and gives 1, 5, 12.
// In "0105 123" the pairs are 01, 05 and 12, and the 3 is left over.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WheelLinesGood,
    ::testing::Values(
        GoodCase{"PairsWithBlanks", {"01 03 05 07 08 09"}, 9, kSix},
        GoodCase{"OneDigitPositions", {"1 3 5 7 8 9"}, 9, kSix},
        GoodCase{"PairsWithoutBlanks", {"010305070809"}, 9, kSix},
        // Lines of the same blank-free length must not be taken for pairs: "1 2 3 4 5" is five
        // positions, not the fields 12 and 34.
        GoodCase{"EqualLengthOneDigitLines",
                 {"1 2 3 4 5", "1 2 3 4 6", "1 2 3 5 6"},
                 6,
                 {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}}},
        // Each line decides its own layout.
        GoodCase{"MixedLayouts",
                 {"1 2 3 4 10", "010512", "1 2 3 5 6", "07 11 12"},
                 12,
                 {{1, 2, 3, 4, 10}, {1, 5, 12}, {1, 2, 3, 5, 6}, {7, 11, 12}}},
        GoodCase{"PairsWithStrayBlanks", {"0105 12", " 01 0512 "}, 12, {{1, 5, 12}, {1, 5, 12}}},
        GoodCase{"TwoDigitPairs", {"101112"}, 12, {{10, 11, 12}}},
        GoodCase{"OrderKept", {"09 01 05"}, 9, {{9, 1, 5}}},
        GoodCase{"CrLfEndings", {"01 02 03\r", "1 2 4\r", "010305\r"}, 5, {{1, 2, 3}, {1, 2, 4}, {1, 3, 5}}},
        GoodCase{
            "BlankAndEmptyLinesSkipped", {"", "1 2 3", "   ", "\r", "2 3 4", ""}, 4, {{1, 2, 3}, {2, 3, 4}}},
        GoodCase{"SixteenPositions",
                 {"01020304050607080910111213141516"},
                 16,
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}},
        // An odd last character makes no pair and is passed over, whatever it is.
        GoodCase{"OddLastCharacterPassedOver",
                 {"01020", "0105 123", "010203x\r"},
                 12,
                 {{1, 2}, {1, 5, 12}, {1, 2, 3}}},
        GoodCase{"NoLines", {}, 6, {}}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string> lines;
    int n;
    std::string message; // the whole message of the error
};

class WheelLinesBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(WheelLinesBad, RaisesNamingTheLine) {
    const BadCase& c = GetParam();
    try {
        ParseWheelLines(c.lines, c.n);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test through googletest.
        FAIL() << "no error raised";
    } catch (const WheelFormatError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WheelLinesBad,
    ::testing::Values(
        BadCase{"PositionAboveCount",
                {"1 2 3", "1 2 13"},
                12,
                "Wheel design line 2: position 13 is outside 1..12"},
        BadCase{"PairAboveCount", {"010213"}, 12, "Wheel design line 1: position 13 is outside 1..12"},
        BadCase{
            "PositionZero", {"1 2 3", "", "0 1 2"}, 12, "Wheel design line 3: position 0 is outside 1..12"},
        BadCase{"PairZero", {"000102"}, 12, "Wheel design line 1: position 0 is outside 1..12"},
        BadCase{"Letter",
                {"1 2 3", "1 a 3"},
                9,
                "Wheel design line 2: 'a' is not a position (only digits are allowed)"},
        BadCase{"LetterInPair",
                {"01020x"},
                9,
                "Wheel design line 1: '0x' is not a position (only digits are allowed)"},
        BadCase{
            "Sign", {"+1 2 3"}, 9, "Wheel design line 1: '+1' is not a position (only digits are allowed)"},
        BadCase{"Tab", {"1\t2"}, 9, "Wheel design line 1: '1\t' is not a position (only digits are allowed)"},
        BadCase{"SeventeenPositions",
                {"0102030405060708091011121314151617"},
                20,
                "Wheel design line 1: 17 positions; a line holds at most 16"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// A fault in a late line is found before anything is returned: the whole design is checked.
TEST(WheelLines, FaultInLastLineRejectsWholeDesign) {
    std::vector<std::string> lines(500, "01 02 03 04 05 06\r");
    lines.push_back("01 02 03 04 05 50\r");
    EXPECT_THROW(ParseWheelLines(lines, 49), WheelFormatError);
    // Only the last position changes, from 50 to 49, which shows that the 50 caused the error and
    // that the highest position itself is accepted.
    lines.back() = "01 02 03 04 05 49\r";
    EXPECT_EQ(ParseWheelLines(lines, 49).size(), 501u);
}

} // namespace
