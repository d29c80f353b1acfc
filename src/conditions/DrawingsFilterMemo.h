#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The condition memos of the two drawing kinds, as the Drawings Filter dialog writes them and the
// filtering engine reads them:
//
//   38 "Delete History Drawings":  { drawing "|" } positions "&" counts
//                                  05 12 19 33 41|02 08 19 25 40|1 2 3 4 5&4 5
//   39 "Hot-Cold Filter":          hot "[" positions "][" condition "]|" cold "[" ... "]|$1AND"
//                                  07 23 41[1 2 3 4 5][0-1]|15 30 44[1 2 3 4 5][0]|$1AND
//
// Positions and counts are joined by single blanks without a trailing one; the numbers parts are
// trimmed, as the engine reads them unchanged; conditions stand as typed. Both memos are trimmed
// as a whole.

constexpr int kHistoryDrawingsKind = 38;
constexpr int kHotColdKind = 39;

QString HistoryDrawingsMemoText(const QStringList& rows, const QStringList& positions,
                                const QStringList& counts);

struct HotColdRows {
    QString hotNumbers;
    QString hotCondition;
    QString coldNumbers;
    QString coldCondition;
};
QString HotColdMemoText(const HotColdRows& rows, const QStringList& positions);

// A stored kind-38 memo read back for the dialog. Every text before a "|" is a row; of the rest the
// text after the first "&" is the list of match counts. The positions before the "&" are given
// only when the memo holds an "&" and they read as a number list.
struct HistoryDrawingsMemo {
    QStringList rows;
    std::optional<std::vector<int>> positions;
    std::vector<int> counts;
};
// The empty memo gives no rows and no counts. Counts that are no number list raise EConvertError.
HistoryDrawingsMemo ReadHistoryDrawingsMemo(const QString& memo);

// A stored kind-39 memo read back for the dialog: nothing unless the memo holds a "|". Of each row
// the numbers are the text before its first "[", the condition the text after its second "[" up to
// the next "]"; a missing bracket gives "" for the part before it. The positions are those of the
// hot row, given only when they read as a number list.
struct HotColdMemo {
    HotColdRows rows;
    std::optional<std::vector<int>> positions;
};
std::optional<HotColdMemo> ReadHotColdMemo(const QString& memo);

// The hot and cold list texts of a range of past drawings (each row a numbers text, read trimmed
// with ParseRangeList) at the given positions: the split of the frequency ranking with
// c = maxNumber / 3, each list two-digit numbers joined by blanks. A row that is no number list
// raises EConvertError.
struct HotColdTexts {
    QString hot;
    QString cold;
};
HotColdTexts CalcHotColdTexts(const QStringList& historyRows, const std::vector<int>& positions,
                              int maxNumber);
