#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A wheel design file that cannot be used; the message says which line and why.
class WheelFormatError : public std::runtime_error {
public:
    explicit WheelFormatError(const std::string& message) : std::runtime_error(message) {}
};

// Parses the lines of a wheel design (a Formula/*.Wheels file or custom wheel lines), in file
// order, into 1-based positions into the n picked numbers. The whole design is parsed before
// anything is written anywhere; raises WheelFormatError for a bad line.
std::vector<std::vector<int>> ParseWheelLines(const std::vector<std::string>& lines, int n);
