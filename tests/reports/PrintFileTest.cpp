// The print file's lines, byte for byte.
#include "reports/PrintFile.h"

#include "support/TestProgramDir.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}

// n tickets of six numbers, the i-th (from 1) starting at i.
std::string Tickets(int n) {
    std::vector<std::string> tickets;
    // The second ticket is tagged y, so the expected lines also show that a failed ticket is
    // printed like the others.
    for (int i = 1; i <= n; ++i)
        tickets.push_back(TicketBytes({i, i + 1, i + 2, i + 3, i + 4, i + 5}, i == 2 ? 'y' : 't'));
    return StoreBytes(tickets);
}

// The entry of ticket i (below 10) of Tickets(), written out.
std::string Entry(int i) {
    // Put together by hand and not with AppendPrintEntry, so that the expected text does not
    // depend on the code under test. Four blanks and one digit fill the five places of the ticket
    // number, which is why i must stay below 10.
    std::string e = "    ";
    e += std::to_string(i);
    e += ". ";
    for (int n = i; n < i + 6; ++n) {
        if (n < 10)
            e += '0';
        e += std::to_string(n);
        // One blank stands between numbers and none after the last; the three blanks added at the
        // end part the entry from the next column.
        if (n < i + 5)
            e += ' ';
    }
    return e + "   ";
}

// The last line gets its CR LF too, and an empty string stands for a blank line.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The store's stream is closed by the end of its statement, before the build reads the file. The
// print file is read into the result before the scratch folder goes.
std::string Build(const std::string& store, const PrintLayout& layout) {
    ScratchDir dir;
    std::ofstream(dir.file("Tickets.Txt"), std::ios::binary) << store;
    BuildPrintFile(dir.file("Tickets.Txt"), dir.file("tmp_print.Txt"), dir.file("Tickets_Print.Txt"), layout);
    return Read(dir.file("Tickets_Print.Txt"));
}

// Without title and date just the tickets are left, after the blank line that comes before them.
PrintLayout Plain(int columns, bool breaks, int lines) {
    PrintLayout layout;
    layout.columns = columns;
    layout.blockBreaks = breaks;
    layout.linesPerBlock = lines;
    layout.printTitle = false;
    layout.printDate = false;
    return layout;
}

TEST(PrintFile, ColumnsAndBlocks) {
    const std::string e[] = {"", Entry(1), Entry(2), Entry(3), Entry(4), Entry(5), Entry(6), Entry(7)};
    const std::string row1 = e[1] + e[2] + e[3], row2 = e[4] + e[5] + e[6];
    EXPECT_EQ(Build(Tickets(7), Plain(3, false, 2)), Lines({"", row1, row2, e[7]}));
    // Two lines of three tickets fill a block, so a blank line precedes ticket 7. With breaks off,
    // as above, the block size has no effect.
    EXPECT_EQ(Build(Tickets(7), Plain(3, true, 2)), Lines({"", row1, row2, "", e[7]}));
    // The blank line follows each full block, even when no ticket comes after it: six tickets end
    // with one, while the seven above end without.
    EXPECT_EQ(Build(Tickets(6), Plain(3, true, 2)), Lines({"", row1, row2, ""}));
    // More columns than tickets give one short line that is not padded.
    EXPECT_EQ(Build(Tickets(7), Plain(16, true, 5)), Lines({"", row1 + row2 + e[7]}));
    EXPECT_EQ(Build(Tickets(2), Plain(1, true, 1)), Lines({"", e[1], "", e[2], ""}));
    EXPECT_EQ(e[1], "    1. 01 02 03 04 05 06   ");
    // Four blanks, 3 for the ticket number with its dot and blank, 17 for six numbers with five
    // blanks between them, and 3 blanks at the end make 27.
    EXPECT_EQ(e[1].size(), 27u);
}

TEST(PrintFile, TicketNumbersAndOddTickets) {
    const struct {
        std::uint64_t number;
        const char* entry;
    } cases[] = {{1, "    1. 07   "}, {10, "   10. 07   "}, {100, "  100. 07   "}, {100000, "100000. 07   "}};
    // The ticket number is set to the right in five places. 100000 needs six and pushes the rest
    // along instead of being cut.
    for (const auto& c : cases) {
        std::string line;
        AppendPrintEntry(line, c.number, "07");
        EXPECT_EQ(line, c.entry);
    }
    // A ticket without numbers, and one with bonus numbers: all its numbers in one entry.
    const std::string store = StoreBytes({TicketBytes({}), TicketBytes({1, 2, 3, 4, 5, 6, 40})});
    // The entry without numbers keeps its blank after the dot and its three closing blanks. With
    // the four that lead the next entry, that makes eight between "1." and "2.".
    EXPECT_EQ(Build(store, Plain(2, false, 5)), Lines({"", "    1.        2. 01 02 03 04 05 06 40   "}));
}

