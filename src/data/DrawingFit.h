#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Whether a drawings-file line can be a drawing of a lottery: the one check that the drawings
// editor, the import of a drawings file and the default conditions apply.
//
// A drawing line is a calendar date written month/day/year (month and day of one or two digits,
// the year of four), one blank, and the drawn numbers: two-digit texts separated by single blanks,
// the lottery's main numbers first, each once, then its bonus numbers.
//
// Every reader takes a line through ReadDrawingLine, so that all of them take the same date and
// numbers from it; what can be read without doubt is read alike everywhere: blanks and tabs
// around the line, a tab or a run of blanks between its fields, a number written with one digit.

// A line read as a drawing: its date as written and its numbers, or why it is none.
struct DrawingLine {
    QString date;
    std::vector<int> numbers;
    QString why; // "" when the line was read; else what is wrong, the line quoted (QuotedLine)
    bool Read() const { return why.isEmpty(); }
    // The drawing as a drawings file writes it: the date, one blank, the numbers as two-digit
    // texts separated by single blanks.
    QString Text() const;
};
DrawingLine ReadDrawingLine(const QString& line);

// The figures of a lottery that its drawings follow.
struct LotteryShape {
    int highest = 0;      // highest main number
    int drawn = 0;        // main numbers in a drawing
    int bonus = 0;        // bonus numbers after them
    int bonusHighest = 0; // highest bonus number; 0 when not known (then up to 80)
};

// The current lottery's figures (LotteryState), with its highest bonus number from the lottery
// table.
LotteryShape CurrentLotteryShape();

enum class DrawingRules {
    // A drawing of the lottery as it is played today: exactly its drawn count of main numbers from
    // 1 to its highest number, followed by all of its bonus numbers or by none.
    Today,
    // A drawing a history may hold from earlier rules: at least the drawn count of numbers and at
    // most twice as many as a drawing holds today with its bonus numbers, every number from 1 to
    // 80, the main ones different.
    History,
};

// The rule in words, as the messages give it: "a drawing holds 5 different numbers from 1 to 69,
// then 1 bonus number from 1 to 26 or none, ... (07 21 35 49 63 13)"; the example at its end is a
// drawing of the lottery's own figures.
QString DrawingRuleText(const LotteryShape& lottery, DrawingRules rules);

// A line of a file as a message quotes it: in double quotes, cut after its first 80 characters
// ("...", then how long the line is) so that a long line stays readable, its control characters
// written out ("\x00", "\t", "\x01") so that none of them cuts or breaks the message, and its
// backslashes doubled ("\\"), so that no escape can be mistaken for the text.
QString QuotedLine(const QString& line);

// True when the line holds nothing but blanks and control characters: no drawing, and passed over
// by every reader of a drawings history.
bool IsBlankLine(const QString& line);

// True when the text is a calendar date written month/day/year.
bool IsDrawingDate(const QString& date);

// Why the line cannot be a drawing of the lottery under the rules, or "" when it can. The reason
// names the line (QuotedLine) and states the rule.
QString DrawingMisfit(const QString& line, const LotteryShape& lottery, DrawingRules rules);
// The same for a line already read.
QString DrawingMisfit(const QString& line, const DrawingLine& read, const LotteryShape& lottery,
                      DrawingRules rules);
// The first line that is no drawing of the lottery under the rules, blank lines passed over: its
// index (-1 when every other line is a drawing) and why (DrawingMisfit).
struct LineMisfit {
    qsizetype index = -1;
    QString why;
};
LineMisfit FirstMisfitLine(const QStringList& lines, const LotteryShape& lottery, DrawingRules rules);
inline bool DrawingFits(const QString& line, const LotteryShape& lottery, DrawingRules rules) {
    return DrawingMisfit(line, lottery, rules).isEmpty();
}
