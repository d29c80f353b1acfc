/*
 * Runs the functions that append to, delete from, sort or replace a tickets store on real files in
 * a scratch folder, and compares the bytes they leave with expected ones. Those are either spelled
 * out in the test or built with StoreBytes and TicketBytes, so page marks and tags are checked
 * along with the numbers. Read, Write and ErrorOf carry most tests: write a store, run one
 * operation, then compare the bytes or the error text. The last test lowers a limit of the whole
 * process and restores it before it checks anything.
 */
#include "tickets/StoreRewriters.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/FullWheel.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}
void Write(const std::string& path, const std::string& bytes) {
    WriteBytes(QString::fromStdString(path), bytes);
}

// A ticket ends with its tag and 'w', so the tag is the second byte from the end. Setting it to
// 't' undoes the 'y' that SampleTickets gives every seventh ticket.
std::vector<std::string> Untagged(int count) {
    std::vector<std::string> tickets = SampleTickets(count);
    for (std::string& ticket : tickets)
        ticket[ticket.size() - 2] = 't';
    return tickets;
}

// Turns the outcome into text that can be compared. "no error" matches none of the expected
// messages, so an operation that wrongly succeeds fails the comparison. Exceptions of other types
// pass through.
std::string ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const TicketsError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(AppendTicket, NewTicketFollowsTheStoreWithThePageRule) {
    // Sizes around a page's end. After 99 tickets the new one fills page 1, after 100 it opens
    // page 2, and after 1 or 101 the mark closing the incomplete page has to move behind it. The
    // page count follows: 99 / 100 + 1 = 1, and 100 / 100 + 1 = 2.
    for (int count : {1, 99, 100, 101}) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        std::vector<std::string> tickets = SampleTickets(count);
        Write(path, StoreBytes(tickets));
        AppendTicket(path, {13, 4, 7}, 49);
        // The numbers stay in the order given, each with two digits, and the new ticket is
        // untagged.
        tickets.push_back("13k04k07ktw");
        EXPECT_EQ(Read(path), StoreBytes(tickets)) << count;
        EXPECT_EQ(CountTicketPages(path), count / 100 + 1) << count;
    }
}

TEST(AppendTicket, WorksOnAMissingOrEmptyStore) {
    for (bool exists : {false, true}) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        if (exists)
            Write(path, "");
        AppendTicket(path, {5, 12, 33, 40, 41, 2}, 49);
        EXPECT_EQ(Read(path), "05k12k33k40k41k02ktwp") << exists;
    }
}

TEST(AppendTicket, NumbersOutsideTheLotteryAreRefused) {
    struct Case {
        // The first case starts with a valid number, so a refusal must not leave half a ticket
        // behind. 100 lies within a maximum of 120 but is refused all the same: a stored number
        // has two digits.
        std::vector<int> numbers;
        int maxNumber;
    } cases[] = {{{1, 50}, 49}, {{0, 3}, 49}, {{-4}, 80}, {{100}, 120}, {{81}, 80}};
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        Write(path, "01ktwp");
        EXPECT_THROW(AppendTicket(path, c.numbers, c.maxNumber), TicketsError) << c.maxNumber;
        EXPECT_EQ(Read(path), "01ktwp");
    }
}

TEST(AppendTicket, BlankInputAddsATicketWithoutNumbers) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    Write(path, "01kywp");
    AppendTicket(path, {}, 49);
    // A ticket without numbers is just its tag and 'w'. The tag of the ticket before it stays as
    // it was.
    EXPECT_EQ(Read(path), "01kywtwp");
}

