// Numbers files and the numbers of recent drawings.
#include "support/TestProgramDir.h"

#include "data/DrawingsFile.h"
#include "data/NumbersFile.h"
#include "platform/StrToInt.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>

TEST(NumbersFile, NameEndsInNumExactly) {
    const struct {
        QString chosen;
        QString path;
    } cases[] = {
        {"/d/picks", "/d/picks.Num"},
        {"/d/picks.Num", "/d/picks.Num"},
        {"/d/picks.num", "/d/picks.num.Num"},
        {"/d/picks.NUM", "/d/picks.NUM.Num"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumbersFileName(c.chosen), c.path);
}

TEST(NumbersFile, OneTrimmedLineEndedByCrLf) {
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("picks.Num"));
    WriteBytes(path, "old content\r\nmore\r\n");
    SaveNumbersFile(path, QStringLiteral("03 11 49 "));
    EXPECT_EQ(ReadBytes(path), "03 11 49\r\n");
    EXPECT_EQ(ReadNumbersFileLine(path), QStringLiteral("03 11 49"));
    SaveNumbersFile(path, QString());
    EXPECT_EQ(ReadBytes(path), "\r\n");
    WriteBytes(path, "");
    EXPECT_EQ(ReadNumbersFileLine(path), QString());
    WriteBytes(path, "01 02 \nignored");
    EXPECT_EQ(ReadNumbersFileLine(path), QStringLiteral("01 02 "));
    EXPECT_THROW(ReadNumbersFileLine(dir.file(QStringLiteral("none.Num"))), std::runtime_error);
}

TEST(NumbersFile, RecentNumbersCountBackFromTheChosenDrawing) {
    const QStringList lines = {"1/1/2012 01 02 03", "1/2/2012 03 04 05", "1/3/2012 05 06 07",
                               "1/4/2012 10 01 20"};
    const struct {
        int selected;
        int n;
        std::vector<int> numbers;
    } cases[] = {
        {3, 1, {1, 10, 20}},
        {3, 2, {1, 5, 6, 7, 10, 20}},
        {3, 4, {1, 2, 3, 4, 5, 6, 7, 10, 20}},
        {1, 1, {3, 4, 5}},
        {2, 2, {3, 4, 5, 6, 7}},
        // Fewer drawings than asked for: the ones there are.
        {1, 3, {1, 2, 3, 4, 5}},
        {3, 15, {1, 2, 3, 4, 5, 6, 7, 10, 20}},
        // Nothing chosen, or a choice past the end.
        {-1, 3, {}},
        {9, 1, {1, 10, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectRecentNumbers(ReadDrawings(lines), c.selected, c.n), c.numbers)
            << c.selected << " " << c.n;
}

TEST(NumbersFile, RecentNumbersOfTheRealHistory) {
    const QList<DrawingLine> lines = ReadDrawings(LoadDrawingsLines(SharedDataFile("Lotto649.Txt")));
    EXPECT_EQ(CollectRecentNumbers(lines, static_cast<int>(lines.size()) - 1, 1),
              (std::vector<int>{5, 14, 17, 28, 31, 42, 48}));
    EXPECT_EQ(CollectRecentNumbers(lines, 0, 3), (std::vector<int>{3, 11, 12, 13, 14, 41, 43}));
}

// The numbers are those the one reading took: two blanks in a row are one.
TEST(NumbersFile, RecentNumbersAreTheNumbersAsRead) {
    const QList<DrawingLine> lines = ReadDrawings({"1/1/2012 01 02", "1/2/2012 03  4"});
    EXPECT_EQ(CollectRecentNumbers(lines, 1, 1), (std::vector<int>{3, 4}));
    EXPECT_EQ(CollectRecentNumbers(lines, 1, 2), (std::vector<int>{1, 2, 3, 4}));
}
