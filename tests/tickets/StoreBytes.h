#pragma once

// Builders of expected store bytes for the tickets tests, written out plainly from the format
// so that the code under test is checked against an independent picture of the bytes.

#include <QTemporaryDir>
#include <string>
#include <vector>

// One ticket: each number as two digits and 'k', then the tag and 'w'.
inline std::string TicketBytes(const std::vector<int>& numbers, char tag = 't') {
    std::string bytes;
    for (int n : numbers) {
        bytes += static_cast<char>('0' + n / 10);
        bytes += static_cast<char>('0' + n % 10);
        bytes += 'k';
    }
    bytes += tag;
    bytes += 'w';
    return bytes;
}

// Tickets joined with a 'p' after every 100th and after a last, incomplete page.
inline std::string StoreBytes(const std::vector<std::string>& tickets) {
    std::string bytes;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        bytes += tickets[i];
        if ((i + 1) % 100 == 0)
            bytes += 'p';
    }
    if (tickets.size() % 100 != 0)
        bytes += 'p';
    return bytes;
}

// count tickets, the i-th (from 0) holding three numbers derived from i, every seventh tagged.
inline std::vector<std::string> SampleTickets(int count) {
    std::vector<std::string> tickets;
    for (int i = 0; i < count; ++i)
        tickets.push_back(TicketBytes({i % 40 + 1, (i / 40) % 40 + 1, 80 - i % 30}, i % 7 == 3 ? 'y' : 't'));
    return tickets;
}

// A scratch folder for one test, with paths as std::string.
class ScratchDir {
public:
    std::string file(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Five tickets of six numbers used by the filtering tests: odd counts 3 6 0 3 3, sums 21 36 42 81 85.
inline const std::vector<std::vector<int>> FiveTickets = {{1, 2, 3, 4, 5, 6},
                                                          {1, 3, 5, 7, 9, 11},
                                                          {2, 4, 6, 8, 10, 12},
                                                          {11, 12, 13, 14, 15, 16},
                                                          {7, 8, 9, 10, 11, 40}};

// A store of the given tickets, the i-th tagged tags[i].
inline std::string TaggedStore(const std::vector<std::vector<int>>& tickets, const std::string& tags) {
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < tickets.size(); ++i)
        bytes.push_back(TicketBytes(tickets[i], tags[i]));
    return StoreBytes(bytes);
}

// The store of the five tickets, the i-th tagged tags[i].
inline std::string FiveTicketsStore(const std::string& tags) {
    return TaggedStore(FiveTickets, tags);
}
