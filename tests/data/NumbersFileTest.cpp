// Numbers files and the numbers of recent drawings.
#include "support/TestProgramDir.h"

#include "data/DrawingsFile.h"
#include "data/NumbersFile.h"
#include "platform/StrToInt.h"
#include "support/DrawingsRead.h"

#include <gtest/gtest.h>

// Checks how numbers files are named, written and read, and how the numbers of the latest drawings
// are gathered. SaveNumbersFile writes one line, and ReadNumbersFile hands back the numbers with
// two messages, one for why nothing was taken and one for what was left out. CollectRecentNumbers
// works on drawings already parsed by ReadDrawings and gives a sorted list without repeats, unlike
// the file reader, which keeps order and repeats. The files are written byte by byte into a test
// folder, so line ends, marks and encodings are exactly those under test.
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
    // The ending is compared with its case: "picks.num" does not count as ending in .Num and gets
    // a second ending.
    for (const auto& c : cases)
        EXPECT_EQ(NumbersFileName(c.chosen), c.path);
}

TEST(NumbersFile, OneTrimmedLineEndedByCrLf) {
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("picks.Num"));
    // Longer than what is saved next, so a save that did not cut the old file off would leave a
    // tail behind.
    WriteBytes(path, "old content\r\nmore\r\n");
    SaveNumbersFile(path, QStringLiteral("03 11 49 "));
    EXPECT_EQ(ReadBytes(path), "03 11 49\r\n");
    EXPECT_EQ(ReadNumbersFile(path, 49).numbers, (std::vector<int>{3, 11, 49}));
    // An empty text still writes its line end, so the file holds two bytes and not none.
    SaveNumbersFile(path, QString());
    EXPECT_EQ(ReadBytes(path), "\r\n");
}

// A numbers file is read as a drawing's numbers are: blanks and tabs between the numbers, a number
// outside the lottery named; what cannot be read is said with the file and the line, and nothing is
// taken then.
TEST(NumbersFile, ReadAsADrawingsNumbersWithTheFileAndLineNamed) {
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("picks.Num"));
    const QString file = QStringLiteral("the numbers file \"%1\"").arg(path);
    // The two messages exclude each other. With some numbers left, those outside the lottery go to
    // leftOut: "49 03 75 11 75" gives 49, 3 and 11 and names 75 once. With none left, as for "75"
    // alone, the same finding goes to why and leftOut stays empty. A range is spread out in place,
    // so "5 01-03 5" gives 5, 1, 2, 3, 5.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<int> numbers;
        QString why;     // "" when numbers were taken; %1: the file as named
        QString leftOut; // %1: the file as named
    } cases[] = {
        {"as saved", "03 11 49\r\n", {3, 11, 49}, "", ""},
        {"tabs", "03\t11\t\t49\r\n", {3, 11, 49}, "", ""},
        {"two blanks, blanks around", "  03  11 49 \r\n", {3, 11, 49}, "", ""},
        {"one digit, a range, a repeat", "5 01-03 5\n", {5, 1, 2, 3, 5}, "", ""},
        {"the first line holding something", "\r\n \t\r\n07 08\r\nignored\r\n", {7, 8}, "", ""},
        {"a UTF-8 mark",
         "\xef\xbb\xbf"
         "01 02\r\n",
         {1, 2},
         "",
         ""},
        {"above the highest",
         "49 03 75 11 75\r\n",
         {49, 3, 11},
         "",
         "Line 1 of %1: 75 is above 49, the highest number of this lottery: left out."},
        {"above and none",
         "\n80 00 01 99\n",
         {1},
         "",
         "Line 2 of %1: 80 and 99 are above 49, the highest number of this lottery; 00 is no number of a "
         "lottery: left out."},
        {"nothing but above",
         "75\r\n",
         {},
         "Line 1 of %1: 75 is above 49, the highest number of this lottery: "
         "none of its numbers is one of this lottery's.",
         ""},
        {"empty", "", {}, "The numbers file \"%2\" holds no numbers.", ""},
        {"blank lines", "\r\n  \r\n", {}, "The numbers file \"%2\" holds no numbers.", ""},
        {"a word",
         "\r\n03 eleven 49\r\n",
         {},
         "Line 2 of %1: \"03 eleven 49\" is no list of numbers: \"eleven\" is no number; give the numbers of "
         "one or two digits, or a range of them (05-07), blanks or tabs between them (03 11 49).",
         ""},
        {"a comma",
         "03,11\r\n",
         {},
         "Line 1 of %1: \"03,11\" is no list of numbers: \"03,11\" is no number; give the numbers of one or "
         "two digits, or a range of them (05-07), blanks or tabs between them (03 11 49).",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is written anew for each case, so the path in the messages stays the same.
        WriteBytes(path, c.bytes);
        const NumbersFileRead read = ReadNumbersFile(path, 49);
        EXPECT_EQ(read.numbers, c.numbers);
        // Filled in with replace and not arg: arg fills the lowest marker present, so a text
        // holding only %2 would get the phrase meant for %1.
        EXPECT_EQ(read.why,
                  QString(c.why).replace(QStringLiteral("%1"), file).replace(QStringLiteral("%2"), path));
        EXPECT_EQ(read.leftOut, QString(c.leftOut).replace(QStringLiteral("%1"), file));
    }
}

