#pragma once

#include "data/CurrentHistory.h"

// Whether the current lottery has a drawings file in the Drawings folder (DrawingsFilePath is not
// ""). When it has none (Lottery_Set.ini names a file outside that folder), says so in a message
// box naming the lottery and returns false: commands that write the drawings file check here
// before they open anything.
bool HasDrawingsFileOrSay();

// Whether the current lottery has a drawings history (its drawings file is there). When it has
// none, says so in a message box naming the lottery and the missing file, and returns false:
// commands that read past drawings check here before they open anything.
bool HasDrawingsHistoryOrSay();

// Tells the user, in one message box, of the lines of the drawings file at path that no window
// takes as a drawing (HistoryDrawings::leftOut), each by its line and why (the first few, then how
// many more). Each line is told once in a run, whichever window reads it first: a line is known by
// its file, its text and why, not by where it stands, so that an edit that moves it (an Insert above
// it) does not tell it again.
void TellOfLeftOutLines(const QString& path, const QStringList& leftOut);
// What the reading of the current lottery's drawings file (DrawingsFilePath) has to say, each once
// in a run: how its dates are written (TellOfDates), then the lines left out (TellOfLeftOutLines).
void TellOfHistoryReading(const HistoryDrawings& history);
// Forgets the lines (and the dates) told of the file at path: it was replaced (Import, a download), and its
// lines left out are told anew.
void ForgetToldLines(const QString& path);
// The text of that message.
QString LeftOutLinesText(const QString& path, const QStringList& leftOut);

// Tells the user, in one message box, how the drawings file at path writes its dates when that is
// not month/day/year alone (DatesNote): once a run for the same file and note, until the file is
// replaced (ForgetToldLines).
void TellOfDates(const QString& path, const FileDates& dates);
