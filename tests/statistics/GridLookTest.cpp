// The count colours of the statistics grids and the font sizes of zooming.
#include "statistics/GridLook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor maroon(128, 0, 0), green(0, 128, 0), navy(0, 0, 128), teal(0, 128, 128), olive(128, 128, 0);

struct ColourCase {
    int page;
    int column;
    const char* text;
    std::optional<QColor> colour;
};

TEST(GridLook, CountColours) {
    const ColourCase cases[] = {
        {4, 4, "3", teal},         // Odd-Even: the odd count
        {4, 6, "7", std::nullopt}, // a sum above 6 keeps the grid's colour
        {4, 8, "1", std::nullopt}, // the pattern is never coloured
        {3, 6, "2", navy},         // Hot-Cold counts
        {3, 7, "2", navy},         //
        {3, 5, "2", std::nullopt}, // the first count is not coloured
        {0, 2, "", maroon},        // Base: an empty cell counts as 0
        {0, 9, "x", maroon},       // and so does any other text
        {0, 1, "0", std::nullopt}, // date and numbers are never coloured
        {15, 20, "18", olive},     // Units Number: nineteen colours
        {15, 20, "19", std::nullopt},
        {15, 20, "14", navy},
        {15, 20, "8", green},
        {15, 20, "", std::nullopt}, // a text that is no number keeps the grid's colour
        {6, 2, "2", navy},          // Successive
        {11, 2, "1", std::nullopt}, // Divided: the digits column is left out
        {11, 3, "1", green},
        {0, 2, "-1", std::nullopt},
    };
    for (const ColourCase& c : cases) {
        const auto colouring = CountColouringOf(c.page);
        ASSERT_TRUE(colouring.has_value()) << c.page;
        EXPECT_EQ(CountColour(*colouring, c.column, QString::fromLatin1(c.text)), c.colour)
            << "page " << c.page << " column " << c.column << " text " << c.text;
    }
    for (int page : {1, 2, 13, 16})
        EXPECT_FALSE(CountColouringOf(page).has_value()) << page;
    EXPECT_EQ(CountColouringOf(0)->focus, QColor(166, 202, 240));
    EXPECT_EQ(CountColouringOf(5)->focus, green);
}

TEST(GridLook, ZoomInRunsFromNineTo126AndStops) {
    std::vector<int> sizes;
    int size = 9;
    for (int i = 0; i < 17; ++i)
        sizes.push_back(size = ZoomedFontSize(size, true));
    EXPECT_EQ(sizes,
              (std::vector<int>{10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126}));
    EXPECT_EQ(ZoomedFontSize(126, false), 126);
    EXPECT_EQ(ZoomedFontSize(4, true), 4);
}

TEST(GridLook, ZoomOutStopsAtOne) {
    std::vector<int> sizes;
    int size = 9;
    for (int i = 0; i < 7; ++i)
        sizes.push_back(size = ZoomedFontSize(size, false));
    EXPECT_EQ(sizes, (std::vector<int>{7, 5, 4, 3, 2, 1, 1}));
    EXPECT_EQ(ZoomedFontSize(10, false), 8);
    EXPECT_EQ(ZoomedFontSize(15, false), 12);
}

} // namespace
