#include "filtering/Selection.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

struct SelectCase {
    std::vector<int> numbers;
    std::vector<int> positions;
    std::vector<int> expected;
};

const std::vector<SelectCase> kSelectCases = {
    {{4, 8, 15, 16, 23}, {3, 1}, {15, 4}},       // order of the positions, not of the numbers
    {{4, 8, 15, 16, 23}, {2, 2}, {8, 8}},        // a position given twice
    {{4, 8, 15, 16, 23}, {0, 2, 6, 5}, {8, 23}}, // 0 and 6 lie outside and are passed over
    {{4, 8, 15, 16, 23}, {-1, INT_MIN, INT_MAX}, {}},
    {{4, 8, 15, 16, 23}, {}, {}},
    {{}, {1, 2, 3}, {}},
    {{30, 4, 17}, {1, 2, 3}, {30, 4, 17}}, // never sorted
    {{4, 8, 15, 16, 23}, {5}, {23}},       // the last position is the last number
};

TEST(SelectByPositions, TakesTheNumbersAtThePositionsInTheirOrder) {
    for (const auto& c : kSelectCases) {
        EXPECT_EQ(SelectByPositions(c.numbers, c.positions), c.expected);

        std::array<int, 8> out{};
        const std::size_t count = SelectByPositions(c.numbers, c.positions, out);
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + count), c.expected);
    }
}

TEST(SelectByPositions, IntoABufferStopsWhenTheBufferIsFull) {
    const std::vector<int> numbers = {4, 8, 15, 16, 23};
    const std::vector<int> positions = {5, 4, 3, 2, 1};
    std::array<int, 3> out{};
    ASSERT_EQ(SelectByPositions(numbers, positions, out), 3u);
    EXPECT_EQ(out, (std::array<int, 3>{23, 16, 15}));
    EXPECT_EQ(SelectByPositions(numbers, positions, std::span<int>()), 0u);
}

// Every divisor below n tried, with no shortcut: the rule the square-root bound must agree with.
bool PrimeByEveryDivisor(int n) {
    if (n < 2)
        return false;
    for (int d = 2; d < n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

TEST(IsPrime, AgreesWithTryingEveryDivisor) {
    for (int n = -20; n <= 5000; ++n)
        EXPECT_EQ(IsPrime(n), PrimeByEveryDivisor(n)) << n;
}

TEST(IsPrime, KnownValuesIncludingSquaresAndTheLargestInts) {
    const struct {
        int n;
        bool prime;
    } cases[] = {
        {0, false},
        {1, false},
        {2, true},
        {9, false},
        {79, true},
        {25, false},
        {49, false},
        {121, false},
        // The largest int, a prime: the bound must not overflow.
        {2147483647, true},
        {2147483646, false},
        {2147117569, false}, // 46337 * 46337, the square of a prime
        {2147483629, true},
        {INT_MIN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

} // namespace
