#include "DrawingFit.h"

#include "LotteryState.h"
#include "bonus/BonusPool.h"
#include "platform/Trim.h"

#include <QDate>
#include <QLocale>
#include <QStringDecoder>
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
        lottery.bonusHighest > 0 ? std::min(lottery.bonusHighest, kHighestNumber) : lottery.highest;
    lottery.drawn = std::max(lottery.drawn, 1);
    lottery.bonus = std::max(lottery.bonus, 0);
    return lottery;
}

// A whole number written with `minDigits` to `maxDigits` decimal digits and nothing else.
std::optional<int> Digits(QStringView text, int minDigits, int maxDigits) {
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
               AllWithin(numbers, 0, drawn, lottery.highest) &&
               AllWithin(numbers, drawn, count, kHighestNumber) && FirstDifferent(numbers, drawn);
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

// The first field of a line, as FieldsOf(Trim(line)) gives it, without splitting the rest.
QStringView FirstField(const QString& line) {
    QString::const_iterator start = line.begin();
    QString::const_iterator end = line.end();
    while (start != end && start->unicode() <= ' ')
        ++start;
    while (end != start && (end - 1)->unicode() <= ' ')
        --end;
    return QStringView(start, std::find_if(start, end, IsFieldGap));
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

// Of numbers that are no drawing of the lottery, the first that lies above its pool, said before the
// rule ("75 is above 49, the highest number of this lottery; "): a slip of the keys, or a drawing of
// a larger pool. "" when none does.
QString AboveHighest(const std::vector<int>& numbers, const LotteryShape& lottery, DrawingRules rules) {
    const auto drawn = std::min(numbers.size(), static_cast<std::size_t>(lottery.drawn));
    for (std::size_t i = 0; i < drawn; ++i)
        if (numbers[i] > lottery.highest)
            return QStringLiteral("%1 is above %2, the highest number of this lottery; ")
                .arg(TwoDigits(numbers[i]))
                .arg(lottery.highest);
    const std::size_t counted = static_cast<std::size_t>(lottery.drawn + lottery.bonus);
    if (rules == DrawingRules::Today && numbers.size() == counted)
        for (std::size_t i = drawn; i < numbers.size(); ++i)
            if (numbers[i] > lottery.bonusHighest)
                return QStringLiteral("the bonus number %1 is above %2, the highest bonus number of this "
                                      "lottery; ")
                    .arg(TwoDigits(numbers[i]))
                    .arg(lottery.bonusHighest);
    return QString();
}

// Why numbers that are no drawing of the lottery under the rules are none, in a few words and
// without the rule: "it holds 4 numbers, fewer than 5", "75 is above 70, the highest number of this
// lottery", "12 stands twice among its first 5 numbers".
QString ShortMisfit(const std::vector<int>& numbers, const LotteryShape& lottery, DrawingRules rules) {
    const QString above = AboveHighest(numbers, lottery, rules);
    if (!above.isEmpty())
        return above.chopped(2); // without its "; "
    const auto count = static_cast<int>(numbers.size());
    const int most = rules == DrawingRules::History ? static_cast<int>(HistoryMost(lottery))
                                                    : lottery.drawn + lottery.bonus;
    if (count < lottery.drawn)
        return QStringLiteral("it holds %1, fewer than %2").arg(Count(count, "number")).arg(lottery.drawn);
    if (count > most)
        return QStringLiteral("it holds %1, more than %2").arg(Count(count, "number")).arg(most);
    if (rules == DrawingRules::Today && count != lottery.drawn)
        return QStringLiteral("it holds %1, not %2 or %3")
            .arg(Count(count, "number"))
            .arg(lottery.drawn)
            .arg(most);
    const auto drawn = static_cast<std::size_t>(lottery.drawn);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] < 1)
            return QStringLiteral("%1 is no number from 1 to %2")
                .arg(TwoDigits(numbers[i]))
                .arg(i < drawn                        ? lottery.highest
                     : rules == DrawingRules::History ? kHighestNumber
                                                      : lottery.bonusHighest);
    for (std::size_t i = 0; i < drawn; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (numbers[i] == numbers[j])
                return QStringLiteral("%1 stands twice among its first %2 numbers")
                    .arg(TwoDigits(numbers[i]))
                    .arg(lottery.drawn);
    for (std::size_t i = drawn; i < numbers.size(); ++i)
        if (numbers[i] > kHighestNumber)
            return QStringLiteral("%1 is above %2").arg(TwoDigits(numbers[i])).arg(kHighestNumber);
    return QStringLiteral("it breaks the rule below");
}

constexpr qsizetype kQuotedLength = 80; // the most characters of a line a message quotes

// A character other than the blank that shows as a blank or as nothing (a no-break space, a soft
// hyphen, a zero-width space, a direction mark or override): a quoted line writes it out, so that
// it is never taken for a blank nor missed.
bool ShowsAsBlankOrNothing(QChar c) {
    if (c == QLatin1Char(' '))
        return false;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

// The text with its control characters written out, so that a message shows them and none of them
// ends or breaks it: "\t", "\r", "\n", and "\x" with two hex digits for the others, NUL too
// ("\x00": a "\0" before a digit would read as another character); a character that shows as a
// blank or as nothing too ("\xa0", "\u200b"); a half of a character (a lone surrogate) too, and
// one that stands for a byte that is no UTF-8 text (U+DC80 + the byte, as a settings file's text
// holds it) as that byte ("\xf4"). A backslash of the text is doubled, so that every escape stands
// for one character only.
QString Escaped(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        const bool paired = c.isHighSurrogate()
                                ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                : c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        if (c.isSurrogate() && !paired)
            shown +=
                code >= 0xdc80 && code <= 0xdcff
                    ? QStringLiteral("\\x%1").arg(static_cast<int>(code - 0xdc00), 2, 16, QLatin1Char('0'))
                    : QStringLiteral("\\u%1").arg(static_cast<int>(code), 4, 16, QLatin1Char('0'));
        else if (code == '\\')
            shown += QStringLiteral("\\\\");
        else if (code > 0xff && ShowsAsBlankOrNothing(c))
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(code), 4, 16, QLatin1Char('0'));
        else if (code >= 0x20 && code != 0x7f && (code < 0x80 || code > 0x9f) && !ShowsAsBlankOrNothing(c))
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

// The line as it was written: a line read from a file holds one Latin-1 character a byte, and
// bytes that are UTF-8 text (a character beyond 127 among them) are shown as that text.
QString AsWritten(const QString& line) {
    bool beyondAscii = false;
    for (const QChar c : line) {
        if (c.unicode() > 0xff)
            return line; // not bytes read from a file
        beyondAscii = beyondAscii || c.unicode() > 0x7f;
    }
    if (!beyondAscii)
        return line;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(line.toLatin1());
    return utf8.hasError() ? line : text;
}

} // namespace

QString QuotedLine(const QString& written) {
    const QString line = AsWritten(written);
    if (line.size() <= kQuotedLength)
        return QLatin1Char('"') + Escaped(line) + QLatin1Char('"');
    return QLatin1Char('"') + Escaped(line.left(kQuotedLength)) +
           QStringLiteral("...\" (%1 characters)").arg(line.size());
}

bool IsBlankLine(const QString& line) {
    return Trim(line).isEmpty() && !line.contains(QChar(u'\0'));
}

LotteryShape CurrentLotteryShape() {
    return {MaxNumber, DrawnCount, BonusCount, CurrentHighestBonusNumber()};
}

QString DrawingRuleText(const LotteryShape& given, DrawingRules rules) {
    const LotteryShape lottery = Bounded(given);
    QString rule;
    if (rules == DrawingRules::History) {
        rule = QStringLiteral("a drawing holds %1 to %2 numbers, ")
                   .arg(lottery.drawn)
                   .arg(HistoryMost(lottery)) +
               (lottery.drawn > 1 ? QStringLiteral("the first %1 different and from 1 to %2")
                                        .arg(lottery.drawn)
                                        .arg(lottery.highest)
                                  : QStringLiteral("the first from 1 to %1").arg(lottery.highest)) +
               QStringLiteral(", the others from 1 to %1").arg(kHighestNumber);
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
    return rule + QStringLiteral(", each of one or two digits, blanks or tabs between them (") +
           ExampleNumbers(lottery) + QLatin1Char(')');
}

namespace {

// The days a date text "a/b/yyyy" can stand for: a month/day/year and a day/month/year.
struct DateReadings {
    QDate monthFirst; // invalid when the text is no date month/day/year
    QDate dayFirst;   // invalid when the text is no date day/month/year
    bool TwoDays() const { return monthFirst.isValid() && dayFirst.isValid() && monthFirst != dayFirst; }
};

DateReadings ReadingsOf(QStringView date) {
    const QList<QStringView> parts = date.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    const std::optional<int> first = Digits(parts[0], 1, 2);
    const std::optional<int> second = Digits(parts[1], 1, 2);
    const std::optional<int> year = Digits(parts[2], 4, 4);
    if (!first || !second || !year)
        return {};
    return {QDate(*year, *first, *second), QDate(*year, *second, *first)};
}

// The day the date text stands for in the order; invalid when it is none (Mixed: when it can be two).
QDate DayOf(const DateReadings& readings, DateOrder order) {
    switch (order) {
    case DateOrder::MonthFirst:
        return readings.monthFirst;
    case DateOrder::DayFirst:
        return readings.dayFirst;
    case DateOrder::Mixed:
        break;
    }
    if (readings.TwoDays())
        return {};
    return readings.monthFirst.isValid() ? readings.monthFirst : readings.dayFirst;
}

// How a date is to be written in the order, with an example: "month/day/year (12/25/2012)".
QString DateForm(DateOrder order) {
    return order == DateOrder::DayFirst ? QStringLiteral("day/month/year (25/12/2012)")
                                        : QStringLiteral("month/day/year (12/25/2012)");
}

QString DayInWords(const QDate& day) {
    return QLocale::c().toString(day, QStringLiteral("MMMM d, yyyy"));
}

// Why the date text is no date in the order.
QString NoDateWhy(const QString& date, const DateReadings& readings, DateOrder order) {
    if (order == DateOrder::Mixed && readings.TwoDays())
        return QuotedLine(date) +
               QStringLiteral(" could be %1 or %2: the file writes some dates month/day/year "
                              "and others day/month/year; write them all one way.")
                   .arg(DayInWords(readings.monthFirst), DayInWords(readings.dayFirst));
    QString why = QuotedLine(date) + QStringLiteral(" is not a date; give it as ") + DateForm(order);
    if (order == DateOrder::DayFirst)
        why += QStringLiteral(", as the file writes its dates");
    return why + QLatin1Char('.');
}

QString NotADrawing(const QString& line) {
    return QuotedLine(line) + QStringLiteral(" is not a drawing: ");
}

QString NotANumber(const QString& line, const QString& field) {
    return NotADrawing(line) + QuotedLine(field) + QStringLiteral(" is not a number");
}

// Why a line holding a NUL character is no drawing.
QString NulWhy(const QString& line) {
    const auto nul = [](QChar c) { return c == QChar(u'\0'); };
    const QString cause = QStringLiteral("a part of the file that was cut off or written over");
    if (std::all_of(line.begin(), line.end(), nul))
        return line.size() == 1
                   ? QStringLiteral("1 NUL character and nothing else is not a drawing: %1.").arg(cause)
                   : QStringLiteral("%1 NUL characters and nothing else are not a drawing: %2.")
                         .arg(line.size())
                         .arg(cause);
    return NotADrawing(line) + QStringLiteral("it holds a NUL character (%1).").arg(cause);
}

} // namespace

bool IsDateSlip(const QString& line, DateOrder order) {
    if (order == DateOrder::Mixed)
        return false;
    const DateReadings readings = ReadingsOf(FirstField(line));
    return order == DateOrder::MonthFirst ? !readings.monthFirst.isValid() && readings.dayFirst.isValid()
                                          : !readings.dayFirst.isValid() && readings.monthFirst.isValid();
}

QString DateText(const QDate& day, DateOrder order) {
    return order == DateOrder::DayFirst
               ? QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year())
               : QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
}

namespace {

// The order the witnesses show: the one side alone, or the side of nearly all of them when the
// other's are a few slips (kFewDateSlips); else Mixed.
DateOrder OrderShown(int dayFirst, int monthFirst) {
    if (dayFirst == 0)
        return DateOrder::MonthFirst;
    if (monthFirst == 0)
        return DateOrder::DayFirst;
    const int fewer = std::min(dayFirst, monthFirst);
    if (fewer > kFewDateSlips || fewer * 20 > dayFirst + monthFirst)
        return DateOrder::Mixed;
    return dayFirst > monthFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

} // namespace

FileDates DatesOf(const QStringList& lines, const QList<int>* lineNumbers) {
    FileDates dates;
    const auto lineOf = [&](qsizetype i) {
        return lineNumbers != nullptr ? (*lineNumbers)[i] : static_cast<int>(i + 1);
    };
    std::vector<DateReadings> readings(static_cast<std::size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView date = FirstField(lines[i]);
        if (date.isEmpty())
            continue;
        const DateReadings& read = readings[static_cast<std::size_t>(i)] = ReadingsOf(date);
        const bool monthFirst = read.monthFirst.isValid();
        const bool dayFirst = read.dayFirst.isValid();
        dates.monthFirstCount += monthFirst && !dayFirst ? 1 : 0;
        dates.dayFirstCount += dayFirst && !monthFirst ? 1 : 0;
        DateWitness* witness = monthFirst && !dayFirst   ? &dates.monthFirst
                               : dayFirst && !monthFirst ? &dates.dayFirst
                               : read.TwoDays()          ? &dates.eitherWay
                                                         : nullptr;
        if (witness != nullptr && witness->line == 0)
            *witness = {lineOf(i), date.toString()};
    }
    dates.order = OrderShown(dates.dayFirstCount, dates.monthFirstCount);
    // The order of the lines: each day read in the order of the dates, against the day before it.
    int forward = 0;
    int backward = 0;
    QDate before;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QDate day = DayOf(readings[static_cast<std::size_t>(i)], dates.order);
        if (!day.isValid())
            continue;
        if (!before.isValid())
            dates.newest = {lineOf(i), FirstField(lines[i]).toString()};
        else if (day < before)
            ++backward;
        else if (day > before)
            ++forward;
        before = day;
    }
    dates.newestFirst = backward > forward;
    if (!dates.newestFirst)
        dates.newest = {};
    return dates;
}

QString DatesNote(const FileDates& dates, const QString& file) {
    const auto witness = [](const DateWitness& w) {
        return QStringLiteral("line %1: %2").arg(w.line).arg(QuotedLine(w.date));
    };
    QString note;
    switch (dates.order) {
    case DateOrder::MonthFirst:
        break;
    case DateOrder::DayFirst:
        note =
            file + QStringLiteral(" writes its dates day/month/year (%1), and every date of it is read so; "
                                  "Edit Drawings writes a new drawing's date so too.")
                       .arg(witness(dates.dayFirst));
        break;
    case DateOrder::Mixed:
        note = file +
               QStringLiteral(" writes some dates month/day/year (%1) and others day/month/year "
                              "(%2): a date that can be read as two different days is left out. Write its "
                              "dates one way in a text editor.")
                   .arg(witness(dates.monthFirst), witness(dates.dayFirst));
        break;
    }
    if (!dates.newestFirst)
        return note;
    return note + (note.isEmpty() ? file : QStringLiteral(" It")) +
           QStringLiteral(" lists its drawings newest first (%1): every window takes them in the order of "
                          "their days, the newest last, and Edit Drawings adds a new drawing at the top.")
               .arg(witness(dates.newest));
}

QString DrawingLine::Text() const {
    return numbers.empty() ? date : date + QLatin1Char(' ') + NumbersText();
}

QString SameDrawingKey(const DrawingLine& drawing) {
    return DateText(drawing.day, DateOrder::MonthFirst) + QLatin1Char(' ') + drawing.NumbersText();
}

QString DrawingLine::NumbersText() const {
    QString text;
    text.reserve(static_cast<qsizetype>(numbers.size()) * 3);
    for (const int number : numbers) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += TwoDigits(number);
    }
    return text;
}

