#pragma once

#include <QString>
#include <string>
#include <vector>

// The most numbers a number-list text may name: blank-separated items past this count are not
// read, and a range that would make the list longer raises the conversion error.
constexpr int kMaxRangeListItems = 1000000;

// Turns a number-list text into its integers, in the order written, duplicates kept.
//
// Items are separated by single blanks; an item is a number or an inclusive range "low-high"
// (split at its first "-"), which adds low..high in ascending order and nothing when high is
// below low. "" and "null" (exactly) give an empty list. An item or bound that is not an integer
// (also the empty item of two blanks in a row, or of a leading or trailing blank) raises
// EConvertError, and so does a list that would grow past kMaxRangeListItems numbers.
std::vector<int> ParseRangeList(std::string text);
std::vector<int> ParseRangeList(const QString& text);
inline std::vector<int> ParseRangeList(const char* text) {
    return ParseRangeList(std::string(text));
}
