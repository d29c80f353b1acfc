/*
 * Reads, checks, counts and writes the byte-coded tickets store. Counting looks only at the bytes
 * 'p' and 'w'; TicketReader decodes numbers by a fast path for the usual form and a tolerant loop
 * for the rest, while TicketStoreFault accepts nothing but the strict form. TicketWriter gathers
 * bytes in one buffer, puts a page mark after each 100th ticket and hands the buffer to the file.
 * Commit comes last, since it adds the closing mark and puts the new store in place.
 * SplitAtTickets cuts a store so that each piece can have a reader of its own.
 */
#include "TicketsFile.h"

#include "platform/DiskFull.h"
#include "platform/MappedFile.h"
#include "platform/safefiles/FileIdentity.h" // FolderOf

#include <QFile>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The file writer's buffer; the ticket writer's own buffer is larger by Slack, so that the blocks
// it hands over are never smaller and go straight to the file.
constexpr std::size_t BlockSize = std::size_t(1) << 20;
// Reserve asks for at most 16 bytes, so when it flushes, fewer than 16 are free and the block
// handed over is well above BlockSize.
constexpr std::size_t Slack = 4096;

// A longer run of digits than any number needs is cut here, so the value never overflows.
constexpr int NumberValueLimit = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counts the bytes 'p' and 'w' in [data, data + size).
TicketStoreCounts CountMarks(const char* data, std::uint64_t size) {
    TicketStoreCounts counts;
    std::uint64_t i = 0;
#if defined(__SSE2__)
    const __m128i pageMark = _mm_set1_epi8(TicketsFile::PageMark);
    const __m128i ticketEnd = _mm_set1_epi8(TicketsFile::TicketEnd);
    const __m128i zero = _mm_setzero_si128();
    while (size - i >= 16) {
        // Byte lanes count up to 255 hits each before they are summed into 64-bit totals.
        __m128i pages = zero;
        __m128i tickets = zero;
        // At most 255 blocks, or 4080 bytes, a round; one more hit in a lane would wrap it to 0.
        // The last bytes, fewer than 16, are left to the plain loop below.
        std::uint64_t blocks = std::min<std::uint64_t>((size - i) / 16, 255);
        for (std::uint64_t b = 0; b < blocks; ++b, i += 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            // An equal lane compares as -1, so subtracting the result adds one to that lane's
            // count.
            pages = _mm_sub_epi8(pages, _mm_cmpeq_epi8(v, pageMark));
            tickets = _mm_sub_epi8(tickets, _mm_cmpeq_epi8(v, ticketEnd));
        }
        // Adds the lanes up in two halves of eight, each a 64-bit sum; the totals below take the
        // low and the high half.
        __m128i p = _mm_sad_epu8(pages, zero);
        __m128i t = _mm_sad_epu8(tickets, zero);
        counts.Pages += _mm_cvtsi128_si64(p) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(p, p));
        counts.Tickets += _mm_cvtsi128_si64(t) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(t, t));
    }
#endif
    for (; i < size; ++i) {
        counts.Pages += data[i] == TicketsFile::PageMark;
        counts.Tickets += data[i] == TicketsFile::TicketEnd;
    }
    return counts;
}

// Just past the n-th page mark of [pos, end), by memchr; nullptr when there are fewer.
const char* SkipPageMarks(const char* pos, const char* end, std::uint64_t n) {
    for (; n > 0; --n) {
        pos = static_cast<const char*>(
            std::memchr(pos, TicketsFile::PageMark, static_cast<std::size_t>(end - pos)));
        if (pos == nullptr)
            return nullptr;
        ++pos;
    }
    return pos;
}

// The error_code overload keeps exists() from throwing, and a path it does not find counts as
// zeros. failMessage lets each caller word the failed read in its own way.
TicketStoreCounts CountStore(const std::string& path, const char* failMessage) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return {};
    MappedFile file;
    if (!file.open(path))
        throw TicketsError(failMessage);
    return CountMarks(file.data(), file.size());
}

} // namespace

