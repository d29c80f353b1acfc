/*
 * Checks the tickets store format from both sides: the reader, the writer, the counters, the
 * splitting into chunks, the size and disk space sums, and the strict check of foreign bytes.
 * Tests of the reader work on bytes in memory, while those of the writer commit a file in a
 * scratch folder and compare it with bytes built independently by the test helpers. The reader is
 * lenient and makes tickets of odd bytes, whereas the strict check names the first fault. A store
 * written without Commit must never replace the old one.
 */
#include "tickets/TicketsFile.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Holds its own copy of a ticket, so that tickets can be compared after the reader has moved on.
struct ReadTicket {
    std::vector<int> numbers;
    char tag;
    bool operator==(const ReadTicket&) const = default;
};

// Numbers and tag are taken after each successful Next and before the following one, as the reader
// shows one ticket at a time.
std::vector<ReadTicket> ReadAll(const std::string& bytes) {
    std::vector<ReadTicket> tickets;
    TicketReader reader(bytes.data(), bytes.data() + bytes.size());
    while (reader.Next())
        tickets.push_back({{reader.Numbers().begin(), reader.Numbers().end()}, reader.Tag()});
    return tickets;
}

} // namespace

TEST(TicketsFile, TwoTicketExampleIsWrittenAndReadByteForByte) {
    const std::string example = "01k05k17k23k40k44ktw03k11k12k30k31k45kywp";
    // Six numbers of 3 bytes and the 2 closing bytes make 20 per ticket; two tickets and one page
    // mark make 41.
    ASSERT_EQ(example.size(), 41u);
    ScratchDir dir;
    {
        TicketWriter writer(dir.file("Tickets.Txt"));
        writer.WriteTicket(std::vector<int>{1, 5, 17, 23, 40, 44});
        writer.WriteTicket(std::vector<int>{3, 11, 12, 30, 31, 45}, 'y');
        // The page holds just two of its 100 tickets here, so the closing 'p' can be written only
        // once the writer is told that no more follow.
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(QString::fromStdString(dir.file("Tickets.Txt"))), example);
    EXPECT_EQ(ReadAll(example),
              (std::vector<ReadTicket>{{{1, 5, 17, 23, 40, 44}, 't'}, {{3, 11, 12, 30, 31, 45}, 'y'}}));
}

// A blank or CR ends a number just as 'k' does, but NUL and LF are passed over even inside one, so
// "1\n2k" reads 12. A number takes its leading digits and is 0 without them. Bytes not closed
// before the tag are dropped, and so is a last ticket without its 'w'.
TEST(TicketsFile, ReaderFollowsTheScanConvention) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<ReadTicket> tickets;
    } cases[] = {
        {"blank ends numbers", "01 02 03 tw", {{{1, 2, 3}, 't'}}},
        {"CR ends numbers", "01\r02\r03\rtw", {{{1, 2, 3}, 't'}}},
        {"NUL and LF between tickets", std::string("01ktw\0\n02kyw", 12), {{{1}, 't'}, {{2}, 'y'}}},
        {"NUL and LF inside a number",
         std::string("0\0"
                     "7k1\n2ktw",
                     10),
         {{{7, 12}, 't'}}},
        {"cut-off last ticket dropped", "01k02ktw03k04k", {{{1, 2}, 't'}}},
        {"ticket without numbers", "twywp", {{{}, 't'}, {{}, 'y'}}},
        {"page marks are passed over", "01ktwp02ktwp", {{{1}, 't'}, {{2}, 't'}}},
        {"non-digit number reads 0", "abk5ak12ktw", {{{0, 5, 12}, 't'}}},
        {"unfinished bytes before a tag dropped", "01k99tw", {{{1}, 't'}}},
        {"longer digit runs keep their value", "123k7ktw", {{{123, 7}, 't'}}},
        {"empty number between ends reads 0", "01kk02ktw", {{{1, 0, 2}, 't'}}},
        {"no tag reads untagged", "05kw", {{{5}, 't'}}},
        {"empty store", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.bytes), c.tickets) << c.name;
}

