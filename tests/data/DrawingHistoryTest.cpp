// One reading of a drawing line for every reader, histories written day/month/year, newest first or
// saved as UTF-16 text, and edits that keep every line they did not read.
#include "support/DrawingsRead.h"
#include "support/HandPlacedDrawings.h"
#include "support/TestProgramDir.h"

#include "data/DrawingsFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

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

// `count` drawings of a 6 of 49 + 1 lottery whose bonus number is drawn from its main numbers, twice
// a week from 1/4/2020.
const LotteryShape kSixOf49{49, 6, 1, 0};
QStringList Drawings(int count) {
    return TwiceWeeklyDrawings(count, QDate(2020, 1, 4), 6, 49, 49);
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
        {"2/3/2010,17,22,31,44,50,12", "", "its fields are separated by commas (,)"},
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
    EXPECT_EQ(TextsOf(history.drawings), (QStringList{QStringLiteral("1/6/2010 01 11 21 31 41 27"),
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
        EXPECT_EQ(TextsOf(edit.drawings), c.drawings) << c.name;
    }
    // A last line without a line end keeps its text; the new drawing follows it on a line of its own.
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("Own/Open.Txt"));
    WriteBytes(path, "1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26");
    AddDrawing(path, QStringLiteral("1/13/2010 03 13 23 33 43 20"), kPowerball);
    EXPECT_EQ(ReadBytes(path),
              "1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26\r\n1/13/2010 03 13 23 33 43 20\r\n");
}

// A UTF-16 history without a byte-order mark is known by its NULs through the file, whatever its
// first line is written in: a Chinese title first, then drawings. A plain history cut off or
// written over (NULs in runs, or a few alone) is none.
TEST(DrawingsHistory, AUtf16HistoryWithoutAMarkIsKnownWhateverItsFirstLine) {
    const QString drawings = QStringLiteral("1/6/2010 01 11 21 31 41 27\r\n1/9/2010 02 12 22 32 42 26\r\n");
    const QString titles[] = {
        QString::fromUtf8("\xe5\xbc\x80\xe5\xa5\x96\xe5\x8f\xb7\xe7\xa0\x81\xe5\x8e\x86\xe5\x8f\xb2\r\n"),
        QString::fromUtf8(
            "\xe5\xbc\x80\xe5\xa5\x96\xe5\x8f\xb7\xe7\xa0\x81\xe5\x8e\x86\xe5\x8f\xb2\xe4\xb8\x80"
            "\xe8\xa7\x88\xe8\xa1\xa8\xef\xbc\x88\xe5\x8f\x8c\xe8\x89\xb2\xe7\x90\x83\xef\xbc\x89\r\n"),
        QString(),
    };
    for (const QString& title : titles) {
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(title.toStdString() + (bigEndian ? " BE" : " LE"));
            const std::string bytes = Utf16Text(title + drawings, bigEndian, false);
            EXPECT_TRUE(IsUtf16Text(QByteArray::fromStdString(bytes)));
            TestProgramDir dir;
            QDir().mkpath(dir.file(QStringLiteral("Own")));
            const QString path = dir.file(QStringLiteral("Own/Unicode.Txt"));
            WriteBytes(path, bytes);
            EXPECT_TRUE(ReadError([&] {
                            AddDrawing(path, QStringLiteral("1/13/2010 03 13 23 33 43 20"), kPowerball);
                        }).contains(QStringLiteral("is saved as UTF-16 text")));
            EXPECT_EQ(ReadBytes(path), bytes);
        }
    }
    const std::string line = "1/6/2010 01 11 21 31 41 27\r\n";
    std::string history;
    for (int i = 0; i < 200; ++i)
        history += line;
    const std::string nul(1, '\0');
    const std::string plain[] = {
        history + std::string(4096, '\0'), // cut off: NULs in a run
        history.substr(0, 1000) + nul + history.substr(1000, 1000) + nul + history.substr(2000), // two alone
        history.substr(0, 1001) + nul + history.substr(1001, 1000) + nul + nul + history.substr(2001),
        std::string(100, '\0') + history,
    };
    for (const std::string& bytes : plain)
        EXPECT_FALSE(IsUtf16Text(QByteArray::fromStdString(bytes)));
}