// A numbers file saved as UTF-16 text, with a byte-order mark or without one, is said as such: it is
// never taken as a file of no numbers. A file that cannot be opened is said too.
TEST(NumbersFile, Utf16TextIsSaidAndNothingIsRead) {
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("picks.Num"));
    const QString said =
        QStringLiteral(
            "The numbers file \"%1\" is saved as UTF-16 text: save it as plain text (in the "
            "editor's Save As, the encoding ANSI or UTF-8), and no number of it can be read until then.")
            .arg(path);
    const QString text = QStringLiteral("03 11 49\r\n");
    // The mark is joined as a C string, which works because neither mark holds a zero byte; the
    // units do hold them and are carried by length.
    const auto bytes = [](const char* mark, const QByteArray& units) { return mark + units.toStdString(); };
    // The text's units as they lie in memory, two bytes for each: low byte first on a
    // little-endian machine.
    const QByteArray little(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray big;
    // The same units with the high byte first: the digit 0, U+0030, becomes the bytes 00 30.
    for (const QChar c : text)
        big += QByteArray(1, static_cast<char>(c.unicode() >> 8)) +
               QByteArray(1, static_cast<char>(c.unicode()));
    // Without a mark the encoding can be told only from the bytes themselves, so both byte orders
    // are tried in that form too.
    for (const std::string& file :
         {bytes("\xff\xfe", little), bytes("\xfe\xff", big), bytes("", little), bytes("", big)}) {
        WriteBytes(path, file);
        const NumbersFileRead read = ReadNumbersFile(path, 49);
        EXPECT_TRUE(read.numbers.empty());
        EXPECT_EQ(read.why, said);
    }
    const NumbersFileRead none = ReadNumbersFile(dir.file(QStringLiteral("none.Num")), 49);
    EXPECT_TRUE(none.numbers.empty());
    EXPECT_TRUE(none.why.contains(QStringLiteral("none.Num"))) << none.why.toStdString();
}

TEST(NumbersFile, RecentNumbersCountBackFromTheChosenDrawing) {
    const QStringList lines = {"1/1/2012 01 02 03", "1/2/2012 03 04 05", "1/3/2012 05 06 07",
                               "1/4/2012 10 01 20"};
    // Selected is an index into the lines and n counts back from it, itself included. Selected 3
    // with n 2 takes the last two drawings, 05 06 07 and 10 01 20, and gives 1, 5, 6, 7, 10, 20.
    // An index past the end counts from the last drawing, while -1 gives nothing.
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
    // Nothing comes before the first drawing, so asking for three gives the numbers of that one
    // alone.
    EXPECT_EQ(CollectRecentNumbers(lines, 0, 3), (std::vector<int>{3, 11, 12, 13, 14, 41, 43}));
}

// The numbers are those the one reading took: two blanks in a row are one.
TEST(NumbersFile, RecentNumbersAreTheNumbersAsRead) {
    // Cutting the line at each single blank would leave an empty piece between 03 and 4.
    const QList<DrawingLine> lines = ReadDrawings({"1/1/2012 01 02", "1/2/2012 03  4"});
    EXPECT_EQ(CollectRecentNumbers(lines, 1, 1), (std::vector<int>{3, 4}));
    EXPECT_EQ(CollectRecentNumbers(lines, 1, 2), (std::vector<int>{1, 2, 3, 4}));
}
