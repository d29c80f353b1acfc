/*
 * Tests the drawing of random ticket lines and the writing of lines to a file. A request gives the
 * number of lines, then how many main numbers to draw and their maximum, then the same for the
 * bonus numbers. Drawn lines are split back into numbers to check range, order and repeats, since
 * their contents cannot be predicted. The rest pins down what can be: equal seeds, a pool used up
 * completely, impossible requests and the exact bytes written.
 */
#include "tickets/RandomLines.h"
#include "StoreBytes.h"
#include "support/TestProgramDir.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Reads three characters per number, so "07 12 " gives 7 and 12. The failed size check does not
// stop the function; the loop bound keeps a malformed line from being read past its end.
std::vector<int> NumbersOf(const std::string& line) {
    EXPECT_EQ(line.size() % 3, 0u) << line;
    std::vector<int> numbers;
    for (std::size_t i = 0; i + 3 <= line.size(); i += 3) {
        EXPECT_EQ(line[i + 2], ' ') << line;
        numbers.push_back((line[i] - '0') * 10 + (line[i + 1] - '0'));
    }
    return numbers;
}

} // namespace

TEST(DrawRandomLines, LinesHoldDistinctSortedNumbersInRange) {
    struct Case {
        RandomLinesRequest request;
    } cases[] = {
        {{5, 5, 49, 0, 0}},    {{1000, 6, 49, 0, 0}}, {{200, 5, 10, 0, 0}},
        {{100, 5, 69, 1, 20}}, {{100, 5, 50, 2, 2}},  {{50, 20, 80, 0, 0}},
    };
    for (const Case& c : cases) {
        const RandomLinesRequest& r = c.request;
        std::mt19937 generator;
        const std::vector<std::string> lines = DrawRandomLines(r, generator, 12345);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(r.Count));
        std::set<std::string> different;
        for (const std::string& line : lines) {
            const std::vector<int> numbers = NumbersOf(line);
            ASSERT_EQ(numbers.size(), static_cast<std::size_t>(r.DrawnCount + r.BonusCount)) << line;
            // Main and bonus numbers are separate pools, each sorted and free of repeats in
            // itself. A bonus number may equal a main one, so the line as a whole need be neither.
            std::vector<int> main(numbers.begin(), numbers.begin() + r.DrawnCount);
            std::vector<int> bonus(numbers.begin() + r.DrawnCount, numbers.end());
            EXPECT_TRUE(std::is_sorted(main.begin(), main.end())) << line;
            EXPECT_EQ(std::set<int>(main.begin(), main.end()).size(), main.size()) << line;
            EXPECT_TRUE(std::is_sorted(bonus.begin(), bonus.end())) << line;
            EXPECT_EQ(std::set<int>(bonus.begin(), bonus.end()).size(), bonus.size()) << line;
            for (int n : main) {
                EXPECT_TRUE(n >= 1 && n <= r.MaxNumber) << line;
            }
            for (int n : bonus) {
                EXPECT_TRUE(n >= 1 && n <= r.BonusMax) << line;
            }
            different.insert(line);
        }
        // Asks for variety only where repeats are rare. The 5 of 10 request is left out, having
        // just C(10, 5) = 252 possible lines for 200 draws, and so are those with few lines.
        if (r.Count >= 100 && r.MaxNumber > r.DrawnCount + 5) {
            EXPECT_GT(different.size(), lines.size() / 2) << "lines hardly differ";
        }
    }
}

// The seed argument decides the lines: separate generators agree on seed 7, and seed 8 gives
// others.
TEST(DrawRandomLines, TheSameSeedDrawsTheSameLines) {
    std::mt19937 first, second;
    const RandomLinesRequest request{20, 6, 49, 1, 10};
    EXPECT_EQ(DrawRandomLines(request, first, 7), DrawRandomLines(request, second, 7));
    std::mt19937 third;
    EXPECT_NE(DrawRandomLines(request, first, 7), DrawRandomLines(request, third, 8));
}

// Ten numbers out of ten leave a single possible line, so the draw must still finish when every
// number is needed.
TEST(DrawRandomLines, AllNumbersOfTheRangeInOneLine) {
    std::mt19937 generator;
    const std::vector<std::string> lines = DrawRandomLines({3, 10, 10, 0, 0}, generator, 1);
    for (const std::string& line : lines)
        EXPECT_EQ(line, "01 02 03 04 05 06 07 08 09 10 ");
}

// Distinct numbers cannot be drawn from a pool that is too small. The two pools are checked
// separately: 11 of 10 main numbers in the first request, 3 of 2 bonus numbers in the second.
TEST(DrawRandomLines, MoreNumbersThanThePoolHoldsAreRefused) {
    std::mt19937 generator;
    EXPECT_THROW(DrawRandomLines({5, 11, 10, 0, 0}, generator, 1), TicketsError);
    EXPECT_THROW(DrawRandomLines({5, 5, 49, 3, 2}, generator, 1), TicketsError);
}

// Lines are written as given, with the repeated 03 and the trailing blank kept and only CR LF
// added.
TEST(WriteTicketLines, LinesEndInCrLf) {
    ScratchDir dir;
    WriteTicketLines(dir.file("randomlines.txt"), {"03 03 17 ", "01 02 "});
    EXPECT_EQ(ReadBytes(dir.path() + "/randomlines.txt"), "03 03 17 \r\n01 02 \r\n");
    // An empty list still replaces the file, leaving it with no bytes instead of the earlier
    // lines.
    WriteTicketLines(dir.file("randomlines.txt"), {});
    EXPECT_EQ(ReadBytes(dir.path() + "/randomlines.txt"), "");
    // A folder that does not exist is reported by an exception, not passed over as a missing store
    // is when counting hits.
    EXPECT_THROW(WriteTicketLines("/nonexistent-folder/randomlines.txt", {"01 "}), TicketsError);
}
