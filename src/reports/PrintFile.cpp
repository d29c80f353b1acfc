#include "PrintFile.h"

#include "platform/MappedFile.h"
#include "platform/SafeFileWriter.h"
#include "platform/Trim.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

void AppendPrintEntry(std::string& line, std::uint64_t ticketNo, std::string_view numbers) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, ticketNo).ptr;
    const auto width = static_cast<std::size_t>(end - digits);
    if (width < 5)
        line.append(5 - width, ' ');
    line.append(digits, width);
    line += ". ";
    line += numbers;
    line += "   ";
}

void ForEachTextLine(const std::string& path, const std::function<void(std::string_view)>& visit) {
    MappedFile file;
    if (!file.open(path))
        throw TicketsError("Read File Error!");
    const char* p = file.begin();
    const char* const end = file.end();
    while (p != end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* lineEnd = lf != nullptr ? lf : end;
        std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        visit(line);
        p = lf != nullptr ? lf + 1 : end;
    }
}

void BuildPrintFile(const std::string& storePath, const std::string& linesPath, const std::string& printPath,
                    const PrintLayout& layout) {
    ExportTicketsText(storePath, linesPath);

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

    const int columns = std::max(layout.columns, 1);
    std::string line;
    int entries = 0;
    int lines = 0;
    std::uint64_t ticketNo = 0;
    auto endLine = [&] {
        writeLine(line);
        line.clear();
        entries = 0;
        if (layout.blockBreaks && ++lines == layout.linesPerBlock) {
            writeLine("");
            lines = 0;
        }
    };
    ForEachTextLine(linesPath, [&](std::string_view ticket) {
        AppendPrintEntry(line, ++ticketNo, TrimView(ticket));
        if (++entries == columns)
            endLine();
    });
    if (entries > 0)
        endLine();
    if (!out.ok() || !out.commit())
        throw TicketsError("Cannot create file " + printPath);
}
