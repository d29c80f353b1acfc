#pragma once

// How the measures read the digits of a number. A number from 0 to 9 reads as if written with a
// leading zero (7 as "07"); a number from 10 to 99 as written; a number of three or more digits by
// the first two characters of its decimal text (123 has the tens digit 1 and the unit digit 2).
// Lottery numbers never exceed 99, but a drawing text may hold such a number.

#include <cstdint>

// The number cut to its first two decimal digits when it has more than two.
constexpr int LeadingTwoDigits(int n) {
    while (n >= 100)
        n /= 10;
    return n;
}

// The tens digit: 0 below 10.
constexpr int TensDigit(int n) {
    return n < 10 ? 0 : LeadingTwoDigits(n) / 10;
}

// The unit digit: the number itself below 10.
constexpr int UnitDigit(int n) {
    return n < 10 ? n : LeadingTwoDigits(n) % 10;
}

// The decade of a number from 0 to 99 (its tens digit); -1 for any other number, which has none.
constexpr int Decade(int n) {
    return n >= 0 && n <= 99 ? n / 10 : -1;
}

// The bit of a digit or decade in a set of the values 0 to 9; 0 for any other value, so it adds
// nothing to the set.
constexpr unsigned DigitBit(int d) {
    return d >= 0 && d <= 9 ? 1u << d : 0u;
}

// The sum of every decimal digit of v (of its magnitude when v is negative).
constexpr int DecimalDigitSum(std::int64_t v) {
    std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    int sum = 0;
    for (; u != 0; u /= 10)
        sum += static_cast<int>(u % 10);
    return sum;
}
