#pragma once

#include <charconv>
#include <string>

// Appends a ticket's number as the reports write it: two digits for 0..99 ("05"), decimal beyond.
inline void AppendNumberText(std::string& out, long long number) {
    if (number >= 0 && number < 100) {
        out += static_cast<char>('0' + number / 10);
        out += static_cast<char>('0' + number % 10);
        return;
    }
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