// Plain numbers are taken many at a time; whatever breaks a run of them must read as it does alone,
// wherever it stands in the run.
TEST(TicketsFile, ReaderReadsIrregularBytesAtEveryPlaceOfARun) {
    // The string with a NUL is given its length, as it would otherwise end at that byte. The high
    // byte stands in a literal of its own because \xB3 would take the 4 after it as a further hex
    // digit.
    const struct {
        const char* name;
        std::string text; // stands after `before` plain numbers
        std::vector<int> numbers;
        // False for the unfinished 9 alone: followed by plain numbers it would join the first of
        // them and read as 940.
        bool endsNumbers; // whether plain numbers after it are read
    } breaks[] = {
        {"three digits", "100k", {100}, true},
        {"leading zero", "007k", {7}, true},
        {"blank", "08 ", {8}, true},
        {"non-digit", "5ak", {5}, true},
        {"high byte",
         "\xB3"
         "4k",
         {0},
         true},
        {"empty number", "k", {0}, true},
        {"NUL inside",
         std::string("0\0"
                     "9k",
                     4),
         {9},
         true},
        {"unfinished before the tag", "9", {}, false},
    };
    for (const auto& b : breaks)
        for (int before = 0; before <= 12; ++before) {
            std::string bytes;
            std::vector<int> numbers;
            for (int i = 0; i < before; ++i) {
                // The numbers before the break run from 10 and those after it from 40, so a lost,
                // doubled or shifted number shows in the comparison.
                bytes += TwoDigitText(10 + i) + "k";
                numbers.push_back(10 + i);
            }
            bytes += b.text;
            numbers.insert(numbers.end(), b.numbers.begin(), b.numbers.end());
            if (b.endsNumbers)
                for (int i = 0; i < 7; ++i) {
                    bytes += TwoDigitText(40 + i) + "k";
                    numbers.push_back(40 + i);
                }
            // The second ticket shows that the break leaves nothing behind for the ticket after
            // it.
            bytes += "yw01k02ktw";
            EXPECT_EQ(ReadAll(bytes), (std::vector<ReadTicket>{{numbers, 'y'}, {{1, 2}, 't'}}))
                << b.name << " after " << before;
        }
}

TEST(TicketsFile, ReaderTakesTicketsOfAnyLength) {
    for (int count : {0, 1, 5, 6, 64, 65, 300}) {
        std::string bytes;
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i) {
            // The remainder keeps every number at two digits, so 300 numbers differ from 6 in
            // length alone.
            bytes += TwoDigitText(i % 100) + "k";
            numbers.push_back(i % 100);
        }
        // The right side is built before anything is appended, so it repeats the bare numbers. One
        // number gives "00ktwp00kyw": the same ticket twice, with a page mark between and
        // different tags.
        bytes += "twp" + bytes + "yw";
        EXPECT_EQ(ReadAll(bytes), (std::vector<ReadTicket>{{numbers, 't'}, {numbers, 'y'}})) << count;
        // Cut short anywhere, the last ticket is dropped.
        bytes.pop_back();
        EXPECT_EQ(ReadAll(bytes), (std::vector<ReadTicket>{{numbers, 't'}})) << count;
    }
}

// PageMarks tells how many marks the reader has passed so far, so it depends on when it is asked.
TEST(TicketsFile, ReaderCountsPageMarksAndTickets) {
    const std::string bytes = StoreBytes(SampleTickets(250));
    TicketReader reader(bytes.data(), bytes.data() + bytes.size());
    std::vector<std::uint64_t> marksAtTicket;
    while (reader.Next())
        marksAtTicket.push_back(reader.PageMarks());
    ASSERT_EQ(marksAtTicket.size(), 250u);
    EXPECT_EQ(reader.TicketCount(), 250u);
    // The mark behind ticket 100 is passed only on the way to ticket 101, so the hundredth ticket
    // still sees 0. The third mark, behind ticket 250, is counted by the last call of Next, which
    // finds no ticket.
    EXPECT_EQ(marksAtTicket[99], 0u);
    EXPECT_EQ(marksAtTicket[100], 1u);
    EXPECT_EQ(marksAtTicket[249], 2u);
    EXPECT_EQ(reader.PageMarks(), 3u);
}

