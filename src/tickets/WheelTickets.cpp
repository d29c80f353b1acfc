/*
 * Builds a new ticket store from a wheel design by looking up each position in the texts of the
 * picked numbers. Parsing and all checks run before the writer is made, and the indexing in the
 * writing loop relies on them. The writer is committed on both paths, which is how a call that
 * writes no tickets still leaves an empty store.
 */
#include "WheelTickets.h"

#include "TicketsFile.h"
#include "WheelLines.h"

#include <array>
#include <utility>

namespace {

// Needs at least two characters, which the caller checks for slots 0..n-1; "07" gives 0 * 10 + 7 =
// 7.
int SlotValue(std::string_view text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

} // namespace

void WriteWheelTickets(int k, const NumberTextSlots& numberTexts, const std::string& path, bool noWrite,
                       const std::vector<std::string>& lines, int n) {
    const std::vector<std::vector<int>> design = ParseWheelLines(lines, n);
    const bool writes = !noWrite && WheelTicketsTake(k);
    if (writes) {
        if (n > static_cast<int>(numberTexts.size()))
            throw TicketsError("At most " + std::to_string(numberTexts.size()) + " numbers can be used.");
        for (int i = 0; i < n; ++i)
            if (numberTexts[i].size() < 2)
                throw TicketsError("Picked number " + std::to_string(i + 1) + " has no number text.");
        for (std::size_t t = 0; t < design.size(); ++t)
            if (static_cast<int>(design[t].size()) < k)
                throw TicketsError("Wheel design ticket " + std::to_string(t + 1) + " names " +
                                   std::to_string(design[t].size()) + " numbers; " + std::to_string(k) +
                                   " are needed.");
        RequireDiskSpace(path, TicketStoreBytes(design.size(), k));
    }

    TicketWriter writer(path);
    if (writes) {
        std::array<int, kWheelTicketMostNumbers> numbers{};
        for (const std::vector<int>& positions : design) {
            for (int j = 0; j < k; ++j)
                numbers[j] = SlotValue(numberTexts[positions[j] - 1]);
            // With 17 25 03, the 3 is swapped past 25 and then past 17, which gives 3 17 25.
            for (int j = 1; j < k; ++j) // insertion sort: at most seven numbers
                for (int m = j; m > 0 && numbers[m - 1] > numbers[m]; --m)
                    std::swap(numbers[m - 1], numbers[m]);
            writer.WriteTicket(std::span<const int>(numbers.data(), k));
        }
    }
    writer.Commit();
}
