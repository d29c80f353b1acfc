/*
 * Derives counts and sums from the tens and unit digits of a selection's numbers. Measures of
 * distinct digits or decades first gather them into an unsigned used as a set, one bit for each
 * value, then answer with bit operations: a mask selects digits, an intersection compares two
 * selections, and shifts find neighbouring values. Measures that count occurrences walk the
 * numbers directly instead, because a set would merge repeats.
 */
#include "DigitMeasures.h"

#include "filtering/NumberDigits.h"

#include <algorithm>
#include <bit>

namespace {

// Masks over the digit sets built below. The even mask leaves out 0, which would otherwise count
// for each number below 10 through its tens digit.
constexpr unsigned kOddDigits = DigitBit(1) | DigitBit(3) | DigitBit(5) | DigitBit(7) | DigitBit(9);
constexpr unsigned kDigits1To4 = DigitBit(1) | DigitBit(2) | DigitBit(3) | DigitBit(4);
constexpr unsigned kEvenDigitsBut0 = DigitBit(2) | DigitBit(4) | DigitBit(6) | DigitBit(8);

// Evaluated at compile time for the two tables below, so a list entry outside 0 to 99 would fail
// to compile rather than write past the array.
template <std::size_t N> constexpr std::array<bool, 100> MembershipOf(const std::array<int, N>& numbers) {
    std::array<bool, 100> member{};
    for (int n : numbers)
        member[static_cast<std::size_t>(n)] = true;
    return member;
}

constexpr auto kEvenDigitMember = MembershipOf(EvenDigitNumbers);
constexpr auto kOddDigitMember = MembershipOf(OddDigitNumbers);

// The range tests come first and stop the lookup for a number that has no place in the table.
bool IsMember(const std::array<bool, 100>& member, int n) {
    return n >= 0 && n <= 99 && member[static_cast<std::size_t>(n)];
}

unsigned UnitDigitSet(Selection s) {
    unsigned set = 0;
    for (int n : s)
        set |= DigitBit(UnitDigit(n));
    return set;
}

// The tens and unit digits of every number.
unsigned AllDigitSet(Selection s) {
    unsigned set = 0;
    for (int n : s)
        set |= DigitBit(TensDigit(n)) | DigitBit(UnitDigit(n));
    return set;
}

long long Members(unsigned set) {
    return std::popcount(set);
}

// A group starts at every member whose predecessor is not a member.
long long GroupCount(unsigned set) {
    // For the digits 1 2 3 7 the shifted set holds 2 3 4 8, which leaves 1 and 7: two groups.
    return std::popcount(set & ~(set << 1));
}

// Each step strips the lowest member from every group, so the number of steps until the set is
// empty is the longest length. 1 2 3 7 becomes 2 3, then 3, then nothing: 3.
long long LongestGroup(unsigned set) {
    long long longest = 0;
    for (long long length = 0; set != 0; set &= set << 1)
        longest = ++length;
    return longest;
}

template <class Test> long long CountIf(Selection s, Test test) {
    return std::count_if(s.begin(), s.end(), test);
}

bool IsOneTwoThree(int d) {
    return d >= 1 && d <= 3;
}

} // namespace

// Tests against 0 since a negative odd sum leaves the remainder -1.
long long MeasureSumParity(Selection s) {
    return MeasureNumberSum(s) % 2 != 0 ? 1 : 0;
}

long long MeasureUnitNumberGroupCount(Selection s) {
    return GroupCount(UnitDigitSet(s));
}

long long MeasureDecadeGroupCount(Selection s) {
    unsigned set = 0;
    for (int n : s)
        set |= DigitBit(Decade(n));
    return GroupCount(set);
}

long long MeasureDifferentDecadeCount(Selection s) {
    unsigned set = 0;
    for (int n : s)
        set |= DigitBit(Decade(n));
    return Members(set);
}

// 12 22 against 32 5 share only the unit digit 2 and give 1, however often it occurs.
long long MeasureSameEndUnits(Selection earlier, Selection later) {
    return Members(UnitDigitSet(earlier) & UnitDigitSet(later));
}