// No edit writes to a file of which no line can be read: what it adds would not belong there.
TEST(DrawingsHistory, AFileOfWhichNoLineCanBeReadIsNeverEdited) {
    // UTF-16 of a long title in another script, which is not known as UTF-16, and a file of words.
    QString title;
    for (int i = 0; i < 300; ++i)
        title += QChar(0x4e00 + 1 + i % 200);
    const std::string unknown =
        Utf16Text(title + QStringLiteral("\r\n1/6/2010 01 11 21 31 41 27\r\n"), false, false);
    for (const std::string& bytes : {unknown, std::string("Draw Date   Winning Numbers\r\n")}) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        const QString path = dir.file(QStringLiteral("Own/Words.Txt"));
        WriteBytes(path, bytes);
        const QString refusal =
            ReadError([&] { AddDrawing(path, QStringLiteral("1/13/2010 03 13 23 33 43 20"), kPowerball); });
        EXPECT_TRUE(refusal.startsWith(
            QStringLiteral(
                "No line of the drawings file \"%1\" can be read as a drawing, so it is not changed "
                "(Line 1: ")
                .arg(path)))
            << refusal.toStdString();
        EXPECT_EQ(ReadBytes(path), bytes);
    }
    // A file of blank lines is an empty history, and takes a new drawing.
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("Own/Blank.Txt"));
    WriteBytes(path, " \r\n\r\n");
    EXPECT_TRUE(AddDrawing(path, QStringLiteral("1/13/2010 03 13 23 33 43 20"), kPowerball).written);
}

// A line of NULs is named as a line with one NUL is; a line that is no drawing is quoted as it was
// written: UTF-8 text as that text, a no-break space or a character that shows as nothing written out.
TEST(DrawingsHistory, ALeftOutLineIsNamedAndQuotedAsItWasWritten) {
    const std::string nul(1, '\0');
    const QByteArray bytes = QByteArray::fromStdString("1/6/2010 01 11 21 31 41 27\r\n" +
                                                       std::string(4096, '\0') + "\r\n" + nul + "\r\n" +
                                                       "1/9/2010 02 12 22 32 42 26\r\n"
                                                       "Ziehung vom 13.01.2010 \xe2\x80\x93 Gewinnzahlen\r\n"
                                                       "1/16/2010 04 14 24 34 44\xa0"
                                                       "21\r\n"
                                                       "1/20/2010 05 15 25 35 45\xc2\xa0"
                                                       "22\r\n"
                                                       "1/23/2010 06 16 \xe2\x80\xae"
                                                       "26 36 46 23\r\n"
                                                       "1/27/2010 07 17 27 37 47 \xe9t\xe9\r\n");
    const HistoryDrawings history = HistoryOf(bytes, kPowerball);
    EXPECT_EQ(history.lines, (QList<int>{1, 4}));
    const QStringList expected = {
        QStringLiteral("Line 2: 4096 NUL characters and nothing else are not a drawing: a part of the file "
                       "that was cut off or written over."),
        QStringLiteral("Line 3: 1 NUL character and nothing else is not a drawing: a part of the file that "
                       "was cut off or written over."),
        QString::fromUtf8("Line 5: \"Ziehung vom 13.01.2010 \xe2\x80\x93 Gewinnzahlen\" is not a drawing: "
                          "\"Ziehung\" is not a date; give it as month/day/year (12/25/2012)."),
        QStringLiteral("Line 6: \"1/16/2010 04 14 24 34 44\\xa021\" is not a drawing: \"44\\xa021\" is not a "
                       "number."),
        QStringLiteral("Line 7: \"1/20/2010 05 15 25 35 45\\xa022\" is not a drawing: \"45\\xa022\" is not a "
                       "number."),
        QStringLiteral(
            "Line 8: \"1/23/2010 06 16 \\u202e26 36 46 23\" is not a drawing: \"\\u202e26\" is not "
            "a number."),
        QString::fromUtf8("Line 9: \"1/27/2010 07 17 27 37 47 \xc3\xa9t\xc3\xa9\" is not a drawing: "
                          "\"\xc3\xa9t\xc3\xa9\" is not a number."),
    };
    ASSERT_EQ(history.leftOut.size(), expected.size()) << history.leftOut.join(u'\n').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(history.leftOut[i].startsWith(expected[i])) << history.leftOut[i].toStdString();
    EXPECT_FALSE(IsBlankLine(QString(3, QChar(u'\0'))));
    EXPECT_TRUE(IsBlankLine(QStringLiteral(" \t\x1a")));
}

