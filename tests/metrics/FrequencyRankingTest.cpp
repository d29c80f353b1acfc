/*
 * Checks that numbers are ranked by how often they were drawn at the chosen positions, with ties
 * in ascending order and the list cut to a given length. Small hand-made drawings with exact
 * expected lists cover the edge cases. A second test ranks the real drawings and judges the order
 * itself, against hits it counts from the data file with its own small reader.
 */
#include "metrics/FrequencyRanking.h"
#include "data/DrawingsFile.h"

#include "support/DrawingsRead.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

namespace {

// A negative n is clamped to 0 and gives an empty list; cast as it stands, it would ask for a huge
// size.
std::vector<int> OneTo(int n) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

TEST(RankNumbersByFrequency, Cases) {
    const struct {
        const char* what;
        std::vector<std::vector<int>> drawings;
        std::vector<int> positions;
        int maxNumber;
        std::vector<int> expected;
    } cases[] = {
        {"no drawings", {}, {1, 2}, 6, OneTo(6)},
        {"no positions", {{3, 5}}, {}, 6, OneTo(6)},
        {"hits, then ties in ascending order", {{3, 5}, {5, 7}}, {1, 2}, 8, {5, 3, 7, 1, 2, 4, 6, 8}},
        // A number above the highest number (from a time the lottery drew higher numbers) is ranked
        // by its count and pushes the least drawn of the lottery's numbers out.
        {"above the highest number", {{1, 70}}, {1, 2}, 5, {1, 70, 2, 3, 4}},
        {"above the highest number but not drawn", {{4, 2}}, {1, 2}, 5, {2, 4, 1, 3, 5}},
        {"zero and negatives", {{0, -3, 4}}, {1, 2, 3}, 5, {4, 1, 2, 3, 5}},
        {"short drawing", {{4}, {6, 9}}, {2}, 9, {9, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"position given twice", {{4, 9}, {3, 1}, {2, 1}}, {2, 2}, 9, {1, 9, 2, 3, 4, 5, 6, 7, 8}},
        {"positions outside", {{4, 9}}, {0, -1, 3}, 4, OneTo(4)},
        {"no numbers", {{4, 9}}, {1}, 0, {}},
        {"no more than 80",
         {{80, 81}},
         {1, 2},
         200,
         [] {
             // 80 has one hit and moves to the front, then come 1 to 79. 81 was hit too but gets
             // no place, and the list ends at 80 entries despite the 200.
             auto v = OneTo(80);
             std::rotate(v.begin(), v.end() - 1, v.end());
             return v;
         }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankNumbersByFrequency(c.drawings, c.positions, c.maxNumber), c.expected) << c.what;
}

// Over the real drawings: every number once, and the hits, counted here independently, never rise
// along the ranking; equal hits keep ascending order.
TEST(RankNumbersByFrequency, RealDrawings) {
    std::ifstream in(SharedDataFile("Lotto649.Txt").toStdString());
    ASSERT_TRUE(in);
    std::map<int, int> hits;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string date;
        fields >> date;
        int number = 0;
        // p is tested before the read, so a seventh number on the line is never counted; a short
        // line ends the loop early.
        for (int p = 1; p <= 6 && fields >> number; ++p)
            ++hits[number];
    }
    const auto ranking = RankNumbersByFrequency(NumbersOf(Lotto649Drawings()), {1, 2, 3, 4, 5, 6}, 49);
    // Sorting a copy keeps the ranking's own order for the loop below.
    auto sorted = ranking;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, OneTo(49));
    for (std::size_t i = 1; i < ranking.size(); ++i) {
        // A number that was never drawn is inserted here with 0 hits, so it must rank after the
        // drawn ones.
        const int before = hits[ranking[i - 1]];
        const int after = hits[ranking[i]];
        EXPECT_TRUE(before > after || (before == after && ranking[i - 1] < ranking[i])) << i;
    }
}

} // namespace