// Walks the bytes ticket by ticket and stops at the first fault. For 01k05ktwp it takes two
// numbers and the tag, then allows the mark after a single ticket because the bytes end there;
// with another ticket behind that mark it would be a fault. A ticket without numbers ("tw")
// passes.
std::string TicketStoreFault(const char* begin, const char* end,
                             const std::function<void(std::uint64_t)>& checked) {
    constexpr std::uint64_t kCheckedStep = std::uint64_t(1) << 20;
    std::uint64_t ticket = 1; // the ticket being read, from 1
    int onPage = 0;           // whole tickets since the last page mark
    const char* p = begin;
    // Without a callback the threshold is out of reach, so the test in the loop also guards
    // against calling an empty function.
    std::uint64_t nextChecked = checked ? kCheckedStep : UINT64_MAX;
    auto at = [&] { return "ticket " + std::to_string(ticket); };
    while (p != end) {
        if (static_cast<std::uint64_t>(p - begin) >= nextChecked) {
            checked(static_cast<std::uint64_t>(p - begin));
            nextChecked += kCheckedStep;
        }
        // A page is closed either because it is full, when only a mark may follow, or because a
        // mark turns up early. The second case is right only for a page that holds tickets and
        // ends the store.
        if (onPage == TicketsFile::TicketsPerPage || *p == TicketsFile::PageMark) {
            if (*p != TicketsFile::PageMark)
                return "no page mark follows ticket " + std::to_string(ticket - 1);
            if (onPage == 0)
                return "a page mark stands where no page ends, before " + at();
            ++p;
            if (onPage < TicketsFile::TicketsPerPage && p != end)
                return "a page mark stands where no page ends, before " + at();
            onPage = 0;
            continue;
        }
        // One ticket: its numbers, its tag and 'w'.
        for (;;) {
            // The length is tested first, so that no byte at or past end is read when the store
            // breaks off inside a number.
            if (end - p >= 3 && IsDigit(p[0]) && IsDigit(p[1]) && p[2] == TicketsFile::NumberEnd) {
                const int number = (p[0] - '0') * 10 + (p[1] - '0');
                if (number < 1 || number > TicketsFile::HighestNumber)
                    return at() + " holds the number " + std::string(p, 2) + ", and numbers run from 1 to " +
                           std::to_string(TicketsFile::HighestNumber);
                p += 3;
                continue;
            }
            if (end - p >= 2 && (p[0] == TicketsFile::Untagged || p[0] == TicketsFile::Tagged) &&
                p[1] == TicketsFile::TicketEnd) {
                p += 2;
                break;
            }
            return at() + " is not written as the tickets store writes tickets";
        }
        ++ticket;
        ++onPage;
    }
    // Also reached by a full last page: after exactly 100 tickets and no mark, onPage is still
    // 100.
    if (onPage != 0)
        return "no page mark follows its last ticket";
    if (checked)
        checked(static_cast<std::uint64_t>(end - begin));
    return {};
}

TicketStoreCounts CountTicketMarks(const char* begin, const char* end) {
    return CountMarks(begin, static_cast<std::uint64_t>(end - begin));
}

// The 64 numbers are room, not content: count_ says how many are valid. The vector keeps its size
// from ticket to ticket, which saves an allocation for each, and the bytes themselves are not
// copied, so they must outlive the reader.
TicketReader::TicketReader(const char* begin, const char* end) : pos_(begin), end_(end), numbers_(64) {}

TicketReader::TicketReader(const MappedFile& file) : TicketReader(file.begin(), file.end()) {}

