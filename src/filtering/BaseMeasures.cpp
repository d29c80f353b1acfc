/*
 * Computes one integer from a selection by a single walk over it, over its neighbours or over its
 * pairs. Small helpers carry the work: CountIf and SumIf take a test on one number, while
 * LongestRun and the run counters hand ScanRuns a test on two neighbours and receive the length of
 * each run. The functions keep no state between calls, and the order of the selection matters only
 * to the run and gap measures.
 */
#include "BaseMeasures.h"

#include "filtering/MeasureHelpers.h"
#include "filtering/NumberDigits.h"
#include "filtering/Selection.h"

#include <algorithm>

using namespace measure_detail;

namespace {

// Compares with 0 rather than 1 because the remainder of a negative odd number is -1.
bool IsOdd(int n) {
    return n % 2 != 0;
}
// For a maxNumber of 49 this is 24, so 24 is still low and 25 is the first high number.
long long Half(int maxNumber) {
    return maxNumber / 2;
}

template <class Test> long long CountIf(Selection s, Test test) {
    return std::count_if(s.begin(), s.end(), test);
}

template <class Test> long long SumIf(Selection s, Test test) {
    long long sum = 0;
    for (int n : s)
        if (test(n))
            sum += n;
    return sum;
}

// Widened before the addition so that the largest int cannot overflow. Only a step up links: 4 5
// does, 5 4 does not.
bool Consecutive(int a, int b) {
    return static_cast<long long>(a) + 1 == b;
}
bool BothOdd(int a, int b) {
    return IsOdd(a) && IsOdd(b);
}
bool BothEven(int a, int b) {
    return !IsOdd(a) && !IsOdd(b);
}

// The callback runs once for each run, so a selection without one leaves the result at 0.
template <class Link> long long LongestRun(Selection s, Link linked) {
    std::size_t longest = 0;
    ScanRuns(s, linked, [&](std::size_t length) { longest = std::max(longest, length); });
    return static_cast<long long>(longest);
}

// A linear search, since selections keep the order of their positions and cannot be searched as
// sorted data.
bool Contains(Selection s, int x) {
    return std::find(s.begin(), s.end(), x) != s.end();
}

} // namespace

long long MeasureOddCount(Selection s) {
    return CountIf(s, IsOdd);
}
long long MeasureEvenCount(Selection s) {
    return CountIf(s, [](int n) { return !IsOdd(n); });
}
long long MeasureHighCount(Selection s, int maxNumber) {
    return CountIf(s, [h = Half(maxNumber)](int n) { return n >= h + 1; });
}
long long MeasureLowCount(Selection s, int maxNumber) {
    return CountIf(s, [h = Half(maxNumber)](int n) { return n <= h; });
}
long long MeasurePrimeCount(Selection s) {
    return CountIf(s, IsPrime);
}

long long MeasureNumberSum(Selection s) {
    return SumIf(s, [](int) { return true; });
}
long long MeasureHighNumbersSum(Selection s, int maxNumber) {
    return SumIf(s, [h = Half(maxNumber)](int n) { return n >= h + 1; });
}
long long MeasureLowNumbersSum(Selection s, int maxNumber) {
    return SumIf(s, [h = Half(maxNumber)](int n) { return n <= h; });
}
long long MeasureOddNumbersSum(Selection s) {
    return SumIf(s, IsOdd);
}
long long MeasureEvenNumbersSum(Selection s) {
    return SumIf(s, [](int n) { return !IsOdd(n); });
}
long long MeasurePrimeSum(Selection s) {
    return SumIf(s, IsPrime);
}
// The count is cast to a signed type so that a negative sum is not divided as an unsigned number.
// 1 2 4 gives 7 / 3 = 2.
long long MeasureAverageValue(Selection s) {
    return s.empty() ? 0 : MeasureNumberSum(s) / static_cast<long long>(s.size());
}

long long MeasureUnitNumberSum(Selection s) {
    long long sum = 0;
    for (int n : s)
        sum += UnitDigit(n);
    return sum;
}

