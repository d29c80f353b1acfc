/*
 * Turns stored tickets into wheel lines by exchanging each number for the places where it stands
 * in the arranged list. The list is first indexed by number, then one pass over the mapped store
 * builds and writes a line per ticket. The store is checked before the output writer exists and
 * the commit comes last, so a failure on the way leaves the old file in place.
 */
#include "WheelConversion.h"

#include "TicketsFile.h"
#include "platform/DiskFull.h"
#include "platform/MappedFile.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <array>

void WriteTicketsAsWheel(const std::string& storePath, const std::vector<std::string>& arranged,
                         int drawnCount, const std::string& outPath) {
    MappedFile store;
    if (!store.open(storePath) || store.size() == 0)
        throw TicketsError("Read File Error!");

    // The positions of every two-digit number among the arranged texts, looked up per number.
    std::array<std::vector<int>, 100> positions;
    for (int number = 0; number <= 99; ++number)
        for (std::size_t i = 0; i < arranged.size(); ++i)
            if (arranged[i] == TwoDigitText(number))
                positions[static_cast<std::size_t>(number)].push_back(static_cast<int>(i) + 1);
    std::vector<int> found;

    SafeFileWriter out(outPath);
    TicketReader reader(store);
    std::string line;
    while (reader.Next() && out.ok()) {
        line.clear();
        int written = 0;
        for (int number : reader.Numbers()) {
            // The limit is tested between numbers, not between positions: with drawnCount 5, four
            // positions written and a number standing at 2 and 6, both go out and the line holds
            // six.
            if (written >= drawnCount)
                break;
            const std::vector<int>* matches = &found;
            if (number >= 0 && number <= 99) {
                matches = &positions[static_cast<std::size_t>(number)];
            } else {
                // Numbers outside 0..99 have no entry in the index, so the list is searched for
                // them.
                found.clear();
                for (std::size_t i = 0; i < arranged.size(); ++i)
                    if (arranged[i] == TwoDigitText(number))
                        found.push_back(static_cast<int>(i) + 1);
            }
            for (int position : *matches) {
                if (!line.empty())
                    line += ' ';
                line += TwoDigitText(position);
                ++written;
            }
        }
        line += "\r\n";
        out.write(line);
    }
    if (!out.ok() || !out.commit())
        throw TicketsError(WriteFailureText(outPath, out.error()));
}
