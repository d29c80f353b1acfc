#pragma once

// Text steps shared by the condition memo parsers. Memos are read from the front: take the text
// before a separator, then drop everything through it.

#include "filtering/LogicList.h"

#include <string>

// The text before the first c; empty when c does not occur.
std::string TextBefore(const std::string& text, char c);
// Removes the text through the first c; removes nothing when c does not occur.
void DropThrough(std::string& text, char c);

// Reads the logic tail of a row memo, the text left after the rows: "|$" (its two characters are
// dropped unread), a one-digit flag and the logic text. Flag 1 decodes the logic text
// (DecodeLogicText, untrimmed); any other flag gives [LogicAndCode]. A flag that is not a decimal
// digit, or a missing one, raises EConvertError.
LogicList ReadMemoTail(std::string rest);
