#pragma once

// Reading the lines of a drawings file: one drawing a line, the date ("M/D/YYYY"), one blank, then
// the drawn numbers as a number-list text ("03 11 24 35 41 52"). Carriage returns and blanks around
// a line do not matter.

#include <string>
#include <vector>

// The numbers text of every line, in line order: the text after the line's first blank, trimmed. A
// line without a blank (an empty line, for one) holds no numbers and gives "".
std::vector<std::string> DrawingNumberTexts(const std::vector<std::string>& lines);

// The numbers of every line, in line order, parsed with ParseRangeList; a line whose numbers text
// cannot be parsed raises EConvertError.
std::vector<std::vector<int>> DrawingNumbers(const std::vector<std::string>& lines);
