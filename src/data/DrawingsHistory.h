#pragma once

#include "data/DrawingsFile.h"

// Whether the current lottery has a drawings file in the Drawings folder (DrawingsFilePath is not
// ""). When it has none (Lottery_Set.ini names a file outside that folder), says so in a message
// box naming the lottery and returns false: commands that write the drawings file check here
// before they open anything.
bool HasDrawingsFileOrSay();

// Whether the current lottery has a drawings history (its drawings file is there). When it has
// none, says so in a message box naming the lottery and the missing file, and returns false:
// commands that read past drawings check here before they open anything.
bool HasDrawingsHistoryOrSay();

// The drawings of the current lottery's history, as every window takes them (LoadHistory with
// CurrentLotteryShape): a missing drawings file is an empty history (or, with MissingHistory::Raises,
// raises as a file that cannot be read); a file that cannot be read or is UTF-16 text raises
// DrawingsFileError. The lines left out are told once (TellOfLeftOutLines).
enum class MissingHistory { Empty, Raises };
HistoryDrawings CurrentDrawings(MissingHistory missing = MissingHistory::Empty);

// Tells the user, in one message box, of the lines of the drawings file at path that no window
// takes as a drawing, each by its line and why (the first few, then how many more); the same lines
// of the same file are told once only, whichever window reads them first.
void TellOfLeftOutLines(const QString& path, const QStringList& leftOut);
// The text of that message.
QString LeftOutLinesText(const QString& path, const QStringList& leftOut);