// A mark follows every hundredth ticket, and the last ticket if its page is not full. The counts
// stand on both sides of a page's end, where a mark could be missing or written twice.
TEST(TicketsFile, WriterPutsPageMarksByThePageRule) {
    for (int count : {0, 1, 99, 100, 101, 199, 200, 250}) {
        ScratchDir dir;
        std::vector<std::string> tickets = SampleTickets(count);
        {
            TicketWriter writer(dir.file("s"));
            for (const std::string& ticket : tickets)
                writer.WriteTicketBytes(ticket.data(), ticket.size());
            writer.Commit();
            EXPECT_EQ(writer.Tickets(), static_cast<std::uint64_t>(count));
        }
        const std::string bytes = ReadBytes(QString::fromStdString(dir.file("s")));
        EXPECT_EQ(bytes, StoreBytes(tickets)) << count;
        // Rounds up to whole pages: 0 tickets give 0 pages, 100 give 1 and 101 give 2.
        EXPECT_EQ(CountTicketPages(dir.file("s")), (count + 99) / 100) << count;
        EXPECT_EQ(CountTickets(dir.file("s")), count) << count;
    }
}

// WriteTicketsBytes takes finished tickets in one block, and the caller must say how many there
// are and keep within RoomOnPage.
TEST(TicketsFile, WriterTakesReadyTicketsAPageAtATime) {
    ScratchDir dir;
    const std::vector<std::string> tickets = SampleTickets(150);
    std::string firstPage, rest;
    for (int i = 0; i < 150; ++i)
        (i < 100 ? firstPage : rest) += tickets[i];
    {
        TicketWriter writer(dir.file("s"));
        writer.WriteTicketsBytes(firstPage.data(), firstPage.size(), 100);
        // A page filled exactly counts as closed, so the room is 100 again and not 0.
        EXPECT_EQ(writer.RoomOnPage(), 100);
        writer.WriteTicketsBytes(rest.data(), rest.size(), 50);
        EXPECT_EQ(writer.RoomOnPage(), 50);
        // One ticket more than the 50 that fit is refused before any byte is written, as the
        // comparison of the whole file at the end shows. The writer can still be committed
        // afterwards.
        EXPECT_THROW(writer.WriteTicketsBytes(rest.data(), rest.size(), 51), std::logic_error);
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(QString::fromStdString(dir.file("s"))), StoreBytes(tickets));
}

// Unlike WriteTicketsBytes, WriteReadyTickets may run over page ends and puts the marks in itself.
// With 30 tickets already written, the other 230 are laid as 70, 100 and 60.
TEST(TicketsFile, ReadyTicketsGetTheirPageMarksWhereverTheyStart) {
    const std::vector<std::string> tickets = SampleTickets(260);
    for (int before : {0, 1, 30, 99, 100}) {
        ScratchDir dir;
        std::string bytes;
        std::vector<std::size_t> ends;
        for (int i = before; i < 260; ++i) {
            bytes += tickets[i];
            // Each entry is the offset just past a ticket, counted from the start of the block,
            // which lets the writer cut the block at a page's end without reading it.
            ends.push_back(bytes.size());
        }
        {
            TicketWriter writer(dir.file("s"));
            for (int i = 0; i < before; ++i)
                writer.WriteTicketBytes(tickets[i].data(), tickets[i].size());
            writer.WriteReadyTickets(bytes.data(), ends);
            // An empty list must change nothing, neither the ticket count nor the marks, although
            // the page is partly filled at this point.
            writer.WriteReadyTickets(bytes.data(), {});
            EXPECT_EQ(writer.Tickets(), 260u) << before;
            writer.Commit();
        }
        EXPECT_EQ(ReadBytes(QString::fromStdString(dir.file("s"))), StoreBytes(tickets)) << before;
    }
}

TEST(TicketsFile, WriterNumberTexts) {
    ScratchDir dir;
    {
        TicketWriter writer(dir.file("s"));
        for (int n : {0, 7, 10, 80, 99, 100, 123})
            writer.WriteNumber(n);
        // The two characters are written as given, without a check that they are digits, and the
        // 'k' is added.
        writer.WriteNumberText('a', 'b');
        writer.EndTicket('y');
        writer.Commit();
    }
    EXPECT_EQ(ReadBytes(QString::fromStdString(dir.file("s"))), "00k07k10k80k99k100k123kabkywp");
}

// Padding applies only to a single digit: 7 gives "07k", while -1 already fills two places.
// INT_MIN gives the longest text, 12 bytes with its 'k', and must fit in MostNumberBytes.
TEST(TicketsFile, StoreNumberBytesOfEveryRange) {
    const struct {
        int number;
        const char* bytes;
    } cases[] = {{0, "00k"},
                 {7, "07k"},
                 {99, "99k"},
                 {100, "100k"},
                 {-1, "-1k"},
                 {INT_MIN, "-2147483648k"},
                 {INT_MAX, "2147483647k"}};
    for (const auto& c : cases) {
        char buffer[TicketsFile::MostNumberBytes];
        char* end = PutStoreNumber(buffer, c.number);
        // The returned pointer marks the end of the text, so the string is built from both ends
        // and needs no closing NUL in the buffer.
        EXPECT_EQ(std::string(buffer, end), c.bytes) << c.number;
    }
}

