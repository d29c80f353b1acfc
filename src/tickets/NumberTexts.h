#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The 80 slots that link a 1-based position of a ticket design to a picked number: slot p - 1
// holds the two-digit text ("01" to "80") of the p-th picked number, or nothing (an empty view).
// A slot refers to one of the 80 constant number texts, never to the selection it was filled from.
using NumberTextSlots = std::array<std::string_view, 80>;

// The process-wide slots read by the generators; empty at start, changed only by FillNumberTexts.
extern NumberTextSlots NumberTexts;

// Fills slot i from the i-th selected text, for i below the smaller of the count and 80, when that
// text is exactly one of "01" to "80"; any other text leaves its slot as it was. Slots past the
// selection are not touched.
void FillNumberTexts(NumberTextSlots& table, const std::vector<std::string>& selectedNumberTexts);

// Number texts in ascending numeric order, as two-digit texts ("7", "05", "12" give "05", "07",
// "12"). A two-character text beginning with "0" is read from its second character; an empty or
// non-numeric text raises the integer-conversion error.
std::vector<std::string> SortNumberTexts(const std::vector<std::string>& texts);

// The text with every blank (' ') taken out; tabs and other characters stay.
std::string RemoveSpaces(std::string_view text);
