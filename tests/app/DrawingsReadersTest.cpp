// A drawings file placed in Drawings/ by hand, with blank lines and another system's line ends: every
// reader of the history (the main window's drawing list and status bar, the recent numbers, Edit
// Drawings, Check Winning, Load Drawings, the statistics window, the default conditions) takes the
// same drawings, counts them alike and takes the same latest drawing.
#include "support/HandPlacedDrawings.h"
#include "tickets/TicketsWindowFixture.h"

#include "common/DriveModal.h"
#include "conditions/ConditionDefaults.h"
#include "data/DrawingFit.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsHistory.h"
#include "data/TDrawingsForm.h"
#include "platform/IniFile.h"
#include "reports/TcheckForm.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace {

// A shown main window of a 6/49 lottery with one bonus ball whose drawings file holds `bytes`.
TfrmMaim& ShowLotteryWithDrawings(MainWindowFixture& f, const std::string& bytes) {
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), bytes);
    return ShowTestLottery(f, 49, 6, 1);
}

// A drawing as the file stores it, read in the order its date shows (25/12/2012 day first).
DrawingLine Read(const QString& drawing) {
    return ReadDrawingLine(drawing, DatesOf({drawing}).order);
}
// The date and the numbers text of a drawing as the file stores it.
QString DateOf(const QString& drawing) {
    return Read(drawing).date;
}
QString NumbersOf(const QString& drawing) {
    return Read(drawing).NumbersText();
}

// What every reader should take: the drawings, in file order, as the file stores a drawing. The
// lines left out (their "Line N: " prefixes in `named`) were told once, when the window was shown,
// after the note on how the file writes its dates when it is `datesNote` (a part of it), and no
// reader tells them again.
// Load Drawings loads a ticket of each drawing but those of `notTickets` (their "Line N: " prefixes),
// drawings of earlier rules that are no drawing of the lottery as it is played today: it names them in
// one box.
void ExpectEveryReaderTakes(MainWindowFixture& f, TfrmMaim& w, const QStringList& drawings, const char* what,
                            const QStringList& named = {}, const QStringList& notTickets = {},
                            const QString& datesNote = {}) {
    SCOPED_TRACE(what);
    const std::size_t notes = datesNote.isEmpty() ? 0 : 1;
    ASSERT_EQ(f.messages().boxes().size(), notes + (named.isEmpty() ? 0 : 1))
        << f.messages().texts().toStdString();
    if (notes != 0) {
        EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Drawings dates"));
        EXPECT_TRUE(f.messages().boxes()[0].text.contains(datesNote)) << f.messages().texts().toStdString();
    }
    if (!named.isEmpty()) {
        const QString told = f.messages().boxes()[notes].text;
        // The box lists the first 8 lines left out, then says how many more there are.
        for (const QString& line : named.mid(0, 8))
            EXPECT_TRUE(told.contains(QLatin1Char('\n') + line))
                << line.toStdString() << " in " << told.toStdString();
        EXPECT_EQ(told.count(QStringLiteral("\nLine ")), std::min<qsizetype>(named.size(), 8))
            << told.toStdString();
    }
    f.messages().clear();
    const int count = static_cast<int>(drawings.size());
    const QString last = drawings.last();
    const QString lastDate = DateOf(last);
    const QString lastNumbers = NumbersOf(last);

    // The main window's drawing list, the status bar and the last drawn numbers.
    EXPECT_EQ(w.ComboDrawndata->count(), count);
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), count - 1);
    EXPECT_EQ(w.ComboDrawndata->itemText(0), DateOf(drawings.first()));
    EXPECT_EQ(w.RzGlyphStatus1->text(), lastDate + QStringLiteral(" - ") + lastNumbers);
    EXPECT_EQ(LastDrawnNumbers, Read(last).numbers);
    // The numbers of the last two drawings.
    std::set<int> recent;
    for (const QString& drawing : drawings.mid(count - 2))
        for (int n : Read(drawing).numbers)
            recent.insert(n);
    EXPECT_EQ(w.CollectRecentDrawingNumbers(2), std::vector<int>(recent.begin(), recent.end()));

    // Edit Drawings: the list, its total and the drawing a click shows.
    bool edited = false;
    WhenModal([&](QWidget* dialog) {
        auto* editor = qobject_cast<TDrawingsForm*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->drawsListBox->count(), count);
        EXPECT_EQ(editor->totalLabel->text(), QStringLiteral("Total Drawings: %1.").arg(count));
        EXPECT_EQ(editor->RzEdit1->text(), last);
        editor->RzBitBtn8->click(); // Previous
        EXPECT_EQ(editor->RzEdit1->text(), drawings[count - 2]);
        EXPECT_EQ(editor->drawsListBox->item(0)->text(), DrawingDisplayLine(Read(drawings.first())));
        edited = true;
        editor->RzBitBtn3->click();
    });
    w.BttDrawings->click();
    EXPECT_TRUE(edited);

    // Check Winning opens on the latest drawing; the first date shows the first drawing.
    bool checked = false;
    WhenModal([&](QWidget* dialog) {
        auto* check = qobject_cast<TcheckForm*>(dialog);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->fromComboBox->count(), count);
        EXPECT_EQ(check->fromComboBox->currentText(), lastDate);
        EXPECT_EQ(check->winRzEdit->text(), lastNumbers);
        check->fromComboBox->setCurrentIndex(0);
        emit check->fromComboBox->activated(0);
        EXPECT_EQ(check->winRzEdit->text(), NumbersOf(drawings.first()));
        checked = true;
        check->close();
    });
    w.BtnOK->click();
    EXPECT_TRUE(checked);

    // The statistics window's From and To lists.
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->fromComboBox->count(), count);
    EXPECT_EQ(statisticForm->toComboBox->currentText(), lastDate);
    statisticForm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The default conditions measure the last drawings, the latest one last.
    const DrawingTexts measured = LastDrawingTexts(CurrentDrawings().drawings, 20);
    w.GenerateDefaultConditions(20);
    EXPECT_EQ(measured.size(), static_cast<std::size_t>(std::min(count, 20)));
    if (!measured.empty()) {
        EXPECT_EQ(QString::fromStdString(measured.back()), lastNumbers);
    }
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();

    // Load Drawings: one ticket a drawing of today's lottery, none empty; the others named in one box.
    w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(count - notTickets.size()));
    const std::vector<GridRow> rows = GridRows(w);
    ASSERT_FALSE(rows.empty());
    if (notTickets.isEmpty()) {
        EXPECT_EQ(rows.front().tickets, NumbersOf(drawings.first()));
    }
    for (const GridRow& row : rows)
        EXPECT_FALSE(row.tickets.trimmed().isEmpty()) << row.id.toStdString();
    if (notTickets.isEmpty()) {
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    } else {
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        const QString told = f.messages().boxes()[0].text;
        EXPECT_EQ(told.count(QStringLiteral("\nLine ")), notTickets.size()) << told.toStdString();
        for (const QString& line : notTickets)
            EXPECT_TRUE(told.contains(QLatin1Char('\n') + line))
                << line.toStdString() << " in " << told.toStdString();
        for (const QString& line : named) // told once, when the window was shown
            EXPECT_FALSE(told.contains(line)) << line.toStdString() << " in " << told.toStdString();
    }
    f.messages().clear();
}

