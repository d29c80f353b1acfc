/*
 * Converts between the values of the condition dialogs and the text in which they are stored.
 * ListMemoText and ReadListMemo handle the whole memo, BuildConditionRow and SplitConditionRow a
 * single row whose layout depends on the kind. Nothing is escaped, so a "|", "[" or "]" inside a
 * part would shift the cuts; callers must keep them out.
 */
#include "conditions/ConditionMemo.h"

#include "filtering/MemoReading.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <string>

namespace {

// Takes the text before c from the front of text and drops everything through c.
QString TakeBefore(std::string& text, char c) {
    const QString part = QString::fromStdString(TextBefore(text, c));
    DropThrough(text, c);
    return part;
}

} // namespace

QString ListMemoText(const ListMemo& memo) {
    QString text;
    for (const QString& row : memo.rows)
        text += row + QLatin1Char('|');
    return text + QLatin1Char('$') + QLatin1Char(memo.flag ? '1' : '0') + memo.logic;
}

std::optional<ListMemo> ReadListMemo(const QString& memo) {
    if (memo.isEmpty())
        return std::nullopt;
    ListMemo read;
    QString rest = memo;
    // The last row also ends in "|", so the loop stops with only the tail left. A bar inside the
    // logic text would be taken for the end of another row.
    for (qsizetype bar = rest.indexOf(QLatin1Char('|')); bar >= 0; bar = rest.indexOf(QLatin1Char('|'))) {
        read.rows << rest.left(bar);
        rest.remove(0, bar + 1);
    }
    // The mark is dropped without being compared. From "$1AND" this leaves "1AND", hence a set
    // flag and the logic "AND".
    rest.remove(0, 1);
    read.flag = StrToInt(rest.left(1)) != 0;
    read.logic = rest.mid(1);
    return read;
}

QString ShownLogicText(const QString& logic) {
    if (logic == QLatin1String("&&"))
        return QStringLiteral("AND");
    if (logic == QLatin1String("##"))
        return QStringLiteral("OR");
    return logic;
}

QString PositionsPart(const QStringList& ticked) {
    QString part;
    for (const QString& position : ticked)
        part += position + QLatin1Char(' ');
    return part;
}

QString PositionsText(const QStringList& ticked) {
    return ticked.join(QLatin1Char(' '));
}

QString BuildConditionRow(int kind, const RowInputs& in) {
    QString row;
    if (kind >= 22 && kind <= 24)
        row = in.name + QLatin1Char('[');
    else if (kind == 25)
        row = in.rangeFrom + QLatin1Char('-') + in.rangeTo + QLatin1Char('[');
    else if (kind == 28)
        row = in.key + QLatin1Char('[') + Trim(in.numbers) + QStringLiteral("][");
    else if (kind >= 26 && kind <= 37)
        row = Trim(in.numbers) + QLatin1Char('[');
    row += PositionsPart(in.positions) + QLatin1Char(']');
    if (kind != 27)
        row += QLatin1Char('[') + in.condition + QLatin1Char(']');
    return row;
}

RowParts SplitConditionRow(int kind, const QString& row) {
    // The row is cut as UTF-8 bytes; the brackets are ASCII and cannot occur inside a longer
    // character.
    std::string rest = row.toStdString();
    RowParts parts;
    parts.head = TakeBefore(rest, '[');
    if (kind == 28) {
        parts.numbers = Trim(TakeBefore(rest, ']'));
        // Skips the bracket that opens the positions. "05[01 07][1 2 ][2-3]" gives the head "05",
        // the numbers "01 07", the positions "1 2" and the condition "2-3".
        DropThrough(rest, '[');
    }
    parts.positions = Trim(TakeBefore(rest, ']'));
    if (kind != 27) {
        DropThrough(rest, '[');
        parts.condition = QString::fromStdString(TextBefore(rest, ']'));
    }
    return parts;
}
