// Remainder classes, multiple groups and the hot, warm and cold split.
#include "conditions/HotColdSplit.h"
#include "conditions/NumberGroups.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

TEST(NumberGroups, MultipleGroupsOfTwenty) {
    struct Case {
        int group;
        QString numbers;
    };
    // Each number belongs to one group only, the largest of 7, 5, 3 and 2 that divides it, or else
    // 1. So 14 is in group 7 and not 2, and 15 is in group 5 and not 3.
    for (const Case& c : {Case{7, "07 14"}, Case{5, "05 10 15 20"}, Case{3, "03 06 09 12 18"},
                          Case{2, "02 04 08 16"}, Case{1, "01 11 13 17 19"}})
        EXPECT_EQ(NumberListText(NumbersInMultipleGroups({c.group}, 20)), c.numbers) << c.group;
    // Several groups are merged into one ascending list, not set one after another.
    EXPECT_EQ(NumberListText(NumbersInMultipleGroups({1, 7}, 20)), "01 07 11 13 14 17 19");
}

TEST(NumberGroups, RemaindersAscendingWithoutRepeats) {
    EXPECT_EQ(NumberListText(NumbersWithRemainders(3, {0}, 49)),
              "03 06 09 12 15 18 21 24 27 30 33 36 39 42 45 48");
    EXPECT_EQ(NumberListText(NumbersWithRemainders(3, {1, 0, 1}, 10)), "01 03 04 06 07 09 10");
    // A divisor of 0 gives an empty list instead of a division by zero.
    EXPECT_TRUE(NumbersWithRemainders(0, {0}, 49).empty());
    EXPECT_EQ(NumberListText({}), "");
}

// In this ranking each number equals its place, so the expected ends of each part can be read as
// places.
std::vector<int> Ascending(int maxNumber) {
    std::vector<int> ranking(static_cast<size_t>(maxNumber));
    std::iota(ranking.begin(), ranking.end(), 1);
    return ranking;
}

TEST(HotColdSplit, SizesAndOrder) {
    struct Case {
        int maxNumber, hot, warm;
    };
    // Hot and cold each take a third rounded down and warm takes the rest: 49 gives 16, 16 and 17.
    for (const Case& c : {Case{49, 16, 17}, Case{59, 19, 21}, Case{80, 26, 28}}) {
        const HotColdSplit split = SplitHotCold(Ascending(c.maxNumber), c.maxNumber);
        EXPECT_EQ(int(split.hot.size()), c.hot);
        EXPECT_EQ(int(split.cold.size()), c.hot);
        EXPECT_EQ(int(split.warm.size()), c.warm);
        EXPECT_EQ(split.hot.front(), 1);
        // Cold is read from the ranking's end backwards: for 49 it runs from 49 down to 34, and
        // warm starts at 17.
        EXPECT_EQ(split.cold.front(), c.maxNumber);
        EXPECT_EQ(split.cold.back(), c.maxNumber - c.hot + 1);
        EXPECT_EQ(split.warm.front(), c.hot + 1);
    }
}

} // namespace
