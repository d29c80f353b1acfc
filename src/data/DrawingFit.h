#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

// Whether a drawings-file line can be a drawing of a lottery: the one check that every reader of a
// history (HistoryOf), the drawings editor, Import and Load Drawings apply.
//
// A drawing line is a calendar date (month, day and year separated by "/", month and day of one
// or two digits, the year of four), one blank, and the drawn numbers: two-digit texts separated by
// single blanks, the lottery's main numbers first, each once, then its bonus numbers. The program
// writes its dates month/day/year; a history written day/month/year is read so when one of its
// dates shows it (FileDates).
//
// Every reader takes a line through ReadDrawingLine, so that all of them take the same date and
// numbers from it; what can be read without doubt is read alike everywhere: blanks and tabs
// around the line, a tab or a run of blanks between its fields, a number written with one digit.

// How a file writes the dates of its drawings.
enum class DateOrder {
    MonthFirst, // month/day/year (12/25/2012), as the program writes them; so too when no date
                // of the file shows either way
    DayFirst,   // day/month/year (25/12/2012): a date of the file can only be read so, and none
                // only month first
    Mixed,      // both ways: a date that reads as two different days is no drawing
};

// A line read as a drawing: its date as written and its numbers, or why it is none.
struct DrawingLine {
    QString date; // as written
    QDate day;    // the calendar day it stands for
    std::vector<int> numbers;
    QString why;          // "" when the line was read; else what is wrong, the line quoted (QuotedLine)
    QString unreadNumber; // the field that is no number, when that is why (DrawingMisfit adds the rule)
    bool Read() const { return why.isEmpty(); }
    // The drawing as a drawings file writes it: the date, one blank, the numbers as two-digit
    // texts separated by single blanks.
    QString Text() const;
    // Its numbers as that line writes them: two-digit texts separated by single blanks.
    QString NumbersText() const;
};
// A drawing as its day (month/day/year) and its numbers: "12/25/2012 07 21 35 49 63 26", however the
// line writes them. Two lines that give the same hold one drawing; a stored choice of a drawing
// keeps this text.
QString SameDrawingKey(const DrawingLine& drawing);

// The fields of a line as every reader takes them: the texts between its blanks and tabs, however
// many stand together, the line trimmed of blanks and control characters at its ends.
QStringList LineFields(const QString& line);
// The line read with its date in the given order (DateOrder::Mixed: a date read as the one day it
// can be, and refused when it can be two).
DrawingLine ReadDrawingLine(const QString& line, DateOrder dates = DateOrder::MonthFirst);

// A day as a drawings file writes it in the order: "12/25/2012" or "25/12/2012", without leading
// zeros (Mixed: month first).
QString DateText(const QDate& day, DateOrder order);

// What the dates of a file's lines show of the order they are written in: a date whose first
// field is above 12 can only be day/month/year, one whose second is can only be month/day/year.
// Such dates are the witnesses of the order. A file whose witnesses all show one order is written
// so; one whose witnesses of the other order are a few slips (at most kFewDateSlips lines, and at
// most one witness in 20) is written so too, and only those few lines, whose dates are no date in
// that order, are left out. A file with more witnesses on both sides is Mixed.
constexpr int kFewDateSlips = 10;
struct DateWitness {
    int line = 0; // the line of the file (from 1) of the first such date; 0 when there is none
    QString date; // that date as written
};
struct FileDates {
    DateOrder order = DateOrder::MonthFirst;
    DateWitness dayFirst;    // a date that can only be day/month/year
    DateWitness monthFirst;  // a date that can only be month/day/year
    DateWitness eitherWay;   // a date that reads as two different days (5/6/2012)
    int dayFirstCount = 0;   // the dates that can only be day/month/year
    int monthFirstCount = 0; // the dates that can only be month/day/year
    // The file lists its drawings newest first: read in the order, more of its dates step back
    // from the line before than forward. Every reader takes the drawings in the order of their
    // days all the same, the newest last.
    bool newestFirst = false;
    DateWitness newest; // of a file listed newest first: its first date
};
// The dates of the lines (blank ones and those without a date pass over); `lineNumbers` gives the
// line of the file each stands on (when null, its index + 1).
FileDates DatesOf(const QStringList& lines, const QList<int>* lineNumbers = nullptr);
// What is said once of a file whose dates are not written month/day/year alone, or that lists its
// drawings newest first: how they are read ("" for a file of month/day/year dates, oldest first),
// the file named as given.
QString DatesNote(const FileDates& dates, const QString& file = QStringLiteral("The drawings file"));

