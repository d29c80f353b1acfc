#include "Selection.h"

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

bool IsPrime(int n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    // A composite n has a divisor no larger than its square root; d <= n / d keeps d * d in range.
    for (int d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return false;
    return true;
}
