/*
 * Checks the conversion between a tickets store, where 'k' closes a number, a tag letter and 'w'
 * close a ticket and 'p' closes a page, and a text with one ticket per line. Each test works in
 * its own scratch folder and looks at the files left there. Export loses tags and page marks, so
 * import writes untagged tickets and sets the marks anew. The failure tests first put old content
 * in the target and require it back unchanged.
 */
#include "tickets/TicketLines.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}
void Write(const std::string& path, const std::string& bytes) {
    WriteBytes(QString::fromStdString(path), bytes);
}

} // namespace

// Each 'k' becomes a blank, so a line with numbers ends in a blank before its CR LF. Numbers are
// read and written again, not copied: "ab" reads 0 and gives "00", while 123 keeps its three
// digits.
TEST(ExportTicketsText, WritesOneLinePerTicketWithoutTags) {
    struct Case {
        const char* name;
        std::string store;
        std::string text;
    } cases[] = {
        {"untagged", "03k17k22k41k45k59ktwp", "03 17 22 41 45 59 \r\n"},
        {"tagged", "03k17k22k41k45k59kywp", "03 17 22 41 45 59 \r\n"},
        {"two tickets", "01k02k03k04k05kyw06k07k08k09k10ktwp", "01 02 03 04 05 \r\n06 07 08 09 10 \r\n"},
        {"ticket without numbers", "tw01ktwp", "\r\n01 \r\n"},
        {"foreign bytes", "abk123kyw", "00 123 \r\n"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Write(dir.file("Tickets.Txt"), c.store);
        ExportTicketsText(dir.file("Tickets.Txt"), dir.file("out.Txt"));
        EXPECT_EQ(Read(dir.file("out.Txt")), c.text) << c.name;
    }
}

// An empty store raises the same error as a missing one. The old text tells an untouched target
// from one emptied before the store was read.
TEST(ExportTicketsText, AMissingOrEmptyStoreRaisesAndLeavesTheTextFile) {
    ScratchDir dir;
    Write(dir.file("out.Txt"), "old text\r\n");
    Write(dir.file("empty"), "");
    for (const char* store : {"missing", "empty"}) {
        try {
            ExportTicketsText(dir.file(store), dir.file("out.Txt"));
            ADD_FAILURE() << store;
        } catch (const TicketsError& e) {
            EXPECT_STREQ(e.what(), "Read File Error!");
        }
        EXPECT_EQ(Read(dir.file("out.Txt")), "old text\r\n") << store;
    }
}

// Blanks go before the line is cut into pairs, so "1 2 3" becomes "123", gives 12 and loses the
// odd 3. An empty line still makes a ticket, but the line end closing the file opens no further
// one.
TEST(ImportTicketsText, LinesBecomeUntaggedTickets) {
    struct Case {
        const char* name;
        std::string text;
        std::string store;
    } cases[] = {
        {"empty file", "", ""},
        {"one line", "01 02 03 04 05 06 \r\n", "01k02k03k04k05k06ktwp"},
        {"last line without line end", "01 02\r\n03 04", "01k02ktw03k04ktwp"},
        {"LF line ends", "01 02\n03 04\n", "01k02ktw03k04ktwp"},
        {"blanks removed before pairing", "01 02 03 04 05\r\n0607080910\r\n1 2 3\r\n",
         "01k02k03k04k05ktw06k07k08k09k10ktw12ktwp"},
        {"odd last character dropped", "01 02 03 04 05 6\r\n", "01k02k03k04k05ktwp"},
        {"empty line is a ticket without numbers", "01\r\n\r\n02\r\n", "01ktwtw02ktwp"},
        {"trimmed of blanks and control characters", "\t 01 02 \t\r\n", "01k02ktwp"},
        {"highest number", "49 01\r\n", "49k01ktwp"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Write(dir.file("in.Txt"), c.text);
        // The old store must vanish even for an empty text, since import replaces the store and
        // does not add to it.
        Write(dir.file("Tickets.Txt"), "77k78ktwp");
        ImportTicketsText(dir.file("in.Txt"), dir.file("Tickets.Txt"), 49);
        EXPECT_EQ(Read(dir.file("Tickets.Txt")), c.store) << c.name;
    }
}

// 250 lines need marks after tickets 100, 200 and 250; 200 lines need just two, as the mark of the
// full last page also closes the store.
TEST(ImportTicketsText, PageMarksFollowThePageRule) {
    for (int lines : {99, 100, 101, 200, 250}) {
        ScratchDir dir;
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += TwoDigitText(i % 49 + 1) + " 50\r\n";
        Write(dir.file("in.Txt"), text);
        EXPECT_EQ(ImportTicketsText(dir.file("in.Txt"), dir.file("Tickets.Txt"), 80), lines);
        std::vector<std::string> tickets;
        for (int i = 0; i < lines; ++i)
            tickets.push_back(TicketBytes({i % 49 + 1, 50}));
        EXPECT_EQ(Read(dir.file("Tickets.Txt")), StoreBytes(tickets)) << lines;
    }
}

// "1 2 3 4 5 6" is cut into 12, 34 and 56, so 56 is the first number beyond 49. A tab inside a
// line is not taken out as a blank is: it pairs with the next 0 and is shown as "?0".
TEST(ImportTicketsText, BadContentIsRefusedAndTheStoreKept) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"letters", "01 02\r\nab cd\r\n", "line 2: \"ab\" is not a number from 01 to 49."},
        {"store letters", "01 02 tw\r\n", "line 1: \"tw\" is not a number from 01 to 49."},
        {"above the highest number", "01 02\r\n03 50\r\n", "line 2: \"50\" is not a number from 01 to 49."},
        {"zero", "00 01\r\n", "line 1: \"00\" is not a number from 01 to 49."},
        {"one-digit numbers pair up beyond the range", "1 2 3 4 5 6\r\n",
         "line 1: \"56\" is not a number from 01 to 49."},
        {"a tab inside a line", "01\t02\r\n", "line 1: \"?0\" is not a number from 01 to 49."},
        {"the last line is checked too", std::string(3000, '\n') + "01 02 k3\r\n",
         "line 3001: \"k3\" is not a number from 01 to 49."},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Write(dir.file("in.Txt"), c.text);
        Write(dir.file("Tickets.Txt"), "77k78ktwp");
        try {
            ImportTicketsText(dir.file("in.Txt"), dir.file("Tickets.Txt"), 49);
            ADD_FAILURE() << c.name;
        } catch (const TicketsError& e) {
            EXPECT_EQ(std::string(e.what()), dir.file("in.Txt") + ", " + c.message) << c.name;
        }
        EXPECT_EQ(Read(dir.file("Tickets.Txt")), "77k78ktwp") << c.name;
        // The two files are the text and the old store; a third would be a temporary file left by
        // the refused import.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << c.name;
    }
}

