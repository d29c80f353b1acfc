#pragma once

// Whether the current lottery has a drawings file in the Drawings folder (DrawingsFilePath is not
// ""). When it has none (Lottery_Set.ini names a file outside that folder), says so in a message
// box naming the lottery and returns false: commands that write the drawings file check here
// before they open anything.
bool HasDrawingsFileOrSay();

// Whether the current lottery has a drawings history (its drawings file is there). When it has
// none, says so in a message box naming the lottery and the missing file, and returns false:
// commands that read past drawings check here before they open anything.
bool HasDrawingsHistoryOrSay();
