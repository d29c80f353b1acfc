#pragma once

#include "conditions/ConditionMemo.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// What the stored condition formats cannot carry. A memo ends each row with "|" and encloses the
// parts of a row in "[" and "]"; memos and filter files are single-byte text, a filter file one
// row a line. A text that holds such a character is refused where it is typed or saved, with a
// message that names the character, rather than stored broken.

// The first character of text that a stored condition cannot carry, or nothing: "|", a character
// outside the single-byte set, a control character; in one part of a row (a name, range, numbers,
// values or counts text) also "[" and "]".
std::optional<QChar> UnstorableConditionCharacter(const QString& text, bool part);

// The character as a message names it: "|" in quotes, a control character as U+0007.
QString ShownCharacter(QChar c);

// The message for a character that a stored condition cannot carry, for instance
// The character "|" cannot be used in a condition: it separates the parts of a stored condition.
QString UnstorableConditionMessage(QChar c);

// The message for the first character of the parts of rows (the row inputs), of whole rows, or of a
// list memo's rows and logic text, that cannot be stored; nothing when every text can be.
std::optional<QString> ConditionPartsFault(const QStringList& parts);
std::optional<QString> RowInputsFault(const RowInputs& inputs);
std::optional<QString> ConditionRowsFault(const QStringList& rows);
std::optional<QString> ListMemoFault(const ListMemo& memo);
