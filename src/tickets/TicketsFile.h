#pragma once

// The tickets store: one byte-coded file holding every ticket of the current work.
//
//   store  := { ticket } with a page mark 'p' after every 100th ticket, and one more after the
//             last ticket when the count is not a multiple of 100
//   ticket := { two ASCII digits, 'k' } tag 'w'       tag: 't' untagged, 'y' failed filtering
//
// Example, two tickets (the second tagged): 01k05k17k23k40k44ktw03k11k12k30k31k45kywp
//
// Every reader goes through TicketReader and every writer through TicketWriter, so the scan
// convention and the page rule live in one place.

#include "platform/safefiles/SafeFileWriter.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class MappedFile;

// A failure of a tickets file operation; the message is meant for the user.
class TicketsError : public std::runtime_error {
public:
    explicit TicketsError(const std::string& message, bool diskFull = false)
        : std::runtime_error(message), diskFull_(diskFull) {}
    // A write was refused because the disk is full, so that a command can say so in its own words.
    bool DiskFull() const { return diskFull_; }

private:
    bool diskFull_ = false;
};

namespace TicketsFile {
constexpr char NumberEnd = 'k';
constexpr char Untagged = 't';
constexpr char Tagged = 'y';
constexpr char TicketEnd = 'w';
constexpr char PageMark = 'p';
constexpr int TicketsPerPage = 100;
// Every number a ticket of any lottery can hold lies in 1..HighestNumber.
constexpr int HighestNumber = 80;
// The most bytes one number takes in the store: any int and its 'k'.
constexpr std::size_t MostNumberBytes = 16;
} // namespace TicketsFile

// Puts a number as the store writes it at p: two-digit text ("07") for 0..99, decimal beyond, then
// 'k'. Needs room for TicketsFile::MostNumberBytes; returns the end of what it put.
char* PutLongStoreNumber(char* p, int number);
inline char* PutStoreNumber(char* p, int number) {
    if (number < 0 || number > 99)
        return PutLongStoreNumber(p, number);
    p[0] = static_cast<char>('0' + number / 10);
    p[1] = static_cast<char>('0' + number % 10);
    p[2] = TicketsFile::NumberEnd;
    return p + 3;
}

// Streams the tickets of a store held in memory (normally a MappedFile), one at a time, without
// allocating per ticket. Bytes are read by the store's scan convention:
//   digits and unknown bytes collect a number; 'k', blank and CR end it (its value is that of
//   its leading digits, 0 when there are none); 't' / 'y' set the tag and drop unfinished number
//   bytes; 'w' ends the ticket; 'p' is a page mark; NUL and LF are passed over; a last ticket
//   without 'w' is dropped.
class TicketReader {
public:
    TicketReader(const char* begin, const char* end);
    explicit TicketReader(const MappedFile& file);

    // Moves to the next ticket; false when the bytes hold no further complete ticket.
    bool Next();

    std::span<const int> Numbers() const { return {numbers_.data(), count_}; }
    char Tag() const { return tag_; }
    bool IsTagged() const { return tag_ == TicketsFile::Tagged; }
    // Page marks passed since the reader started, up to the end of the current ticket.
    std::uint64_t PageMarks() const { return pageMarks_; }
    // Tickets read so far, the current one included.
    std::uint64_t TicketCount() const { return tickets_; }

private:
    // Room for `more` numbers past the count_ held.
    void Reserve(std::size_t more) {
        if (numbers_.size() - count_ < more)
            numbers_.resize(2 * numbers_.size() + more);
    }
    void Push(int number) {
        Reserve(1);
        numbers_[count_++] = number;
    }
    // Takes the run of plain numbers (two digits and 'k' each) that starts at p; returns its end.
    const char* TakePlainNumbers(const char* p);

    const char* pos_;
    const char* end_;
    std::vector<int> numbers_; // the first count_ are the current ticket's
    std::size_t count_ = 0;
    char tag_ = TicketsFile::Untagged;
    std::uint64_t pageMarks_ = 0;
    std::uint64_t tickets_ = 0;
};

// Writes a new store through a temporary file in the store's folder, applying the page rule.
// The old store is replaced only by Commit(); a writer dropped without Commit(), or any failure,
// leaves the old store as it was. Raises TicketsError when the file cannot be created or written
// (DiskFull() when the disk is full).
class TicketWriter {
public:
    explicit TicketWriter(const std::string& path);