// Imports the file through Edit Drawings' Import, which then lists `listed` drawings, and closes it.
void ImportThroughTheEditor(MainWindowFixture& f, TfrmMaim& w, const QString& source, qsizetype listed,
                            const char* what) {
    bool imported = false;
    WhenModal([&](QWidget* dialog) {
        auto* editor = qobject_cast<TDrawingsForm*>(dialog);
        ASSERT_NE(editor, nullptr);
        f.messages().queueFile(source);
        editor->RzBitBtn6->click(); // Import
        EXPECT_EQ(editor->drawsListBox->count(), listed) << what;
        imported = true;
        editor->RzBitBtn3->click();
    });
    w.BttDrawings->click();
    EXPECT_TRUE(imported) << what;
}

const QStringList kFive{
    QStringLiteral("5/2/2012 07 08 09 10 11 12 13"), QStringLiteral("5/9/2012 01 02 03 04 05 06 07"),
    QStringLiteral("5/16/2012 11 22 33 44 45 46 01"), QStringLiteral("5/23/2012 02 04 06 08 10 12 14"),
    QStringLiteral("10/30/2012 05 15 25 35 45 49 09")};

} // namespace

TEST(DrawingsReaders, AHandPlacedFileWithBlankLinesReadsAsTheSameDrawingsEverywhere) {
    for (const char* end : kDrawingsLineEnds) {
        const QByteArray escaped = QByteArray(end).toPercentEncoding();
        MainWindowFixture f;
        TfrmMaim& w = ShowLotteryWithDrawings(f, WithBlankLines(kFive, end));
        ExpectEveryReaderTakes(f, w, kFive, escaped.constData());
    }
}

