/*
 * Builds the print file in two passes: the store is first exported as plain ticket lines, then
 * those lines are read back one at a time and laid out as numbered entries. The inner function
 * does both passes and handles giving up, while BuildPrintFile around it cleans up after
 * exceptions and words the full-disk error. The line readers serve the second pass and are also
 * open to other callers.
 */
#include "PrintFile.h"

#include "platform/DiskFull.h"
#include "platform/Trim.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketsFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

void AppendPrintEntry(std::string& line, std::uint64_t ticketNo, std::string_view numbers) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, ticketNo).ptr;
    const auto width = static_cast<std::size_t>(end - digits);
    // Ticket 7 gets four blanks before it; a number of six digits or more is written whole and
    // pushes the rest of its line to the right.
    if (width < 5)
        line.append(5 - width, ' ');
    line.append(digits, width);
    line += ". ";
    line += numbers;
    line += "   ";
}

TextLines::TextLines(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_)
        throw TicketsError("Read File Error!");
}

bool TextLines::Next(std::string_view& line) {
    if (!std::getline(in_, line_)) {
        // getline fails both at the end of the file and on a read error; only bad() tells a broken
        // read from a normal end.
        if (in_.bad())
            throw TicketsError("Read File Error!");
        return false;
    }
    line = line_;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

std::uint64_t CountTextLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TicketsError("Read File Error!");
    std::vector<char> block(1 << 16);
    std::uint64_t lines = 0;
    // Starting as a line end makes an empty file count 0 lines. A last line without its own line
    // end is added at the return: "a\nb" holds one '\n' but gives 2.
    char last = '\n';
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        lines += static_cast<std::uint64_t>(std::count(block.data(), block.data() + got, '\n'));
        last = block[got - 1];
    }
    if (in.bad())
        throw TicketsError("Read File Error!");
    return last == '\n' ? lines : lines + 1;
}

void ForEachTextLine(const std::string& path, const std::function<void(std::string_view)>& visit) {
    TextLines lines(path);
    std::string_view line;
    while (lines.Next(line))
        visit(line);
}

namespace {

bool WritePrintFiles(const std::string& storePath, const std::string& linesPath, const std::string& printPath,
                     const PrintLayout& layout, const PrintProgress& going, bool& linesWritten) {
    auto givenUp = [&] {
        std::remove(linesPath.c_str());
        std::remove(printPath.c_str());
        return false;
    };
    // Remembers the last count the export reported, so that the second pass goes on from there
    // instead of starting again at 0.
    std::uint64_t exported = 0;
    if (!ExportTicketsText(storePath, linesPath, [&](std::uint64_t written) {
            exported = written;
            return !going || going(written);
        }))
        return givenUp();
    linesWritten = true;

    SafeFileWriter out(printPath);
    auto writeLine = [&out](std::string_view line) {
        out.write(line);
        out.write("\r\n");
    };
    if (layout.printTitle) {
        writeLine("");
        writeLine(std::string(11, ' ') + layout.title);
        writeLine("");
    }
    if (layout.printDate)
        writeLine(std::string(24, ' ') + "Print datetime" + std::string(kPrintColon) + layout.dateTime);
    writeLine("");

    // With 0 or fewer columns the entry count would never equal the limit, and all tickets would
    // end up on one line.
    const int columns = std::max(layout.columns, 1);
    std::string line;
    int entries = 0;
    int lines = 0;
    std::uint64_t ticketNo = 0;
    // Only ticket lines count towards a block, not the title or date. With 5 lines per block an
    // empty line follows the 5th and the 10th, even when no ticket comes after it.
    auto endLine = [&] {
        writeLine(line);
        line.clear();
        entries = 0;
        if (layout.blockBreaks && ++lines == layout.linesPerBlock) {
            writeLine("");
            lines = 0;
        }
    };
    TextLines tickets(linesPath);
    std::string_view ticket;
    while (tickets.Next(ticket)) {
        AppendPrintEntry(line, ++ticketNo, TrimView(ticket));
        if (++entries == columns)
            endLine();
        // The unfinished output is discarded before the files are removed, so that it is not put
        // in place as the print file.
        if (going && ticketNo % kTicketsPerReport == 0 && !going(exported + ticketNo)) {
            out.discard();
            return givenUp();
        }
    }
    // Writes the last, partly filled line: 7 tickets in 3 columns give lines of 3, 3 and 1
    // entries.
    if (entries > 0)
        endLine();
    // Reports the full count, which the periodic calls miss unless it is a multiple of their step,
    // and is the last chance to give up before the commit.
    if (going && !going(exported + ticketNo)) {
        out.discard();
        return givenUp();
    }
    if (!out.ok() || !out.commit())
        throw TicketsError(WriteFailureText(printPath, out.error(), "Cannot create file " + printPath),
                           IsDiskFull(out.error()));
    return true;
}

} // namespace

bool BuildPrintFile(const std::string& storePath, const std::string& linesPath, const std::string& printPath,
                    const PrintLayout& layout, const PrintProgress& going) {
    // Declared outside the try so that the handler can tell whether the export had finished before
    // the failure.
    bool linesWritten = false;
    try {
        return WritePrintFiles(storePath, linesPath, printPath, layout, going, linesWritten);
    } catch (const TicketsError& error) {
        // A failed build removes the ticket lines it wrote: left behind, they would take the room
        // that the next build needs, and they are no file of the user's to be told about.
        if (linesWritten)
            std::remove(linesPath.c_str());
        if (!error.DiskFull())
            throw;
        // The rethrown error keeps its full-disk mark, so callers can still tell it from other
        // failures.
        throw TicketsError(DiskFullMessage(WrittenFolder(QFile::decodeName(printPath.c_str())),
                                           QStringLiteral("the tickets laid out for printing"))
                               .toStdString(),
                           true);
    }
}
