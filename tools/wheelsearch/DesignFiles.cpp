/*
 * Converts coverings to file names and text and back. The name carries k, v, t and the ticket
 * count, so the parameters can be recovered from it alone, while the text holds only the tickets.
 * Masks count bits from 0 and the text counts positions from 1, so writing adds one and reading
 * subtracts it.
 */
#include "DesignFiles.h"

#include "tickets/WheelLines.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

std::string DesignName(const Covering& c, std::size_t tickets) {
    return std::to_string(c.t) + " if " + std::to_string(c.t) + " (" + std::to_string(tickets) + " tickets)";
}

std::string DesignFileName(const Covering& c, std::size_t tickets) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "0%d-%02d-", c.k, c.v);
    return prefix + DesignName(c, tickets) + ".Wheels";
}

bool ParseDesignFileName(const std::string& name, Covering& c, std::size_t& tickets) {
    // Read the numbers, then accept the name only when it is exactly the name they make.
    int t = 0;
    int m = 0;
    // sscanf does not report a mismatch after the last number, so five conversions do not prove
    // the ending; the final comparison does. When the result is false, c and tickets may already
    // have been changed.
    if (std::sscanf(name.c_str(), "0%1d-%2d-%1d if %1d (%zu tickets)", &c.k, &c.v, &t, &m, &tickets) != 5 ||
        t != m)
        return false;
    c.t = t;
    return name == DesignFileName(c, tickets);
}

std::string DesignText(const std::vector<Mask>& blocks) {
    std::vector<std::vector<int>> lines;
    for (Mask block : blocks)
        lines.push_back(Members(block));
    // Lists sort by their smallest position first, unlike masks: {1,6} comes before {2,3}, though
    // its mask 33 is larger than 6.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::vector<int>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            char position[12];
            std::snprintf(position, sizeof position, "%02d", line[i] + 1);
            text += (i == 0 ? "" : " ");
            text += position;
        }
        text += "\r\n";
    }
    return text;
}

std::vector<Mask> ReadDesignFile(const std::string& path, int v) {
    // Binary mode keeps the CR of a CR LF ending, so ParseWheelLines receives it at the end of the
    // line.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    std::vector<Mask> blocks;
    for (const std::vector<int>& positions : ParseWheelLines(lines, v)) {
        Mask block = 0;
        for (int p : positions)
            block |= Mask(1) << (p - 1);
        blocks.push_back(block);
    }
    return blocks;
}
