/*
 * Runs WriteWheelTickets() on small designs and compares the raw bytes of the store file it
 * leaves. A design position selects a picked number from the slot table, and the chosen texts are
 * written as sorted tickets. In the expected bytes k follows each number, tw ends a ticket and p
 * closes a short store. The later tests start from a file with content, to tell a store that was
 * emptied from one that was left alone.
 */
#include "tickets/WheelTickets.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/TicketsFile.h"
#include "tickets/WheelLines.h"

#include <gtest/gtest.h>

namespace {

// Position p stands for the p-th text, so 1, 5 and 9 give 04, 31 and 52.
NumberTextSlots NinePicked() {
    NumberTextSlots table{};
    FillNumberTexts(table, {"04", "09", "17", "23", "31", "36", "40", "44", "52"});
    return table;
}

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}

} // namespace

// Sorting applies to the numbers of a ticket, not to the tickets: "09 01 05" picks 52, 04, 31 and
// is stored as 04, 31, 52. With k = 6 the seventh position of a longer line is dropped, and a
// repeated position is written twice.
TEST(WriteWheelTickets, DesignLinesBecomeSortedTickets) {
    struct Case {
        const char* name;
        int k;
        std::vector<std::string> lines;
        std::string store;
    } cases[] = {
        {"pair layout", 6, {"01 03 05 07 08 09"}, "04k17k31k40k44k52ktwp"},
        {"pair layout without blanks", 6, {"010305070809"}, "04k17k31k40k44k52ktwp"},
        {"blank-separated", 6, {"1 3 5 7 8 9", "1 2 3 4 5 6 7"}, "04k17k31k40k44k52ktw04k09k17k23k31k36ktwp"},
        {"positions out of order", 3, {"09 01 05"}, "04k31k52ktwp"},
        {"only the first k positions count", 3, {"1 2 3 4 5"}, "04k09k17ktwp"},
        {"repeated positions stay", 2, {"2 2"}, "09k09ktwp"},
        {"CR line ends and blank lines", 2, {"1 2\r", "", "3 4\r"}, "04k09ktw17k23ktwp"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteWheelTickets(c.k, NinePicked(), path, false, c.lines, 9);
        EXPECT_EQ(Read(path), c.store) << c.name;
    }
}

// The counts lie on both sides of a full page of 100. Identical lines are all kept, so each count
// is also the number of tickets expected.
TEST(WriteWheelTickets, PageMarksAfterHundredAndHundredOneLines) {
    for (int count : {99, 100, 101, 250}) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        std::vector<std::string> lines(static_cast<std::size_t>(count), "02 01");
        WriteWheelTickets(2, NinePicked(), path, false, lines, 9);
        EXPECT_EQ(Read(path), StoreBytes(std::vector<std::string>(count, "04k09ktw"))) << count;
    }
}

TEST(WriteWheelTickets, TicketSizeOutsideTwoToSevenOrNoWriteEmptiesTheStore) {
    struct Case {
        int k;
        bool noWrite;
    } cases[] = {{8, false}, {1, false}, {6, true}};
    // The line has eight positions, enough for each k here, so a short line cannot be the cause of
    // the empty store.
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteBytes(QString::fromStdString(path), "01k02ktwp");
        WriteWheelTickets(c.k, NinePicked(), path, c.noWrite, {"1 2 3 4 5 6 7 8"}, 9);
        EXPECT_EQ(Read(path), "") << c.k << " " << c.noWrite;
    }
}

TEST(WriteWheelTickets, BadDesignsAreRefusedBeforeTheStoreIsTouched) {
    struct Case {
        const char* name;
        int k;
        std::vector<std::string> lines;
        // Chooses the branch below, because EXPECT_THROW needs its exception type at compile time.
        bool formatError; // WheelFormatError rather than TicketsError
    } cases[] = {
        {"a non-digit", 3, {"1 2 3", "1 x 3"}, true},
        {"a position beyond the picked numbers", 3, {"1 2 3", "1 2 10"}, true},
        {"position 0", 3, {"0 1 2"}, true},
        {"fewer than k positions", 3, {"1 2 3", "1 2"}, false},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteBytes(QString::fromStdString(path), "01k02ktwp");
        if (c.formatError)
            EXPECT_THROW(WriteWheelTickets(c.k, NinePicked(), path, false, c.lines, 9), WheelFormatError)
                << c.name;
        else
            EXPECT_THROW(WriteWheelTickets(c.k, NinePicked(), path, false, c.lines, 9), TicketsError)
                << c.name;
        EXPECT_EQ(Read(path), "01k02ktwp") << c.name;
    }
}

TEST(WriteWheelTickets, APickedNumberWithoutTextIsRefused) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    NumberTextSlots table{};
    // The design uses only positions 1 and 3, whose texts are 04 and 17. The refusal is due to "9"
    // in the second place, so a pick that no line uses still counts.
    FillNumberTexts(table, {"04", "9", "17"});
    EXPECT_THROW(WriteWheelTickets(2, table, path, false, {"1 3"}, 3), TicketsError);
    EXPECT_EQ(Read(path), "01k02ktwp");
}
