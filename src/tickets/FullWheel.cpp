#include "FullWheel.h"

#include "Combinations.h"
#include "TicketsFile.h"

#include <array>
#include <cstring>

namespace {

constexpr int MinNumbers = 2;
constexpr int MaxNumbers = 16;

bool WritesTickets(int n, int k) {
    return n >= k && k >= MinNumbers && k <= MaxNumbers;
}

} // namespace

std::uint64_t FullWheelStoreBytes(int n, int k) {
    if (!WritesTickets(n, k))
        return 0;
    return TicketStoreBytes(static_cast<std::uint64_t>(CountCombinations(n, k)), k);
}

void WriteFullWheel(const NumberTextSlots& numberTexts, const std::string& path, int n, int /*reserved*/,
                    int k) {
    if (n < k)
        return;
    if (!WritesTickets(n, k)) {
        TicketWriter(path).Commit();
        return;
    }
    if (n > static_cast<int>(numberTexts.size()))
        throw TicketsError("At most " + std::to_string(numberTexts.size()) + " numbers can be combined.");
    for (int i = 0; i < n; ++i)
        if (numberTexts[i].size() < 2)
            throw TicketsError("Picked number " + std::to_string(i + 1) + " has no number text.");
    RequireDiskSpace(path, FullWheelStoreBytes(n, k));

    // The ticket's bytes stay in place between combinations; only the numbers from the first
    // changed position on are rewritten.
    std::array<int, MaxNumbers> position{};
    std::array<char, 3 * MaxNumbers + 2> ticket{};
    for (int j = 0; j < k; ++j) {
        position[j] = j;
        std::memcpy(&ticket[3 * j], numberTexts[j].data(), 2);
        ticket[3 * j + 2] = TicketsFile::NumberEnd;
    }
    ticket[3 * k] = TicketsFile::Untagged;
    ticket[3 * k + 1] = TicketsFile::TicketEnd;
    const std::size_t ticketSize = 3 * static_cast<std::size_t>(k) + 2;

    TicketWriter writer(path);
    for (;;) {
        writer.WriteTicketBytes(ticket.data(), ticketSize);
        int j = k - 1;
        while (j >= 0 && position[j] == n - k + j)
            --j;
        if (j < 0)
            break;
        ++position[j];
        std::memcpy(&ticket[3 * j], numberTexts[position[j]].data(), 2);
        for (int m = j + 1; m < k; ++m) {
            position[m] = position[m - 1] + 1;
            std::memcpy(&ticket[3 * m], numberTexts[position[m]].data(), 2);
        }
    }
    writer.Commit();
}
