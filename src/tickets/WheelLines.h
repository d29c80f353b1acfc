#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A wheel design file that cannot be used; the message says which line and why.
class WheelFormatError : public std::runtime_error {
public:
    explicit WheelFormatError(const std::string& message) : std::runtime_error(message) {}
};

// Parses the lines of a wheel design (a Formula/*.Wheels file or custom wheel lines), in file
// order, into 1-based positions into the n picked numbers. The whole design is parsed before
// anything is written anywhere; raises WheelFormatError for a bad line.
// Empty lines and lines of blanks hold no ticket and are passed over.
std::vector<std::vector<int>> ParseWheelLines(const std::vector<std::string>& lines, int n);
// Whether a design line holds a ticket (it is not empty nor only blanks, a last CR aside).
bool IsWheelTicketLine(std::string_view line);
