// The numbers of the drawings as the drawing metrics take them.
#include "data/DrawingsFile.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// Takes each drawing line in two forms, trimmed text and integers. A range is spelled out (14-16
// 05 gives 14, 15, 16, 5), and a blank line or lone date keeps its place as an empty entry.
TEST(DrawingNumbers, NumbersTextIsWhatFollowsTheDate) {
    const QStringList lines = {
        "6/12/1982 03 11 12 14 41 43 13\r", "", "8/7/1982", "  ", "1/1/2000  05 06 ", "11/19/2025 14-16 05",
    };
    const std::vector<std::string> texts = {"03 11 12 14 41 43 13", "", "", "", "05 06", "14-16 05"};
    EXPECT_EQ(DrawingNumberTexts(lines), texts);
    const std::vector<std::vector<int>> numbers = {
        {3, 11, 12, 14, 41, 43, 13}, {}, {}, {}, {5, 6}, {14, 15, 16, 5}};
    EXPECT_EQ(DrawingNumbers(lines), numbers);
}

// The first line is readable, yet x1 in the second fails the whole call.
TEST(DrawingNumbers, UnreadableNumbersRaiseTheConversionError) {
    EXPECT_THROW(DrawingNumbers({"6/12/1982 03 11", "6/19/1982 03 x1"}), EConvertError);
}

} // namespace
