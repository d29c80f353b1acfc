#pragma once

#include <QString>

// The names a lottery is known by on disk: its own, which names its folder in the program folder,
// and its drawings file's, a file of the program's Drawings folder. A name given in the New Lottery
// dialog, read from Lottery_Set.ini or taken from the lottery table is used only when it passes
// here, so that no file of a lottery lies outside those folders.

// Why a name cannot be the name of a lottery ("" when it can): it must not be empty after
// trimming; as the name of the lottery's folder it must stay inside the program folder, must not be
// the name of one of the program's own folders or files there (ProgramEntries: Data, Drawings,
// Formula, Current_Set.ini, the program itself, ...; trimmed, in any case), and must hold no
// character a file name or a settings file cannot carry (control and format characters: the words
// quote the name with the character written out, QuotedLine, and say why); and the folder's name
// and its drawings file's name must fit the file system (255 bytes).
QString LotteryNameError(const QString& name);
// True when the name can be a lottery's (LotteryNameError gives ""). Any other name names no
// lottery.
bool IsLotteryName(const QString& name);

// Why the lottery's folder, ProgramDir() + name, cannot hold the lottery's files, judged by where it
// really lies (links followed), with advice that keeps the user's files; "" when it can, or when
// it is not there yet (the program makes it). A folder that really lies outside the program
// folder, or in one of the program's own folders, is no lottery's folder; nor is a link that leads
// nowhere. (A file in its place is left to the folder's making, which says it cannot be made.) For a
// name that passes LotteryNameError.
QString LotteryFolderError(const QString& name);

// True when the name is that of a file in the Drawings folder: not empty after trimming, neither
// "." nor "..", without a folder separator ("/" or "\") or a character a file name cannot carry,
// and fitting the file system.
bool IsDrawingsFileName(const QString& fileName);
