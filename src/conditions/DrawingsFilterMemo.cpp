/*
 * Writes and reads the memos of the two drawing kinds and computes the hot and cold lists from
 * past drawings. The readers cut at the separators the writers put in, so both sides must change
 * together. Damaged positions are tolerated and come back as nothing, whereas damaged counts or
 * drawings raise an error.
 */
#include "conditions/DrawingsFilterMemo.h"

#include "common/ParseRangeList.h"
#include "conditions/ConditionMemo.h"
#include "conditions/HotColdSplit.h"
#include "conditions/NumberGroups.h"
#include "metrics/FrequencyRanking.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

namespace {

// The text before the first c ("" when c does not occur).
QString Before(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    return at < 0 ? QString() : text.left(at);
}

// The text after the first c (the whole text when c does not occur).
QString After(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    return at < 0 ? text : text.mid(at + 1);
}

// A positions text as a number list, or nothing when it is none.
std::optional<std::vector<int>> PositionsOf(const QString& text) {
    try {
        return ParseRangeList(Trim(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The numbers and the condition of a hot or cold row.
void SplitRow(QString row, QString& numbers, QString& condition) {
    // Two passes drop the text through the second "[": "07 23[1 2][0-1]" becomes "1 2][0-1]", then
    // "0-1]", which leaves the condition "0-1". The row is taken by value because it is cut down
    // here.
    numbers = Before(row, QLatin1Char('['));
    for (int i = 0; i < 2; ++i)
        if (row.contains(QLatin1Char('[')))
            row = After(row, QLatin1Char('['));
    condition = Before(row, QLatin1Char(']'));
}

} // namespace

QString HistoryDrawingsMemoText(const QStringList& rows, const QStringList& positions,
                                const QStringList& counts) {
    QString memo;
    for (const QString& row : rows)
        memo += row + QLatin1Char('|');
    memo += PositionsText(positions) + QLatin1Char('&') + PositionsText(counts);
    return Trim(memo);
}

QString HotColdMemoText(const HotColdRows& rows, const QStringList& positions) {
    // Both rows carry the same positions, which is why ReadHotColdMemo can take them from the hot
    // row alone.
    const QString part = QLatin1Char('[') + PositionsText(positions) + QStringLiteral("][");
    const QString memo = Trim(rows.hotNumbers) + part + rows.hotCondition + QStringLiteral("]|") +
                         Trim(rows.coldNumbers) + part + rows.coldCondition + QStringLiteral("]|$1AND");
    return Trim(memo);
}

HistoryDrawingsMemo ReadHistoryDrawingsMemo(const QString& memo) {
    HistoryDrawingsMemo read;
    QString rest = memo;
    while (rest.contains(QLatin1Char('|'))) {
        read.rows << Before(rest, QLatin1Char('|'));
        rest = After(rest, QLatin1Char('|'));
    }
    if (rest.contains(QLatin1Char('&')))
        read.positions = PositionsOf(Before(rest, QLatin1Char('&')));
    // Without an "&" After returns the whole rest, which is then read as the counts. "05 12|1 2&4
    // 5" gives one row, positions 1 and 2, and counts 4 and 5.
    read.counts = ParseRangeList(After(rest, QLatin1Char('&')));
    return read;
}

std::optional<HotColdMemo> ReadHotColdMemo(const QString& memo) {
    if (!memo.contains(QLatin1Char('|')))
        return std::nullopt;
    HotColdMemo read;
    const QString hot = Before(memo, QLatin1Char('|'));
    const QString rest = After(memo, QLatin1Char('|'));
    SplitRow(hot, read.rows.hotNumbers, read.rows.hotCondition);
    // Stopping at the second "|" keeps the "$1AND" tail out of the cold row. If that bar is
    // missing, both cold parts are empty.
    SplitRow(Before(rest, QLatin1Char('|')), read.rows.coldNumbers, read.rows.coldCondition);
    if (hot.contains(QLatin1Char('[')))
        read.positions = PositionsOf(Before(After(hot, QLatin1Char('[')), QLatin1Char(']')));
    return read;
}

// Every row is parsed before the ranking starts, so one unreadable drawing raises an error and no
// partial result is returned.
HotColdTexts CalcHotColdTexts(const QStringList& historyRows, const std::vector<int>& positions,
                              int maxNumber) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(static_cast<size_t>(historyRows.size()));
    for (const QString& row : historyRows)
        drawings.push_back(ParseRangeList(Trim(row)));
    const HotColdSplit split =
        SplitHotCold(RankNumbersByFrequency(drawings, positions, maxNumber), maxNumber);
    return {NumberListText(split.hot), NumberListText(split.cold)};
}
