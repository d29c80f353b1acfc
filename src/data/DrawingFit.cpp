#include "DrawingFit.h"

#include "LotteryState.h"
#include "bonus/BonusPool.h"
#include "platform/Trim.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

namespace {

constexpr int kHighestNumber = 80; // no lottery draws a number above 80

LotteryShape Bounded(LotteryShape lottery) {
    lottery.highest = std::clamp(lottery.highest, 0, kHighestNumber);
    lottery.bonusHighest =
        lottery.bonusHighest > 0 ? std::min(lottery.bonusHighest, kHighestNumber) : kHighestNumber;
    lottery.drawn = std::max(lottery.drawn, 1);
    lottery.bonus = std::max(lottery.bonus, 0);
    return lottery;
}

// A whole number written with `minDigits` to `maxDigits` decimal digits and nothing else.
std::optional<int> Digits(const QString& text, int minDigits, int maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool AllWithin(const std::vector<int>& numbers, std::size_t first, std::size_t last, int highest) {
    return std::all_of(numbers.begin() + first, numbers.begin() + last,
                       [highest](int n) { return n >= 1 && n <= highest; });
}

bool FirstDifferent(const std::vector<int>& numbers, std::size_t count) {
    std::bitset<100> seen;
    for (std::size_t i = 0; i < count; ++i) {
        if (seen[static_cast<std::size_t>(numbers[i])])
            return false;
        seen.set(static_cast<std::size_t>(numbers[i]));
    }
    return true;
}

// The most numbers a drawing of earlier rules holds: as many again as today's drawing with its
// bonus numbers (no more: a longer line is no drawing, but text run together).
std::size_t HistoryMost(const LotteryShape& lottery) {
    return 2 * static_cast<std::size_t>(lottery.drawn + lottery.bonus);
}

bool NumbersFit(const std::vector<int>& numbers, const LotteryShape& lottery, DrawingRules rules) {
    const std::size_t count = numbers.size();
    const auto drawn = static_cast<std::size_t>(lottery.drawn);
    if (rules == DrawingRules::History)
        return count >= drawn && count <= HistoryMost(lottery) &&
               AllWithin(numbers, 0, count, kHighestNumber) && FirstDifferent(numbers, drawn);
    const auto withBonus = drawn + static_cast<std::size_t>(lottery.bonus);
    if (count != drawn && count != withBonus)
        return false;
    return AllWithin(numbers, 0, drawn, lottery.highest) && FirstDifferent(numbers, drawn) &&
           AllWithin(numbers, drawn, count, lottery.bonusHighest);
}

bool IsFieldGap(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The fields of a line: the texts between its blanks and tabs, however many stand together.
QStringList FieldsOf(const QString& line) {
    QStringList fields;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool gap = i == line.size() || IsFieldGap(line[i]);
        if (!gap && start < 0)
            start = i;
        else if (gap && start >= 0) {
            fields << line.mid(start, i - start);
            start = -1;
        }
    }
    return fields;
}

QString Count(int count, const char* what) {
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(what)).arg(count == 1 ? "" : "s");
}

QString TwoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// A drawing that follows the lottery's figures: its main numbers spread evenly over 1..highest,
// each the middle of its share, then its bonus numbers, each the top of its share of
// 1..bonusHighest (so they stand apart from the main numbers).
QString ExampleNumbers(const LotteryShape& lottery) {
    QStringList numbers;
    const int highest = std::max(lottery.highest, lottery.drawn);
    for (int i = 1; i <= lottery.drawn; ++i)
        numbers << TwoDigits(((2 * i - 1) * highest + 2 * lottery.drawn - 1) / (2 * lottery.drawn));
    const int bonusHighest = std::max(lottery.bonusHighest, lottery.bonus);
    for (int i = 1; i <= lottery.bonus; ++i)
        numbers << TwoDigits(i * bonusHighest / lottery.bonus);
    return numbers.join(QLatin1Char(' '));
}

constexpr qsizetype kQuotedLength = 80; // the most characters of a line a message quotes

// The text with its control characters written out, so that a message shows them and none of them
// ends or breaks it: "\t", "\r", "\n", and "\x" with two hex digits for the others, NUL too
// ("\x00": a "\0" before a digit would read as another character). A backslash of the text is
// doubled, so that every escape stands for one character only.
QString Escaped(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == '\\')
            shown += QStringLiteral("\\\\");
        else if (code >= 0x20 && code != 0x7f && (code < 0x80 || code > 0x9f))
            shown += c;
        else if (code == '\t')
            shown += QStringLiteral("\\t");
        else if (code == '\r')
            shown += QStringLiteral("\\r");
        else if (code == '\n')
            shown += QStringLiteral("\\n");
        else
            shown += QStringLiteral("\\x%1").arg(static_cast<int>(code), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace

QString QuotedLine(const QString& line) {
    if (line.size() <= kQuotedLength)
        return QLatin1Char('"') + Escaped(line) + QLatin1Char('"');
    return QLatin1Char('"') + Escaped(line.left(kQuotedLength)) +
           QStringLiteral("...\" (%1 characters)").arg(line.size());
}

bool IsBlankLine(const QString& line) {
    return Trim(line).isEmpty();
}

LotteryShape CurrentLotteryShape() {
    return {MaxNumber, DrawnCount, BonusCount, CurrentHighestBonusNumber()};
}

QString DrawingRuleText(const LotteryShape& given, DrawingRules rules) {
    const LotteryShape lottery = Bounded(given);
    QString rule;
    if (rules == DrawingRules::History) {
        rule = QStringLiteral("a drawing holds %1 to %2 numbers from 1 to %3")
                   .arg(lottery.drawn)
                   .arg(HistoryMost(lottery))
                   .arg(kHighestNumber);
        if (lottery.drawn > 1)
            rule += QStringLiteral(", the first %1 different").arg(lottery.drawn);
    } else {
        rule = QStringLiteral("a drawing holds %1 from 1 to %2")
                   .arg(lottery.drawn > 1 ? QStringLiteral("%1 different numbers").arg(lottery.drawn)
                                          : Count(lottery.drawn, "number"))
                   .arg(lottery.highest);
        if (lottery.bonus > 0)
            rule += QStringLiteral(", then %1 from 1 to %2 or none")
                        .arg(Count(lottery.bonus, "bonus number"))
                        .arg(lottery.bonusHighest);
    }
    return rule + QStringLiteral(", each number written with two digits and single blanks between them (") +
           ExampleNumbers(lottery) + QLatin1Char(')');
}

bool IsDrawingDate(const QString& date) {
    const QStringList parts = date.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    const std::optional<int> month = Digits(parts[0], 1, 2);
    const std::optional<int> day = Digits(parts[1], 1, 2);
    const std::optional<int> year = Digits(parts[2], 4, 4);
    return month && day && year && QDate(*year, *month, *day).isValid();
}

QString DrawingLine::Text() const {
    QString text = date;
    for (const int number : numbers)
        text += QLatin1Char(' ') + TwoDigits(number);
    return text;
}

DrawingLine ReadDrawingLine(const QString& line) {
    DrawingLine read;
    // No drawing is written with a NUL character: a line holding one is part of a file cut off or
    // written over, whatever else it holds.
    if (line.contains(QChar(u'\0'))) {
        read.why = QuotedLine(line) + QStringLiteral(" is not a drawing: it holds a NUL character (a part of "
                                                     "the file that was cut off or written over).");
        return read;
    }
    const QStringList fields = FieldsOf(Trim(line));
    if (fields.size() == 1 && IsDrawingDate(fields[0])) { // a date without numbers: the fit check says why
        read.date = fields[0];
        return read;
    }
    if (fields.size() < 2) {
        read.why = QuotedLine(line) + QStringLiteral(" is not a drawing: give the date as month/day/year "
                                                     "(12/25/2012), one blank and the drawn numbers.");
        return read;
    }
    if (!IsDrawingDate(fields[0])) {
        read.why = QuotedLine(line) + QStringLiteral(" is not a drawing: ") + QuotedLine(fields[0]) +
                   QStringLiteral(" is not a date; give it as month/day/year (12/25/2012).");
        return read;
    }
    read.date = fields[0];
    read.numbers.reserve(static_cast<std::size_t>(fields.size() - 1));
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const std::optional<int> number = Digits(fields[i], 1, 2);
        if (!number) {
            read.numbers.clear();
            read.why = QuotedLine(line) + QStringLiteral(" is not a drawing: ") + QuotedLine(fields[i]) +
                       QStringLiteral(" is not a number; give the numbers with two digits each and single "
                                      "blanks between them (01 05 11 23 45 53).");
            return read;
        }
        read.numbers.push_back(*number);
    }
    return read;
}

QString DrawingMisfit(const QString& line, const DrawingLine& read, const LotteryShape& given,
                      DrawingRules rules) {
    if (!read.Read())
        return read.why;
    const LotteryShape lottery = Bounded(given);
    if (!NumbersFit(read.numbers, lottery, rules))
        return QuotedLine(line) + QStringLiteral(" is not a drawing of this lottery: ") +
               DrawingRuleText(lottery, rules) + QLatin1Char('.');
    return QString();
}

QString DrawingMisfit(const QString& line, const LotteryShape& lottery, DrawingRules rules) {
    return DrawingMisfit(line, ReadDrawingLine(line), lottery, rules);
}

LineMisfit FirstMisfitLine(const QStringList& lines, const LotteryShape& lottery, DrawingRules rules) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i]))
            continue;
        QString why = DrawingMisfit(lines[i], lottery, rules);
        if (!why.isEmpty())
            return {i, why};
    }
    return {};
}
