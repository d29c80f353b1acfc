/*
 * Checks the writer of every k-number combination against the exact bytes it puts in a ticket
 * store. Number texts are first packed into a slot table, the writer turns that table into a file
 * in a scratch folder, and the file is read back and compared with a literal or with an
 * independently built list. The counting functions for tickets, pages and bytes are held to the
 * same files. The later tests place a small known store first, to show whether a refused job
 * leaves it, empties it or throws.
 */
#include "tickets/FullWheel.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/Combinations.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

namespace {

// The table starts value-initialised, so slots beyond the given texts hold nothing left over from
// the stack.
NumberTextSlots Picked(const std::vector<std::string>& texts) {
    NumberTextSlots table{};
    FillNumberTexts(table, texts);
    return table;
}

NumberTextSlots FirstNumbers(int n) {
    std::vector<std::string> texts;
    for (int i = 1; i <= n; ++i)
        texts.push_back(TwoDigitText(i));
    return Picked(texts);
}

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}

} // namespace

TEST(WriteFullWheel, FiveChooseThreeByteForByte) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    // 5 choose 3 is 10 tickets of 11 bytes: three numbers each followed by "k", then "tw". The
    // closing "p" ends the page although it holds far fewer than 100 tickets.
    WriteFullWheel(Picked({"04", "09", "17", "23", "31"}), path, 5, 0, 3);
    EXPECT_EQ(Read(path), "04k09k17ktw04k09k23ktw04k09k31ktw04k17k23ktw04k17k31ktw"
                          "04k23k31ktw09k17k23ktw09k17k31ktw09k23k31ktw17k23k31ktwp");
}

TEST(WriteFullWheel, TicketCountsAndPageMarks) {
    struct Case {
        int n;
        int k;
    } cases[] = {{6, 6}, {25, 2}, {15, 2}, {10, 5}, {16, 16}, {17, 16}, {20, 3}};
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteFullWheel(FirstNumbers(c.n), path, c.n, 0, c.k);
        // Expected: every k-subset of 1..n in lexicographic order, built by a plain bit-mask walk.
        std::vector<std::vector<int>> subsets;
        // Walks all 2^n masks, about 33.5 million for n = 25. The shift is on a 32-bit value, so a
        // new case must keep n below 32.
        for (std::uint32_t mask = 0; mask < (1u << c.n); ++mask) {
            if (__builtin_popcount(mask) != c.k)
                continue;
            std::vector<int> subset;
            for (int i = 0; i < c.n; ++i)
                if (mask & (1u << i))
                    subset.push_back(i + 1);
            subsets.push_back(subset);
        }
        // Rising masks are not in ticket order: {2,3} is mask 6 and comes before {1,4}, mask 9.
        // Without the sort the byte comparison would fail on order alone.
        std::sort(subsets.begin(), subsets.end());
        std::vector<std::string> tickets;
        for (const auto& subset : subsets)
            tickets.push_back(TicketBytes(subset));
        const std::string bytes = Read(path);
        EXPECT_EQ(bytes, StoreBytes(tickets)) << c.n << " choose " << c.k;
        EXPECT_EQ(CountTickets(path), CountCombinations(c.n, c.k));
        // The predicted size is 3k + 2 bytes a ticket plus one mark a page: 15 choose 2 gives 105
        // * 8 + 2 = 842.
        EXPECT_EQ(bytes.size(), FullWheelStoreBytes(c.n, c.k));
    }
}

TEST(WriteFullWheel, PageMarksOfThreeHundredAndOfHundredFiveTickets) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    // 25 choose 2 is exactly 300 tickets, so the last full page and the end of the store coincide
    // and must give one mark, not two.
    WriteFullWheel(FirstNumbers(25), path, 25, 0, 2);
    std::string bytes = Read(path);
    EXPECT_EQ(CountTicketPages(path), 3);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "wp");
    EXPECT_EQ(bytes.find("pp"), std::string::npos);

    // Written over the 300 tickets at the same path: the count of 105 shows that a run replaces
    // the store and does not append.
    WriteFullWheel(FirstNumbers(15), path, 15, 0, 2);
    bytes = Read(path);
    EXPECT_EQ(CountTickets(path), 105);
    EXPECT_EQ(bytes.find('p'), 800u); // after the 100th ticket of 8 bytes
    EXPECT_EQ(bytes.back(), 'p');
    EXPECT_EQ(CountTicketPages(path), 2);
}

TEST(WriteFullWheel, FewerPickedNumbersThanTicketSizeLeavesTheStore) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    // Four numbers cannot fill a ticket of five. The call returns without an error and without
    // opening the store for writing.
    WriteFullWheel(FirstNumbers(4), path, 4, 0, 5);
    EXPECT_EQ(Read(path), "01k02ktwp");
}

TEST(WriteFullWheel, TicketSizesOutsideTwoToSixteenEmptyTheStore) {
    for (int k : {0, 1, 17}) {
        ScratchDir dir;
        const std::string path = dir.file("Tickets.Txt");
        WriteBytes(QString::fromStdString(path), "01k02ktwp");
        WriteFullWheel(FirstNumbers(20), path, 20, 0, k);
        // Unlike the case of too few numbers, a size out of range truncates the file but does not
        // remove it, and the predicted size agrees with 0 bytes.
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << k;
        EXPECT_EQ(Read(path), "") << k;
        EXPECT_EQ(FullWheelStoreBytes(20, k), 0u);
    }
}

TEST(WriteFullWheel, AnEmptySlotIsRefusedBeforeTheStoreIsTouched) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    NumberTextSlots table = Picked({"01", "02", "5", "04"}); // slot 2 holds nothing
    EXPECT_THROW(WriteFullWheel(table, path, 4, 0, 2), TicketsError);
    EXPECT_THROW(WriteFullWheel(FirstNumbers(80), path, 81, 0, 2), TicketsError);
    EXPECT_EQ(Read(path), "01k02ktwp");
}

TEST(WriteFullWheel, AStoreTooLargeForTheDiskIsRefused) {
    ScratchDir dir;
    const std::string path = dir.file("Tickets.Txt");
    WriteBytes(QString::fromStdString(path), "01k02ktwp");
    try {
        // 80 choose 16 is about 2.7 * 10^16 tickets of 50 bytes, far beyond a real disk. The
        // refusal must come from the computed size, before writing starts, or the old store would
        // be lost.
        WriteFullWheel(FirstNumbers(80), path, 80, 0, 16);
        FAIL() << "no error";
    } catch (const TicketsError& e) {
        EXPECT_NE(std::string(e.what()).find("Not enough disk space"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Read(path), "01k02ktwp");
}
