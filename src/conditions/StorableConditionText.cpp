/*
 * Screens condition texts for characters that the stored formats reserve or cannot hold. The fault
 * functions pass their texts to FirstFault, which stops at the first offending character and turns
 * it into a message. The part flag decides whether brackets count as separators.
 */
#include "conditions/StorableConditionText.h"

namespace {

// A whole row has brackets around its parts, so they are refused only within a part.
bool IsSeparator(QChar c, bool part) {
    return c == QLatin1Char('|') || (part && (c == QLatin1Char('[') || c == QLatin1Char(']')));
}

// Line breaks lie below 0x20, so refusing them also keeps a row on its one line in a filter file.
bool IsSingleByteText(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() <= 0xFF;
}

std::optional<QString> FirstFault(const QStringList& texts, bool part) {
    for (const QString& text : texts)
        if (const std::optional<QChar> c = UnstorableConditionCharacter(text, part))
            return UnstorableConditionMessage(*c);
    return std::nullopt;
}

} // namespace

std::optional<QChar> UnstorableConditionCharacter(const QString& text, bool part) {
    for (const QChar c : text)
        if (IsSeparator(c, part) || !IsSingleByteText(c))
            return c;
    return std::nullopt;
}

QString ShownCharacter(QChar c) {
    // Characters that would not show in a message are given by code, padded to four hex digits: a
    // tab becomes U+0009. A surrogate is only half of a character and cannot be shown alone.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.isSurrogate())
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('"') + c + QLatin1Char('"');
}

QString UnstorableConditionMessage(QChar c) {
    // Passing true gives a bracket the separator reason; the character alone does not tell which
    // check refused it.
    const QString why = IsSeparator(c, true) ? QStringLiteral("it separates the parts of a stored condition")
                                             : QStringLiteral("conditions are stored as single-byte text");
    return QStringLiteral("The character %1 cannot be used in a condition: %2.").arg(ShownCharacter(c), why);
}

std::optional<QString> ConditionPartsFault(const QStringList& parts) {
    return FirstFault(parts, true);
}

std::optional<QString> RowInputsFault(const RowInputs& in) {
    return ConditionPartsFault({in.name, in.rangeFrom, in.rangeTo, in.numbers, in.key, in.condition});
}

std::optional<QString> ConditionRowsFault(const QStringList& rows) {
    return FirstFault(rows, false);
}

std::optional<QString> ListMemoFault(const ListMemo& memo) {
    // The logic text goes last, so a fault in a row is reported before one in the logic.
    return FirstFault(memo.rows + QStringList{memo.logic}, false);
}
