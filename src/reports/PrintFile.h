#pragma once

// The print file "Tickets_Print.Txt": every ticket of the store as a numbered entry, several
// entries a line, under an optional title and print date. Every line ends in CR LF:
//   title block (when asked)  "", 11 blanks + the title, ""
//   date line (when asked)    24 blanks + "Print datetime" + the full-width colon + the date and time
//   ""
//   ticket lines              `columns` entries a line; with block breaks, "" after every
//                             `linesPerBlock` ticket lines
// An entry is the ticket's number right-aligned in 5 places, ". ", its numbers ("01 02 03") and
// 3 blanks.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

// The full-width colon of the date line as the file holds it: the bytes A3 BA.
constexpr std::string_view kPrintColon = "\xA3\xBA";

struct PrintLayout {
    int columns = 1;
    bool blockBreaks = true;
    int linesPerBlock = 5;
    bool printTitle = true;
    std::string title; // UTF-8
    bool printDate = true;
    std::string dateTime; // the date and time as the user's settings write them
};

// Appends one entry of a ticket line.
void AppendPrintEntry(std::string& line, std::uint64_t ticketNo, std::string_view numbers);

// How far a build of the print file has got: told every few thousand tickets the count of tickets
// done, first those of the ticket lines file, then, counted on from there, those of the print file
// (twice the store's tickets in all). A false from it gives the build up.
using PrintProgress = std::function<bool(std::uint64_t done)>;

// Writes the tickets of the store as a ticket lines file at linesPath (ExportTicketsText: a missing
// or empty store raises TicketsError "Read File Error!" and nothing more is written), then the
// print file at printPath from it, line by line, through a temporary file. A print file that cannot
// be written raises TicketsError and leaves the old one whole, and removes the ticket lines file
// this build wrote; a full disk is said as the tickets laid out for printing that could not be
// saved. Given up through `going`, it leaves neither file, not even an earlier one, and returns
// false (true otherwise).
bool BuildPrintFile(const std::string& storePath, const std::string& linesPath, const std::string& printPath,
                    const PrintLayout& layout, const PrintProgress& going = nullptr);

// The lines of a text file, read one after the other through a buffer (LF or CR LF line ends; a
// last line end adds no empty line). A file that cannot be read raises TicketsError
// "Read File Error!".
class TextLines {
public:
    explicit TextLines(const std::string& path);
    // The next line, valid until the next call; false at the end of the file.
    bool Next(std::string_view& line);

private:
    std::ifstream in_;
    std::string line_;
};

// The number of lines of the text file at path, as TextLines reads them.
std::uint64_t CountTextLines(const std::string& path);

// Calls visit with every line of the text file at path, as TextLines reads them.
void ForEachTextLine(const std::string& path, const std::function<void(std::string_view line)>& visit);
