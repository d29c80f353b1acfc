/*
 * Checks the file that lists each way to take one number from every position list. Lines run like
 * an odometer with the last list turning fastest, and each number takes two digits and a blank.
 * The number of lines returned and the size computed in advance are both compared with the bytes
 * written. That advance size matters for the last test, where the output could not fit on a disk.
 */
#include "tickets/PositionLines.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

// Fewer than two lists produce no lines. Numbers are neither sorted nor checked for repeats, so 10
// 09 and 05 05 are valid lines.
TEST(WritePositionLines, OneLinePerChoiceLastListFastest) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> lists;
        std::string text;
    } cases[] = {
        {"two positions", {{3, 7}, {12}}, "03 12 \r\n07 12 \r\n"},
        {"three positions", {{1, 2}, {3, 4}, {5}}, "01 03 05 \r\n01 04 05 \r\n02 03 05 \r\n02 04 05 \r\n"},
        {"the same number at two positions", {{5}, {5, 9}}, "05 05 \r\n05 09 \r\n"},
        {"no list", {}, ""},
        {"one list", {{1, 2, 3}}, ""},
        {"numbers as they stand", {{10, 80}, {9}}, "10 09 \r\n80 09 \r\n"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Old contents must disappear, even in the cases that write no line.
        WriteBytes(dir.path() + "/poslinesfile.txt", "old lines\r\n");
        const std::uint64_t lines = WritePositionLines(dir.file("poslinesfile.txt"), c.lists);
        const std::string text = ReadBytes(dir.path() + "/poslinesfile.txt");
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(lines, static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'))) << c.name;
        EXPECT_EQ(PositionLinesBytes(c.lists), text.size()) << c.name;
    }
}

// 3 * 2 * 4 * 5 = 120 lines of 4 * 3 + 2 = 14 bytes each, 1680 bytes in all.
TEST(WritePositionLines, ManyListsCountTheProduct) {
    ScratchDir dir;
    const std::vector<std::vector<int>> lists{{1, 2, 3}, {4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13, 14}};
    EXPECT_EQ(WritePositionLines(dir.file("p.txt"), lists), 120u);
    const std::string text = ReadBytes(dir.path() + "/p.txt");
    // 26 bytes are one full line of 14 and the next without its line end.
    EXPECT_EQ(text.substr(0, 26), "01 04 06 10 \r\n01 04 06 11 ");
    EXPECT_EQ(text.substr(text.size() - 14), "03 05 09 14 \r\n");
    EXPECT_EQ(text.size(), PositionLinesBytes(lists));
}

TEST(WritePositionLines, AFileTooLargeForTheDiskIsRefused) {
    ScratchDir dir;
    WriteBytes(dir.path() + "/p.txt", "old\r\n");
    // Eight lists of 80 numbers make 80^8 lines, about 1.7 * 10^15, of 26 bytes each.
    std::vector<std::vector<int>> lists(8);
    for (auto& list : lists)
        for (int n = 1; n <= 80; ++n)
            list.push_back(n);
    EXPECT_THROW(WritePositionLines(dir.file("p.txt"), lists), TicketsError);
    // The refusal has to come before the file is opened for writing, or the old lines would be
    // lost.
    EXPECT_EQ(ReadBytes(dir.path() + "/p.txt"), "old\r\n");
}
