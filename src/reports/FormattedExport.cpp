/*
 * Turns a ticket store into a text file with one line per ticket. The scan formats chunks of the
 * store into one buffer per slot, and a second callback appends each finished buffer to the
 * SafeFileWriter, which is committed after the last one. A writer that reports a failure at any of
 * these stages ends the export with a TicketsError.
 */
#include "FormattedExport.h"

#include "StoreScan.h"
#include "platform/DiskFull.h"
#include "platform/MappedFile.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "tickets/TicketsFile.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The file by the name the user chose (a link is not named by the file it leads to).
[[noreturn]] void CannotCreate(const SafeFileWriter& out, const std::string& chosen) {
    throw TicketsError(WriteFailureText(chosen, out.error(), "Cannot create file " + chosen),
                       IsDiskFull(out.error()));
}

} // namespace

void AppendFormattedLine(std::string& out, std::uint64_t ordinal, std::span<const int> numbers, int layout) {
    // For ticket 7 with numbers 5 and 12, layout 3 gives "7. 05-12", layout 2 "7. 05 12" and
    // layout 1 "05-12".
    const char separator = layout == 1 || layout == 3 ? '-' : ' ';
    if (layout == 2 || layout == 3) {
        // A 64-bit ordinal has at most 20 digits, so to_chars cannot run out of room here.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, ordinal).ptr);
        out += '.';
        if (numbers.empty())
            return;
        out += ' ';
    }
    bool first = true;
    for (int n : numbers) {
        if (!first)
            out += separator;
        first = false;
        AppendNumberText(out, n);
    }
}

std::string FormattedExportName(const std::string& chosen) {
    const auto endsWith = [&](std::string_view end) {
        return chosen.size() >= end.size() &&
               chosen.compare(chosen.size() - end.size(), end.size(), end) == 0;
    };
    // The comparison is exact: "a.TXT" becomes "a.TXT.txt".
    return endsWith(".Txt") || endsWith(".txt") ? chosen : chosen + ".txt";
}

std::uint64_t WriteFormattedTickets(const std::string& storePath, const std::string& target, int layout,
                                    unsigned threads) {
    MappedFile store;
    // A store that is not there raises no error; one that exists but cannot be opened does.
    std::error_code ec;
    if (std::filesystem::exists(storePath, ec) && !store.open(storePath))
        throw TicketsError("File error!");

    SafeFileWriter out(target);
    if (!out.ok())
        CannotCreate(out, target);
    if (threads == 0)
        threads = StoreScanThreads();
    std::vector<std::string> texts(StoreScanSlots(threads));
    std::vector<std::uint64_t> counts(texts.size());
    std::uint64_t lines = 0;
    ScanStoreChunks(
        store.begin(), store.end(), threads,
        [&](const TicketChunk& chunk, const ChunkWork& where) {
            const std::uint64_t firstTicket = where.firstTicket;
            const unsigned slot = where.slot;
            std::string& text = texts[slot];
            text.clear();
            TicketReader reader(chunk.begin, chunk.end);
            std::uint64_t ordinal = firstTicket;
            for (; reader.Next(); ++ordinal) {
                AppendFormattedLine(text, ordinal, reader.Numbers(), layout);
                text += "\r\n";
            }
            // The ordinal ends one past the last ticket: from 101, three tickets leave 104, so 3
            // are counted.
            counts[slot] = ordinal - firstTicket;
        },
        [&](unsigned slot) {
            lines += counts[slot];
            out.write(texts[slot]);
            if (!out.ok())
                CannotCreate(out, target);
        });
    // The count is returned only after the commit succeeds.
    if (!out.commit())
        CannotCreate(out, target);
    return lines;
}