QStringList LineFields(const QString& line) {
    return FieldsOf(Trim(line));
}

DrawingLine ReadDrawingLine(const QString& line, DateOrder order) {
    DrawingLine read;
    // No drawing is written with a NUL character: a line holding one is part of a file cut off or
    // written over, whatever else it holds.
    if (line.contains(QChar(u'\0'))) {
        read.why = NulWhy(line);
        return read;
    }
    const QStringList fields = LineFields(line);
    const DateReadings readings = fields.isEmpty() ? DateReadings() : ReadingsOf(fields[0]);
    const QDate day = DayOf(readings, order);
    if (fields.size() == 1 && day.isValid()) { // a date without numbers: the fit check says why
        read.date = fields[0];
        read.day = day;
        return read;
    }
    if (!day.isValid() && !fields.isEmpty()) {
        // Fields separated by other marks (a spreadsheet's CSV): the date and the numbers run
        // together in the first field.
        const auto mark = std::find_if(fields[0].begin(), fields[0].end(), [](QChar c) {
            return c == QLatin1Char(';') || c == QLatin1Char(',');
        });
        if (mark != fields[0].end()) {
            read.why = NotADrawing(line) +
                       QStringLiteral("its fields are separated by %1; separate the date, written %2, "
                                      "and the drawn numbers by blanks or tabs.")
                           .arg(*mark == QLatin1Char(';') ? QStringLiteral("semicolons (;)")
                                                          : QStringLiteral("commas (,)"),
                                DateForm(order));
            return read;
        }
    }
    if (fields.size() < 2) {
        read.why = NotADrawing(line) +
                   QStringLiteral("give the date as %1, then the drawn numbers.").arg(DateForm(order));
        return read;
    }
    if (!day.isValid()) {
        read.why = NotADrawing(line) + NoDateWhy(fields[0], readings, order);
        return read;
    }
    read.date = fields[0];
    read.day = day;
    read.numbers.reserve(static_cast<std::size_t>(fields.size() - 1));
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const std::optional<int> number = Digits(fields[i], 1, 2);
        if (!number) {
            read.numbers.clear();
            read.unreadNumber = fields[i];
            read.why = NotANumber(line, fields[i]) + QLatin1Char('.');
            return read;
        }
        read.numbers.push_back(*number);
    }
    return read;
}

