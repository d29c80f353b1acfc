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
