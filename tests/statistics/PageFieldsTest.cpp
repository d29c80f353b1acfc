// Reading the range's drawings for the counting pages.
#include "StatTestSupport.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectRangeDrawings, TrimsAndKeepsTheMarkedPositions) {
    const std::vector<DrawingRow> rows{{"1/1/2000", " 03 18 22 29 37 44 07 "}, {"1/8/2000", "05 06"}};
    // Positions count from 1, and one that a drawing lacks is left out: the second drawing has two
    // numbers, so of 1, 3 and 7 it gives just 5.
    EXPECT_EQ(SelectRangeDrawings(rows, {1, 3, 7}), (SelectedDrawings{{3, 22, 7}, {5}}));
    EXPECT_EQ(SelectRangeDrawings(rows, {}), (SelectedDrawings{{}, {}}));
    EXPECT_TRUE(SelectRangeDrawings({}, {1}).empty());
}

TEST(SelectRangeDrawings, NamesTheDrawingItCannotRead) {
    // The doubled space leaves an empty text between the numbers, which is no integer. The
    // readable first row proves that the error names the right date.
    const std::vector<DrawingRow> rows{{"1/1/2000", "01 02"}, {"1/8/2000", "01  02"}};
    try {
        SelectRangeDrawings(rows, {1, 2});
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("1/8/2000"), std::string::npos) << message;
        EXPECT_NE(message.find("is not a valid integer value"), std::string::npos) << message;
    }
}

} // namespace