TEST(PrintFile, TitleAndDate) {
    PrintLayout layout = Plain(1, false, 5);
    layout.printTitle = true;
    layout.title = "My tickets";
    const std::string one = Entry(1);
    // A title takes three lines: a blank one, the text behind eleven blanks, and another blank
    // one. The fourth is the blank line that comes before the tickets in any case.
    EXPECT_EQ(Build(Tickets(1), layout), Lines({"", std::string(11, ' ') + "My tickets", "", "", one}));
    layout.title.clear();
    // An empty title does not switch the title off: its line remains with just the eleven blanks.
    // Only printTitle removes the three lines.
    EXPECT_EQ(Build(Tickets(1), layout), Lines({"", std::string(11, ' '), "", "", one}));
    layout.printDate = true;
    layout.dateTime = "12/12/26 2:05 PM";
    // The date line goes between the title's lines and the blank line before the tickets. The
    // literal ends after \xBA because a hex escape takes in each hex digit that follows and would
    // swallow the start of the date.
    EXPECT_EQ(Build(Tickets(1), layout),
              Lines({"", std::string(11, ' '), "",
                     std::string(24, ' ') + "Print datetime\xA3\xBA" + "12/12/26 2:05 PM", "", one}));
    layout.printTitle = false;
    EXPECT_EQ(Build(Tickets(1), layout),
              Lines({std::string(24, ' ') + "Print datetime\xA3\xBA" + "12/12/26 2:05 PM", "", one}));
}

TEST(PrintFile, AStoreWithoutTicketsBuildsNothing) {
    ScratchDir dir;
    std::ofstream(dir.file("Tickets_Print.Txt"), std::ios::binary) << "earlier";
    // The first pass has no store, the second an empty one. Both must give the same error and
    // leave the earlier print file as it was.
    for (bool exists : {false, true}) {
        if (exists)
            std::ofstream(dir.file("Tickets.Txt"), std::ios::binary).close();
        try {
            BuildPrintFile(dir.file("Tickets.Txt"), dir.file("tmp_print.Txt"), dir.file("Tickets_Print.Txt"),
                           PrintLayout{});
            ADD_FAILURE() << "no error";
        } catch (const TicketsError& e) {
            EXPECT_STREQ(e.what(), "Read File Error!");
        }
        EXPECT_EQ(Read(dir.file("Tickets_Print.Txt")), "earlier");
    }
}

// The build tells how far it has got every 4096 tickets and at the end of each file, the print
// file's tickets counted on from the ticket lines'; given up at any of these steps, it leaves
// neither file, not even an earlier print file, and no scratch file.
TEST(PrintFile, TheBuildReportsItsStepsAndGivenUpLeavesNoFile) {
    const std::uint64_t n = 3 * 4096 + 5;
    const std::string store = StoreBytes(std::vector<std::string>(n, TicketBytes({1, 2, 3, 4, 5, 6})));
    // n is 12293, so each file reports at 4096, 8192, 12288 and its end; the second file's steps
    // have n added and finish at 2 * n = 24586.
    const std::vector<std::uint64_t> steps{4096, 8192, 12288, n, n + 4096, n + 8192, n + 12288, 2 * n};
    // stop is the index of the step at which the build is given up. The last value, steps.size(),
    // lies past them all and lets the build run to its end.
    for (std::size_t stop = 0; stop <= steps.size(); ++stop) {
        ScratchDir dir;
        std::ofstream(dir.file("Tickets.Txt"), std::ios::binary) << store;
        std::ofstream(dir.file("Tickets_Print.Txt"), std::ios::binary) << "earlier";
        std::vector<std::uint64_t> told;
        const bool built =
            BuildPrintFile(dir.file("Tickets.Txt"), dir.file("tmp_print.Txt"), dir.file("Tickets_Print.Txt"),
                           Plain(1, false, 5), [&](std::uint64_t done) {
                               told.push_back(done);
                               // told already holds the present step, so stop 0 answers false at
                               // the first call and stop 3 at the fourth, the end of the first
                               // file.
                               return told.size() != stop + 1;
                           });
        const std::size_t reached = std::min(stop + 1, steps.size());
        // Being equal to the first steps also proves that no further call comes after the answer
        // false.
        EXPECT_EQ(told, std::vector<std::uint64_t>(steps.begin(), steps.begin() + static_cast<long>(reached)))
            << stop;
        EXPECT_EQ(built, stop == steps.size()) << stop;
        QStringList expected{QStringLiteral("Tickets.Txt")};
        if (built)
            expected << QStringLiteral("Tickets_Print.Txt") << QStringLiteral("tmp_print.Txt");
        // Hidden files are listed too, so that a scratch file with a hidden name would be found.
        // The expected names stand in the order of QDir::Name, where the capital T comes before
        // the small t.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected) << stop;
    }
}

// The lines of a text file as the print reads them, and their count, which sizes its progress.
TEST(PrintFile, TextLinesAndTheirCount) {
    // CR LF and a bare LF both end a line and are not part of it. Text after the last line end is
    // one more line, but a line end at the very end adds none: "a" and "a\r\n" both give one. The
    // two long lines must come back whole.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {std::string(100000, 'x') + "\n" + std::string(70000, 'y'),
         {std::string(100000, 'x'), std::string(70000, 'y')}},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        std::ofstream(dir.file("lines.txt"), std::ios::binary) << c.bytes;
        std::vector<std::string> lines;
        // Each view is copied into a string, so the comparison after the loop does not rely on
        // memory lent for the callback alone.
        ForEachTextLine(dir.file("lines.txt"), [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 20);
        EXPECT_EQ(CountTextLines(dir.file("lines.txt")), c.lines.size()) << c.bytes.substr(0, 20);
    }
    // A missing file throws, so it cannot be mistaken for an empty one, which has 0 lines.
    EXPECT_THROW(CountTextLines(dir.file("missing.txt")), TicketsError);
    EXPECT_THROW(TextLines(dir.file("missing.txt")), TicketsError);
}

} // namespace