// The pieces must join without gap or overlap, so that they can be read apart and give the same
// tickets in the same order. The bytes end in an unfinished "10k", which belongs to the last piece
// and gives no ticket. A page mark right after a cut begins the next piece.
TEST(TicketsFile, SplitAtTicketsKeepsEveryTicketWholeInOnePiece) {
    const std::string bytes = "01k02ktw03k04kyw05k06ktwp07k08ktw100k9ktwp10k";
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    for (std::size_t size : {0, 1, 2, 7, 8, 9, 16, 30, 1000}) {
        const std::vector<TicketChunk> chunks = SplitAtTickets(begin, end, size);
        ASSERT_FALSE(chunks.empty()) << size;
        EXPECT_EQ(chunks.front().begin, begin) << size;
        EXPECT_EQ(chunks.back().end, end) << size;
        std::vector<ReadTicket> tickets;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const TicketChunk& chunk = chunks[i];
            // An empty piece would mean that the split made no progress, even for a wanted size of
            // 0.
            ASSERT_LT(chunk.begin, chunk.end) << size;
            if (i > 0) {
                EXPECT_EQ(chunk.begin, chunks[i - 1].end) << size;
            }
            if (i + 1 < chunks.size()) {
                // Ends just past the first ticket end at or beyond the wanted size.
                EXPECT_EQ(chunk.end[-1], TicketsFile::TicketEnd) << size;
                // A size of 0 is taken as 1, which also keeps wanted - 1 from falling before the
                // chunk.
                const char* wanted = chunk.begin + std::max<std::size_t>(size, 1);
                EXPECT_GE(chunk.end, wanted) << size;
                // The search begins at the last byte of the wanted size. For size 8 the first 'w'
                // stands at offset 7 and the piece ends at 8; for size 9 the search starts at
                // offset 8, finds the 'w' at 15 and the piece ends at 16.
                EXPECT_EQ(std::find(wanted - 1, chunk.end - 1, TicketsFile::TicketEnd), chunk.end - 1)
                    << size;
            }
            const auto read = ReadAll(std::string(chunk.begin, chunk.end));
            tickets.insert(tickets.end(), read.begin(), read.end());
        }
        EXPECT_EQ(tickets, ReadAll(bytes)) << size;
    }
    EXPECT_TRUE(SplitAtTickets(begin, begin, 8).empty());
}

// A missing store counts as an empty one and raises nothing. Tickets are counted by their 'w' and
// pages by their 'p', so "wwwppp" gives 3 of each although it is no proper store.
TEST(TicketsFile, CountsOfMissingEmptyAndOddStores) {
    ScratchDir dir;
    struct Case {
        const char* name;
        std::string bytes; // nullptr-like: "missing" is handled by not writing
        bool write;
        std::int64_t pages;
        std::int64_t tickets;
    } cases[] = {
        {"missing", "", false, 0, 0},
        {"empty", "", true, 0, 0},
        {"two tickets", "01k05ktw03k11kywp", true, 1, 2},
        {"NUL and LF do not disturb the count", std::string("01ktw\0\n02ktwp", 13), true, 1, 2},
        {"counts the bytes, not the grammar", "wwwppp", true, 3, 3},
    };
    for (const Case& c : cases) {
        // The name of the case also serves as the file name, so the names must differ and be valid
        // in a path.
        const std::string path = dir.file(c.name);
        if (c.write)
            WriteBytes(QString::fromStdString(path), c.bytes);
        TicketStoreCounts counts = CountTicketStore(path);
        EXPECT_EQ(counts.Pages, c.pages) << c.name;
        EXPECT_EQ(counts.Tickets, c.tickets) << c.name;
        EXPECT_EQ(CountTicketPages(path), c.pages) << c.name;
        EXPECT_EQ(CountTickets(path), c.tickets) << c.name;
    }
}

