/*
 * Changes a ticket store by reading it through a mapping and writing its successor ticket by
 * ticket. The deleting and sorting operations share one loop and differ only in the callback that
 * decides what is written for each ticket. Appending has its own loop, since it accepts a missing
 * store. Nothing replaces the old store until the writer's commit, so an exception before that
 * point leaves it as it was.
 */
#include "StoreRewriters.h"

#include "TicketsFile.h"
#include "platform/MappedFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr const char* ReadFailed = "Read File Error!";

// Maps the store for a rewrite; a missing, empty or unreadable store raises failMessage.
void OpenStore(MappedFile& store, const std::string& path, const char* failMessage) {
    if (!store.open(path) || store.size() == 0)
        throw TicketsError(failMessage);
}

// Rewrites the store, handing every ticket to keep(reader, writer), which writes what it keeps.
template <class Keep> void Rewrite(const std::string& path, const char* failMessage, Keep keep) {
    // The store is opened before the writer is made, so a missing or empty store raises before any
    // writing starts. A ticket for which keep writes nothing is dropped.
    MappedFile store;
    OpenStore(store, path, failMessage);
    TicketWriter writer(path);
    TicketReader reader(store);
    while (reader.Next())
        keep(reader, writer);
    writer.Commit();
}

} // namespace

void AppendTicket(const std::string& path, const std::vector<int>& numbers, int maxNumber) {
    // The store holds two digits a number, so nothing above 99 can be written whatever the lottery.
    const int highest = std::min(maxNumber, 99);
    for (int number : numbers)
        if (number < 1 || number > highest)
            throw TicketsError("The number " + std::to_string(number) + " is not between 1 and " +
                               std::to_string(highest) + ".");
    MappedFile store;
    std::error_code ec;
    // Only a file that exists and cannot be opened is an error. A missing one leaves the store
    // unopened, the copy loop finds no ticket, and the new ticket becomes the first.
    if (std::filesystem::exists(path, ec) && !store.open(path))
        throw TicketsError(ReadFailed);
    TicketWriter writer(path);
    TicketReader reader(store);
    while (reader.Next())
        writer.WriteTicket(reader.Numbers(), reader.Tag());
    writer.WriteTicket(numbers);
    writer.Commit();
}

// Checks only the count and the repeats; the range of the numbers is checked by AppendTicket.
std::string NewTicketProblem(const std::vector<int>& numbers, const TicketMake& make) {
    std::string text;
    for (int number : numbers) {
        if (!text.empty())
            text += ' ';
        text += TwoDigitText(number);
    }
    const int count = static_cast<int>(numbers.size());
    // With drawn 5 and bonus 2, counts of 5 and 7 pass and 6 is refused; with bonus 0 only 5
    // passes.
    if (count != make.drawn && (make.bonus <= 0 || count != make.drawn + make.bonus)) {
        std::string counts = std::to_string(make.drawn) + " numbers";
        if (make.bonus > 0)
            counts += " (" + std::to_string(make.drawn + make.bonus) + " with its bonus numbers)";
        return "A ticket of this lottery holds " + counts + "; \"" + text + "\" holds " +
               std::to_string(count) + ".";
    }
    const auto drawnEnd = numbers.begin() + std::min(count, make.drawn);
    // The two parts are searched apart, so with drawn 5 the ticket 1 2 3 4 5 5 6 passes, while 1 2
    // 3 4 4 is refused. Each number is looked up among those before it in its own part.
    for (auto [from, to] : {std::pair(numbers.begin(), drawnEnd), std::pair(drawnEnd, numbers.end())})
        for (auto it = from; it != to; ++it)
            if (std::find(from, it, *it) != it)
                return "The number " + TwoDigitText(*it) + " stands twice in \"" + text + "\".";
    return {};
}

void DeleteTicket(const std::string& path, std::int64_t ordinal) {
    Rewrite(path, ReadFailed, [ordinal](const TicketReader& reader, TicketWriter& writer) {
        if (static_cast<std::int64_t>(reader.TicketCount()) != ordinal)
            writer.WriteTicket(reader.Numbers(), reader.Tag());
    });
}

void SortTicketNumbers(const std::string& path, bool all) {
    std::vector<int> numbers;
    Rewrite(path, ReadFailed, [&numbers, all](const TicketReader& reader, TicketWriter& writer) {
        numbers.assign(reader.Numbers().begin(), reader.Numbers().end());
        // An empty ticket has no last number to step back to, so it takes the full range. With all
        // false, 5 3 9 1 becomes 3 5 9 1.
        auto sortedEnd = all || numbers.empty() ? numbers.end() : numbers.end() - 1;
        std::sort(numbers.begin(), sortedEnd);
        writer.WriteTicket(numbers, reader.Tag());
    });
}

void DeleteXTaggedTickets(const std::string& path) {
    Rewrite(path, ReadFailed, [](const TicketReader& reader, TicketWriter& writer) {
        if (!reader.IsTagged())
            writer.WriteTicket(reader.Numbers(), TicketsFile::Untagged);
    });
}

void DeleteUntaggedTickets(const std::string& path) {
    Rewrite(path, "Read FileError!", [](const TicketReader& reader, TicketWriter& writer) {
        if (reader.IsTagged())
            writer.WriteTicket(reader.Numbers(), TicketsFile::Untagged);
    });
}
