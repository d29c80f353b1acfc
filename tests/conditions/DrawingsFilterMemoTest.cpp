// The conditions of the history-drawings and hot-cold kinds: the memos written and read back, the
// hot and cold numbers, the settings kept per lottery.
#include "conditions/DrawingsFilterMemo.h"
#include "conditions/DrawingsFilterSettings.h"

#include "common/WindowDriving.h"
#include "filtering/FilterRecords.h"
#include "platform/IniFile.h"
#include "platform/StrToInt.h"
#include "support/TestProgramDir.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the lists of rows, positions and counts from literals; an empty list of literals gives an
// empty list.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// The record the filtering engine builds from a memo of a kind.
TFilters_Structure EngineRecord(int kind, const QString& memo) {
    // The positions field is passed empty, because for these kinds the positions are taken from
    // the memo itself.
    const QString caption =
        kind == kHotColdKind ? QStringLiteral("Hot-Cold Filter") : QStringLiteral("Delete History Drawings");
    std::vector<TFilters_Structure> records;
    const QString refused = AddFilterRecord({QStringLiteral("3"), QStringLiteral("......"), caption,
                                             QString::number(kind), QString(), QStringLiteral("1"), memo},
                                            6, records);
    // ASSERT cannot be used in a function that returns a value. A refusal is recorded here, and
    // the empty record returned below makes the caller's comparisons fail without reading past the
    // end of the vector.
    EXPECT_EQ(refused, QString()) << memo.toStdString();
    return records.empty() ? TFilters_Structure{} : records[0];
}

} // namespace