// The refusal of a field that is no number gives the lottery's own rule and example, and says
// what is read: numbers of one or two digits, blanks or tabs between them.
TEST(DrawingLine, ANumberRefusedIsToldWithTheLotterysOwnRule) {
    const LotteryShape sevenOf35{35, 7, 1, 35};
    const QString line = QStringLiteral("1/6/2010 3 8 x 19 24 29 33 12");
    const QString rule = DrawingRuleText(sevenOf35, DrawingRules::History);
    EXPECT_EQ(rule, QStringLiteral(
                        "a drawing holds 7 to 16 numbers, the first 7 different and from 1 to 35, the "
                        "others from 1 to 80, each of one or two digits, blanks or tabs between them (03 "
                        "08 13 18 23 28 33 35)"));
    EXPECT_EQ(DrawingMisfit(line, sevenOf35, DrawingRules::History),
              QStringLiteral("\"1/6/2010 3 8 x 19 24 29 33 12\" is not a drawing: \"x\" is not a number; ") +
                  rule + QLatin1Char('.'));
    const QString example = rule.section(QLatin1Char('('), -1).chopped(1);
    EXPECT_TRUE(DrawingFits(QStringLiteral("1/6/2010 ") + example, sevenOf35, DrawingRules::Today));
}

// Histories written day/month/year: a file's dates are read in the order its dates show, never a
// date the file shows to be written the other way, and the editor writes the file's own order.

// One date text, read in each order: the day it stands for, or why it is none.
TEST(DrawingDates, ADateIsReadInTheOrderGivenAndNeverAsTwoDays) {
    const struct {
        const char* date;
        DateOrder order;
        QDate day;       // invalid: no drawing
        const char* why; // a part of the reason
    } cases[] = {
        {"2/13/2012", DateOrder::MonthFirst, QDate(2012, 2, 13), ""},
        {"13/2/2012", DateOrder::MonthFirst, QDate(),
         "\"13/2/2012\" is not a date; give it as month/day/year"},
        {"13/2/2012", DateOrder::DayFirst, QDate(2012, 2, 13), ""},
        {"2/13/2012", DateOrder::DayFirst, QDate(),
         "\"2/13/2012\" is not a date; give it as day/month/year (25/12/2012), as the file writes its "
         "dates."},
        {"5/6/2012", DateOrder::MonthFirst, QDate(2012, 5, 6), ""},
        {"05/06/2012", DateOrder::DayFirst, QDate(2012, 6, 5), ""},
        {"13/2/2012", DateOrder::Mixed, QDate(2012, 2, 13), ""},
        {"2/13/2012", DateOrder::Mixed, QDate(2012, 2, 13), ""},
        {"6/6/2012", DateOrder::Mixed, QDate(2012, 6, 6), ""},
        {"5/6/2012", DateOrder::Mixed, QDate(),
         "\"5/6/2012\" could be May 6, 2012 or June 5, 2012: the file writes some dates month/day/year and "
         "others day/month/year"},
        {"31/2/2012", DateOrder::DayFirst, QDate(), "\"31/2/2012\" is not a date"},
        {"29/2/2011", DateOrder::Mixed, QDate(), "\"29/2/2011\" is not a date"},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.date) + QStringLiteral(" 01 11 21 31 41 27");
        const DrawingLine read = ReadDrawingLine(line, c.order);
        EXPECT_EQ(read.day, c.day) << c.date;
        EXPECT_EQ(read.Read(), c.day.isValid()) << c.date;
        EXPECT_TRUE(read.why.contains(QString::fromLatin1(c.why)))
            << c.date << ": " << read.why.toStdString();
        if (read.Read()) {
            EXPECT_EQ(read.Text(), line) << "a date is kept as written";
        }
    }
}

