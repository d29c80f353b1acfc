/*
 * Turns a number-list text into a vector of integers, converting it item by item from left to
 * right. The QString overload copies the text to bytes and hands them to the std::string overload,
 * which cuts the items at blanks; AppendItem converts each one and checks the size limit before it
 * adds numbers. An error leaves by exception, so the caller gets no partial list.
 */
#include "ParseRangeList.h"

#include "platform/StrToInt.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

void ThrowTooManyNumbers(std::string_view item) {
    throw EConvertError("'" + std::string(item) + "' makes the number list longer than " +
                        std::to_string(kMaxRangeListItems) + " numbers");
}

// Converts one item (a number or a range) and appends its numbers.
void AppendItem(std::string_view item, std::vector<int>& numbers) {
    // The first dash splits, so "3-5" adds 3, 4, 5, while "-5" has an empty low bound and raises.
    const auto dash = item.find('-');
    if (dash == std::string_view::npos) {
        if (numbers.size() >= static_cast<std::size_t>(kMaxRangeListItems))
            ThrowTooManyNumbers(item);
        numbers.push_back(StrToInt(item));
        return;
    }
    const int low = StrToInt(item.substr(0, dash));
    // Both bounds are converted before they are compared, so a bad high bound raises and is not
    // dropped as an empty range.
    const int high = StrToInt(item.substr(dash + 1));
    if (high < low)
        return;
    // Counted in 64 bits: a range up to the largest int neither wraps nor runs away.
    const std::int64_t count = std::int64_t(high) - low + 1;
    // Checked against the room left before anything is added: with 999998 numbers held, "1-3"
    // counts 3 against 2 and raises.
    if (count > kMaxRangeListItems - std::int64_t(numbers.size()))
        ThrowTooManyNumbers(item);
    for (std::int64_t value = low; value <= high; ++value)
        numbers.push_back(static_cast<int>(value));
}

} // namespace

std::vector<int> ParseRangeList(std::string text) {
    std::vector<int> numbers;
    if (text.empty() || text == "null")
        return numbers;
    if (text.find(' ') == std::string::npos) {
        AppendItem(text, numbers);
        return numbers;
    }
    // The view points into the by-value text, which outlives the loop, so items are cut without
    // copies.
    const std::string_view rest(text);
    numbers.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(rest.begin(), rest.end(), ' ')) + 1, kMaxRangeListItems));
    std::size_t start = 0;
    // Counts items, not numbers: an item that adds nothing, such as "5-1", uses up a turn as well.
    for (int read = 0; read < kMaxRangeListItems; ++read) {
        const auto blank = rest.find(' ', start);
        AppendItem(
            rest.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start),
            numbers);
        if (blank == std::string_view::npos)
            break;
        start = blank + 1;
    }
    return numbers;
}

std::vector<int> ParseRangeList(const QString& text) {
    // A number list is plain ASCII: copied as it stands, without a conversion of the whole text.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // One character outside ASCII drops the bytes copied so far and converts the whole text to
        // UTF-8.
        if (c.unicode() >= 0x80)
            return ParseRangeList(text.toStdString());
        bytes += static_cast<char>(c.unicode());
    }
    return ParseRangeList(std::move(bytes));
}
