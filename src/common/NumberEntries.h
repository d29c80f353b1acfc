#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Checks and splits of the numbers that the user types for the picks.

// The first number of the list below 1 (no number of any pool), if there is one.
std::optional<int> FirstBelowPool(const std::vector<int>& numbers);

// The numbers of the list not above maxNumber, in their order.
std::vector<int> NumbersUpTo(const std::vector<int>& numbers, int maxNumber);

// The message that refuses a typed item which is no number of the pool:
// "'52' is not a number from 1 to 49!".
QString OutsidePoolMessage(const QString& item, int maxNumber);

// The numbers in the order of their first occurrence, each once.
std::vector<int> FirstOccurrences(const std::vector<int>& numbers);

// The entries of a typed order of numbers: the text is trimmed of blanks and control characters,
// then split at blanks, a run of blanks (and the control characters after them) separating like
// one blank. A line break with no blank before it stays inside its entry. An empty text is one
// empty entry.
QStringList SplitArrangeEntries(const QString& text);
