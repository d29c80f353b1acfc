/*
 * Moves tickets between a text file and the store, reading both sides through a memory mapping.
 * Import walks the text by raw pointers, passes the checked digit pairs to a TicketWriter and
 * commits only after the last line, so a refused pair leaves before the commit. Export pulls
 * tickets from a TicketReader, gathers their text in a LineBlock and commits the SafeFileWriter
 * once the last block is flushed.
 */
#include "TicketLines.h"

#include "TicketsFile.h"
#include "platform/DiskFull.h"
#include "platform/MappedFile.h"
#include "platform/Trim.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace {

std::string Printable(char first, char second) {
    std::string text{first, second};
    // The cast matters where char is signed: bytes from 0x80 up would count as negative and turn
    // into '?' as well.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ')
            c = '?';
    return text;
}

[[noreturn]] void BadPair(const std::string& textPath, std::int64_t line, char first, char second,
                          int maxNumber) {
    throw TicketsError(textPath + ", line " + std::to_string(line) + ": \"" + Printable(first, second) +
                       "\" is not a number from 01 to " + TwoDigitText(maxNumber) + ".");
}

// Collects ticket lines into blocks as large as the file writer's buffer, which it then writes
// straight through.
class LineBlock {
public:
    // The 64 spare bytes let a line that starts just below BlockSize run past it before LineEnd
    // flushes.
    explicit LineBlock(SafeFileWriter& out) : out_(out), block_(BlockSize + 64), pos_(block_.data()) {}

    // A number as a ticket line shows it: two digits ("0" in front of 0..9), then one blank.
    void Number(int number) {
        // A number takes at most 12 characters and its blank, so 16 free bytes leave at least 3
        // afterwards, enough for the CR LF that LineEnd writes without a check.
        if (static_cast<std::size_t>(block_.data() + block_.size() - pos_) < 16)
            Flush();
        if (number >= 0 && number <= 99) {
            pos_[0] = static_cast<char>('0' + number / 10);
            pos_[1] = static_cast<char>('0' + number % 10);
            pos_ += 2;
        } else {
            pos_ = std::to_chars(pos_, pos_ + 12, number).ptr;
        }
        *pos_++ = ' ';
    }
    void LineEnd() {
        pos_[0] = '\r';
        pos_[1] = '\n';
        pos_ += 2;
        if (static_cast<std::size_t>(pos_ - block_.data()) >= BlockSize)
            Flush();
    }
    void Flush() {
        out_.write(block_.data(), static_cast<std::size_t>(pos_ - block_.data()));
        pos_ = block_.data();
    }

    static constexpr std::size_t BlockSize = std::size_t(1) << 20;

private:
    SafeFileWriter& out_;
    std::vector<char> block_;
    // Must stay declared after block_: members are initialised in declaration order, and this one
    // starts from block_.data().
    char* pos_;
};

} // namespace

std::int64_t ImportTicketsText(const std::string& textPath, const std::string& ticketsPath, int maxNumber) {
    MappedFile text;
    if (!text.open(textPath))
        throw TicketsError("Cannot open file \"" + textPath + "\".");
    TicketWriter writer(ticketsPath);
    const char* pos = text.begin();
    const char* const end = text.end();
    std::int64_t line = 0;
    while (pos != end) {
        // The last line may lack a newline and then runs to the end of the text; a newline at the
        // very end starts no further ticket.
        const char* lineEnd =
            static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(end - pos)));
        const char* next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        ++line;
        const std::string_view trimmed =
            TrimView(std::string_view(pos, static_cast<std::size_t>(lineEnd - pos)));
        const char* begin = trimmed.data();
        lineEnd = begin + trimmed.size();
        char first = 0;
        bool half = false;
        // Pairs form across blanks, so leading zeros matter: "7 12" is read as 71 with the 2
        // dropped, while "07 12" gives 7 and 12.
        for (const char* p = begin; p != lineEnd; ++p) {
            if (*p == ' ')
                continue;
            if (!half) {
                first = *p;
                half = true;
                continue;
            }
            half = false;
            const char second = *p;
            if (first < '0' || first > '9' || second < '0' || second > '9')
                BadPair(textPath, line, first, second, maxNumber);
            const int number = (first - '0') * 10 + (second - '0');
            if (number < 1 || number > maxNumber)
                BadPair(textPath, line, first, second, maxNumber);
            writer.WriteNumberText(first, second);
        }
        writer.EndTicket();
        pos = next;
    }
    writer.Commit();
    return static_cast<std::int64_t>(writer.Tickets());
}

bool ExportTicketsText(const std::string& ticketsPath, const std::string& textPath,
                       const std::function<bool(std::uint64_t)>& going) {
    MappedFile store;
    if (!store.open(ticketsPath) || store.size() == 0)
        throw TicketsError("Read File Error!");
    SafeFileWriter out(textPath, LineBlock::BlockSize);
    TicketReader reader(store);
    LineBlock lines(out);
    std::uint64_t written = 0;
    while (reader.Next() && out.ok()) {
        for (int number : reader.Numbers())
            lines.Number(number);
        lines.LineEnd();
        // The count advances only when there is a callback. With 10000 tickets it is called at
        // 4096 and 8192, then with 10000 after the loop.
        if (going && ++written % kTicketsPerReport == 0 && !going(written))
            return false;
    }
    lines.Flush();
    // Asked before the commit, so a stop at this last report still leaves the old text file in
    // place.
    if (going && !going(written))
        return false;
    if (!out.ok() || !out.commit())
        throw TicketsError(WriteFailureText(textPath, out.error()), IsDiskFull(out.error()));
    return true;
}
