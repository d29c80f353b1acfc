/*
 * Checks CountCombinations against fixed values, against a Pascal's triangle for n up to 80 and k
 * up to 16, and around the largest 64-bit count.
 */
#include "tickets/Combinations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A k outside 0 to n must give 0, as in (4, 5) and (5, -1), while k = 0 gives 1 even for n = 0.
TEST(CountCombinations, KnownValues) {
    struct Case {
        int n;
        int k;
        std::int64_t count;
    } cases[] = {
        {4, 5, 0},
        {0, 0, 1},
        {0, 1, 0},
        {7, 0, 1},
        {6, 6, 1},
        {10, 5, 252},
        {80, 2, 3160},
        {80, 3, 82160},
        {49, 6, 13983816},
        {80, 10, 1646492110120},
        {58, 11, 227692286640},
        {59, 11, 279871768995},
        {80, 11, 10477677064400},
        {26, 15, 7726160},
        {80, 15, 6635869816740560},
        {24, 16, 735471},
        {80, 16, 26958221130508525},
        {5, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountCombinations(c.n, c.k), c.count) << "C(" << c.n << ", " << c.k << ")";
}

TEST(CountCombinations, MatchesPascalsTriangleForEveryTicketSize) {
    // Pascal's triangle needs only additions, so it gives the exact value independently.
    std::vector<std::vector<std::int64_t>> c(81, std::vector<std::int64_t>(17, 0));
    for (int n = 0; n <= 80; ++n) {
        c[n][0] = 1;
        // Row 0 has no row above it, hence the special case. Elsewhere, C(5, 2) is 4 + 6 = 10.
        for (int k = 1; k <= 16; ++k)
            c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    for (int n = 0; n <= 80; ++n)
        for (int k = 0; k <= 16; ++k)
            ASSERT_EQ(CountCombinations(n, k), c[n][k]) << "C(" << n << ", " << k << ")";
}

TEST(CountCombinations, ResultsBeyondSixtyFourBitsSaturate) {
    EXPECT_EQ(CountCombinations(200, 100), INT64_MAX);
    // The largest count here that still fits must be exact; C(68, 34) is about 2.8e19, above the
    // limit of about 9.2e18.
    EXPECT_EQ(CountCombinations(66, 33), 7219428434016265740);
    EXPECT_EQ(CountCombinations(68, 34), INT64_MAX);
}
