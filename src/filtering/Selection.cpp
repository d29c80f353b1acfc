#include "Selection.h"

#include <array>

namespace {

// Whether the 1-based position p names one of count numbers.
bool HasPosition(int p, std::size_t count) {
    return p >= 1 && static_cast<std::size_t>(p) <= count;
}

} // namespace

std::vector<int> SelectByPositions(std::span<const int> numbers, std::span<const int> positions) {
    std::vector<int> selection;
    selection.reserve(positions.size());
    for (int p : positions)
        if (HasPosition(p, numbers.size()))
            selection.push_back(numbers[static_cast<std::size_t>(p - 1)]);
    return selection;
}

std::size_t SelectByPositions(std::span<const int> numbers, std::span<const int> positions,
                              std::span<int> out) {
    std::size_t count = 0;
    for (int p : positions) {
        if (count == out.size())
            break;
        if (HasPosition(p, numbers.size()))
            out[count++] = numbers[static_cast<std::size_t>(p - 1)];
    }
    return count;
}

namespace {

// Trial division: a composite n has a divisor no larger than its square root; d <= n / d keeps
// d * d in range.
constexpr bool PrimeByTrialDivision(int n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    for (int d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

// The answers for 0 to 127, which cover every lottery number, looked up by the filtering run.
constexpr std::array<bool, 128> kSmallPrimes = [] {
    std::array<bool, 128> table{};
    for (int n = 0; n < 128; ++n)
        table[static_cast<std::size_t>(n)] = PrimeByTrialDivision(n);
    return table;
}();

} // namespace

bool IsPrime(int n) {
    if (n >= 0 && n < 128)
        return kSmallPrimes[static_cast<std::size_t>(n)];
    return PrimeByTrialDivision(n);
}
