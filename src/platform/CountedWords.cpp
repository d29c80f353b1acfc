/*
 * Picks the wording by count; words without "%1" bypass arg, which would warn about the missing
 * marker.
 */
#include "CountedWords.h"

QString CountedWords(qsizetype count, const QString& one, const QString& many) {
    const QString& words = count == 1 ? one : many;
    return words.contains(QLatin1String("%1")) ? words.arg(count) : words;
}
