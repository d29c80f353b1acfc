#pragma once

// The formatted export: every ticket of the store as one line of text in one of four layouts,
// each line ended by CR LF.
//   0 "XX XX XX XX XX XX"      numbers joined by blanks
//   1 "XX-XX-XX-XX-XX-XX"      numbers joined by "-"
//   2 "NO. XX XX XX XX XX XX"  the ticket's ordinal and ". " in front
//   3 "NO. XX-XX-XX-XX-XX-XX"
// Numbers are two digits ("05"); a line is trimmed, so a ticket without numbers gives "" in layouts
// 0 and 1 and its ordinal and "." in layouts 2 and 3.

#include <cstdint>
#include <span>
#include <string>

// Appends one ticket's line, without its line end.
void AppendFormattedLine(std::string& out, std::uint64_t ordinal, std::span<const int> numbers, int layout);

// The file the export writes for the name chosen: the name as it stands when it ends in ".Txt" or
// ".txt", else the name with ".txt" appended.
std::string FormattedExportName(const std::string& chosen);

// Writes the store at storePath as a formatted file at target, through a temporary file that
// replaces target only when whole. A missing or empty store gives a file of 0 bytes; a store that
// cannot be read raises TicketsError "File error!" before target is touched; a file that cannot be
// written raises TicketsError "Cannot create file " + target followed by the reason and what became
// of the file (on a full disk the full-disk words alone: WriteFailureText) and leaves an existing one
// whole.
// Returns the number of lines written.
std::uint64_t WriteFormattedTickets(const std::string& storePath, const std::string& target, int layout,
                                    unsigned threads = 0);
