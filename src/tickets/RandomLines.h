#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// What one run of the random lines draws.
struct RandomLinesRequest {
    int Count = 0;      // lines
    int DrawnCount = 0; // main numbers a line, from 1..MaxNumber
    int MaxNumber = 0;
    int BonusCount = 0; // bonus numbers a line, from 1..BonusMax; 0 for none
    int BonusMax = 0;
};

// Draws the lines with the shared generator, seeded with `seed` (the time in seconds) before the
// main numbers and again before the bonus numbers. The numbers of a line are distinct and sorted
// ascending, and so are its bonus numbers (which may repeat main numbers). Each line is the main
// numbers, then the bonus numbers, each as two digits and one blank. A line asking for more
// numbers than its pool holds raises TicketsError.
std::vector<std::string> DrawRandomLines(const RandomLinesRequest& request, std::mt19937& generator,
                                         std::uint32_t seed);

// Writes the lines to path (replacing it), each followed by CR LF; raises TicketsError when the
// file cannot be written, leaving the old one whole.
void WriteTicketLines(const std::string& path, const std::vector<std::string>& lines);