TEST(DrawingsReaders, TheRealHistoryWithBlankLinesReadsAsTheSameDrawingsEverywhere) {
    const QStringList drawings = LoadDrawingsLines(SharedDataFile(QStringLiteral("Lotto649.Txt")));
    ASSERT_EQ(drawings.size(), 3622);
    MainWindowFixture f;
    // As the user found it: one blank line at the end of the file, here with CR CR LF line ends.
    TfrmMaim& w = ShowLotteryWithDrawings(f, WithBlankLines(drawings, "\r\r\n", 1000));
    ExpectEveryReaderTakes(f, w, drawings, "the real history");
}

// A file that begins with a UTF-8 byte-order mark (as several editors save it), placed by hand or
// imported through Edit Drawings, and one with a NUL inside a line: every reader takes the same
// drawings, the first one without the mark, the line with the NUL in none (named once).
TEST(DrawingsReaders, AByteOrderMarkAndALineWithANulReadAlikeEverywhere) {
    const std::string bom = "\xEF\xBB\xBF";
    std::string withNul = WithBlankLines(kFive, "\r\n");
    const std::string cut = "5/16/2012 11 22 33";
    withNul.insert(withNul.find(cut.c_str()) + cut.size(), 1, '\0');
    std::string nulLast = WithBlankLines(kFive, "\r\n") + "11/6/2012 01 02 03 04" + '\0' + " 05 06\r\n";
    const QStringList withoutThird{kFive[0], kFive[1], kFive[3], kFive[4]};
    const struct {
        const char* name;
        std::string bytes;
        bool imported; // through Edit Drawings' Import, else placed by hand
        QStringList drawings;
        QStringList named; // the lines left out
    } cases[] = {
        {"a byte-order mark, placed by hand", bom + WithBlankLines(kFive, "\r\n"), false, kFive, {}},
        {"a byte-order mark, imported", bom + WithBlankLines(kFive, "\n"), true, kFive, {}},
        {"a NUL inside the third drawing", withNul, false, withoutThird, {QStringLiteral("Line 7: ")}},
        {"a NUL inside a last line", nulLast, false, kFive, {QStringLiteral("Line 14: ")}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        if (!c.imported) {
            TfrmMaim& w = ShowLotteryWithDrawings(f, c.bytes);
            ExpectEveryReaderTakes(f, w, c.drawings, c.name, c.named);
            continue;
        }
        TfrmMaim& w = ShowLotteryWithDrawings(f, "5/2/2012 07 08 09 10 11 12 13\r\n");
        const QString source = f.dir().file(QStringLiteral("Edited.txt"));
        WriteBytes(source, c.bytes);
        ImportThroughTheEditor(f, w, source, c.drawings.size(), c.name);
        EXPECT_EQ(ReadBytes(DrawingsFilePath).rfind(kFive[0].toStdString(), 0), 0u)
            << "the mark is not stored";
        ExpectEveryReaderTakes(f, w, c.drawings, c.name);
    }
}

// Histories as users save them: every reader takes the same drawings, each with the same date and
// numbers, and leaves out the same lines, told once by their line.
TEST(DrawingsReaders, HistoriesFromTheWildReadAsTheSameDrawingsEverywhere) {
    std::string manyNumbers = "11/6/2012";
    for (int i = 0; i < 60000; ++i)
        manyNumbers += " " + std::to_string(10 + i % 40);
    const struct {
        const char* name;
        std::string bytes;
        QStringList named; // the lines left out
    } cases[] = {
        {"a spreadsheet's two columns",
         "5/2/2012\t07 08 09 10 11 12 13\r\n5/9/2012\t01 02 03 04 05 06 07\r\n5/16/2012\t11 22 33 44 45 46 "
         "01\r\n"
         "5/23/2012\t02 04 06 08 10 12 14\r\n10/30/2012\t05 15 25 35 45 49 09\r\n",
         {}},
        {"a spreadsheet's columns, one a number",
         "5/2/2012\t7\t8\t9\t10\t11\t12\t13\r\n5/9/2012\t1\t2\t3\t4\t5\t6\t7\r\n5/16/"
         "2012\t11\t22\t33\t44\t45\t46\t1\r\n"
         "5/23/2012\t2\t4\t6\t8\t10\t12\t14\r\n10/30/2012\t5\t15\t25\t35\t45\t49\t9\r\n",
         {}},
        {"numbers without leading zeros",
         "5/2/2012 7 8 9 10 11 12 13\n5/9/2012 1 2 3 4 5 6 7\n5/16/2012 11 22 33 44 45 46 1\n"
         "5/23/2012 2 4 6 8 10 12 14\n10/30/2012 5 15 25 35 45 49 9\n",
         {}},
        {"trailing blanks and tabs",
         CrLfLines({kFive[0] + "  ", kFive[1] + "\t", kFive[2], " " + kFive[3], kFive[4] + " \t "}),
         {}},
        {"a lone CR inside a line",
         CrLfLines({kFive[0], kFive[1]}) + "5/10/2012 11 22 33\r44 45 46 01\r\n" +
             CrLfLines({kFive[2], kFive[3], kFive[4]}),
         {QStringLiteral("Line 3: \"5/10/2012 11 22 33\""), QStringLiteral("Line 4: \"44 45 46 01\"")}},
        {"a last line with 60,000 numbers",
         CrLfLines(kFive) + manyNumbers,
         {QStringLiteral("Line 6: \"11/6/2012 10 11")}},
        {"dates in other forms",
         "2012-05-01 07 08 09 10 11 12 13\r\n" + CrLfLines({kFive[0], kFive[1]}) +
             "03.05.2012 07 08 09 10 11 12 13\r\n" + CrLfLines({kFive[2], kFive[3]}) +
             "5/3/12 07 08 09 10 11 12 13\r\n" + CrLfLines({kFive[4]}),
         {QStringLiteral("Line 1: \"2012-05-01"), QStringLiteral("Line 4: \"03.05.2012"),
          QStringLiteral("Line 7: \"5/3/12")}},
        {"commas between the numbers",
         CrLfLines(kFive) + "11/6/2012,01,02,03,04,05,06\r\n11/9/2012 01,02,03,04,05,06\r\n",
         {QStringLiteral("Line 6: "), QStringLiteral("Line 7: ")}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLotteryWithDrawings(f, c.bytes);
        ExpectEveryReaderTakes(f, w, kFive, c.name, c.named);
        // Edits keep the lines no reader took.
        const std::string before = ReadBytes(DrawingsFilePath);
        bool edited = false;
        WhenModal([&](QWidget* dialog) {
            auto* editor = qobject_cast<TDrawingsForm*>(dialog);
            ASSERT_NE(editor, nullptr);
            editor->drawsListBox->setCurrentRow(0);
            editor->RzEdit1->setText(QStringLiteral("5/2/2012 7 8 9 10 11 12 14"));
            editor->RzBitBtn1->click(); // Modify
            edited = true;
            editor->RzBitBtn3->click();
        });
        w.BttDrawings->click();
        ASSERT_TRUE(edited) << c.name;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.name << f.messages().texts().toStdString();
        std::string after = before;
        const std::size_t first = after.find("5/2/2012");
        ASSERT_NE(first, std::string::npos) << c.name;
        const std::size_t end = after.find_first_of("\r\n", first);
        after.replace(first, end - first, "5/2/2012 07 08 09 10 11 12 14");
        EXPECT_EQ(ReadBytes(DrawingsFilePath), after) << c.name;
    }
}

namespace {

// A lottery of the main database's table a history is read for: its name, highest number, numbers
// drawn and bonus numbers ("Test" is in no table: its bonus numbers come from its main numbers).
struct TableLottery {
    const char* name;
    int from;
    int match;
    int bonus;
};
const TableLottery kSixOf49{"Test", 49, 6, 1};
const TableLottery kPowerball{"Powerball", 69, 5, 1};        // its bonus number from 1 to 26 since 2015
const TableLottery kMegaMillions{"Mega Millions", 70, 5, 1}; // 5 of 75 from 2013 to 2017, then 5 of 70

TfrmMaim& ShowTableLottery(MainWindowFixture& f, const TableLottery& lottery, const std::string& bytes) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               std::string("[PlayLottery]\r\nLotteryName=") + lottery.name +
                   "\r\nFrom=" + std::to_string(lottery.from) + "\r\nMatch=" + std::to_string(lottery.match) +
                   "\r\nBouns=" + std::to_string(lottery.bonus) + "\r\nLotteryFile=Test.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), bytes);
    return f.show();
}

// Histories as users find them, each read by every reader, by Import in Edit Drawings and by Load
// Drawings: all of them take the same drawings and name the same lines, once.
struct HistoryAsFound {
    const char* name;
    TableLottery lottery;
    std::string bytes;
    QStringList drawings;   // as the file stores a drawing
    QStringList named;      // the lines no reader takes, told once (their "Line N: ..." start)
    QStringList notTickets; // drawings of earlier rules Load Drawings leaves out and names
    QString datesNote = {}; // a part of the note on how the file writes its dates, told first
};

// The first `most` lines of the file that are named, "Line N: " and the start of why: those of
// `lines` (as the file holds them) for which `named` gives a reason.
QStringList NamedLines(const QStringList& lines, const std::function<QString(const QString&)>& named,
                       qsizetype most = 8) {
    QStringList told;
    for (qsizetype i = 0; i < lines.size() && told.size() < most; ++i)
        if (const QString why = named(lines[i]); !why.isEmpty())
            told << QStringLiteral("Line %1: \"%2\" ").arg(i + 1).arg(lines[i]) + why;
    return told;
}

// The first main number above `highest` of a drawing, "" when none is.
QString AboveHighest(const QString& line, int drawn, int highest) {
    const QStringList fields = line.split(QLatin1Char(' '));
    for (int k = 1; k <= drawn; ++k)
        if (fields[k].toInt() > highest)
            return fields[k];
    return QString();
}

std::vector<HistoryAsFound> HistoriesAsFound() {
    const QStringList earlierBonus{"1/6/2010 01 11 21 31 41 27", "1/9/2010 02 12 22 32 42 39",
                                   "10/7/2015 04 14 24 34 44 26", "10/10/2015 05 15 25 35 45 07"};
    const QStringList dayFirst{"6/1/2012 01 11 21 31 41 27", "13/1/2012 02 12 22 32 42 39",
                               "3/2/2012 04 14 24 34 44 26", "27/2/2012 05 15 25 35 45 07"};
    const QStringList sixty = TwiceWeeklyDrawings(60, QDate(2020, 1, 4), 6, 49, 49);
    QStringList overlapNamed; // lines 41 to 70 repeat lines 11 to 40: the box names the first 8
    for (int i = 0; i < 8; ++i)
        overlapNamed << QStringLiteral("Line %1: \"%2\" repeats the drawing of line %3, and is counted once.")
                            .arg(41 + i)
                            .arg(sixty[10 + i])
                            .arg(11 + i);
    const QStringList threeHundred = TwiceWeeklyDrawings(300, QDate(2020, 1, 4), 6, 49, 49);
    QStringList withStray = threeHundred;
    withStray.insert(200, QStringLiteral("25/12/2021 03 09 15 21 27 33 39"));
    const QStringList megaMillions = TwiceWeeklyDrawings(40, QDate(2013, 10, 22), 5, 75, 15) +
                                     TwiceWeeklyDrawings(40, QDate(2017, 10, 31), 5, 70, 24);
    return {
        {"a header line",
         kSixOf49,
         "Draw Date Winning Numbers\r\n" + CrLfLines(kFive),
         kFive,
         {"Line 1: \"Draw Date Winning Numbers\" is not a drawing: \"Draw\" is not a date"},
         {}},
        {"a line of words in the middle",
         kSixOf49,
         CrLfLines(kFive.mid(0, 2)) + "Results from the new draw machine\r\n" + CrLfLines(kFive.mid(2)),
         kFive,
         {"Line 3: \"Results from the new draw machine\" is not a drawing"},
         {}},
        {"a number above the highest",
         kSixOf49,
         CrLfLines(kFive.mid(0, 3)) + "5/19/2012 03 11 19 27 75 44 02\r\n" + CrLfLines(kFive.mid(3)),
         kFive,
         {"Line 4: \"5/19/2012 03 11 19 27 75 44 02\" is not a drawing of this lottery: 75 is above 49, the "
          "highest number of this lottery."},
         {}},
        {"bonus numbers of earlier rules",
         kPowerball,
         CrLfLines(earlierBonus),
         earlierBonus,
         {},
         {"Line 1: \"1/6/2010 01 11 21 31 41 27\" is not a drawing of this lottery: the bonus number 27 is "
          "above 26, the highest bonus number of this lottery.",
          "Line 2: \"1/9/2010 02 12 22 32 42 39\" is not a drawing of this lottery: the bonus number 39 is "
          "above 26"}},
        {"day/month/year, a date that could be two days among them",
         kSixOf49,
         CrLfLines(dayFirst),
         dayFirst,
         {},
         {},
         QStringLiteral("writes its dates day/month/year (line 2: \"13/1/2012\"), and every date of it is "
                        "read so")},
        {"newest first",
         kSixOf49,
         CrLfLines(Reversed(kFive)),
         kFive,
         {},
         {},
         QStringLiteral(
             "lists its drawings newest first (line 1: \"10/30/2012\"): every window takes them in "
             "the order of their days, the newest last")},
        {"a download appended with an overlap of 30 drawings",
         kSixOf49,
         CrLfLines(sixty.mid(0, 40)) + CrLfLines(sixty.mid(10)),
         sixty,
         overlapNamed,
         {}},
        {"one day/month date in a month/day history of 300 drawings",
         kSixOf49,
         CrLfLines(withStray),
         threeHundred,
         {QStringLiteral("Line 201: \"25/12/2021 03 09 15 21 27 33 39\" is not a drawing: \"25/12/2021\" is "
                         "not a date; give it as month/day/year (12/25/2012).")},
         {}},
        {"a line of a spreadsheet's CSV",
         kSixOf49,
         CrLfLines(kFive) + "11/6/2012;01;02;03;04;05;06\r\n",
         kFive,
         {QStringLiteral(
             "Line 6: \"11/6/2012;01;02;03;04;05;06\" is not a drawing: its fields are separated by "
             "semicolons (;)")},
         {}},
        {"Mega Millions, newest first: years of 5 of 75, then 5 of 70",
         kMegaMillions,
         CrLfLines(Reversed(megaMillions)),
         [&] {
             QStringList kept;
             for (const QString& line : megaMillions)
                 if (AboveHighest(line, 5, 70).isEmpty())
                     kept << line;
             return kept;
         }(),
         NamedLines(Reversed(megaMillions),
                    [](const QString& line) {
                        const QString above = AboveHighest(line, 5, 70);
                        return above.isEmpty()
                                   ? QString()
                                   : QStringLiteral("is not a drawing of this lottery: %1 is above 70, "
                                                    "the highest number of this lottery.")
                                         .arg(above);
                    }),
         {},
         QStringLiteral("lists its drawings newest first (line 1: \"%1\")")
             .arg(megaMillions.last().section(QLatin1Char(' '), 0, 0))},
    };
}

} // namespace

TEST(DrawingsReaders, HistoriesAsFoundReadAlikeByEveryReaderImportAndLoadDrawings) {
    for (const HistoryAsFound& c : HistoriesAsFound()) {
        {
            MainWindowFixture f;
            TfrmMaim& w = ShowTableLottery(f, c.lottery, c.bytes);
            ExpectEveryReaderTakes(f, w, c.drawings, c.name, c.named, c.notTickets, c.datesNote);
        }
        // The same history imported through Edit Drawings over one with a header line told at the
        // start: the drawings listed, the lines that are none told once more (the file is another)
        // and kept in the file as they stand.
        MainWindowFixture f;
        const std::string before = "Draw Date Winning Numbers\r\n" + CrLfLines({c.drawings.last()});
        TfrmMaim& w = ShowTableLottery(f, c.lottery, before);
        const bool noted =
            !DatesNote(HistoryOf(QByteArray::fromStdString(before), CurrentLotteryShape()).dates).isEmpty();
        ASSERT_EQ(f.messages().boxes().size(), noted ? 2u : 1u)
            << c.name << f.messages().texts().toStdString();
        f.messages().clear();
        const QString source = f.dir().file(QStringLiteral("Downloaded.txt"));
        WriteBytes(source, c.bytes);
        ImportThroughTheEditor(f, w, source, c.drawings.size(), c.name);
        EXPECT_EQ(ReadBytes(DrawingsFilePath), c.bytes) << c.name;
        ExpectEveryReaderTakes(f, w, c.drawings, c.name, c.named, c.notTickets, c.datesNote);
    }
}

// The last drawn drawing chosen is kept by the drawing it stood for: after the user mends a line
// left out before it (the drawings after that line then move), the next start chooses the same
// drawing, and "The Least 1 Drawings Numbers" picks its numbers; when the drawing is gone from the
// file, the newest. A working state of an older build (the index alone) is still read.
TEST(DrawingsReaders, TheChosenDrawingIsKeptByTheDrawingItStoodForAtTheNextStart) {
    MainWindowFixture f;
    const QString path = f.dir().file(QStringLiteral("Drawings/Test.Txt"));
    const auto shown = [&](TfrmMaim& w, const QString& drawing) {
        EXPECT_EQ(w.ComboDrawndata->currentText(), DateOf(drawing));
        EXPECT_EQ(w.RzGlyphStatus1->text(), DateOf(drawing) + QStringLiteral(" - ") + NumbersOf(drawing));
        std::vector<int> numbers = Read(drawing).numbers;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(w.CollectRecentDrawingNumbers(1), numbers);
    };
    {
        TfrmMaim& w = ShowLotteryWithDrawings(
            f,
            CrLfLines({kFive[0], QStringLiteral("5/5/2012 03 11 19 27 75 44 02")}) + CrLfLines(kFive.mid(1)));
        w.ComboDrawndata->setCurrentIndex(2);
        emit w.ComboDrawndata->activated(2);
        shown(w, kFive[2]);
        f.close();
        f.end();
    }
    // Mended in a text editor: a drawing more before the chosen one.
    WriteBytes(path, CrLfLines({kFive[0], QStringLiteral("5/5/2012 03 11 19 27 45 44 02")}) +
                         CrLfLines(kFive.mid(1)));
    {
        TfrmMaim& w = f.show();
        EXPECT_EQ(w.ComboDrawndata->currentIndex(), 3);
        shown(w, kFive[2]);
        f.close();
        f.end();
    }
    // The chosen drawing taken out: the newest is chosen.
    WriteBytes(path, CrLfLines({kFive[0], kFive[1], kFive[3], kFive[4]}));
    {
        TfrmMaim& w = f.show();
        EXPECT_EQ(w.ComboDrawndata->currentIndex(), 3);
        shown(w, kFive[4]);
        f.close();
        f.end();
    }
    // A working state of an older build: its index chooses.
    const QString settings = f.dir().file(QStringLiteral("Test/Current_Set.ini"));
    IniFile ini(settings);
    ini.DeleteKey(QStringLiteral("LotteryParam"), QStringLiteral("DrawnDrawing"));
    ini.WriteInteger(QStringLiteral("LotteryParam"), QStringLiteral("DraingsIndex"), 1);
    ASSERT_TRUE(ini.UpdateFile());
    TfrmMaim& w = f.show();
    shown(w, kFive[1]);
    f.messages().clear();
}

// A history that holds no drawing of the lottery at all is refused by Import, its first line named,
// and the drawings stay as they were.
TEST(DrawingsReaders, AnImportOfNoDrawingIsRefusedAndKeepsTheDrawings) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotteryWithDrawings(f, CrLfLines(kFive));
    const QString source = f.dir().file(QStringLiteral("Downloaded.txt"));
    WriteBytes(source, "Draw Date Winning Numbers\r\n\r\nNo drawings this week\r\n");
    ImportThroughTheEditor(f, w, source, kFive.size(), "no drawing");
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QLatin1Char('"') + source + QStringLiteral("\" holds no drawing of this lottery. Line 1 of \"") +
            source +
            QStringLiteral(
                "\": \"Draw Date Winning Numbers\" is not a drawing: \"Draw\" is not a date; give it as "
                "month/day/year (12/25/2012). ") +
            DrawingRuleSentence(CurrentLotteryShape(), DrawingRules::History) +
            QStringLiteral(" Nothing was imported."));
    EXPECT_EQ(ReadBytes(DrawingsFilePath), CrLfLines(kFive));
}

