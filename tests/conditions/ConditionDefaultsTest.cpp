// Default conditions: the positions text, the drawings used, the range texts, and the run over the
// base filters from the filter menu and for a new lottery folder.
#include "FilterWindow.h"

#include "bonus/BonusPool.h"
#include "common/TprogresForm.h"
#include "conditions/ConditionDefaults.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsHistory.h"
#include "platform/Trim.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>

namespace {

DefaultConditionTexts Only(int kind, const DrawingTexts& drawings,
                           const QString& positions = QStringLiteral("1 2 3 4 5 6")) {
    return ComputeDefaultConditions({{QStringLiteral("1"), QStringLiteral("x"), QString::number(kind)}},
                                    drawings, positions, 49, nullptr)
        .front();
}

} // namespace

TEST(ConditionDefaults, PositionsText) {
    EXPECT_EQ(DefaultPositionsText(6, QStringLiteral("Lotto 649")), QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(DefaultPositionsText(7, QStringLiteral("Wild Card 2")), QStringLiteral("1 2 3 4 5"));
    EXPECT_EQ(DefaultPositionsText(7, QStringLiteral("wild card 2")), QStringLiteral("1 2 3 4 5 6 7"));
}

namespace {

// The history of the lines, as every reader takes it.
HistoryDrawings HistoryOfLines(const QStringList& lines, const LotteryShape& lottery) {
    return HistoryOf((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(), lottery);
}

} // namespace

TEST(ConditionDefaults, TheLastDrawingsAreMeasuredWithoutTheirDate) {
    const LotteryShape twoOf49{49, 2, 0, 0};
    const QStringList hundred = DrawingLines([] {
        std::vector<std::vector<int>> drawings;
        for (int i = 1; i <= 100; ++i)
            drawings.push_back({i % 40 + 1, 45});
        return drawings;
    }());
    const QList<DrawingLine> drawings = HistoryOfLines(hundred, twoOf49).drawings;
    const DrawingTexts last20 = LastDrawingTexts(drawings, 20);
    ASSERT_EQ(last20.size(), 20u);
    EXPECT_EQ(last20.front(), Trim(hundred[80].mid(hundred[80].indexOf(' ') + 1)).toStdString());
    EXPECT_EQ(last20.back(), "21 45");
    EXPECT_EQ(LastDrawingTexts(drawings.mid(0, 12), 30).size(), 12u);
}

// The run measures the drawings every reader takes: the lines that are none were left out (and named)
// by the reader, and are not among the last drawings.
TEST(ConditionDefaults, LinesThatAreNoDrawingAreNotMeasured) {
    const LotteryShape fiveOf49{49, 5, 0, 0};
    const QStringList lines = {QStringLiteral("1/1/2012 01 05 11 23 45"),
                               QString(),
                               QStringLiteral("1/2/2012 01 01 02 03 04"), // a repeated number
                               QStringLiteral("  "),
                               QStringLiteral(" 1/3/2012 07 08 09 10 11 \t"),
                               QStringLiteral("1/4/2012 01 02 03 04 2147483647"), // a huge number
                               QStringLiteral("1/5/2012 01  05 06 07 08"),
                               QStringLiteral("03"),
                               QString()};
    const HistoryDrawings history = HistoryOfLines(lines, fiveOf49);
    // Two blanks in a row are read as one, as every reader reads them.
    EXPECT_EQ(LastDrawingTexts(history.drawings, 6),
              (DrawingTexts{"01 05 11 23 45", "07 08 09 10 11", "01 05 06 07 08"}));
    ASSERT_EQ(history.leftOut.size(), 3);
    EXPECT_TRUE(history.leftOut[0].startsWith(QStringLiteral("Line 3: ")));
    EXPECT_TRUE(history.leftOut[1].startsWith(QStringLiteral("Line 6: ")));
    EXPECT_TRUE(history.leftOut[2].startsWith(QStringLiteral("Line 8: ")));
    EXPECT_EQ(LastDrawingTexts(history.drawings, 1), (DrawingTexts{"01 05 06 07 08"}));
}

TEST(ConditionDefaults, ARangeTheFilterCannotReadBackIsNotStored) {
    // Drawings no check let through: a repeated number gives AC -1, a huge number a Number Sum
    // range longer than a number list may be.
    const DrawingTexts repeated = {"05 05 05 05 05 05"};
    const DefaultConditionTexts ac = Only(20, repeated);
    EXPECT_EQ(ac.condition, std::nullopt);
    EXPECT_TRUE(ac.unreadable);
    const DrawingTexts huge = {"01 02 03 04 05 06", "01 02 03 04 05 1500000"};
    const DefaultConditionTexts sum = Only(6, huge);
    EXPECT_EQ(sum.condition, std::nullopt);
    EXPECT_TRUE(sum.unreadable);
    EXPECT_EQ(sum.includePos, QStringLiteral("1 2 3 4 5 6"));
    // The other kinds over the same drawings are stored.
    EXPECT_EQ(Only(14, huge).condition, QStringLiteral("1-1"));
    EXPECT_FALSE(Only(14, huge).unreadable);
}

TEST(ConditionDefaults, TheReportNamesTheRowsKept) {
    EXPECT_EQ(DefaultConditionsReport({QStringLiteral("AC"), QStringLiteral("Number Sum")}),
              QStringLiteral("These filters kept their condition, as the range measured cannot be read as a "
                             "condition:\n"
                             "AC\n"
                             "Number Sum"));
}

// Only the main numbers are measured: drawings whose bonus number lies above today's highest
// (Powerball drew its bonus from 1 to 39 before 2015), or that hold more numbers than today's, are
// measured like the others.
TEST(ConditionDefaults, DrawingsOfEarlierBonusRulesAreMeasured) {
    const LotteryShape powerball{69, 5, 1, 26};
    const QStringList lines = {
        QStringLiteral("1/6/2010 01 11 21 31 41 27"),   QStringLiteral("1/9/2010 02 12 22 32 42 39"),
        QStringLiteral("1/13/2010 03 13 23 33 43 80"),  QStringLiteral("10/7/2015 04 14 24 34 44 26"),
        QStringLiteral("10/10/2015 05 15 25 35 45"),    QStringLiteral("10/14/2015 06 16 26 36 46 07 08"),
        QStringLiteral("10/17/2015 07 17 27 37 47 81"), // no drawing: 81
        QStringLiteral("10/21/2015 08 18 28 38"),       // no drawing: too few numbers
    };
    const HistoryDrawings history = HistoryOfLines(lines, powerball);
    EXPECT_EQ(LastDrawingTexts(history.drawings, 20),
              (DrawingTexts{"01 11 21 31 41 27", "02 12 22 32 42 39", "03 13 23 33 43 80",
                            "04 14 24 34 44 26", "05 15 25 35 45", "06 16 26 36 46 07 08"}));
    ASSERT_EQ(history.leftOut.size(), 2);
    EXPECT_TRUE(history.leftOut[0].startsWith(QStringLiteral("Line 7: \"10/17/2015 07 17 27 37 47 81\"")));
    EXPECT_TRUE(history.leftOut[1].startsWith(QStringLiteral("Line 8: \"10/21/2015 08 18 28 38\"")));
}

TEST(ConditionDefaults, RangeTextsOfTheKinds) {
    // Odd counts 2, 0, 3, 1 over four drawings.
    const DrawingTexts four = {"01 03 04 06 08 10", "02 04 06 08 10 12", "01 03 05 06 08 10",
                               "01 02 04 06 08 10"};
    EXPECT_EQ(Only(1, four).condition, QStringLiteral("0-3"));
    EXPECT_EQ(Only(1, {"01 03 04 06", "05 07 08 10"}).condition, QStringLiteral("2-2"));
    // Sums 9 and 10 compare as numbers.
    EXPECT_EQ(Only(6, {"04 05", "01 09"}, QStringLiteral("1 2")).condition, QStringLiteral("9-10"));
    // Sum value even or odd over sums of both kinds.
    EXPECT_EQ(Only(41, {"01 02", "01 03"}, QStringLiteral("1 2")).condition, QStringLiteral("0-1"));
    // Kinds 58 to 67 count the digits 0 to 9.
    EXPECT_EQ(Only(58, {"10 20 30"}, QStringLiteral("1 2 3")).condition, QStringLiteral("3-3"));
    EXPECT_EQ(Only(62, {"04 14 44"}, QStringLiteral("1 2 3")).condition, QStringLiteral("4-4"));
    EXPECT_EQ(Only(67, {"09 19 44"}, QStringLiteral("1 2 3")).condition, QStringLiteral("2-2"));
    // One drawing: the pair kinds give nothing, the others v-v.
    EXPECT_EQ(Only(21, {"01 02 03"}).condition, std::nullopt);
    EXPECT_EQ(Only(45, {"01 02 03"}).condition, std::nullopt);
    EXPECT_EQ(Only(15, {"01 02 33"}).condition, QStringLiteral("33-33"));
    // Kinds without a metric get only the positions.
    for (int kind : {22, 30, 39, 40, 70}) {
        const DefaultConditionTexts texts = Only(kind, four);
        EXPECT_EQ(texts.includePos, QStringLiteral("1 2 3 4 5 6"));
        EXPECT_EQ(texts.condition, std::nullopt) << kind;
    }
}

TEST(ConditionDefaults, OnlyKindsWithAMetricStepAndABadKindNamesItsRow) {
    std::vector<int> stepped;
    const std::vector<DefaultConditionRow> rows = {
        {QStringLiteral("1"), QStringLiteral("Odd"), QStringLiteral("1")},
        {QStringLiteral("22"), QStringLiteral("Adv Number Count"), QStringLiteral("22")},
        {QStringLiteral("58"), QStringLiteral("Units (0) number count"), QStringLiteral("58")}};
    ComputeDefaultConditions(rows, {"01 02"}, QStringLiteral("1 2"), 49,
                             [&](int kind) { stepped.push_back(kind); });
    EXPECT_EQ(stepped, (std::vector<int>{1, 58}));
    try {
        ComputeDefaultConditions(
            {rows[0], {QStringLiteral("7"), QStringLiteral("Average Value"), QStringLiteral("7a")}},
            {"01 02"}, QStringLiteral("1 2"), 49, nullptr);
        FAIL() << "a bad kind was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The filter \"Average Value\" (ID 7) has no valid kind: '7a' is not a valid integer value");
    }
}

TEST(DefaultConditionsRun, TheMenuMeasuresTheBaseFiltersOverTheLastDrawings) {
    MainWindowFixture f;
    // 30 drawings; the last 5 hold at most 33 as their highest number.
    QStringList lines = CountedDrawings(30);
    lines.insert(27, QString());
    TfrmMaim& w = ShowFilterLottery(f, lines);
    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    DataMod->daConnect.Exec(
        QStringLiteral("update Filters set Condition = 'kept', Checked = '1' where ID = 30"));
    std::vector<int> pauses, steps;
    w.DefaultConditionsPause = [&](int ms) {
        pauses.push_back(ms);
        ASSERT_TRUE(progresForm);
        steps.push_back(progresForm->ProgressBar->value());
        EXPECT_EQ(progresForm->Panel->text(),
                  QStringLiteral("Building filters default value now, please wait..."));
        EXPECT_EQ(progresForm->ProgressBar->maximum(), 21);
    };
    w.MenuItem(QStringLiteral("GenerateDefaultConditionLeast5Drawings1"))->trigger();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(pauses, (std::vector<int>{200, 200, 200}));
    // Shown, then before the steps of kinds 8 and 19 (the rows go in kind order from 1).
    EXPECT_EQ(steps, (std::vector<int>{0, 7, 18}));
    EXPECT_TRUE(progresForm.isNull());
    EXPECT_EQ(w.RzPageControl2->currentWidget(), w.TabSheet4);
    // Drawings 26 to 30 hold 26..31 up to 30..35.
    EXPECT_EQ(FilterField(15, "Condition"), QStringLiteral("31-35"));
    EXPECT_EQ(FilterField(14, "Condition"), QStringLiteral("26-30"));
    EXPECT_EQ(FilterField(15, "IncludePos"), QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(FilterField(30, "Condition"), QStringLiteral("kept"));
    EXPECT_EQ(FilterField(30, "IncludePos"), QStringLiteral(" "));
    EXPECT_EQ(DataMod->QueFilters.RecNo(), 0);
}

TEST(DefaultConditionsRun, DrawingsThatDoNotFitAreLeftOutNamedInOneMessageAndTheRowsStored) {
    MainWindowFixture f;
    QStringList lines = CountedDrawings(10);
    TfrmMaim& w = ShowFilterLottery(f, lines);
    // An unreadable drawing, a repeated number (AC -1) and a huge number (a Number Sum range longer
    // than a condition may be) among the last 20.
    lines[3] = QStringLiteral("1/4/2012 04 05 06 07 08 x9");
    lines[6] = QStringLiteral("1/7/2012 07 07 09 10 11 12");
    lines[8] = QStringLiteral("1/9/2012 09 10 11 12 13 2000000");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")),
               lines.join(QStringLiteral("\r\n")).toStdString());
    w.MenuItem(QStringLiteral("Default1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    const QString message = f.messages().boxes()[0].text;
    // Told once, by their lines, as every reader leaves them out.
    EXPECT_TRUE(message.startsWith(QStringLiteral("3 lines of the drawings file"))) << message.toStdString();
    for (int i : {3, 6, 8})
        EXPECT_TRUE(message.contains(lines[i])) << message.toStdString();
    EXPECT_FALSE(message.contains(lines[9])) << message.toStdString();
    // Every base row is measured on the seven other drawings, and every condition reads back.
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Condition <> ''")), 50);
    EXPECT_FALSE(FilterField(20, "Condition").startsWith(QLatin1Char('-')));
    EXPECT_EQ(FilterField(15, "Condition"), QStringLiteral("6-15"));
    EXPECT_EQ(FilterField(6, "Condition"), QStringLiteral("21-75"));
    EXPECT_TRUE(progresForm.isNull());
}

// The lines are told once, as every reader leaves them out, then that no condition changed; and no
// condition changes.
TEST(DefaultConditionsRun, WhenNoDrawingFitsNothingChangesAndTheMessageSaysSo) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(
        f, {QStringLiteral("1/1/2012 01 01 02 03 04 05"), QStringLiteral("1/2/2012 14 20")});
    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    w.MenuItem(QStringLiteral("Default1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 2u) << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().boxes()[0].text.startsWith(QStringLiteral("2 lines of the drawings file")))
        << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().boxes()[1].text.startsWith(
        QStringLiteral("No condition was changed: the drawings file")))
        << f.messages().texts().toStdString();
    f.messages().clear();
    w.MenuItem(QStringLiteral("Default1"))->trigger(); // the lines were told: only the outcome is said
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().boxes()[0].text.startsWith(QStringLiteral("No condition was changed")));
    EXPECT_EQ(w.RzPageControl2->currentWidget(), w.TabSheet5);
    EXPECT_EQ(CountRows(QStringLiteral("Condition <> '' or IncludePos <> ' '")), 0);
}

TEST(DefaultConditionsRun, ABadKindChangesNoRowAndIsReported) {
    MainWindowFixture f;
    QStringList lines = CountedDrawings(10);
    TfrmMaim& w = ShowFilterLottery(f, lines);
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition_Tag = 'six' where ID = 6"));
    w.RzPageControl2Change();
    f.messages().clear();
    w.MenuItem(QStringLiteral("BuildDefaultValue1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("(ID 6)")))
        << f.messages().texts().toStdString();
    EXPECT_EQ(CountRows(QStringLiteral("Condition <> '' or IncludePos <> ' '")), 0);
    EXPECT_TRUE(progresForm.isNull());
}

TEST(DefaultConditionsRun, AMissingFileChangesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    w.RzPageControl2->setCurrentWidget(w.TabSheet5);
    w.MenuItem(QStringLiteral("GenerateDefaultConditionLeast30Drawings1"))->trigger();
    // Said: the lottery has no drawings yet, and where to add them.
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text, NoDrawingsYetText());
    EXPECT_EQ(w.RzPageControl2->currentWidget(), w.TabSheet5);
    EXPECT_EQ(CountRows(QStringLiteral("Condition <> '' or IncludePos <> ' '")), 0);
}

TEST(DefaultConditionsRun, ANewLotteryFolderGivesEveryRowItsPositionsAtTheFirstShowing) {
    MainWindowFixture f;
    ShowFilterLottery(f, CountedDrawings(25), 0, true);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(CountRows(QStringLiteral("IncludePos = '1 2 3 4 5 6'")), 68);
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Condition <> ''")), 50);
    EXPECT_EQ(CountRows(QStringLiteral("Condition_Type <> '1' and Condition <> ''")), 0);
    // The last 20 of 25 drawings: drawing 6 .. 25, smallest numbers 6 .. 25.
    EXPECT_EQ(FilterField(14, "Condition"), QStringLiteral("6-25"));
}

// On Powerball (5 of 69, a bonus number of 1 to 26 today), a history whose bonus numbers reach 39
// is measured whole and no drawing is reported.
TEST(DefaultConditionsRun, DrawingsWithABonusOfEarlierRulesAreMeasuredOnPowerball) {
    MainWindowFixture f;
    // Drawing i holds i+1, i+11, i+21, i+31, i+41 and the bonus number 20+i: 27 to 39 from i = 7 on.
    std::vector<std::vector<int>> drawings;
    for (int i = 0; i < 20; ++i)
        drawings.push_back({i + 1, i + 11, i + 21, i + 31, i + 41, 20 + i});
    std::string bytes;
    for (const QString& line : DrawingLines(drawings))
        bytes += line.toStdString() + "\r\n";
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Powerball569.Txt")), bytes);
    QDir().mkpath(f.dir().file(QStringLiteral("Powerball")));
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Powerball\r\nFrom=69\r\nMatch=5\r\nBouns=1\r\n"
               "LotteryFile=Powerball569.Txt\r\n");
    TfrmMaim& w = f.create();
    w.DefaultConditionsPause = nullptr;
    f.show();
    ASSERT_EQ(CurrentHighestBonusNumber(), 26);
    w.MenuItem(QStringLiteral("Default1"))->trigger();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(FilterField(14, "Condition"), QStringLiteral("1-20"));  // Minimum Number
    EXPECT_EQ(FilterField(15, "Condition"), QStringLiteral("41-60")); // Maximum Number
    EXPECT_EQ(FilterField(14, "IncludePos"), QStringLiteral("1 2 3 4 5"));
}

namespace {

// Every row of Filters as "ID|IncludePos|Condition", in ID order.
QStringList FilterTexts() {
    QSqlQuery query(DataMod->daConnect.Handle());
    query.exec(QStringLiteral("select ID, IncludePos, Condition from Filters order by ID"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() + QLatin1Char('|') +
                    query.value(2).toString();
    return rows;
}

// The real history with the given line end in place of its CR LF.
std::string RealHistoryEndedBy(const std::string& end) {
    const std::string real = ReadBytes(SharedDataFile("Lotto649.Txt"));
    std::string converted;
    for (std::size_t start = 0, next; start < real.size(); start = next + 2) {
        next = real.find("\r\n", start);
        converted += real.substr(start, next - start) + end;
    }
    return converted;
}

} // namespace

// The real history stored with LF, CR LF, CR or "CR CR LF" line ends gives the same defaults, at a
// new lottery's first showing and from the filter menu.
TEST(DefaultConditionsRun, TheRealHistoryGivesTheSameDefaultsWithEveryLineEnd) {
    QStringList atFirstShowing, fromTheMenu;
    for (const char* end : {"\n", "\r\n", "\r", "\r\r\n"}) {
        const QByteArray named = QByteArray(end).toPercentEncoding();
        MainWindowFixture f;
        WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), RealHistoryEndedBy(end));
        TfrmMaim& w = f.create();
        w.DefaultConditionsPause = nullptr;
        ShowTestLottery(f, 49, 6, 1); // the lottery's folder is new
        EXPECT_TRUE(f.messages().boxes().empty()) << named.constData() << f.messages().texts().toStdString();
        EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Condition <> ''")), 50)
            << named.constData();
        const QStringList first = FilterTexts();

        DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = '', IncludePos = ' '"));
        w.MenuItem(QStringLiteral("GenerateDefaultConditionLeast30Drawings1"))->trigger();
        EXPECT_TRUE(f.messages().boxes().empty()) << named.constData() << f.messages().texts().toStdString();
        EXPECT_EQ(CountRows(QStringLiteral("Condition_Type = '1' and Condition <> ''")), 50)
            << named.constData();
        const QStringList menu = FilterTexts();
        if (atFirstShowing.isEmpty()) {
            atFirstShowing = first;
            fromTheMenu = menu;
            // The smallest and largest numbers of the last 30 drawings.
            EXPECT_EQ(FilterField(14, "Condition"), QStringLiteral("1-26"));
            EXPECT_EQ(FilterField(15, "Condition"), QStringLiteral("32-49"));
            continue;
        }
        EXPECT_EQ(first, atFirstShowing) << named.constData();
        EXPECT_EQ(menu, fromTheMenu) << named.constData();
    }
}