QString DrawingMisfit(const QString& line, const DrawingLine& read, const LotteryShape& given,
                      DrawingRules rules, RuleSaid said) {
    const LotteryShape lottery = Bounded(given);
    const bool ruleHere = said == RuleSaid::WithTheLine;
    if (!read.unreadNumber.isEmpty())
        return NotANumber(line, read.unreadNumber) +
               (ruleHere ? QStringLiteral("; ") + DrawingRuleText(lottery, rules) : QString()) +
               QLatin1Char('.');
    if (!read.Read())
        return read.why;
    if (NumbersFit(read.numbers, lottery, rules))
        return QString();
    return QuotedLine(line) + QStringLiteral(" is not a drawing of this lottery: ") +
           (ruleHere ? AboveHighest(read.numbers, lottery, rules) + DrawingRuleText(lottery, rules)
                     : ShortMisfit(read.numbers, lottery, rules)) +
           QLatin1Char('.');
}

bool NamesNumberAboveHighest(const QString& misfit) {
    return misfit.contains(QStringLiteral(", the highest number of this lottery"));
}

QString DrawingRuleSentence(const LotteryShape& lottery, DrawingRules rules) {
    const QString rule = DrawingRuleText(lottery, rules);
    return rule.left(1).toUpper() + rule.mid(1) + QLatin1Char('.');
}

QString DrawingMisfit(const QString& line, const LotteryShape& lottery, DrawingRules rules) {
    return DrawingMisfit(line, ReadDrawingLine(line), lottery, rules);
}

LineMisfit FirstMisfitLine(const QStringList& lines, const LotteryShape& lottery, DrawingRules rules) {
    const DateOrder order = DatesOf(lines).order;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i]) || IsDateSlip(lines[i], order))
            continue;
        QString why = DrawingMisfit(lines[i], ReadDrawingLine(lines[i], order), lottery, rules);
        if (!why.isEmpty())
            return {i, why};
    }
    return {};
}