// 3 13 25 has the unit digits 3, 3 and 5 and gives 2.
long long MeasureUnitDifferentNumbers(Selection s) {
    DistinctCounter units;
    for (int n : s)
        units.Add(UnitDigit(n));
    return units.Count();
}

// For 3 4 5 9 10 the runs are 3 4 5 and 9 10: the longest is 3, there are 2 groups, and exactly
// one run has 2 numbers.
long long MeasureSuccessive(Selection s) {
    return LongestRun(s, Consecutive);
}
long long MeasureSuccessiveGroups(Selection s) {
    long long groups = 0;
    ScanRuns(s, Consecutive, [&](std::size_t) { ++groups; });
    return groups;
}
// Parity alone links neighbours, so 1 7 3 is a run of three although the numbers do not ascend.
long long MeasureOddSuccessive(Selection s) {
    return LongestRun(s, BothOdd);
}
long long MeasureEvenSuccessive(Selection s) {
    return LongestRun(s, BothEven);
}
// The comparison adds 1 or 0. Runs start at two numbers, so an n below 2 gives 0.
long long MeasureSuccessiveExactly(Selection s, int n) {
    long long runs = 0;
    ScanRuns(s, Consecutive, [&](std::size_t length) { runs += static_cast<long long>(length) == n; });
    return runs;
}

long long MeasureMinimumNumber(Selection s) {
    return s.empty() ? 0 : *std::min_element(s.begin(), s.end());
}
long long MeasureMaximumNumber(Selection s) {
    return s.empty() ? 0 : *std::max_element(s.begin(), s.end());
}
long long MeasureFirstLastDistance(Selection s) {
    return MeasureMaximumNumber(s) - MeasureMinimumNumber(s);
}

// Gaps follow selection order: 7 3 12 has the gaps 4 and 9, so the largest is 9, the average 13 /
// 2 = 6 and the distinct count 2.
long long MeasureMaxDistance(Selection s) {
    long long largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, Distance(s[i - 1], s[i]));
    return largest;
}

long long MeasureAverageDistance(Selection s) {
    // A single number would give a division by zero, and for an empty selection the unsigned
    // size() - 1 would wrap around.
    if (s.size() < 2)
        return 0;
    long long sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        sum += Distance(s[i - 1], s[i]);
    return sum / static_cast<long long>(s.size() - 1);
}

long long MeasureDifferentDistance(Selection s) {
    DistinctCounter gaps;
    for (std::size_t i = 1; i < s.size(); ++i)
        gaps.Add(Distance(s[i - 1], s[i]));
    return gaps.Count();
}

// 1 2 4 8 has the differences 1, 3, 7, 2, 6 and 4, so the result is 6 - 3 = 3. The cast comes
// before the subtraction so that an empty selection yields 0 - (-1) = 1 instead of wrapping.
long long MeasureAC(Selection s) {
    DistinctCounter differences;
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j)
            differences.Add(Distance(s[i], s[j]));
    return differences.Count() - (static_cast<long long>(s.size()) - 1);
}

long long MeasureSameNumbers(Selection earlier, Selection later) {
    return CountIf(earlier, [later](int x) { return Contains(later, x); });
}

// Positions count from 1, hence the p - 1, and the range test must come first to guard the index.
// With 4 8 15 drawn and positions 1 3 7, a selection holding 4 and 15 gives 2; position 7 is
// skipped.
long long MeasureSameLastDrawn(Selection s, std::span<const int> lastDrawn, std::span<const int> positions) {
    long long count = 0;
    for (int p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= lastDrawn.size() &&
            Contains(s, lastDrawn[static_cast<std::size_t>(p - 1)]))
            ++count;
    return count;
}

// Walks the set, not the selection: set 5 5 against selection 5 gives 2, set 5 against selection 5
// 5 gives 1.
long long MeasureNumbersInSet(Selection s, std::span<const int> numberSet) {
    return CountIf(numberSet, [s](int x) { return Contains(s, x); });
}
