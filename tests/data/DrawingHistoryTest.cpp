// One reading of a drawing line for every reader, histories saved as UTF-16 text, and edits that
// keep every line they did not read.
#include "support/HandPlacedDrawings.h"
#include "support/TestProgramDir.h"

#include "data/DrawingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Powerball: 5 numbers from 1 to 69 and 1 bonus number from 1 to 26.
const LotteryShape kPowerball{69, 5, 1, 26};

QString ReadError(const std::function<void()>& read) {
    try {
        read();
        return QString();
    } catch (const DrawingsFileError& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

// What can be read without doubt is read alike by every reader; what cannot is no drawing, and why
// is said with the line.
TEST(DrawingLine, AFormReadWithoutDoubtGivesTheSameDrawingElseAReason) {
    const struct {
        const char* line;
        const char* read; // the drawing as stored, or "" when it is none
        const char* why;  // a part of the reason
    } cases[] = {
        {"1/27/2025 02 40 47 53 55 20", "1/27/2025 02 40 47 53 55 20", ""},
        {"1/27/2025\t02 40 47 53 55 20", "1/27/2025 02 40 47 53 55 20", ""}, // a spreadsheet's two columns
        {"1/27/2025\t02\t40\t47\t53\t55\t20", "1/27/2025 02 40 47 53 55 20", ""},
        {"5/8/2010 5 8 29 37 38 34", "5/8/2010 05 08 29 37 38 34", ""}, // one-digit numbers
        {"  5/8/2010  05 08   29 37 38 34 \t", "5/8/2010 05 08 29 37 38 34", ""},
        {"2010-02-03 01 02 03 04 05 06", "", "\"2010-02-03\" is not a date"},
        {"03.02.2010 01 02 03 04 05 06", "", "\"03.02.2010\" is not a date"},
        {"2/3/10 01 02 03 04 05 06", "", "\"2/3/10\" is not a date"},
        {"2/3/2010,17,22,31,44,50,12", "", "give the date as month/day/year"},
        {"2/3/2010 17,22,31,44,50,12", "", "\"17,22,31,44,50,12\" is not a number"},
        {"2/3/2010 17 22 031 44 50", "", "\"031\" is not a number"},
        {"2/3/2010 17 22\x01 31", "", "\"22\\x01\" is not a number"},
        {"2/3/2010", "2/3/2010", ""}, // no numbers: read, and the fit check says why it is no drawing
        {"17 22 31 44 50 12", "", "\"17\" is not a date"},
    };
    for (const auto& c : cases) {
        const DrawingLine read = ReadDrawingLine(QString::fromLatin1(c.line));
        EXPECT_EQ(read.Read() ? read.Text() : QString(), QString::fromLatin1(c.read)) << c.line;
        EXPECT_TRUE(read.why.contains(QString::fromLatin1(c.why)))
            << c.line << ": " << read.why.toStdString();
    }
}

TEST(DrawingLine, AHistoryDrawingHoldsNoMoreThanTwiceTodaysNumbers) {
    QString longLine = QStringLiteral("1/5/2012");
    for (int i = 0; i < 60000; ++i)
        longLine += QStringLiteral(" %1").arg(i % 69 + 1, 2, 10, QLatin1Char('0'));
    const struct {
        QString line;
        bool history;
    } cases[] = {
        {QStringLiteral("1/5/2012 01 02 03 04 05 06 07 08 09 10 11 12"), true},
        {QStringLiteral("1/5/2012 01 02 03 04 05 06 07 08 09 10 11 12 13"), false},
        {QStringLiteral("1/5/2012 01 02 03 04"), false},
        {longLine, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingFits(c.line, kPowerball, DrawingRules::History), c.history)
            << c.line.left(40).toStdString();
    EXPECT_TRUE(DrawingMisfit(longLine, kPowerball, DrawingRules::History).size() < 400);
}

TEST(DrawingsHistory, TheReaderNamesEachLineItLeavesOutByItsLine) {
    const QByteArray bytes = "\xEF\xBB\xBF"
                             "1/6/2010 01 11 21 31 41 27\r\n"
                             "\r\n"
                             "1/9/2010\t2 12 22 32 42 26\r\n"
                             "2010-01-13 03 13 23 33 43 20\r\n"
                             "1/16/2010 04 14\r"
                             "24 34 44 21\r\n"
                             "1/20/2010 05 15 25 35 45" +
                             QByteArray(1, '\0') + " 22\r\n";
    const HistoryDrawings history = HistoryOf(bytes, kPowerball);
    EXPECT_EQ(history.drawings, (QStringList{QStringLiteral("1/6/2010 01 11 21 31 41 27"),
                                             QStringLiteral("1/9/2010 02 12 22 32 42 26")}));
    EXPECT_EQ(history.lines, (QList<int>{1, 3}));
    ASSERT_EQ(history.leftOut.size(), 4);
    EXPECT_TRUE(history.leftOut[0].startsWith(QStringLiteral("Line 4: \"2010-01-13 03")))
        << history.leftOut[0].toStdString();
    EXPECT_TRUE(history.leftOut[1].startsWith(
        QStringLiteral("Line 5: \"1/16/2010 04 14\" is not a drawing of this lottery")));
    EXPECT_TRUE(history.leftOut[2].startsWith(QStringLiteral("Line 6: \"24 34 44 21\"")));
    EXPECT_TRUE(
        history.leftOut[3].startsWith(QStringLiteral("Line 7: \"1/20/2010 05 15 25 35 45\\x00 22\"")));
}

// A history saved as UTF-16 text is recognised, with a mark or without one: it is never read as an
// empty history, no edit writes it, and no import takes it. A NUL in a line of plain text is none.
TEST(DrawingsHistory, AUtf16HistoryIsRefusedEverywhereWithWordsToActOn) {
    const std::string text = "1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26\r\n";
    for (const bool bigEndian : {false, true}) {
        for (const bool mark : {true, false}) {
            SCOPED_TRACE(std::string(bigEndian ? "BE" : "LE") + (mark ? " with a mark" : " without a mark"));
            const std::string bytes = Utf16Text(text, bigEndian, mark);
            EXPECT_TRUE(IsUtf16Text(QByteArray::fromStdString(bytes)));
            TestProgramDir dir;
            QDir().mkpath(dir.file(QStringLiteral("Own")));
            const QString path = dir.file(QStringLiteral("Own/Unicode.Txt"));
            WriteBytes(path, bytes);
            const QString said =
                QStringLiteral("The drawings file \"%1\" is saved as UTF-16 text: save it as plain text")
                    .arg(path);
            EXPECT_TRUE(ReadError([&] { LoadHistory(path, kPowerball); }).startsWith(said));
            EXPECT_TRUE(ReadError([&] { ReadDrawingsOrEmpty(path, kPowerball); }).startsWith(said));
            const QString line = QStringLiteral("1/13/2010 03 13 23 33 43 20");
            const std::function<void()> edits[] = {
                [&] { AddDrawing(path, line, kPowerball); },
                [&] { InsertDrawing(path, 0, line, kPowerball); },
                [&] { ModifyDrawing(path, 0, line, kPowerball); },
                [&] { DeleteDrawing(path, 0, kPowerball); },
            };
            for (const auto& edit : edits)
                EXPECT_TRUE(ReadError(edit).startsWith(said));
            EXPECT_EQ(ReadBytes(path), bytes);
            const QString drawings = dir.file(QStringLiteral("Own/Kept.Txt"));
            WriteBytes(drawings, text);
            EXPECT_TRUE(
                ReadError([&] { ImportDrawings(path, drawings, kPowerball); })
                    .startsWith(
                        QStringLiteral("\"%1\" is saved as UTF-16 text: save it as plain text").arg(path)));
            EXPECT_EQ(ReadBytes(drawings), text);
        }
    }
    for (const QByteArray& plain : {QByteArray("1/6/2010 01 11 21\0 31 41 27\r\n", 29),
                                    QByteArray("\xE9\xFF 01"), QByteArray("a"), QByteArray()})
        EXPECT_FALSE(IsUtf16Text(plain)) << plain.toPercentEncoding().constData();
}

// Every edit keeps the lines it did not read as they stand: a byte-order mark, blank lines, a line
// with a NUL, lines that are no drawing of the lottery, the file's own line ends.
TEST(DrawingsHistory, AnEditKeepsEveryLineItDidNotRead) {
    const std::string nul(1, '\0');
    const std::string kept = "\xEF\xBB\xBF"
                             "1/6/2010 01 11 21 31 41 27\n"
                             "\n"
                             "1/9/2010 02 12 22" +
                             nul +
                             " 32 42 26\n"
                             "2010-01-13 03 13 23 33 43 20\n"
                             "1/16/2010\t4 14 24 34 44 21\n";
    const struct {
        const char* name;
        std::function<DrawingsEdit(const QString&)> edit;
        std::string after;
        QStringList drawings;
    } cases[] = {
        {"add",
         [](const QString& path) {
             return AddDrawing(path, QStringLiteral("1/20/2010 05 15 25 35 45 22"), kPowerball);
         },
         kept + "1/20/2010 05 15 25 35 45 22\n",
         {"1/6/2010 01 11 21 31 41 27", "1/16/2010 04 14 24 34 44 21", "1/20/2010 05 15 25 35 45 22"}},
        {"insert before the second drawing",
         [](const QString& path) {
             return InsertDrawing(path, 1, QStringLiteral("1/14/2010 05 15 25 35 45 22"), kPowerball);
         },
         "\xEF\xBB\xBF"
         "1/6/2010 01 11 21 31 41 27\n\n1/9/2010 02 12 22" +
             nul +
             " 32 42 26\n2010-01-13 03 13 23 33 43 20\n"
             "1/14/2010 05 15 25 35 45 22\n1/16/2010\t4 14 24 34 44 21\n",
         {"1/6/2010 01 11 21 31 41 27", "1/14/2010 05 15 25 35 45 22", "1/16/2010 04 14 24 34 44 21"}},
        {"modify the first",
         [](const QString& path) {
             return ModifyDrawing(path, 0, QStringLiteral(" 1/6/2010 1 11 21 31 41 27 "), kPowerball);
         },
         "\xEF\xBB\xBF"
         "1/6/2010 01 11 21 31 41 27\n\n1/9/2010 02 12 22" +
             nul +
             " 32 42 26\n2010-01-13 03 13 23 33 43 20\n"
             "1/16/2010\t4 14 24 34 44 21\n",
         {"1/6/2010 01 11 21 31 41 27", "1/16/2010 04 14 24 34 44 21"}},
        {"delete the last",
         [](const QString& path) { return DeleteDrawing(path, 1, kPowerball); },
         "\xEF\xBB\xBF"
         "1/6/2010 01 11 21 31 41 27\n\n1/9/2010 02 12 22" +
             nul + " 32 42 26\n2010-01-13 03 13 23 33 43 20\n",
         {"1/6/2010 01 11 21 31 41 27"}},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        const QString path = dir.file(QStringLiteral("Own/Kept.Txt"));
        WriteBytes(path, kept);
        const DrawingsEdit edit = c.edit(path);
        EXPECT_TRUE(edit.written) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
        EXPECT_EQ(edit.lines, c.drawings) << c.name;
    }
    // A last line without a line end keeps its text; the new drawing follows it on a line of its own.
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("Own/Open.Txt"));
    WriteBytes(path, "1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26");
    AddDrawing(path, QStringLiteral("1/13/2010 03 13 23 33 43 20"), kPowerball);
    EXPECT_EQ(ReadBytes(path),
              "1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26\r\n1/13/2010 03 13 23 33 43 20\r\n");
}