// A history's dates show how it writes them: one date that can only be day/month/year makes the
// file day/month/year, said once; a file showing both ways leaves out the dates that could be two
// days, and names them.
TEST(DrawingDates, AHistoryIsReadInTheOrderItsDatesShow) {
    const struct {
        const char* name;
        QByteArray bytes;
        DateOrder order;
        QStringList drawings;
        QList<int> lines;
        QStringList leftOut; // the start of each
        const char* note;    // a part of DatesNote, "" when none is said
    } cases[] = {
        {"month/day/year",
         "1/6/2010 01 11 21 31 41 27\r\n1/13/2010 02 12 22 32 42 26\r\n",
         DateOrder::MonthFirst,
         {"1/6/2010 01 11 21 31 41 27", "1/13/2010 02 12 22 32 42 26"},
         {1, 2},
         {},
         ""},
        {"no date shows either way: month/day/year, as the program writes",
         "1/6/2010 01 11 21 31 41 27\r\n",
         DateOrder::MonthFirst,
         {"1/6/2010 01 11 21 31 41 27"},
         {1},
         {},
         ""},
        {"day/month/year, shown by a later line",
         "Draw date  numbers\r\n"
         "6/1/2010 01 11 21 31 41 27\r\n"
         "9/1/2010 02 12 22 32 42 26\r\n"
         "13/1/2010 03 13 23 33 43 20\r\n",
         DateOrder::DayFirst,
         {"6/1/2010 01 11 21 31 41 27", "9/1/2010 02 12 22 32 42 26", "13/1/2010 03 13 23 33 43 20"},
         {2, 3, 4},
         {"Line 1: \"Draw date  numbers\" is not a drawing: \"Draw\" is not a date; give it as "
          "day/month/year (25/12/2012), as the file writes its dates."},
         "The drawings file writes its dates day/month/year (line 4: \"13/1/2010\"), and every date of it is "
         "read so"},
        {"both ways: the dates that could be two days are left out",
         "6/1/2010 01 11 21 31 41 27\r\n"
         "13/1/2010 02 12 22 32 42 26\r\n"
         "1/20/2010 03 13 23 33 43 20\r\n"
         "1/1/2010 04 14 24 34 44 21\r\n",
         DateOrder::Mixed,
         {"1/1/2010 04 14 24 34 44 21", "13/1/2010 02 12 22 32 42 26", "1/20/2010 03 13 23 33 43 20"},
         {4, 2, 3},
         {"Line 1: \"6/1/2010 01 11 21 31 41 27\" is not a drawing: \"6/1/2010\" could be June 1, 2010 or "
          "January 6, 2010"},
         "The drawings file writes some dates month/day/year (line 3: \"1/20/2010\") and others "
         "day/month/year (line 2: \"13/1/2010\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryDrawings history = HistoryOf(c.bytes, kPowerball);
        EXPECT_EQ(history.dates.order, c.order);
        EXPECT_EQ(TextsOf(history.drawings), c.drawings);
        EXPECT_EQ(history.lines, c.lines);
        ASSERT_EQ(history.leftOut.size(), c.leftOut.size()) << history.leftOut.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.leftOut.size(); ++i)
            EXPECT_TRUE(history.leftOut[i].startsWith(c.leftOut[i])) << history.leftOut[i].toStdString();
        const QString note = DatesNote(history.dates);
        if (*c.note == '\0') {
            EXPECT_EQ(note, QString());
        } else {
            EXPECT_TRUE(note.startsWith(QString::fromLatin1(c.note))) << note.toStdString();
        }
    }
}

// The editor writes a new drawing's date as the file writes its dates, reads a changed line's date
// so, and refuses an edit that would leave the file's other dates read the other way.
TEST(DrawingDates, TheEditorKeepsTheFilesOwnOrder) {
    const std::string dayFirst = "6/1/2010 01 11 21 31 41 27\r\n"
                                 "13/1/2010 02 12 22 32 42 26\r\n";
    const std::string mixed = "13/1/2010 01 11 21 31 41 27\r\n"
                              "1/20/2010 02 12 22 32 42 26\r\n";
    const struct {
        const char* name;
        std::string bytes;
        std::function<DrawingsEdit(const QString&)> edit;
        std::string after; // "" when the edit is refused
        const char* why;   // a part of the refusal
    } cases[] = {
        {"add to a day/month/year file", dayFirst,
         [](const QString& path) {
             return AddDrawing(path, NewDrawingLine(QDate(2010, 2, 3), QStringLiteral("03 13 23 33 43 20")),
                               kPowerball);
         },
         dayFirst + "3/2/2010 03 13 23 33 43 20\r\n", ""},
        {"insert into a day/month/year file", dayFirst,
         [](const QString& path) {
             return InsertDrawing(path, 1, QStringLiteral("1/9/2010 03 13 23 33 43 20"), kPowerball);
         },
         "6/1/2010 01 11 21 31 41 27\r\n9/1/2010 03 13 23 33 43 20\r\n13/1/2010 02 12 22 32 42 26\r\n", ""},
        {"modify in a day/month/year file: the date typed day first", dayFirst,
         [](const QString& path) {
             return ModifyDrawing(path, 0, QStringLiteral("7/1/2010 01 11 21 31 41 27"), kPowerball);
         },
         "7/1/2010 01 11 21 31 41 27\r\n13/1/2010 02 12 22 32 42 26\r\n", ""},
        {"modify in a day/month/year file: a date month first is none", dayFirst,
         [](const QString& path) {
             return ModifyDrawing(path, 0, QStringLiteral("1/17/2010 01 11 21 31 41 27"), kPowerball);
         },
         "", "\"1/17/2010\" is not a date; give it as day/month/year"},
        {"delete the one date that shows day/month/year while one can be two days", dayFirst,
         [](const QString& path) { return DeleteDrawing(path, 1, kPowerball); }, "",
         "a date such as \"6/1/2010\" on line 1 would then be read month/day/year. Nothing was changed"},
        {"modify it into one that can be two days", dayFirst,
         [](const QString& path) {
             return ModifyDrawing(path, 1, QStringLiteral("12/1/2010 02 12 22 32 42 26"), kPowerball);
         },
         "", "would then be read month/day/year"},
        {"delete a date of a day/month/year file that none can take for two days",
         "1/1/2010 01 11 21 31 41 27\r\n13/1/2010 02 12 22 32 42 26\r\n",
         [](const QString& path) { return DeleteDrawing(path, 1, kPowerball); },
         "1/1/2010 01 11 21 31 41 27\r\n", ""},
        {"add a day that can only be one to a file of both ways", mixed,
         [](const QString& path) {
             return AddDrawing(path, QStringLiteral("1/27/2010 03 13 23 33 43 20"), kPowerball);
         },
         mixed + "1/27/2010 03 13 23 33 43 20\r\n", ""},
        {"add a day that can be two to a file of both ways", mixed,
         [](const QString& path) {
             return AddDrawing(path, QStringLiteral("2/3/2010 03 13 23 33 43 20"), kPowerball);
         },
         "", "\"2/3/2010\" could be February 3, 2010 or March 2, 2010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        const QString path = dir.file(QStringLiteral("Own/Dates.Txt"));
        WriteBytes(path, c.bytes);
        const QString refusal = ReadError([&] { c.edit(path); });
        if (c.after.empty()) {
            EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.why))) << refusal.toStdString();
            EXPECT_EQ(ReadBytes(path), c.bytes);
        } else {
            EXPECT_EQ(refusal, QString());
            EXPECT_EQ(ReadBytes(path), c.after);
        }
    }
}