// The lines left out are told once: an Insert above them, which moves them to other lines, does not
// tell them again, nor does any window opened after it.
TEST(DrawingsReaders, LinesLeftOutAreToldOnceWhereverAnEditMovesThem) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotteryWithDrawings(f, "Draw Date Winning Numbers\r\n" + CrLfLines(kFive));
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    f.messages().clear();
    WhenModal([&](QWidget* dialog) {
        auto* editor = qobject_cast<TDrawingsForm*>(dialog);
        ASSERT_NE(editor, nullptr);
        for (int i = 0; i < 2; ++i) {
            editor->drawsListBox->setCurrentRow(0);
            WhenModal([i](QWidget* add) {
                add->findChild<QLineEdit*>(QStringLiteral("RzEdit1"))
                    ->setText(QStringLiteral("01 02 03 04 05 06 %1").arg(7 + i, 2, 10, QLatin1Char('0')));
                add->findChild<QPushButton*>(QStringLiteral("RzBitBtn2"))->click();
            });
            editor->RzBitBtn7->click(); // Insert before the first drawing
            editor->RzBitBtn9->click(); // Next
        }
        EXPECT_EQ(editor->drawsListBox->count(), kFive.size() + 2);
        editor->RzBitBtn3->click();
    });
    w.BttDrawings->click();
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    statisticForm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// A history saved as UTF-16 text ("Unicode" in several editors), with a mark or without one, and
// its first line Latin text or not, is said at the start and by every window in words the user can
// act on; no window takes it as an empty history, no edit writes it, and Load Drawings leaves the
// tickets as they were.
TEST(DrawingsReaders, AHistorySavedAsUtf16IsRefusedByEveryWindow) {
    const QString drawings = QString::fromStdString(CrLfLines(kFive));
    const QString chineseTitle =
        QString::fromUtf8("\xe5\xbc\x80\xe5\xa5\x96\xe5\x8f\xb7\xe7\xa0\x81\xe5\x8e\x86\xe5\x8f\xb2\r\n");
    for (const auto& [bigEndian, mark, text] :
         {std::tuple{false, true, drawings}, std::tuple{false, false, drawings},
          std::tuple{true, true, drawings}, std::tuple{true, false, drawings},
          std::tuple{false, false, chineseTitle + drawings},
          std::tuple{true, false, chineseTitle + drawings}}) {
        SCOPED_TRACE(std::string(bigEndian ? "BE" : "LE") + (mark ? " with a mark" : " without a mark") +
                     (text == drawings ? "" : ", a Chinese title first"));
        MainWindowFixture f;
        const std::string bytes = Utf16Text(text, bigEndian, mark);
        TfrmMaim& w = ShowLotteryWithDrawings(f, bytes);
        const QString said = QStringLiteral("is saved as UTF-16 text: save it as plain text");
        auto saidOnce = [&](const char* where) {
            EXPECT_EQ(f.messages().boxes().size(), 1u) << where << ": " << f.messages().texts().toStdString();
            EXPECT_TRUE(f.messages().texts().contains(said))
                << where << ": " << f.messages().texts().toStdString();
            f.messages().clear();
        };
        saidOnce("start");
        EXPECT_EQ(w.ComboDrawndata->count(), 0);

        WhenModal([&](QWidget* dialog) {
            auto* editor = qobject_cast<TDrawingsForm*>(dialog);
            ASSERT_NE(editor, nullptr);
            saidOnce("Edit Drawings");
            EXPECT_EQ(editor->drawsListBox->count(), 0);
            WhenModal([](QWidget* add) {
                add->findChild<QLineEdit*>(QStringLiteral("RzEdit1"))
                    ->setText(QStringLiteral("01 02 03 04 05 06"));
                add->findChild<QPushButton*>(QStringLiteral("RzBitBtn2"))->click();
            });
            editor->RzBitBtn2->click(); // Add
            saidOnce("Add");
            editor->RzBitBtn3->click();
        });
        w.BttDrawings->click();
        EXPECT_EQ(ReadBytes(DrawingsFilePath), bytes);

        WhenModal([&](QWidget* dialog) {
            saidOnce("Check Winning");
            dialog->close();
        });
        w.BtnOK->click();

        OpenStatisticForm(0);
        saidOnce("Statistics");
        if (statisticForm != nullptr) {
            statisticForm->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        WriteBytes(StorePath(f), "01k02k03k04k05k06ktw");
        w.ShowNewTicketStore();
        w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
        saidOnce("Load Drawings");
        EXPECT_EQ(ReadBytes(StorePath(f)), "01k02k03k04k05k06ktw");

        EXPECT_THROW(w.GenerateDefaultConditions(20), DrawingsFileError);
    }
}

// Load Drawings with no drawing to load says so and leaves the tickets as they were.
TEST(DrawingsReaders, LoadDrawingsWithNoDrawingToLoadLeavesTheTickets) {
    for (const std::string& bytes :
         {std::string(), std::string("\r\n \r\n"), std::string("2012-05-01 07 08 09 10 11 12\r\n")}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLotteryWithDrawings(f, bytes);
        f.messages().clear();
        WriteBytes(StorePath(f), "01k02k03k04k05k06ktw");
        w.ShowNewTicketStore();
        w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        EXPECT_TRUE(f.messages().boxes()[0].text.startsWith(
            QStringLiteral("No drawing was loaded: the drawings file")))
            << f.messages().texts().toStdString();
        EXPECT_EQ(ReadBytes(StorePath(f)), "01k02k03k04k05k06ktw");
    }
}

// The default conditions over a history of which no line is a drawing of the lottery (its lines told
// at the start) say that no condition was changed; over no drawings at all they say nothing.
TEST(DrawingsReaders, DefaultConditionsWithNoDrawingToMeasureSaySo) {
    const struct {
        std::string bytes;
        bool said;
    } cases[] = {{"Draw Date Winning Numbers\r\n2012-05-01 07 08 09 10 11 12\r\n", true}, {"\r\n", false}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowLotteryWithDrawings(f, c.bytes);
        f.messages().clear();
        w.GenerateDefaultConditions(20);
        ASSERT_EQ(f.messages().boxes().size(), c.said ? 1u : 0u) << f.messages().texts().toStdString();
        if (c.said) {
            EXPECT_EQ(
                f.messages().boxes()[0].text,
                QStringLiteral("No condition was changed: the drawings file \"%1\" holds no drawing of this "
                               "lottery.")
                    .arg(QDir::toNativeSeparators(DrawingsFilePath)));
        }
    }
}