TEST(ImportTicketsText, AMissingTextFileLeavesTheStore) {
    ScratchDir dir;
    Write(dir.file("Tickets.Txt"), "77k78ktwp");
    EXPECT_THROW(ImportTicketsText(dir.file("missing.Txt"), dir.file("Tickets.Txt"), 80), TicketsError);
    EXPECT_EQ(Read(dir.file("Tickets.Txt")), "77k78ktwp");
}

TEST(TicketLines, ExportThenImportGivesTheSameTicketsUntagged) {
    ScratchDir dir;
    std::vector<std::string> tickets = SampleTickets(250);
    // A ticket without numbers becomes an empty line, which must come back as a ticket and not be
    // skipped.
    tickets[5] = TicketBytes({}, 'y');
    Write(dir.file("Tickets.Txt"), StoreBytes(tickets));
    ExportTicketsText(dir.file("Tickets.Txt"), dir.file("out.Txt"));
    ImportTicketsText(dir.file("out.Txt"), dir.file("Tickets.Txt"), 80);
    // The tag is the last byte but one of a ticket, just before its 'w'.
    for (std::string& ticket : tickets)
        ticket[ticket.size() - 2] = 't';
    EXPECT_EQ(Read(dir.file("Tickets.Txt")), StoreBytes(tickets));
}