// History rows come first, each closed by "|", then positions and counts with "&" between them.
// The "&" is written even when both are empty, giving "05 12|&", since it is what tells positions
// from counts when reading.
TEST(DrawingsFilterMemo, HistoryDrawingsMemosJoinRowsPositionsAndCounts) {
    struct Case {
        QStringList rows, positions, counts;
        const char* memo;
    } cases[] = {
        {Texts({"01 05 17 33 40", "02 11 20 29 38"}), Texts({"1", "2", "3", "4", "5"}), Texts({"4", "5"}),
         "01 05 17 33 40|02 11 20 29 38|1 2 3 4 5&4 5"},
        {{}, Texts({"1", "2"}), Texts({"2"}), "1 2&2"},          // no history rows
        {Texts({"05 12"}), Texts({"1", "2"}), {}, "05 12|1 2&"}, // no ticked count
        {Texts({"05 12"}), {}, {}, "05 12|&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryDrawingsMemoText(c.rows, c.positions, c.counts), QString::fromLatin1(c.memo));
}

// The inputs are hot numbers, hot condition, cold numbers, cold condition, and both rows share one
// list of positions. Unlike the list memos, no space follows the last position: "[1 2 3 4 5]".
TEST(DrawingsFilterMemo, HotColdMemosHoldTwoRowsAndTheFixedTail) {
    const QStringList five = Texts({"1", "2", "3", "4", "5"});
    EXPECT_EQ(HotColdMemoText({"07 23 41", "0-1", "15 30 44", "0"}, five),
              QStringLiteral("07 23 41[1 2 3 4 5][0-1]|15 30 44[1 2 3 4 5][0]|$1AND"));
    // Numbers are trimmed, conditions stand as typed.
    EXPECT_EQ(HotColdMemoText({" 07 23 ", " 1 ", "15 ", ""}, Texts({"2"})),
              QStringLiteral("07 23[2][ 1 ]|15[2][]|$1AND"));
    // Empty inputs still give two complete rows, so the memo keeps its shape.
    EXPECT_EQ(HotColdMemoText({}, five), QStringLiteral("[1 2 3 4 5][]|[1 2 3 4 5][]|$1AND"));
}

// Positions are optional because two cases differ: nullopt when there is no usable list, and an
// empty list when the memo has "&" with nothing before it. A bad position text does not spoil the
// rest: "05 12|1 x&2" still gives its row and the count 2.
TEST(DrawingsFilterMemo, HistoryDrawingsMemosReadBackForTheDialog) {
    struct Case {
        const char* memo;
        QStringList rows;
        std::optional<std::vector<int>> positions;
        std::vector<int> counts;
    } cases[] = {
        {"", {}, std::nullopt, {}},
        {"05 12 19 33 41|02 08 19 25 40|1 2 3 4 5&4 5",
         Texts({"05 12 19 33 41", "02 08 19 25 40"}),
         std::vector<int>{1, 2, 3, 4, 5},
         {4, 5}},
        {"1 2 3&", {}, std::vector<int>{1, 2, 3}, {}},
        {"05 12|&", Texts({"05 12"}), std::vector<int>{}, {}},
        {"05 12|1 x&2", Texts({"05 12"}), std::nullopt, {2}}, // positions that are no list: none
        {"2 3", {}, std::nullopt, {2, 3}},                    // no "&": the rest is the counts
    };
    for (const Case& c : cases) {
        const HistoryDrawingsMemo read = ReadHistoryDrawingsMemo(QString::fromLatin1(c.memo));
        EXPECT_EQ(read.rows, c.rows) << c.memo;
        EXPECT_EQ(read.positions, c.positions) << c.memo;
        EXPECT_EQ(read.counts, c.counts) << c.memo;
    }
    // Counts are read more strictly than positions. The doubled space leaves an empty piece
    // between 4 and 5, which is no number, so the reader throws.
    EXPECT_THROW(ReadHistoryDrawingsMemo(QStringLiteral("05|1 2&4  5")), EConvertError);
}

// A missing cold row or missing brackets leave the texts empty instead of failing. Positions with
// a doubled space, "1  2", become nullopt while numbers and conditions are still read.
TEST(DrawingsFilterMemo, HotColdMemosReadBackForTheDialog) {
    struct Case {
        const char* memo;
        HotColdRows rows;
        std::optional<std::vector<int>> positions;
    } cases[] = {
        {"07 23 41[1 2 3 4 5][0-1]|15 30 44[1 2 3 4 5][0]|$1AND",
         {"07 23 41", "0-1", "15 30 44", "0"},
         std::vector<int>{1, 2, 3, 4, 5}},
        {"[1 2][]|[1 2][]|$1AND", {}, std::vector<int>{1, 2}},
        {"07 23[2][1]|", {"07 23", "1", "", ""}, std::vector<int>{2}}, // no cold row
        {"07 23|15", {"", "", "", ""}, std::nullopt},                  // no brackets
        {"07[1  2][1]|15[1  2][0]|$1AND", {"07", "1", "15", "0"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<HotColdMemo> read = ReadHotColdMemo(QString::fromLatin1(c.memo));
        ASSERT_TRUE(read) << c.memo;
        EXPECT_EQ(read->rows.hotNumbers, c.rows.hotNumbers) << c.memo;
        EXPECT_EQ(read->rows.hotCondition, c.rows.hotCondition) << c.memo;
        EXPECT_EQ(read->rows.coldNumbers, c.rows.coldNumbers) << c.memo;
        EXPECT_EQ(read->rows.coldCondition, c.rows.coldCondition) << c.memo;
        EXPECT_EQ(read->positions, c.positions) << c.memo;
    }
    // Nothing stored and a tail without rows both count as no memo, whereas the list memo reads a
    // tail alone as an empty list.
    EXPECT_FALSE(ReadHotColdMemo(QString()));
    EXPECT_FALSE(ReadHotColdMemo(QStringLiteral("$1AND")));
}

TEST(DrawingsFilterMemo, TheEngineReadsWhatTheDialogWrites) {
    // The counts "2 3" arrive as one entry of RowValues that serves both history rows.
    const TFilters_Structure history = EngineRecord(
        kHistoryDrawingsKind, HistoryDrawingsMemoText(Texts({"01 05 17 33 40", "02 11 20 29 38"}),
                                                      Texts({"1", "2", "3"}), Texts({"2", "3"})));
    EXPECT_EQ(history.RowSets, (std::vector<std::vector<int>>{{1, 5, 17, 33, 40}, {2, 11, 20, 29, 38}}));
    EXPECT_EQ(history.Positions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(history.RowValues, (std::vector<std::vector<int>>{{2, 3}}));

    const TFilters_Structure hotCold = EngineRecord(
        kHotColdKind, HotColdMemoText({" 07 23 41", "0-1", "15 30 44 ", "0"}, Texts({"1", "2"})));
    // Outer spaces around the typed numbers are gone by the time the engine reads them. Each row
    // gets its own copy of the shared positions, and "0-1" is spelled out as 0 and 1.
    EXPECT_EQ(hotCold.RowSets, (std::vector<std::vector<int>>{{7, 23, 41}, {15, 30, 44}}));
    EXPECT_EQ(hotCold.RowPositions, (std::vector<std::vector<int>>{{1, 2}, {1, 2}}));
    EXPECT_EQ(hotCold.RowValues, (std::vector<std::vector<int>>{{0, 1}, {0}}));
    EXPECT_EQ(hotCold.RowLogic, (LogicList{LogicAndCode}));
}

// The list size is the pool divided by 3 and rounded down: 49 gives 16, 80 gives 26 and 20 gives
// 6.
TEST(DrawingsFilterMemo, HotAndColdListsTakeAThirdOfThePoolEach) {
    struct Case {
        int maxNumber;
        int size;
        const char* leastDrawn;
    } cases[] = {{49, 16, "49"}, {59, 19, "59"}, {80, 26, "80"}, {20, 6, "18"}};
    // Over these drawings 03, 19 and 20 come three times, 07 and 12 twice, 08 and 11 once. Hot
    // sorts by count downwards with the smaller number first on a tie, hence 03 19 20 07 12 08.
    // Cold starts with the lowest count and the larger number first, so a pool of 20 begins at 18,
    // because 19 and 20 were drawn.
    const QStringList rows = Texts({"03 07 11 19 20", "03 07 12 19 20", "03 08 12 19 20"});
    for (const Case& c : cases) {
        const HotColdTexts texts = CalcHotColdTexts(rows, {1, 2, 3, 4, 5}, c.maxNumber);
        EXPECT_EQ(texts.hot.split(QLatin1Char(' ')).size(), c.size) << c.maxNumber;
        EXPECT_EQ(texts.cold.split(QLatin1Char(' ')).size(), c.size) << c.maxNumber;
        EXPECT_TRUE(texts.hot.startsWith(QStringLiteral("03 19 20 07 12 08"))) << texts.hot.toStdString();
        EXPECT_TRUE(texts.cold.startsWith(QLatin1String(c.leastDrawn))) << texts.cold.toStdString();
    }
    // With no drawing or no position every count is 0: 01 .. c and MaxNumber downwards.
    const HotColdTexts none = CalcHotColdTexts({}, {1, 2}, 20);
    EXPECT_EQ(none.hot, QStringLiteral("01 02 03 04 05 06"));
    EXPECT_EQ(none.cold, QStringLiteral("20 19 18 17 16 15"));
    // With no position marked, the drawings count for nothing and the result equals that of an
    // empty list.
    EXPECT_EQ(CalcHotColdTexts(rows, {}, 20).hot, none.hot);
    // Only the marked positions count: position 2 holds 07 twice and 08 once.
    EXPECT_TRUE(CalcHotColdTexts(rows, {2}, 20).hot.startsWith(QStringLiteral("07 08 01")));
    // Position 1 holds a readable 03, yet the doubled space further on still makes the call throw.
    EXPECT_THROW(CalcHotColdTexts(Texts({"03  07"}), {1}, 20), EConvertError);
}

TEST(DrawingsFilterSettings, MissingKeysGiveTheLastTwentyDrawingsAndTheMainPositions) {
    QTemporaryDir dir;
    // The file name is appended directly to the folder, so the folder has to end with a slash.
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_EQ(DrawingsFilterSettingsPath(folder, 38), folder + QStringLiteral("Delete History Drawings.ini"));
    EXPECT_EQ(DrawingsFilterSettingsPath(folder, 39), folder + QStringLiteral("Hot-Cold Filter.ini"));
    // No such file exists in the new directory, so the reads below get defaults throughout.
    IniFile ini(DrawingsFilterSettingsPath(folder, 38));
    // The defaults are indexes from 0: 30 drawings give 30 - 20 = 10 up to 29, and with fewer than
    // twenty the start stays at 0. Without drawings both ends are -1, which selects nothing.
    struct Case {
        int drawings, from, to;
    } cases[] = {{30, 10, 29}, {20, 0, 19}, {5, 0, 4}, {0, -1, -1}};
    for (const Case& c : cases) {
        const DrawingsFilterSettings s = ReadDrawingsFilterSettings(ini, 38, c.drawings, 7, 6);
        EXPECT_EQ(s.from, c.from) << c.drawings;
        EXPECT_EQ(s.to, c.to) << c.drawings;
        // Of seven positions the first six are marked, following the last two arguments, 7 and 6.
        EXPECT_EQ(s.marks, (std::vector<bool>{true, true, true, true, true, true, false}));
    }
}

TEST(DrawingsFilterSettings, WrittenSettingsAreReadBackAndIndexesBeyondTheDrawingsSelectNothing) {
    QTemporaryDir dir;
    const QString path = DrawingsFilterSettingsPath(dir.path() + QLatin1Char('/'), 39);
    {
        // The writer lives in an inner scope, so it is gone before the file's bytes are compared.
        IniFile ini(path);
        ASSERT_TRUE(WriteDrawingsFilterSettings(ini, 39, {3, 8, {true, false, true}}));
    }
    // Position keys count from 0 and the marks are stored as 1 or 0, one key per position.
    EXPECT_EQ(ReadBytes(path), "[HCF]\r\nfromdate=3\r\ntodate=8\r\npos0=1\r\npos1=0\r\npos2=1\r\n");
    IniFile ini(path);
    DrawingsFilterSettings s = ReadDrawingsFilterSettings(ini, 39, 10, 3, 3);
    EXPECT_EQ(s.from, 3);
    EXPECT_EQ(s.to, 8);
    EXPECT_EQ(s.marks, (std::vector<bool>{true, false, true}));
    // With 8 drawings the last index is 7, so the stored 8 turns into -1 and is not cut down to 7.
    // The fourth position has no key and lies past the three main ones, so it is unmarked.
    s = ReadDrawingsFilterSettings(ini, 39, 8, 4, 3); // To beyond the list; a fourth position unmarked
    EXPECT_EQ(s.to, -1);
    EXPECT_EQ(s.marks, (std::vector<bool>{true, false, true, false}));
    // The other kind's section is not read.
    EXPECT_EQ(ReadDrawingsFilterSettings(ini, 38, 10, 3, 1).from, 0);
}