const char* TicketReader::TakePlainNumbers(const char* p) {
    const char* const end = end_;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the leading groups of two digits and 'k' among the first fifteen
    // are taken together, their values formed in the byte lanes (ten times the first digit plus
    // the second).
    constexpr unsigned DigitLanes = 0x36DB; // lanes 0, 1, 3, 4, ..., 12, 13
    constexpr unsigned EndLanes = 0x4924;   // lanes 2, 5, 8, 11, 14
    const __m128i zeroChar = _mm_set1_epi8('0');
    const __m128i belowZero = _mm_set1_epi8('0' - 1);
    const __m128i aboveNine = _mm_set1_epi8('9' + 1);
    const __m128i numberEnd = _mm_set1_epi8(TicketsFile::NumberEnd);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto digits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(v, belowZero), _mm_cmplt_epi8(v, aboveNine))));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, numberEnd)));
        // A bit is set where the lane holds what its place in the pattern needs, and lane 15 is
        // masked off as it belongs to no whole group. For 01k05k17ktw the lanes 0 to 8 fit and
        // lane 9 holds 't', so nine ones divided by 3 give three groups.
        const unsigned fitting = ~((digits ^ DigitLanes) | (ends ^ EndLanes)) & 0x7FFF;
        const int groups = std::countr_one(fitting) / 3;
        if (groups == 0)
            return p;
        const __m128i d = _mm_sub_epi8(v, zeroChar);
        const __m128i twice = _mm_add_epi8(d, d);
        const __m128i eightTimes = _mm_add_epi8(_mm_add_epi8(twice, twice), _mm_add_epi8(twice, twice));
        // Ten times each lane plus its right neighbour: "17k" gives 1 * 10 + 7 = 17 in the lane of
        // its first digit. The other lanes hold meaningless sums and are skipped by reading lane 3
        // * g alone.
        const __m128i values = _mm_add_epi8(_mm_add_epi8(eightTimes, twice), _mm_srli_si128(d, 1));
        alignas(16) unsigned char lanes[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), values);
        // Fifteen bytes hold at most five groups. The pointer is taken after this call, since
        // growing the vector may move its numbers.
        Reserve(5);
        int* out = numbers_.data() + count_;
        for (int g = 0; g < groups; ++g)
            out[g] = lanes[3 * g];
        count_ += static_cast<std::size_t>(groups);
        // A whole block moves on by a constant, so that the next block's bytes are loaded on the
        // predicted branch without waiting for this block's groups to be counted.
        if (fitting != 0x7FFF)
            return p + 3 * groups;
        p += 15;
    }
#endif
    while (end - p >= 3 && IsDigit(p[0]) && IsDigit(p[1]) && p[2] == TicketsFile::NumberEnd) {
        Push((p[0] - '0') * 10 + (p[1] - '0'));
        p += 3;
    }
    return p;
}

// Tries the usual form first and falls back to the byte loop from where the plain numbers stopped,
// keeping those already taken. Numbers() shows the ticket just read, and the next call overwrites
// it.
bool TicketReader::Next() {
    count_ = 0;
    tag_ = TicketsFile::Untagged;
    const char* p = pos_;
    const char* const end = end_;
    if (p != end && *p == TicketsFile::PageMark) {
        ++pageMarks_;
        ++p;
    }
    // The usual ticket: plain numbers, its tag and 'w'.
    p = TakePlainNumbers(p);
    if (end - p >= 2 && (p[0] == TicketsFile::Untagged || p[0] == TicketsFile::Tagged) &&
        p[1] == TicketsFile::TicketEnd) {
        tag_ = p[0];
        pos_ = p + 2;
        ++tickets_;
        return true;
    }
    // Anything else, byte by byte; the plain numbers taken leave no number unfinished.
    int value = 0;
    bool leading = true; // still in the leading digits of the number being read
    while (p != end) {
        const char c = *p++;
        switch (c) {
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            // A fresh number of two digits and 'k', taken in one step. Leading zeros read before
            // it do not change its value.
            if (leading && value == 0 && end - p >= 2 && IsDigit(p[0]) && p[1] == TicketsFile::NumberEnd) {
                Push((c - '0') * 10 + (p[0] - '0'));
                p += 2;
                break;
            }
            // With the limit the value stays at 9999999 or below: of 12345678 the first seven
            // digits count and the 8 is dropped. Digits after an unknown byte are ignored, so
            // "12x3" reads as 12.
            if (leading && value < NumberValueLimit)
                value = value * 10 + (c - '0');
            break;
        case TicketsFile::NumberEnd:
        case ' ':
        case '\r':
            Push(value);
            value = 0;
            leading = true;
            break;
        case TicketsFile::Untagged:
        case TicketsFile::Tagged:
            tag_ = c;
            value = 0;
            leading = true;
            break;
        case TicketsFile::TicketEnd:
            pos_ = p;
            ++tickets_;
            return true;
        // A mark inside a ticket is counted but ends neither the ticket nor the number being read.
        case TicketsFile::PageMark:
            ++pageMarks_;
            break;
        case '\0':
        case '\n':
            break;
        default:
            leading = false;
            break;
        }
    }
    pos_ = p;
    // Drops the numbers of a last ticket without 'w', so that Numbers() is empty once Next() has
    // returned false. Page marks behind the last ticket have been counted by then.
    count_ = 0;
    return false;
}

