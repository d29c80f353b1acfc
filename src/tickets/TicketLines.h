#pragma once

// Ticket lines files: plain text, one ticket a line, each number as two digits followed by one
// blank, each line ended by CR LF. The exchange format for import, export, random lines and
// position lines.

#include <cstdint>
#include <functional>
#include <string>

// Tickets written between two reports of a long write to whoever follows it.
constexpr std::uint64_t kTicketsPerReport = 4096;

// Replaces the store at ticketsPath with one untagged ticket per line of the text file, in order.
// A line is trimmed, its blanks removed and the rest read two characters a number (an odd last
// character is dropped); an empty line gives a ticket without numbers. Lines may end in CR LF or
// LF. Every pair must be a number from 01 to maxNumber: the whole file is checked before the store
// is replaced, and a bad pair raises TicketsError naming its line, leaving the store as it was, as
// does a text file that cannot be read. Returns the number of tickets written.
std::int64_t ImportTicketsText(const std::string& textPath, const std::string& ticketsPath, int maxNumber);

// Writes the tickets of the store as a ticket lines file at textPath (replacing it); tags and page
// marks are not written. A missing or empty store raises TicketsError "Read File Error!" and leaves
// textPath untouched; a failed write raises TicketsError and leaves the old text file whole.
// `going`, when given, is told the count of tickets written every few thousand tickets and once
// all are written; a false from it stops the export, which leaves textPath as it was and returns
// false (true otherwise).
bool ExportTicketsText(const std::string& ticketsPath, const std::string& textPath,
                       const std::function<bool(std::uint64_t written)>& going = nullptr);