long long MeasureSameEndUnitsWithLastDrawn(Selection s, std::span<const int> lastDrawn,
                                           std::span<const int> positions) {
    // Gathers the digits straight from the valid positions, which count from 1, so no selection
    // has to be built.
    unsigned drawn = 0;
    for (int p : positions)
        if (p >= 1 && static_cast<std::size_t>(p) <= lastDrawn.size())
            drawn |= DigitBit(UnitDigit(lastDrawn[static_cast<std::size_t>(p - 1)]));
    return Members(drawn & UnitDigitSet(s));
}

long long MeasureHighUnitsCount(Selection s) {
    return CountIf(s, [](int n) { return UnitDigit(n) > 5; });
}

// Tens and unit digits share one set: 13 31 holds the odd digits 1 and 3 and gives 2, not 4.
long long MeasureOddUnitsCount(Selection s) {
    return Members(AllDigitSet(s) & kOddDigits);
}
long long MeasureLowest4UnitsCount(Selection s) {
    return Members(AllDigitSet(s) & kDigits1To4);
}

// Compares neighbours in selection order: 12 23 34 gives 2 pairs, while 19 20 gives none because 9
// does not step to 0.
long long MeasureSuccessivePairedUnitsCount(Selection s) {
    long long pairs = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        pairs += static_cast<long long>(UnitDigit(s[i - 1])) + 1 == UnitDigit(s[i]);
    return pairs;
}

// The lowest bit of the exclusive or is set when just one digit is odd. 30 and 5 (read as 05)
// count, 22 does not.
long long MeasurePairsCountOddAndEvenUnits(Selection s) {
    return CountIf(s, [](int n) { return ((TensDigit(n) ^ UnitDigit(n)) & 1) != 0; });
}

long long MeasureInterChangeableUnitsCount(Selection s, int maxNumber) {
    // With maxNumber 49, 4 counts (40) and 5 does not (50); 30 counts (3), 27 does not (72), and
    // 33 is out because its digits are equal.
    return CountIf(s, [maxNumber](int n) {
        if (n < 10)
            return 10LL * n <= maxNumber;
        const int tens = TensDigit(n);
        const int unit = UnitDigit(n);
        return tens != unit && unit * 10 + tens <= maxNumber;
    });
}

// Each digit counts on its own, so 12 adds 2 and 13 31 together give 4.
long long MeasureCountFor123Units(Selection s) {
    long long count = 0;
    for (int n : s)
        count += IsOneTwoThree(TensDigit(n)) + IsOneTwoThree(UnitDigit(n));
    return count;
}

long long MeasureEvenUnitsCount(Selection s) {
    return Members(AllDigitSet(s) & kEvenDigitsBut0);
}

long long MeasurePairsCountEvenUnitsOnly(Selection s) {
    return CountIf(s, [](int n) { return IsMember(kEvenDigitMember, n); });
}

long long MeasurePairsCountFor123Units(Selection s) {
    return CountIf(
        s, [](int n) { return n >= 10 && IsOneTwoThree(TensDigit(n)) && IsOneTwoThree(UnitDigit(n)); });
}

// LongestGroup reports 1 for a lone digit, which is no run here: unit digits 3 and 7 give 0, while
// 3 4 5 give 3.
long long MeasureSuccessiveEndUnits(Selection s) {
    const long long longest = LongestGroup(UnitDigitSet(s));
    return longest >= 2 ? longest : 0;
}

long long MeasurePairsCountOddUnitsOnly(Selection s) {
    return CountIf(s, [](int n) { return IsMember(kOddDigitMember, n); });
}

// 33 adds 2 for the digit 3. For the digit 0, a number from 1 to 9 adds 1 through its tens digit.
long long MeasureUnitsDigitCount(Selection s, int digit) {
    long long count = 0;
    for (int n : s)
        count += (TensDigit(n) == digit) + (UnitDigit(n) == digit);
    return count;
}

long long MeasureRootSum(Selection s) {
    return DecimalDigitSum(MeasureNumberSum(s));
}

// Takes digits before adding, unlike MeasureRootSum: 38 5 gives 3 + 8 + 5 = 16 here, but 43 and so
// 7 there.
long long MeasureDigitSum(Selection s) {
    long long sum = 0;
    for (int n : s)
        sum += DecimalDigitSum(n);
    return sum;
}