TEST(StoreRewriters, EachMemberKeepsAndTagsAsItShould) {
    // Three tickets, the second tagged; a ticket without numbers last.
    const std::string store = "17k03k44k03ktw05k01kyw02k01ktwtwp";
    // The store holds four tickets: 17 03 44 03, then 05 01 tagged, then 02 01, then one without
    // numbers. Ordinals count from 1, so 0 and 5 name no ticket and change nothing. Sorting with
    // false leaves each ticket's last number in place: 17 03 44 03 becomes 03 17 44 03. Deleting
    // the untagged tickets also clears the tag of those it keeps.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> rewrite;
        std::string result;
    } cases[] = {
        {"delete the first", [](const std::string& p) { DeleteTicket(p, 1); }, "05k01kyw02k01ktwtwp"},
        {"delete the second", [](const std::string& p) { DeleteTicket(p, 2); }, "17k03k44k03ktw02k01ktwtwp"},
        {"delete the last", [](const std::string& p) { DeleteTicket(p, 4); },
         "17k03k44k03ktw05k01kyw02k01ktwp"},
        {"delete ordinal 0", [](const std::string& p) { DeleteTicket(p, 0); }, store},
        {"delete beyond the store", [](const std::string& p) { DeleteTicket(p, 5); }, store},
        {"sort", [](const std::string& p) { SortTicketNumbers(p); }, "03k03k17k44ktw01k05kyw01k02ktwtwp"},
        {"sort but the last", [](const std::string& p) { SortTicketNumbers(p, false); },
         "03k17k44k03ktw05k01kyw02k01ktwtwp"},
        {"delete x tagged", [](const std::string& p) { DeleteXTaggedTickets(p); },
         "17k03k44k03ktw02k01ktwtwp"},
        {"delete untagged", [](const std::string& p) { DeleteUntaggedTickets(p); }, "05k01ktwp"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        Write(path, store);
        c.rewrite(path);
        EXPECT_EQ(Read(path), c.result) << c.name;
    }
}

TEST(StoreRewriters, PageMarksAreWrittenAnew) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    // Page marks in the wrong places, blanks as number ends: the rewrite writes the store cleanly.
    Write(path, "01 02 tw"
                "p"
                "p"
                "03k04ktw");
    SortTicketNumbers(path);
    // Both marks after the first ticket are gone, and one mark closes the single incomplete page
    // of two tickets.
    EXPECT_EQ(Read(path), "01k02ktw03k04ktwp");
}

TEST(DeleteTicket, HundredthOfHundredFifty) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    std::vector<std::string> tickets = SampleTickets(150);
    Write(path, StoreBytes(tickets));
    // The hardest spot for the page marks: the old 101st ticket becomes the 100th, so the first
    // mark has to follow it, and 49 tickets remain for the second page.
    DeleteTicket(path, 100);
    tickets.erase(tickets.begin() + 99);
    EXPECT_EQ(Read(path), StoreBytes(tickets));
    EXPECT_EQ(CountTickets(path), 149);
}

TEST(DeleteTicket, TheOnlyTicketLeavesAnEmptyStore) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    Write(path, "01k02ktwp");
    DeleteTicket(path, 1);
    // A mark stands only after a ticket, so an empty store has none.
    EXPECT_EQ(Read(path), "");
}

TEST(DeleteTagged, AllOrNoneTagged) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    Write(path, "01kyw02kywp");
    DeleteXTaggedTickets(path);
    EXPECT_EQ(Read(path), "");

    // With nothing to remove, the rewrite has to reproduce the store exactly, including the marks
    // after tickets 100 and 120.
    const std::string untagged = StoreBytes(Untagged(120));
    Write(path, untagged);
    DeleteXTaggedTickets(path);
    EXPECT_EQ(Read(path), untagged);
}

TEST(DeleteUntaggedTickets, KeepsTheFailedTicketsUntaggedAndASecondCallEmptiesTheStore) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    std::vector<std::string> tickets = SampleTickets(700);
    Write(path, StoreBytes(tickets));
    DeleteUntaggedTickets(path);
    std::vector<std::string> failed;
    for (std::string ticket : tickets)
        if (ticket[ticket.size() - 2] == 'y') {
            // The survivors are expected without their tag, which is why the second call below
            // finds only untagged tickets and removes them all.
            ticket[ticket.size() - 2] = 't';
            failed.push_back(ticket);
        }
    // Tickets with i % 7 == 3 among 700 are exactly 100, so the result is one full page with a
    // single mark.
    ASSERT_EQ(failed.size(), 100u);
    EXPECT_EQ(Read(path), StoreBytes(failed));
    DeleteUntaggedTickets(path);
    EXPECT_EQ(Read(path), "");
}

