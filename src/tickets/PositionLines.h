#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bytes of the position lines file for these lists (one number per list on every line).
std::uint64_t PositionLinesBytes(const std::vector<std::vector<int>>& lists);

// Writes the position lines file at path (replacing it): one line for every way of taking one
// number from each list, the first list outermost and the last changing fastest; each number as
// two digits ("0" in front of 0..9) and one blank, each line ended by CR LF. Numbers are neither
// compared nor sorted. Fewer than two lists give an empty file. Returns the number of lines.
// A disk too small for the file, or a failed write, raises TicketsError and leaves the old file.
std::uint64_t WritePositionLines(const std::string& path, const std::vector<std::vector<int>>& lists);
