// Bonus combinations: every k-subset of the candidates, in candidate order.
#include "bonus/BonusCombinations.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

using Lists = std::vector<std::vector<int>>;

// Reads and builds in one step, so that a case can state its candidates as text.
Lists Build(const QString& text, int k) {
    Lists list;
    BuildBonusCombinations(ReadBonusCandidates(text), k, list);
    return list;
}

// Subsets are made by position, not by value: in 5 5 6 taken two at a time, the positions (0,1),
// (0,2) and (1,2) give {5,5}, {5,6} and {5,6} again. The list is not sorted first either, so 3 1 2
// starts with {3,1}.
TEST(BonusCombinations, EverySubsetInCandidateOrder) {
    const struct {
        const char* text;
        int k;
        Lists expected;
    } cases[] = {
        {"01 02 03 04", 3, {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}},
        {"3 1 2", 2, {{3, 1}, {3, 2}, {1, 2}}},
        {"5-7", 1, {{5}, {6}, {7}}},
        {"5 5 6", 2, {{5, 5}, {5, 6}, {5, 6}}},
        {"09 03 05", 2, {{9, 3}, {9, 5}, {3, 5}}},
        {"08 04 02", 3, {{8, 4, 2}}},        // n equal to k: the whole list in its order
        {"  \r\n01 02\t \r\n", 2, {{1, 2}}}, // blanks and line breaks around are dropped
        {"01 02 03", 4, {}},                 // fewer candidates than k
        {"", 1, {}},
        {"   ", 1, {}},
        {"null", 1, {}},
        {"9-5", 1, {}},      // a range ending below its start adds nothing
        {"01 02 03", 0, {}}, // k outside 1..14
        {"01 02 03", -1, {}},
        {"1-20", 15, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(QString::fromLatin1(c.text), c.k), c.expected) << c.text << " k=" << c.k;
}

TEST(BonusCombinations, LargeSubsetsComeInLexicographicOrder) {
    const struct {
        int n;
        int k;
        std::size_t count;
    } cases[] = {{16, 14, 120}, {10, 3, 120}, {12, 10, 66}, {20, 1, 20}};
    for (const auto& c : cases) {
        std::vector<int> candidates;
        for (int i = 1; i <= c.n; ++i)
            candidates.push_back(i);
        Lists list;
        BuildBonusCombinations(candidates, c.k, list);
        ASSERT_EQ(list.size(), c.count) << c.n << " of " << c.k;
        EXPECT_EQ(BonusCombinationCount(c.n, c.k), c.count);
        // With ascending candidates the first subset holds the k lowest numbers and the last one
        // the k highest: 10 taken 3 at a time runs from {1,2,3} to {8,9,10}. The strict comparison
        // below also rules out a subset made twice.
        std::vector<int> first(candidates.begin(), candidates.begin() + c.k);
        std::vector<int> last(candidates.end() - c.k, candidates.end());
        EXPECT_EQ(list.front(), first);
        EXPECT_EQ(list.back(), last);
        for (std::size_t i = 1; i < list.size(); ++i)
            ASSERT_LT(list[i - 1], list[i]) << "position " << i << " of " << c.n << " choose " << c.k;
    }
}

// A count beyond 64 bits stops at UINT64_MAX instead of wrapping round to a small number. 20
// choose 15 would be 15504, but a k above 14 gives 0, in step with the empty list of the builder.
TEST(BonusCombinations, CountSaturatesAndIsZeroWhereNoSubsetIsMade) {
    const struct {
        std::uint64_t n;
        int k;
        std::uint64_t expected;
    } cases[] = {
        {80, 10, 1646492110120ULL},
        {99, 14, 38000770702498296ULL},
        {1000000, 14, UINT64_MAX},
        {3, 4, 0},
        {20, 0, 0},
        {20, 15, 0},
        {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BonusCombinationCount(c.n, c.k), c.expected) << c.n << " choose " << c.k;
}

TEST(BonusCombinations, EveryBuildStartsFromAnEmptyList) {
    Lists list;
    BuildBonusCombinations(std::vector<int>{1, 2, 3}, 1, list);
    ASSERT_EQ(list.size(), 3u);
    // One candidate cannot fill two places, so this build makes nothing; the three subsets of the
    // build before must go all the same.
    BuildBonusCombinations(std::vector<int>{1}, 2, list);
    EXPECT_TRUE(list.empty());
}

TEST(BonusCombinations, TwoBlanksInARowAreABadItem) {
    try {
        // The empty text between the two blanks counts as an item of its own, hence the empty
        // quotes in the message.
        ReadBonusCandidates(QStringLiteral("01  02"));
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

} // namespace
