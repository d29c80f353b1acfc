#pragma once

#include <QString>

// The words of a sentence built around a count, in the number that agrees with it: `one` for a
// count of 1, `many` for any other (0 included), with "%1" in either standing for the count.
//   CountedWords(1, "1 drawing", "%1 drawings")           -> "1 drawing"
//   CountedWords(3, "it is no drawing", "they are no drawings") -> "they are no drawings"
QString CountedWords(qsizetype count, const QString& one, const QString& many);
