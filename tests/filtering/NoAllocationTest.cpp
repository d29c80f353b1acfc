// The filtering run measures every ticket of a store of up to 14 million tickets with every filter:
// selecting and testing a ticket must not allocate. This file counts the allocations made while the
// tests run on a ticket.

#include "filtering/Selection.h"
#include "filtering/TicketTests.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Both are constant-initialised, so they are ready even if operator new runs during the start-up
// of other objects. The flag keeps allocations by the test framework out of the count.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// Replaces the global operator new for the whole program it is linked into; the default array form
// forwards to it as well.
void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    // malloc may return null for size 0, which would look like a failure, so at least one byte is
    // requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// Has to match the malloc above. The sized form below is replaced too, since a delete may call
// either one.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The vectors are built before counting starts, because they allocate. Position 8 picks 80 and
// leaves out 7, so 7 numbers are selected.
TEST(TicketTests, SelectingAndTestingATicketAllocatesNothing) {
    const std::vector<int> ticket = {3, 11, 24, 35, 41, 49, 7, 80};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6, 8};
    const std::vector<int> values = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<int> lastDrawn = {2, 11, 20, 35, 44, 49};
    std::array<int, 16> buffer{};
    bool sink = false;

    // The counter sees an allocation made while counting.
    counting = true;
    ::operator delete(::operator new(4));
    counting = false;
    // Proves that the replacement is in use; otherwise a final count of 0 would mean nothing.
    // exchange also resets the counter for the real measurement.
    ASSERT_EQ(allocations.exchange(0), 1);

    counting = true;
    const std::size_t k = SelectByPositions(ticket, positions, buffer);
    const Selection s(buffer.data(), k);
    // ^ evaluates both operands, so each test runs; || would stop at the first true result.
    sink ^= TestOddCount(s, values) ^ TestEvenCount(s, values) ^ TestHighCount(s, values, 49) ^
            TestLowCount(s, values, 49) ^ TestPrimeCount(s, values) ^ TestNumberSum(s, values) ^
            TestAverageValue(s, values) ^ TestUnitNumberSum(s, values) ^ TestUnitDifferentNumbers(s, values) ^
            TestSuccessive(s, values) ^ TestSuccessiveGroups(s, values) ^ TestOddSuccessive(s, values) ^
            TestEvenSuccessive(s, values) ^ TestSuccessiveExactly(s, values, 2) ^
            TestMinimumNumber(s, values) ^ TestMaximumNumber(s, values) ^ TestFirstLastDistance(s, values) ^
            TestMaxDistance(s, values) ^ TestAverageDistance(s, values) ^ TestDifferentDistance(s, values) ^
            TestAC(s, values) ^ TestSameLastDrawn(s, values, positions, lastDrawn) ^
            TestHighNumbersSum(s, values, 49) ^ TestLowNumbersSum(s, values, 49) ^
            TestOddNumbersSum(s, values) ^ TestEvenNumbersSum(s, values) ^ TestPrimeSum(s, values) ^
            TestSumParity(s, values) ^ TestUnitNumberGroupCount(s, values) ^ TestDecadeGroupCount(s, values) ^
            TestDifferentDecadeCount(s, values) ^
            TestSameEndUnitsWithLastDrawn(s, values, positions, lastDrawn) ^ TestHighUnitsCount(s, values) ^
            TestOddUnitsCount(s, values) ^ TestLowest4UnitsCount(s, values) ^
            TestSuccessivePairedUnitsCount(s, values) ^ TestPairsCountOddAndEvenUnits(s, values) ^
            TestInterChangeableUnitsCount(s, values, 49) ^ TestCountFor123Units(s, values) ^
            TestEvenUnitsCount(s, values) ^ TestPairsCountEvenUnitsOnly(s, values) ^
            TestPairsCountFor123Units(s, values) ^ TestSuccessiveEndUnits(s, values) ^
            TestPairsCountOddUnitsOnly(s, values) ^ TestUnitsDigitCount(s, values, 4) ^
            TestRootSum(s, values) ^ TestDigitSum(s, values);
    // Switched off before the checks below, as the framework may allocate in them.
    counting = false;

    EXPECT_EQ(k, 7u);
    EXPECT_EQ(allocations.load(), 0);
    (void)sink;
}

} // namespace
