#pragma once

#include "data/CurrentHistory.h"

#include <QList>
#include <QStringList>
#include <functional>

// Whether the current lottery has a drawings file in the Drawings folder (DrawingsFilePath is not
// ""). When it has none (Lottery_Set.ini names a file outside that folder), says so in a message
// box naming the lottery and returns false: commands that write the drawings file check here
// before they open anything.
bool HasDrawingsFileOrSay();

// That the current lottery has no drawings yet, and where the user adds them (its drawings file is
// not there): said by HasDrawingsHistoryOrSay, and raised by CurrentDrawings(MissingHistory::Raises).
QString NoDrawingsYetText();

// Whether the current lottery has a drawings history (its drawings file is there). When it has
// none, says so in a message box naming the lottery and the missing file, and returns false:
// commands that read past drawings check here before they open anything.
bool HasDrawingsHistoryOrSay();

// Tells the notes about the drawings file at path that were not told before (tell(untold): the
// indexes of their keys), each note known by its key: once in a run, and not again at a later
// start while the file holds the same bytes (its size and digest, kept with the keys told in the
// program folder's Drawings_Told.ini; a file changed since is told anew). What tell says is
// remembered when it returns. Every note that a reading of a drawings file has to say goes through here.
void TellOnce(const QString& path, const QStringList& keys,
              const std::function<void(const QList<qsizetype>&)>& tell);

// Tells the user, in one message box, of the lines of the drawings file at path that no window
// takes as a drawing (HistoryDrawings::leftOut), each by its line and why (the first few, then how
// many more), the rule once, and what the user can do (TellOnce). A line is known by its text and
// why, not by where it stands, so that an edit that moves it (an Insert above it) does not tell it
// again.
void TellOfLeftOutLines(const QString& path, const QStringList& leftOut);
// What the reading of the current lottery's drawings file (DrawingsFilePath) has to say, each once
// (TellOnce): how its dates are written (TellOfDates), then the lines left out (TellOfLeftOutLines).
void TellOfHistoryReading(const HistoryDrawings& history);
// Forgets what was told of the file at path: it was replaced (Import, a download), and its notes are
// told anew.
void ForgetToldLines(const QString& path);
// The text of that message, for the current lottery.
QString LeftOutLinesText(const QString& path, const QStringList& leftOut);

// Tells the user, in one message box, how the drawings file at path writes its dates when that is
// not month/day/year alone (DatesNote), once (TellOnce) for the same file and note.
void TellOfDates(const QString& path, const FileDates& dates);