    // Numbers of the ticket being written: two-digit text ("07") for 0..99, decimal beyond.
    void WriteNumber(int number) {
        Reserve(TicketsFile::MostNumberBytes);
        used_ = PutStoreNumber(used_, number);
    }
    // Two characters taken as they stand.
    void WriteNumberText(char first, char second) {
        Reserve(3);
        used_[0] = first;
        used_[1] = second;
        used_[2] = TicketsFile::NumberEnd;
        used_ += 3;
    }
    // Ends the ticket with its tag ('t' or 'y') and 'w', then applies the page rule.
    void EndTicket(char tag = TicketsFile::Untagged) {
        Reserve(2);
        used_[0] = tag;
        used_[1] = TicketsFile::TicketEnd;
        used_ += 2;
        CountTickets(1);
    }
    // One whole ticket, tag and 'w' included, as ready bytes.
    void WriteTicketBytes(const char* bytes, std::size_t size) { WriteTicketsBytes(bytes, size, 1); }
    void WriteTicket(std::span<const int> numbers, char tag = TicketsFile::Untagged);
    // `count` whole tickets as ready bytes, none of them past the end of the current page (the
    // writer is at a page's start and count is at most 100, for instance).
    void WriteTicketsBytes(const char* bytes, std::size_t size, int count);
    // Whole tickets as ready bytes, from any place on a page and across pages: ticketEnds holds
    // where each ticket ends in bytes, the first one starting at bytes[0].
    void WriteReadyTickets(const char* bytes, std::span<const std::size_t> ticketEnds);
    // Tickets that still fit on the current page.
    int RoomOnPage() const { return TicketsFile::TicketsPerPage - onPage_; }

    // Writes the closing page mark, syncs and puts the new store in place of the old one.
    void Commit();

    std::uint64_t Tickets() const { return tickets_; }

private:
    // Room for `size` more bytes in the buffer.
    void Reserve(std::size_t size) {
        if (static_cast<std::size_t>(limit_ - used_) < size)
            Flush();
    }
    void CountTickets(int count) {
        tickets_ += static_cast<std::uint64_t>(count);
        onPage_ += count;
        if (onPage_ == TicketsFile::TicketsPerPage) {
            Reserve(1);
            *used_++ = TicketsFile::PageMark;
            onPage_ = 0;
        }
    }
    // Hands the buffer to the file; raises TicketsError once a write has failed.
    void Flush();
    [[noreturn]] void Fail();

    SafeFileWriter out_;
    // Bytes are collected here and handed over in blocks at least as large as the file writer's
    // own buffer, which it then writes straight through instead of copying them once more.
    std::vector<char> buffer_;
    char* used_;
    char* limit_;
    std::uint64_t tickets_ = 0;
    int onPage_ = 0;
};

// Why the bytes [begin, end) are not a tickets store as the program writes it, in the user's words
// ("" when they are one): each ticket is numbers of two digits from 01 to 80, each followed by 'k',
// then its tag 't' or 'y' and 'w'; a page mark 'p' follows every 100th ticket and a last, incomplete
// page, and stands nowhere else. Empty bytes are a store without tickets. One pass, nothing held;
// `checked`, when given, is told every megabyte or so, and at the end, how many bytes passed.
std::string TicketStoreFault(const char* begin, const char* end,
                             const std::function<void(std::uint64_t checked)>& checked = {});

// Both counts of a store, taken in one pass.
struct TicketStoreCounts {
    std::int64_t Pages = 0;
    std::int64_t Tickets = 0;
};

// Page marks ('p') and ticket ends ('w') of the store held in [begin, end): each 'w' ends one
// ticket, so the second count is its tickets.
TicketStoreCounts CountTicketMarks(const char* begin, const char* end);

// Page marks ('p') and ticket ends ('w') of the store; zeros for a missing or empty file.
// A store that exists but cannot be read raises TicketsError ("File read error!").
TicketStoreCounts CountTicketStore(const std::string& path);
// The page count alone; a store that cannot be read raises "创建映射文件失败!".
std::int64_t CountTicketPages(const std::string& path);
// The ticket count alone; a store that cannot be read raises "File read error!".
std::int64_t CountTickets(const std::string& path);

// The first byte of page `page` (from 1) of the store held in [begin, end): just past its
// (page - 1)-th page mark; nullptr when the store has fewer marks or page is below 1. The marks
// are found with memchr, so a late page costs about one read of the bytes before it.
const char* TicketPageStart(const char* begin, const char* end, std::int64_t page);

// A piece of a store held in memory.
struct TicketChunk {
    const char* begin;
    const char* end;
};
// The store held in [begin, end) cut into pieces of about `bytes` bytes (at least 1) for workers,
// each ending just after a ticket end ('w'), so that every ticket lies whole in one piece; the last
// piece ends with the store.
std::vector<TicketChunk> SplitAtTickets(const char* begin, const char* end, std::size_t bytes);

// Bytes of a store of `tickets` tickets of `numbersPerTicket` numbers each (page marks included).
std::uint64_t TicketStoreBytes(std::uint64_t tickets, int numbersPerTicket);
// Whether `bytes` more can be written in the folder of the file at path.
bool StoreFitsOnDisk(const std::string& path, std::uint64_t bytes);
// Raises TicketsError when `bytes` more cannot be written in the folder of the file at path.
void RequireDiskSpace(const std::string& path, std::uint64_t bytes);

// Appends a number as the store and the ticket texts show it: two digits for 0..99 ("05"),
// decimal beyond.
inline void AppendNumberText(std::string& out, long long number) {
    if (number >= 0 && number < 100) {
        out += static_cast<char>('0' + number / 10);
        out += static_cast<char>('0' + number % 10);
        return;
    }
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
// The number as AppendNumberText writes it.
std::string TwoDigitText(int number);
