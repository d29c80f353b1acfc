#include "TicketLines.h"

#include "TicketsFile.h"
#include "platform/MappedFile.h"

#include <charconv>
#include <cstring>

namespace {

// Trims as the platform's Trim does: blanks and control characters at both ends.
void Trim(const char*& begin, const char*& end) {
    while (begin != end && static_cast<unsigned char>(*begin) <= ' ')
        ++begin;
    while (end != begin && static_cast<unsigned char>(end[-1]) <= ' ')
        --end;
}

std::string Printable(char first, char second) {
    std::string text{first, second};
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ')
            c = '?';
    return text;
}

[[noreturn]] void BadPair(const std::string& textPath, std::int64_t line, char first, char second,
                          int maxNumber) {
    throw TicketsError(textPath + ", line " + std::to_string(line) + ": \"" + Printable(first, second) +
                       "\" is not a number from 01 to " + TwoDigitText(maxNumber) + ".");
}

// A number as a ticket line shows it: two digits ("0" in front of 0..9), then one blank.
void WriteNumberText(SafeFileWriter& out, int number) {
    char text[16];
    char* end = text;
    if (number >= 0 && number <= 9)
        *end++ = '0';
    end = std::to_chars(end, text + sizeof text - 1, number).ptr;
    *end++ = ' ';
    out.write(text, static_cast<std::size_t>(end - text));
}

} // namespace

std::int64_t ImportTicketsText(const std::string& textPath, const std::string& ticketsPath, int maxNumber) {
    MappedFile text;
    if (!text.open(textPath))
        throw TicketsError("Cannot open file \"" + textPath + "\".");
    TicketWriter writer(ticketsPath);
    const char* pos = text.begin();
    const char* const end = text.end();
    std::int64_t line = 0;
    while (pos != end) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(end - pos)));
        const char* next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        ++line;
        const char* begin = pos;
        Trim(begin, lineEnd);
        char first = 0;
        bool half = false;
        for (const char* p = begin; p != lineEnd; ++p) {
            if (*p == ' ')
                continue;
            if (!half) {
                first = *p;
                half = true;
                continue;
            }
            half = false;
            const char second = *p;
            if (first < '0' || first > '9' || second < '0' || second > '9')
                BadPair(textPath, line, first, second, maxNumber);
            const int number = (first - '0') * 10 + (second - '0');
            if (number < 1 || number > maxNumber)
                BadPair(textPath, line, first, second, maxNumber);
            writer.WriteNumberText(first, second);
        }
        writer.EndTicket();
        pos = next;
    }
    writer.Commit();
    return static_cast<std::int64_t>(writer.Tickets());
}

void ExportTicketsText(const std::string& ticketsPath, const std::string& textPath) {
    MappedFile store;
    if (!store.open(ticketsPath) || store.size() == 0)
        throw TicketsError("Read File Error!");
    SafeFileWriter out(textPath);
    TicketReader reader(store);
    while (reader.Next() && out.ok()) {
        for (int number : reader.Numbers())
            WriteNumberText(out, number);
        out.write("\r\n");
    }
    if (!out.ok() || !out.commit())
        throw TicketsError("File write error: " + textPath);
}
