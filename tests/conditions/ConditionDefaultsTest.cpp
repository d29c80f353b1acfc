// Default conditions: the positions text, the drawings used, the range texts, and the run over the
// base filters from the filter menu and for a new lottery folder.
#include "FilterWindow.h"

#include "common/TprogresForm.h"
#include "conditions/ConditionDefaults.h"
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

TEST(ConditionDefaults, TheLastNonBlankLinesAreTheDrawingsWithoutTheirDate) {
    QStringList hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << QStringLiteral("1/%1/2012 %2 45").arg(i).arg(i % 40 + 1, 2, 10, QLatin1Char('0'));
    const DrawingTexts last20 = LastDrawingTexts(hundred, 20);
    ASSERT_EQ(last20.size(), 20u);
    EXPECT_EQ(last20.front(), Trim(hundred[80].mid(hundred[80].indexOf(' ') + 1)).toStdString());
    EXPECT_EQ(last20.back(), "21 45");
    EXPECT_EQ(LastDrawingTexts(hundred.mid(0, 12), 30).size(), 12u);

    const QStringList lines = {QStringLiteral("1/1/2012 01 05 11 23 45"),
                               QString(),
                               QStringLiteral("  "),
                               QStringLiteral(" 07 08 \t"),
                               QStringLiteral("03"),
                               QString()};
    EXPECT_EQ(LastDrawingTexts(lines, 3), (DrawingTexts{"01 05 11 23 45", "07 08", "03"}));
    EXPECT_EQ(LastDrawingTexts(lines, 1), (DrawingTexts{"03"}));
    try {
        LastDrawingTexts({QStringLiteral("1/1/2012 01  05")}, 5);
        FAIL() << "an unreadable line was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The drawing \"1/1/2012 01  05\" cannot be read: '' is not a valid integer value");
    }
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

TEST(DefaultConditionsRun, AnUnreadableDrawingOrABadKindChangesNoRowAndIsReported) {
    MainWindowFixture f;
    QStringList lines = CountedDrawings(10);
    TfrmMaim& w = ShowFilterLottery(f, lines);
    lines[9] = QStringLiteral("10/01/2012 01 x2 03");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")),
               lines.join(QStringLiteral("\r\n")).toStdString());
    w.MenuItem(QStringLiteral("Default1"))->trigger();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(lines[9])) << f.messages().texts().toStdString();
    EXPECT_EQ(CountRows(QStringLiteral("Condition <> '' or IncludePos <> ' '")), 0);

    lines[9] = QStringLiteral("10/01/2012 01 02 03 04 05 06");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")),
               lines.join(QStringLiteral("\r\n")).toStdString());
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
    EXPECT_TRUE(f.messages().boxes().empty());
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