// used_ and limit_ point into buffer_, so the buffer must be declared before them and never be
// resized. A file that cannot be created is reported here, before a ticket is written.
TicketWriter::TicketWriter(const std::string& path)
    : out_(path, BlockSize), buffer_(BlockSize + Slack), used_(buffer_.data()),
      limit_(buffer_.data() + buffer_.size()) {
    if (!out_.ok())
        Fail();
}

void TicketWriter::Flush() {
    out_.write(buffer_.data(), static_cast<std::size_t>(used_ - buffer_.data()));
    used_ = buffer_.data();
    if (!out_.ok())
        Fail();
}

// The path and the error are read before the writer is discarded, because the message is built
// from them afterwards.
void TicketWriter::Fail() {
    const std::string path = out_.targetPath();
    const int error = out_.error();
    out_.discard();
    const QString file = QFile::decodeName(path.c_str());
    throw TicketsError(WriteFailureText(file, error, {}, QStringLiteral("the tickets"),
                                        QStringLiteral("The tickets are unchanged."))
                           .toStdString(),
                       IsDiskFull(error));
}

// to_chars writes no closing zero and gets one byte less than the room, which leaves a place for
// 'k'; the longest int takes 11 characters. 105 becomes "105k", which TicketReader reads back in
// its byte loop but TicketStoreFault refuses.
char* PutLongStoreNumber(char* p, int number) {
    p = std::to_chars(p, p + TicketsFile::MostNumberBytes - 1, number).ptr;
    *p++ = TicketsFile::NumberEnd;
    return p;
}

void TicketWriter::WriteTicket(std::span<const int> numbers, char tag) {
    for (int number : numbers)
        WriteNumber(number);
    EndTicket(tag);
}

// With 98 tickets on the page and five to write, the first round takes two, which brings the mark,
// and the second takes three. RoomOnPage() is never 0 here, since a full page is closed at once,
// so each round moves on. The bytes must hold no page marks of their own.
void TicketWriter::WriteReadyTickets(const char* bytes, std::span<const std::size_t> ticketEnds) {
    // A page at a time, so that the page marks fall between the right tickets.
    std::size_t ticket = 0;
    std::size_t start = 0;
    while (ticket < ticketEnds.size()) {
        const std::size_t take = std::min(static_cast<std::size_t>(RoomOnPage()), ticketEnds.size() - ticket);
        const std::size_t end = ticketEnds[ticket + take - 1];
        WriteTicketsBytes(bytes + start, end - start, static_cast<int>(take));
        start = end;
        ticket += take;
    }
}

// A count beyond the page is a mistake of the caller and raises logic_error, not TicketsError. The
// bytes are not parsed, so size and count must agree.
void TicketWriter::WriteTicketsBytes(const char* bytes, std::size_t size, int count) {
    if (count < 0 || count > RoomOnPage())
        throw std::logic_error("tickets written past the end of a page");
    if (size > static_cast<std::size_t>(limit_ - used_)) {
        // What is buffered goes out first, or a large block written straight to the file would
        // overtake earlier tickets. An error in that direct write comes to light at the next
        // Flush(), which Commit() calls in any case.
        Flush();
        if (size > buffer_.size()) {
            out_.write(bytes, size);
            size = 0;
        }
    }
    std::memcpy(used_, bytes, size);
    used_ += size;
    CountTickets(count);
}