TEST(StoreRewriters, AMissingOrEmptyStoreRaisesAndStaysAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> rewrite;
        // The texts are compared exactly; the one for deleting untagged tickets is spelled without
        // the second blank.
        const char* message;
    } cases[] = {
        {"delete", [](const std::string& p) { DeleteTicket(p, 1); }, "Read File Error!"},
        {"sort", [](const std::string& p) { SortTicketNumbers(p); }, "Read File Error!"},
        {"delete x tagged", [](const std::string& p) { DeleteXTaggedTickets(p); }, "Read File Error!"},
        {"delete untagged", [](const std::string& p) { DeleteUntaggedTickets(p); }, "Read FileError!"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        EXPECT_EQ(ErrorOf([&] { c.rewrite(dir.file("missing")); }), c.message) << c.name;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("missing")))) << c.name;
        Write(dir.file("empty"), "");
        EXPECT_EQ(ErrorOf([&] { c.rewrite(dir.file("empty")); }), c.message) << c.name;
        EXPECT_EQ(Read(dir.file("empty")), "") << c.name;
        // Hidden files are counted too, so neither the missing store nor a temporary file may have
        // been created beside "empty".
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.name;
    }
}

TEST(StoreRewriters, AWriteFailureHalfwayLeavesTheOldStoreByteForByte) {
    // The process may write no file beyond 256 KiB: every job that replaces a 3 MB store fails on
    // its first flush, long before the end (the smaller output of the last rewriter on its final
    // one), and must leave the old store and no stray file behind.
    const std::string store = StoreBytes(SampleTickets(300000));
    // Three numbers of three bytes plus tag and 'w' make 11 bytes a ticket: 300000 tickets and
    // 3000 page marks are 3303000 bytes. The 42857 tagged ones alone still need over 470000, more
    // than the limit of 262144.
    ASSERT_GT(store.size(), 3000000u);
    struct Case {
        const char* name;
        std::function<void(const std::string&)> rewrite;
    } cases[] = {
        {"append",
         [](const std::string& p) {
             AppendTicket(p, {1, 2, 3}, 80);
         }},
        {"delete", [](const std::string& p) { DeleteTicket(p, 1); }},
        {"sort", [](const std::string& p) { SortTicketNumbers(p); }},
        {"delete x tagged", [](const std::string& p) { DeleteXTaggedTickets(p); }},
        {"delete untagged", [](const std::string& p) { DeleteUntaggedTickets(p); }},
        {"full combination writer",
         [](const std::string& p) {
             NumberTextSlots table{};
             FillNumberTexts(table, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                     "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                     "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"});
             WriteFullWheel(table, p, 30, 0, 5);
         }},
        {"import", [](const std::string& p) { ImportTicketsText(p + ".txt", p, 80); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        Write(path, store);
        // Gives the import case its source. It has to be written before the limit applies, and it
        // belongs to the file list taken next.
        ExportTicketsText(path, path + ".txt");
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with the error "File too large", which the code under test can report.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        limited.rlim_cur = 256 * 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The error is kept as text so that limit and signal handler are back in place before the
        // first check, which may itself need to write.
        std::string error = ErrorOf([&] { c.rewrite(path); });
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        // Position 0 means the message starts with this text; what follows the colon is left open.
        EXPECT_EQ(error.find("Writing into " + dir.path().toStdString() + " failed (File too large): "), 0u)
            << c.name << ": " << error;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both stores of 3 MB on a
        // failure.
        EXPECT_TRUE(Read(path) == store) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files) << c.name;
    }
}