// A whole history written day/month/year, in date order: every drawing is read, none as another
// day, and the drawings come in date order.
TEST(DrawingDates, AYearWrittenDayFirstIsReadWhole) {
    QByteArray bytes;
    QList<QDate> days;
    for (QDate day(2012, 1, 4); day.year() == 2012; day = day.addDays(7)) {
        bytes += DateText(day, DateOrder::DayFirst).toLatin1() + " 01 11 21 31 41 27\r\n";
        days << day;
    }
    const HistoryDrawings history = HistoryOf(bytes, kPowerball);
    EXPECT_EQ(history.dates.order, DateOrder::DayFirst);
    EXPECT_TRUE(history.leftOut.isEmpty()) << history.leftOut.join(u'\n').toStdString();
    ASSERT_EQ(history.drawings.size(), days.size());
    for (qsizetype i = 0; i < days.size(); ++i)
        EXPECT_EQ(history.drawings[i].day, days[i]) << i;
}

// The one reading takes a history's drawings in the order of their days, whatever the order of its
// lines, counts a repeated drawing once and costs a slip only its own line; the editor writes a new
// drawing where the file's own order puts it.

// Whatever the order of the lines, the drawings are read oldest first, the newest last, each with
// the line it stands on; a drawing repeated (the same day and numbers) is counted once and its
// second line named; two drawings of one day with other numbers are two.
TEST(DrawingsOrder, DrawingsAreReadInTheOrderOfTheirDaysAndARepeatIsCountedOnce) {
    const QStringList sixty = Drawings(60);
    const QStringList twoADay{"5/2/2012 01 02 03 04 05 06 07", "5/2/2012 11 12 13 14 15 16 17",
                              "5/5/2012 21 22 23 24 25 26 27"};
    const struct {
        const char* name;
        std::string bytes;
        QStringList drawings; // in the order every reader takes them
        QList<int> lines;     // the line of each
        int repeats;          // lines named as repeats
        bool newestFirst;
    } cases[] = {
        {"oldest first", CrLfLines(sixty.mid(0, 5)), sixty.mid(0, 5), {1, 2, 3, 4, 5}, 0, false},
        {"newest first", CrLfLines(Reversed(sixty.mid(0, 5))), sixty.mid(0, 5), {5, 4, 3, 2, 1}, 0, true},
        {"newest first, a header above",
         "Draw Date Numbers\r\n" + CrLfLines(Reversed(sixty.mid(0, 3))),
         sixty.mid(0, 3),
         {4, 3, 2},
         0,
         true},
        {"dates running backwards part-way",
         CrLfLines({sixty[0], sixty[1], sixty[4], sixty[2], sixty[3], sixty[5]}),
         sixty.mid(0, 6),
         {1, 2, 4, 5, 3, 6},
         0,
         false},
        {"a download appended with 30 drawings again", CrLfLines(sixty.mid(0, 40)) + CrLfLines(sixty.mid(10)),
         sixty,
         [] {
             QList<int> lines;
             for (int i = 1; i <= 40; ++i)
                 lines << i;
             for (int i = 71; i <= 90; ++i)
                 lines << i;
             return lines;
         }(),
         30, false},
        {"two drawings of one day", CrLfLines(twoADay), twoADay, {1, 2, 3}, 0, false},
        {"two drawings of one day, newest first", CrLfLines(Reversed(twoADay)), twoADay, {3, 2, 1}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryDrawings history = HistoryOf(QByteArray::fromStdString(c.bytes), kSixOf49);
        EXPECT_EQ(TextsOf(history.drawings), c.drawings);
        EXPECT_EQ(history.lines, c.lines);
        EXPECT_EQ(history.dates.newestFirst, c.newestFirst);
        const int header = c.bytes.rfind("Draw", 0) == 0 ? 1 : 0;
        ASSERT_EQ(history.leftOut.size(), c.repeats + header) << history.leftOut.join('\n').toStdString();
        for (int i = 0; i < c.repeats; ++i)
            EXPECT_EQ(history.leftOut[header + i],
                      QStringLiteral("Line %1: \"%2\" repeats the drawing of line %3, and is counted once.")
                          .arg(41 + i)
                          .arg(sixty[10 + i])
                          .arg(11 + i));
    }
}

// The first reading says once that a file lists its drawings newest first, with how it writes its
// dates.
TEST(DrawingsOrder, TheNoteSaysAFileIsListedNewestFirst) {
    const QStringList dayFirst{"27/2/2012 05 15 25 35 45 07", "13/1/2012 02 12 22 32 42 39"};
    const struct {
        std::string bytes;
        QString note;
    } cases[] = {
        {CrLfLines(Drawings(3)), QString()},
        {CrLfLines(Reversed(Drawings(3))),
         QStringLiteral("The drawings file lists its drawings newest first (line 1: \"1/11/2020\"): every "
                        "window takes them in the order of their days, the newest last, and Edit Drawings "
                        "adds a new drawing at the top.")},
        {CrLfLines(dayFirst),
         QStringLiteral(
             "The drawings file writes its dates day/month/year (line 1: \"27/2/2012\"), and every "
             "date of it is read so; Edit Drawings writes a new drawing's date so too. It lists "
             "its drawings newest first (line 1: \"27/2/2012\"): every window takes them in the "
             "order of their days, the newest last, and Edit Drawings adds a new drawing at the "
             "top.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatesNote(HistoryOf(QByteArray::fromStdString(c.bytes), kSixOf49).dates), c.note);
}

// One date typed the other way round in a history whose dates show their order costs its own line
// only: it is left out and named, and Drawings Update takes the file; a file with many dates of
// each order stays one whose dates are read as one day only.
TEST(DrawingsOrder, ADateTypedTheOtherWayCostsItsOwnLineOnly) {
    QStringList monthFirst = Drawings(300);
    const int strayAt = 200;
    const QString stray = QStringLiteral("25/12/2021 03 09 15 21 27 33 39");
    monthFirst.insert(strayAt, stray);
    HistoryDrawings history = HistoryOf(QByteArray::fromStdString(CrLfLines(monthFirst)), kSixOf49);
    EXPECT_EQ(history.dates.order, DateOrder::MonthFirst);
    EXPECT_EQ(history.drawings.size(), 300);
    ASSERT_EQ(history.leftOut.size(), 1) << history.leftOut.join('\n').toStdString();
    EXPECT_EQ(history.leftOut[0],
              QStringLiteral("Line %1: \"%2\" is not a drawing: \"25/12/2021\" is not a date; give it as "
                             "month/day/year (12/25/2012).")
                  .arg(strayAt + 1)
                  .arg(stray));
    EXPECT_EQ(HistoryMisfit(QByteArray::fromStdString(CrLfLines(monthFirst)), kSixOf49,
                            QStringLiteral("the download")),
              QString());
    EXPECT_EQ(DatesNote(history.dates), QString());
    // Another misfit still refuses a download: its every line is a drawing.
    QStringList withAbove = monthFirst;
    withAbove.insert(5, QStringLiteral("1/18/2020 03 11 19 27 75 44 02"));
    EXPECT_TRUE(
        HistoryMisfit(QByteArray::fromStdString(CrLfLines(withAbove)), kSixOf49,
                      QStringLiteral("the download"))
            .startsWith(QStringLiteral("Line 6 of the download: \"1/18/2020 03 11 19 27 75 44 02\"")));

    // The same the other way round: a day/month/year history and one date month first.
    QStringList dayFirst;
    for (const QString& line : Drawings(300)) {
        const DrawingLine read = ReadDrawingLine(line);
        dayFirst << DateText(read.day, DateOrder::DayFirst) + QLatin1Char(' ') + read.NumbersText();
    }
    dayFirst.insert(10, QStringLiteral("12/25/2021 03 09 15 21 27 33 39"));
    history = HistoryOf(QByteArray::fromStdString(CrLfLines(dayFirst)), kSixOf49);
    EXPECT_EQ(history.dates.order, DateOrder::DayFirst);
    EXPECT_EQ(history.drawings.size(), 300);
    ASSERT_EQ(history.leftOut.size(), 1);
    EXPECT_TRUE(history.leftOut[0].startsWith(QStringLiteral("Line 11: \"12/25/2021")));

    // Many dates of each order: both ways, and a date that can be two days is left out.
    QStringList mixed = Drawings(40);
    for (int i = 0; i < 40; i += 4) {
        const DrawingLine read = ReadDrawingLine(mixed[i]);
        mixed[i] = DateText(read.day, DateOrder::DayFirst) + QLatin1Char(' ') + read.NumbersText();
    }
    history = HistoryOf(QByteArray::fromStdString(CrLfLines(mixed)), kSixOf49);
    EXPECT_EQ(history.dates.order, DateOrder::Mixed);
    EXPECT_GT(history.leftOut.size(), 1);
}

// A line whose fields a spreadsheet separated by semicolons or commas is refused for what separates
// them, not for its date.
TEST(DrawingsOrder, ALineOfCommaOrSemicolonSeparatedFieldsIsToldWhatSeparatesThem) {
    const struct {
        const char* line;
        DateOrder order;
        const char* why;
    } cases[] = {
        {"03/02/2010;17;22;36;37;52;24", DateOrder::MonthFirst,
         "\"03/02/2010;17;22;36;37;52;24\" is not a drawing: its fields are separated by semicolons (;); "
         "separate the date, written month/day/year (12/25/2012), and the drawn numbers by blanks or tabs."},
        {"25/12/2010,17,22,36,37,52,24", DateOrder::DayFirst,
         "\"25/12/2010,17,22,36,37,52,24\" is not a drawing: its fields are separated by commas (,); "
         "separate the date, written day/month/year (25/12/2012), and the drawn numbers by blanks or tabs."},
        {"3/2/2010;17;22 36 37 52 24", DateOrder::MonthFirst, "its fields are separated by semicolons (;)"},
    };
    for (const auto& c : cases) {
        const DrawingLine read = ReadDrawingLine(QString::fromLatin1(c.line), c.order);
        EXPECT_FALSE(read.Read()) << c.line;
        EXPECT_TRUE(read.why.contains(QString::fromLatin1(c.why))) << read.why.toStdString();
        EXPECT_FALSE(read.why.contains(QStringLiteral("give the date as"))) << read.why.toStdString();
    }
}

// Add into a history listed newest first writes the new drawing at its top (below a header line),
// Insert below the drawing it goes before; every other byte stays. A drawing the history holds
// already is refused, and nothing is written.
TEST(DrawingsOrder, TheEditorWritesANewDrawingWhereTheFilesOrderPutsIt) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString path = dir.file(QStringLiteral("Own/Newest.Txt"));
    const std::string newestFirst = "Draw Date Numbers\n"
                                    "1/11/2020 15 21 27 33 39 45 02\n"
                                    "\n"
                                    "1/7/2020 08 14 20 26 32 38 44\n"
                                    "1/4/2020 01 07 13 19 25 31 37";
    WriteBytes(path, newestFirst);
    DrawingsEdit edit = AddDrawing(path, QStringLiteral("1/14/2020 01 02 03 04 05 06 07"), kSixOf49);
    EXPECT_TRUE(edit.written);
    EXPECT_EQ(ReadBytes(path), "Draw Date Numbers\n"
                               "1/14/2020 01 02 03 04 05 06 07\n"
                               "1/11/2020 15 21 27 33 39 45 02\n"
                               "\n"
                               "1/7/2020 08 14 20 26 32 38 44\n"
                               "1/4/2020 01 07 13 19 25 31 37");
    EXPECT_EQ(edit.drawings.last().Text(), QStringLiteral("1/14/2020 01 02 03 04 05 06 07"));

    // An older drawing goes where its day puts it; one older than all, at the end.
    WriteBytes(path, newestFirst);
    AddDrawing(path, QStringLiteral("1/8/2020 01 02 03 04 05 06 07"), kSixOf49);
    AddDrawing(path, QStringLiteral("1/1/2020 01 02 03 04 05 06 07"), kSixOf49);
    EXPECT_EQ(ReadBytes(path), "Draw Date Numbers\n"
                               "1/11/2020 15 21 27 33 39 45 02\n"
                               "\n"
                               "1/8/2020 01 02 03 04 05 06 07\n"
                               "1/7/2020 08 14 20 26 32 38 44\n"
                               "1/4/2020 01 07 13 19 25 31 37\n"
                               "1/1/2020 01 02 03 04 05 06 07\n");

    // Insert before the oldest drawing (index 0): below its line, the last without a line end.
    WriteBytes(path, newestFirst);
    edit = InsertDrawing(path, 0, QStringLiteral("1/2/2020 01 02 03 04 05 06 07"), kSixOf49);
    EXPECT_EQ(ReadBytes(path), newestFirst + "\n1/2/2020 01 02 03 04 05 06 07");
    EXPECT_EQ(edit.drawings.first().Text(), QStringLiteral("1/2/2020 01 02 03 04 05 06 07"));
    WriteBytes(path, newestFirst);
    InsertDrawing(path, 1, QStringLiteral("1/5/2020 01 02 03 04 05 06 07"), kSixOf49);
    EXPECT_EQ(ReadBytes(path), "Draw Date Numbers\n"
                               "1/11/2020 15 21 27 33 39 45 02\n"
                               "\n"
                               "1/7/2020 08 14 20 26 32 38 44\n"
                               "1/5/2020 01 02 03 04 05 06 07\n"
                               "1/4/2020 01 07 13 19 25 31 37");

    // The same drawing again is refused.
    WriteBytes(path, newestFirst);
    EXPECT_EQ(
        ReadError([&] { AddDrawing(path, QStringLiteral("1/7/2020 08 14 20 26 32 38 44"), kSixOf49); }),
        QStringLiteral("The drawings file holds this drawing already, on line 4: \"1/7/2020 08 14 20 26 32 "
                       "38 44\". Nothing was added."));
    EXPECT_EQ(ReadBytes(path), newestFirst);
    // An edit of the drawing at an index changes the line it stands on.
    edit = ModifyDrawing(path, 2, QStringLiteral("1/11/2020 15 21 27 33 39 45 03"), kSixOf49);
    EXPECT_EQ(ReadBytes(path), "Draw Date Numbers\n"
                               "1/11/2020 15 21 27 33 39 45 03\n"
                               "\n"
                               "1/7/2020 08 14 20 26 32 38 44\n"
                               "1/4/2020 01 07 13 19 25 31 37");
    DeleteDrawing(path, 0, kSixOf49);
    EXPECT_EQ(ReadBytes(path), "Draw Date Numbers\n"
                               "1/11/2020 15 21 27 33 39 45 03\n"
                               "\n"
                               "1/7/2020 08 14 20 26 32 38 44\n");
}

// A lottery whose bonus number is drawn from its main numbers (no pool of its own) takes no bonus
// number above its highest number today.
TEST(DrawingsOrder, ABonusNumberOfALotteryWithoutAPoolOfItsOwnIsAtMostItsHighest) {
    EXPECT_TRUE(DrawingFits(QStringLiteral("1/4/2020 01 07 13 19 25 31 49"), kSixOf49, DrawingRules::Today));
    const QString fifty = QStringLiteral("1/4/2020 01 07 13 19 25 31 50");
    EXPECT_TRUE(DrawingMisfit(fifty, kSixOf49, DrawingRules::Today)
                    .contains(QStringLiteral("the bonus number 50 is above 49, the highest bonus number")));
    EXPECT_TRUE(DrawingRuleText(kSixOf49, DrawingRules::Today)
                    .contains(QStringLiteral("then 1 bonus number from 1 to 49 or none")));
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString path = dir.file(QStringLiteral("Own/Drawings.Txt"));
    WriteBytes(path, "1/4/2020 01 07 13 19 25 31 37\r\n");
    EXPECT_FALSE(ReadError([&] { AddDrawing(path, fifty, kSixOf49); }).isEmpty());
    EXPECT_EQ(ReadBytes(path), "1/4/2020 01 07 13 19 25 31 37\r\n");
}

// NULs alone on both sides of the byte pairs, as many on each, or in runs, are no UTF-16 text: a
// file written over in part. UTF-16 has its NULs alone, all on one side.
TEST(DrawingsOrder, NulsOnBothSidesOrInRunsAreNoUtf16Text) {
    std::string bothSides;
    for (int i = 0; i < 400; ++i)
        bothSides += std::string("ab\0c\0", 5);
    std::string runs; // a date, then its numbers written over with NULs
    for (int i = 0; i < 400; ++i)
        runs += "1/4/2020" + std::string(12, '\0') + "\r\n";
    for (const std::string& bytes : {bothSides, runs})
        EXPECT_FALSE(IsUtf16Text(QByteArray::fromStdString(bytes)))
            << QByteArray::fromStdString(bytes.substr(0, 24)).toPercentEncoding().constData();
    EXPECT_TRUE(IsUtf16Text(QByteArray::fromStdString(std::string("1\0/\0"
                                                                  "4\0/\0",
                                                                  8))));
}