TEST(TicketsFile, CountsAgreeWithTheReaderOverEveryByteOffset) {
    // The vectorised count works in blocks of 16 bytes: every length around the block edges must
    // count the same as a plain loop.
    const std::string bytes = StoreBytes(SampleTickets(300));
    ScratchDir dir;
    // 4080 bytes are 255 whole blocks of 16, so 4079 and 4081 stand one byte to either side; 15,
    // 16 and 17 do the same around the first block.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 4079u, 4080u, 4081u, 4096u, 5999u}) {
        const std::string part = bytes.substr(0, size);
        WriteBytes(QString::fromStdString(dir.file("s")), part);
        std::int64_t pages = 0, tickets = 0;
        for (char c : part) {
            pages += c == 'p';
            tickets += c == 'w';
        }
        TicketStoreCounts counts = CountTicketStore(dir.file("s"));
        EXPECT_EQ(counts.Pages, pages) << size;
        EXPECT_EQ(counts.Tickets, tickets) << size;
    }
}

TEST(TicketsFile, UnreadableStoreRaisesEachCountersMessage) {
    // A folder in the store's place exists but cannot be mapped.
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Tickets.Txt"));
    // Gives the text of the error, or "no error" if the counter returns, so that each check
    // compares plain strings. An exception of another type is not caught and fails the test.
    auto message = [](auto count) {
        try {
            count();
        } catch (const TicketsError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { CountTickets(path); }), "File read error!");
    EXPECT_EQ(message([&] { CountTicketStore(path); }), "File read error!");
    // CountTicketPages has a message of its own, so the three counters cannot simply share one
    // error text.
    EXPECT_EQ(message([&] { CountTicketPages(path); }), "创建映射文件失败!");
}

TEST(TicketsFile, WriterDroppedWithoutCommitLeavesTheOldStore) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01ktwp");
    {
        TicketWriter writer(path);
        writer.WriteTicket(std::vector<int>{2, 3});
    }
    EXPECT_EQ(ReadBytes(QString::fromStdString(path)), "01ktwp");
    // Hidden files are listed too, so a temporary file left behind by the dropped writer would
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tickets.Txt"});
}

// The error must come from the constructor, before a caller has produced any tickets, as nothing
// is written or committed here.
TEST(TicketsFile, WriterInAFolderThatCannotBeWrittenRaises) {
    EXPECT_THROW(TicketWriter("/nonexistent-folder/Tickets.Txt"), TicketsError);
}

// Page n starts just past mark n - 1, and page 1 at the first byte without needing a mark. Two
// marks therefore give three pages, at offsets 0, 6 and 12, and page 4 does not exist.
TEST(TicketsFile, PageStartIsJustPastTheRightPageMark) {
    const std::string bytes = "01ktwp02ktwp03ktw";
    struct Case {
        std::int64_t page;
        std::ptrdiff_t offset; // -1: no such page
    } cases[] = {{1, 0}, {2, 6}, {3, 12}, {4, -1}, {0, -1}, {-3, -1}};
    for (const Case& c : cases) {
        const char* start = TicketPageStart(bytes.data(), bytes.data() + bytes.size(), c.page);
        EXPECT_EQ(start == nullptr ? -1 : start - bytes.data(), c.offset) << c.page;
    }
}

