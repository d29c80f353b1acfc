/*
 * Writes every choice of k out of n picked numbers to a tickets store, and tells beforehand how
 * many tickets and bytes that makes. The writer checks its input and the disk space first, then
 * steps through the combinations in a local block and hands it to a TicketWriter page by page. The
 * count, the size and the writer share one test of n and k, so they agree on when nothing is
 * written.
 */
#include "FullWheel.h"

#include "Combinations.h"
#include "TicketsFile.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

bool WritesTickets(int n, int k) {
    return n >= k && FullWheelTakes(k);
}

} // namespace

long long FullWheelTicketCount(int n, int k) {
    return WritesTickets(n, k) ? CountCombinations(n, k) : 0;
}

std::uint64_t FullWheelStoreBytes(int n, int k) {
    if (!WritesTickets(n, k))
        return 0;
    return TicketStoreBytes(static_cast<std::uint64_t>(CountCombinations(n, k)), k);
}

void WriteFullWheel(const NumberTextSlots& numberTexts, const std::string& path, int n, int /*reserved*/,
                    int k) {
    if (n < k)
        return;
    // Here n >= k already holds, so k itself is out of range; committing a writer without tickets
    // gives the empty store.
    if (!WritesTickets(n, k)) {
        TicketWriter(path).Commit();
        return;
    }
    // Must precede the loop below, which indexes numberTexts up to n - 1.
    if (n > static_cast<int>(numberTexts.size()))
        throw TicketsError("At most " + std::to_string(numberTexts.size()) + " numbers can be combined.");
    for (int i = 0; i < n; ++i)
        if (numberTexts[i].size() < 2)
            throw TicketsError("Picked number " + std::to_string(i + 1) + " has no number text.");
    RequireDiskSpace(path, FullWheelStoreBytes(n, k));

    // Tickets are built a page at a time in a local block. Every number is stored as four bytes,
    // its two digits, 'k' and one byte that the next store overwrites, from a table per position
    // that changes only when the position does; nothing just written is read back.
    std::array<std::uint32_t, kFullTicketMostNumbers + 1> code{};
    auto codeOf = [&numberTexts](int slot) {
        const char bytes[4] = {numberTexts[slot][0], numberTexts[slot][1], TicketsFile::NumberEnd, 0};
        std::uint32_t value;
        std::memcpy(&value, bytes, 4);
        return value;
    };
    // The ticket's ending sits in code[k], so the copy loop writes it like one more number.
    const char tail[4] = {TicketsFile::Untagged, TicketsFile::TicketEnd, 0, 0};
    std::memcpy(&code[k], tail, 4);
    std::array<int, kFullTicketMostNumbers> position{};
    for (int j = 0; j < k; ++j) {
        position[j] = j;
        code[j] = codeOf(j);
    }

    const std::size_t ticketSize = 3 * static_cast<std::size_t>(k) + 2;
    // The last store of a ticket begins at 3k and ends at 3k + 4, two bytes past the ticket's 3k +
    // 2; the spare bytes keep the block's last ticket inside the buffer.
    std::vector<char> block(TicketsFile::TicketsPerPage * ticketSize + 4);
    TicketWriter writer(path);
    char* out = block.data();
    int inBlock = 0;
    for (;;) {
        // The order must ascend, as each store overwrites the fourth byte of the one before.
        for (int j = 0; j <= k; ++j)
            std::memcpy(out + 3 * j, &code[j], 4);
        out += ticketSize;
        if (++inBlock == TicketsFile::TicketsPerPage) {
            writer.WriteTicketsBytes(block.data(), ticketSize * TicketsFile::TicketsPerPage, inBlock);
            out = block.data();
            inBlock = 0;
        }
        // Finds the rightmost position that can still grow; position j ends at n - k + j. With n =
        // 5 and k = 3, positions 0,3,4 stop at j = 0 and become 1,2,3.
        int j = k - 1;
        while (j >= 0 && position[j] == n - k + j)
            --j;
        // Every position is at its end, so the last combination has been written.
        if (j < 0)
            break;
        code[j] = codeOf(++position[j]);
        for (int m = j + 1; m < k; ++m) {
            position[m] = position[m - 1] + 1;
            code[m] = codeOf(position[m]);
        }
    }
    // The last, partly filled page; inBlock is 0 when the tickets filled whole pages exactly.
    writer.WriteTicketsBytes(block.data(), ticketSize * static_cast<std::size_t>(inBlock), inBlock);
    writer.Commit();
}