// The figures of a lottery that its drawings follow.
struct LotteryShape {
    int highest = 0;      // highest main number
    int drawn = 0;        // main numbers in a drawing
    int bonus = 0;        // bonus numbers after them
    int bonusHighest = 0; // highest bonus number; 0 when not known (then drawn from the main numbers)
};

// How many of a drawing's `count` numbers are its main numbers: the first, up to the lottery's
// drawn count, whatever follows them (bonus numbers of today's rules or of earlier ones); all of
// them when the drawn count is not known (0). Every reader that tells a drawing's main numbers from
// its bonus numbers splits it here.
inline std::size_t MainNumberCount(std::size_t count, int drawn) {
    return drawn > 0 ? std::min(count, static_cast<std::size_t>(drawn)) : count;
}

// The current lottery's figures (LotteryState), with its highest bonus number from the lottery
// table.
LotteryShape CurrentLotteryShape();

enum class DrawingRules {
    // A drawing of the lottery as it is played today: exactly its drawn count of main numbers from
    // 1 to its highest number, followed by all of its bonus numbers or by none.
    Today,
    // A drawing a history may hold from earlier rules: at least the drawn count of numbers and at
    // most twice as many as a drawing holds today with its bonus numbers; the main ones (the drawn
    // count first) different and from 1 to the highest number of today, as every window measures
    // them against today's numbers (a number above them is a slip or a drawing of a larger pool:
    // no drawing of the lottery), the others from 1 to 80 (bonus numbers of earlier rules).
    History,
};

// The rule in words, as the messages give it: "a drawing holds 5 different numbers from 1 to 69,
// then 1 bonus number from 1 to 26 or none, ... (07 21 35 49 63 26)": what a reader takes (numbers
// of one or two digits, blanks or tabs between them), and at its end a drawing of the lottery's
// own figures as the program writes it.
QString DrawingRuleText(const LotteryShape& lottery, DrawingRules rules);

// A line of a file as a message quotes it: in double quotes, cut after its first 80 characters
// ("...", then how long the line is) so that a long line stays readable, its control characters
// written out ("\x00", "\t", "\x01") so that none of them cuts or breaks the message, the
// characters that show as a blank or as nothing too ("\xa0" for a no-break space, "\u200b",
// "\u202e"), and its backslashes doubled ("\\"), so that no escape can be mistaken for the text.
// A line read from a file holds its bytes as Latin-1 characters: when they are UTF-8 text, it is
// shown as that text.
QString QuotedLine(const QString& line);

// True when the line holds nothing but blanks and control characters other than NUL: no drawing,
// and passed over by every reader of a drawings history. A line holding a NUL is no blank line but
// a part of a file cut off or written over, named as every other line that is no drawing.
bool IsBlankLine(const QString& line);

// Where a message that names lines which are no drawings states the rule: with each line, or once
// for all of them (DrawingRuleSentence), each line then saying in a few words what breaks it
// ("75 is above 70, the highest number of this lottery", "it holds 4 numbers, fewer than 5").
enum class RuleSaid { WithTheLine, Apart };

// Why the line cannot be a drawing of the lottery under the rules, or "" when it can. The reason
// names the line (QuotedLine) and states the rule.
QString DrawingMisfit(const QString& line, const LotteryShape& lottery, DrawingRules rules);
// The same for a line already read; with RuleSaid::Apart, without the rule.
QString DrawingMisfit(const QString& line, const DrawingLine& read, const LotteryShape& lottery,
                      DrawingRules rules, RuleSaid said = RuleSaid::WithTheLine);
// The rule as a sentence of its own: "A drawing holds 5 to 12 numbers, ... (07 21 35 49 63 26)."
QString DrawingRuleSentence(const LotteryShape& lottery, DrawingRules rules);
// True when the reason (DrawingMisfit) is a main number above the lottery's highest: a drawing of
// earlier rules of a larger pool, or a slip of the keys.
bool NamesNumberAboveHighest(const QString& misfit);
// True when the line's date is a slip of the other order in a file whose dates are written in the
// order: a date that can only be read the other way (25/12/2021 among month/day/year dates).
bool IsDateSlip(const QString& line, DateOrder order);

// The first line that is no drawing of the lottery under the rules, blank lines passed over, each
// date read in the order the lines show (DatesOf): its index (-1 when every other line is a
// drawing) and why (DrawingMisfit). A line whose date is a slip of the other order (IsDateSlip) is
// passed over too: it costs its own line only, which every reader leaves out and names.
struct LineMisfit {
    qsizetype index = -1;
    QString why;
};
LineMisfit FirstMisfitLine(const QStringList& lines, const LotteryShape& lottery, DrawingRules rules);
inline bool DrawingFits(const QString& line, const LotteryShape& lottery, DrawingRules rules) {
    return DrawingMisfit(line, lottery, rules).isEmpty();
}
