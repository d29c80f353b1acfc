/*
 * Turns the text of a wheel design into lists of positions, accepting two layouts: tokens set
 * apart by blanks, or digits run together in pairs. Each ticket line is cut into tokens, the token
 * lengths choose the layout, and every position is checked for digits and range before it is kept.
 * The first bad line throws, so a caller gets a whole design or none.
 */
#include "WheelLines.h"

#include "platform/StrToInt.h"

#include <algorithm>
#include <string_view>

namespace {

// The most positions one design line may hold.
constexpr std::size_t kMaxPositions = 16;

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

[[noreturn]] void Fail(std::size_t lineNumber, const std::string& why) {
    throw WheelFormatError("Wheel design line " + std::to_string(lineNumber) + ": " + why);
}

// The blank-separated tokens of a line.
std::vector<std::string_view> Tokens(std::string_view line) {
    // Only the blank separates; a tab stays inside its token. The tokens are views into the line
    // and must not outlive its text.
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos)
            end = line.size();
        tokens.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// One position of one or two digits; "07" and "7" are both 7.
int Position(std::string_view text, std::size_t lineNumber, int n) {
    // Checked before the conversion, so a sign or a letter is reported with its own text instead
    // of reaching StrToInt.
    if (!IsDigits(text))
        Fail(lineNumber, "'" + std::string(text) + "' is not a position (only digits are allowed)");
    const int position = StrToInt(text);
    if (position < 1 || position > n)
        Fail(lineNumber, "position " + std::to_string(position) + " is outside 1.." + std::to_string(n));
    return position;
}

std::vector<int> ParseLine(std::string_view line, std::size_t lineNumber, int n) {
    const std::vector<std::string_view> tokens = Tokens(line);
    // One token longer than two characters puts the whole line in the pair layout: "7 12" gives 7
    // and 12, while "0708 12" is joined to "070812" and gives 7, 8 and 12.
    const bool blankSeparated =
        std::all_of(tokens.begin(), tokens.end(), [](std::string_view token) { return token.size() <= 2; });
    std::vector<int> positions;
    if (blankSeparated) {
        for (std::string_view token : tokens)
            positions.push_back(Position(token, lineNumber, n));
    } else {
        // Pair layout: blanks carry no meaning, every two characters are one position; an odd
        // last character makes no pair and is passed over.
        std::string digits;
        for (std::string_view token : tokens)
            digits.append(token);
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
            positions.push_back(Position(std::string_view(digits).substr(i, 2), lineNumber, n));
    }
    if (positions.size() > kMaxPositions)
        Fail(lineNumber, std::to_string(positions.size()) + " positions; a line holds at most " +
                             std::to_string(kMaxPositions));
    return positions;
}

} // namespace

bool IsWheelTicketLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.find_first_not_of(' ') != std::string_view::npos;
}

std::vector<std::vector<int>> ParseWheelLines(const std::vector<std::string>& lines, int n) {
    std::vector<std::vector<int>> design;
    design.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsWheelTicketLine(lines[i]))
            continue; // an empty or blank line holds no ticket
        std::string_view line = lines[i];
        if (line.back() == '\r')
            line.remove_suffix(1);
        design.push_back(ParseLine(line, i + 1, n));
    }
    return design;
}