// A ticket takes 3 bytes per number and 2 to close it, and each page begun adds a mark: 101
// tickets of 6 numbers need 101 * 20 + 2 = 2022 bytes. A product too large for 64 bits stays at
// UINT64_MAX instead of wrapping round to a small size.
TEST(TicketsFile, StoreBytesOfAJob) {
    struct Case {
        std::uint64_t tickets;
        int numbers;
        std::uint64_t bytes;
    } cases[] = {
        {0, 6, 0},
        {1, 6, 21},
        {100, 6, 2001},
        {101, 6, 2022},
        {13983816, 6, 279816159},
        {2, 0, 5},
        {26958221130508525ull, 16, 26958221130508525ull * 50 + 269582211305086ull},
        {UINT64_MAX / 2, 16, UINT64_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TicketStoreBytes(c.tickets, c.numbers), c.bytes) << c.tickets << " x " << c.numbers;
}

// The store need not exist yet, since space is asked about before it is written. UINT64_MAX, which
// TicketStoreBytes gives on overflow, must be refused and not wrap into a size that fits.
TEST(TicketsFile, DiskSpaceCheck) {
    ScratchDir dir;
    EXPECT_TRUE(StoreFitsOnDisk(dir.file("Tickets.Txt"), 1000));
    EXPECT_FALSE(StoreFitsOnDisk(dir.file("Tickets.Txt"), UINT64_MAX));
    EXPECT_NO_THROW(RequireDiskSpace(dir.file("Tickets.Txt"), 1000));
    EXPECT_THROW(RequireDiskSpace(dir.file("Tickets.Txt"), UINT64_MAX), TicketsError);
}

TEST(TicketsFile, TwoDigitTexts) {
    struct Case {
        int number;
        const char* text;
    } cases[] = {{0, "00"}, {1, "01"}, {9, "09"}, {10, "10"}, {80, "80"}, {123, "123"}};
    for (const Case& c : cases)
        EXPECT_EQ(TwoDigitText(c.number), c.text);
}

// The check tells how far it has come as it goes, about every megabyte, and the whole length at
// its end, so that a bar can follow it.
TEST(TicketsFile, StoreFaultTellsHowFarTheCheckHasCome) {
    const std::string store = StoreBytes(SampleTickets(320000));
    ASSERT_GT(store.size(), 3u << 20);
    std::vector<std::uint64_t> told;
    EXPECT_EQ(TicketStoreFault(store.data(), store.data() + store.size(),
                               [&told](std::uint64_t checked) { told.push_back(checked); }),
              "");
    ASSERT_GE(told.size(), 3u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // The check may report a little after the megabyte is full, so 64 bytes of slack are allowed.
    EXPECT_LE(told.front(), (1u << 20) + 64);
    EXPECT_EQ(told.back(), store.size());
    // Limits how often the callback is called: a store of three and a half megabytes may report at
    // most 3 + 2 = 5 times.
    EXPECT_LE(told.size(), store.size() / (1u << 20) + 2);
}

// Numbers must have exactly two digits and lie from 1 to 80, and a tag must be 't' or 'y'. A mark
// may stand only after a hundredth ticket or after the last one, so in "01k02ktwp03k04ktwp" the
// first mark is at fault because ticket 2 follows it.
TEST(TicketsFile, StoreFaultNamesWhatIsNotAStore) {
    // Ends with the mark of its full page. One case cuts that mark off and adds a ticket, so
    // ticket 101 follows ticket 100 directly.
    const std::string hundred = StoreBytes(SampleTickets(100));
    const std::string hundredOne = StoreBytes(SampleTickets(101));
    const struct {
        const char* what;
        std::string bytes;
        const char* fault; // "" for a store
    } cases[] = {
        {"no tickets", "", ""},
        {"two tickets, one tagged", "01k05k17k23k40k44ktw03k11k12k30k31k45kywp", ""},
        {"a ticket without numbers", "tw01k80ktwp", ""},
        {"a whole page", hundred, ""},
        {"a page and one ticket", hundredOne, ""},
        {"a number above 80", "01k81ktwp", "ticket 1 holds the number 81, and numbers run from 1 to 80"},
        {"the number 00", "01k02ktw00k00ktwp", "ticket 2 holds the number 00, and numbers run from 1 to 80"},
        {"one digit", "1k02ktwp", "ticket 1 is not written as the tickets store writes tickets"},
        {"three digits", "001k02ktwp", "ticket 1 is not written as the tickets store writes tickets"},
        {"a line of text", "01 02 03\r\n", "ticket 1 is not written as the tickets store writes tickets"},
        {"an unknown tag", "01k02kxwp", "ticket 1 is not written as the tickets store writes tickets"},
        {"a cut last ticket", "01k02ktw03k04k",
         "ticket 2 is not written as the tickets store writes tickets"},
        {"no closing page mark", "01k02ktw", "no page mark follows its last ticket"},
        {"a page mark inside", "01k02ktwp03k04ktwp",
         "a page mark stands where no page ends, before ticket 2"},
        {"a page mark first", "p01ktwp", "a page mark stands where no page ends, before ticket 1"},
        {"two page marks", "01ktwpp", "a page mark stands where no page ends, before ticket 2"},
        {"a hundredth ticket without its mark", hundred.substr(0, hundred.size() - 1) + "01ktwp",
         "no page mark follows ticket 100"},
        {"bytes of a picture", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11),
         "ticket 1 is not written as the tickets store writes tickets"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicketStoreFault(c.bytes.data(), c.bytes.data() + c.bytes.size()), c.fault) << c.what;
}
