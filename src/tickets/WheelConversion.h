#pragma once

#include <string>
#include <vector>

// Writes the tickets of the store at storePath as a custom wheel file at outPath (replacing it):
// one line per ticket, in store order, each number of the ticket replaced by its position (from 1)
// in `arranged`, written as two digits, the positions joined by single blanks, each line ended by
// CR LF. A number is compared with the arranged texts as its two-digit text; it adds one position
// for every arranged entry equal to it (none when there is no such entry). Numbers are taken from
// the front of the ticket while fewer than drawnCount positions have been written.
//
// A missing, empty or unreadable store raises TicketsError "Read File Error!" and writes nothing;
// a failed write raises TicketsError and leaves the old file whole.
void WriteTicketsAsWheel(const std::string& storePath, const std::vector<std::string>& arranged,
                         int drawnCount, const std::string& outPath);