// 250 tickets have marks after 100 and 200 and get the third here; 200 tickets get none here, as
// the full page has closed itself, and a store without tickets stays empty.
void TicketWriter::Commit() {
    if (onPage_ != 0) {
        Reserve(1);
        *used_++ = TicketsFile::PageMark;
        onPage_ = 0;
    }
    Flush();
    if (!out_.commit())
        Fail();
}

TicketStoreCounts CountTicketStore(const std::string& path) {
    return CountStore(path, "File read error!");
}

// Takes the same pass as the ticket count, so a caller that needs both reads the store once with
// CountTicketStore.
std::int64_t CountTicketPages(const std::string& path) {
    return CountStore(path, "\xE5\x88\x9B\xE5\xBB\xBA\xE6\x98\xA0\xE5\xB0\x84\xE6\x96\x87\xE4\xBB\xB6"
                            "\xE5\xA4\xB1\xE8\xB4\xA5!")
        .Pages;
}

std::int64_t CountTickets(const std::string& path) {
    return CountStore(path, "File read error!").Tickets;
}

// Page 1 starts at begin without a search. With three marks in the store, page 4 gives the place
// after the last one, which may be end, and page 5 gives nullptr; callers must tell the two apart.
const char* TicketPageStart(const char* begin, const char* end, std::int64_t page) {
    if (page < 1)
        return nullptr;
    return SkipPageMarks(begin, end, static_cast<std::uint64_t>(page - 1));
}

// For 01ktw02ktwp and 3 bytes the pieces are 01ktw, 02ktw and p: a page mark goes to the piece
// after its ticket, and the last piece may hold no ticket at all.
std::vector<TicketChunk> SplitAtTickets(const char* begin, const char* end, std::size_t bytes) {
    std::vector<TicketChunk> chunks;
    bytes = std::max<std::size_t>(bytes, 1);
    for (const char* p = begin; p < end;) {
        const char* target = p + std::min<std::size_t>(bytes, static_cast<std::size_t>(end - p));
        // The search starts at the last byte of the wanted length, so that a piece already ending
        // in 'w' is not stretched by another ticket.
        const void* w =
            std::memchr(target - 1, TicketsFile::TicketEnd, static_cast<std::size_t>(end - target + 1));
        const char* chunkEnd = w == nullptr ? end : static_cast<const char*>(w) + 1;
        chunks.push_back({p, chunkEnd});
        p = chunkEnd;
    }
    return chunks;
}

// Counts three bytes a number, so it holds for numbers from 0 to 99. 250 tickets of 7 numbers need
// 250 * 23 + 3 = 5753 bytes. A size too large for 64 bits comes back as the highest value, so that
// a later disk check refuses it instead of seeing a small wrapped one.
std::uint64_t TicketStoreBytes(std::uint64_t tickets, int numbersPerTicket) {
    const std::uint64_t perTicket =
        3 * static_cast<std::uint64_t>(numbersPerTicket < 0 ? 0 : numbersPerTicket) + 2;
    const std::uint64_t pages =
        tickets / TicketsFile::TicketsPerPage + (tickets % TicketsFile::TicketsPerPage != 0);
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(tickets, perTicket, &bytes) || __builtin_add_overflow(bytes, pages, &bytes))
        return UINT64_MAX;
    return bytes;
}

bool StoreFitsOnDisk(const std::string& path, std::uint64_t bytes) {
    std::error_code ec;
    std::filesystem::space_info space = std::filesystem::space(FolderOf(path), ec);
    if (ec)
        return true; // nothing known about the disk: the writer itself reports a failed write
    // The old store's bytes are not counted as free, because it stays on disk until the new one is
    // committed.
    return bytes <= space.available;
}

void RequireDiskSpace(const std::string& path, std::uint64_t bytes) {
    if (!StoreFitsOnDisk(path, bytes))
        throw TicketsError("Not enough disk space: the tickets need " + std::to_string(bytes) + " bytes in " +
                           FolderOf(path) + ".");
}

std::string TwoDigitText(int number) {
    std::string text;
    AppendNumberText(text, number);
    return text;
}
