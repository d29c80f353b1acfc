/*
 * Builds a list of names that each hold one invisible character, with the quoted form and the full
 * refusal expected for each. Every refusal is put together from its row's fields and one of two
 * endings, which the row's kind selects.
 */
#pragma once

#include <QString>
#include <vector>

// Lottery names holding a character that is not shown (control and format characters), each with
// how the words quote it (the character written out) and the words that refuse it.
struct UnseenCharacterName {
    QString name;
    QString quoted;
    QString refusal;
};

inline std::vector<UnseenCharacterName> UnseenCharacterNames() {
    const QString control = QStringLiteral(": it is not shown, and a folder's name or a settings file cannot "
                                           "keep it!");
    const QString format = QStringLiteral(": it is not shown, but changes how the text around it reads, so "
                                          "that the lottery's folder could not be told from another!");
    // The name holds the real character, while quoted is a raw string that holds the escape as
    // text: the first row's name has 3 characters, its quoted form 8 with the quotes.
    const struct {
        const char16_t* name;
        const char* quoted;
        const char* kind;
        const char* code;
    } rows[] = {
        {u"a\u0001b", R"("a\x01b")", "control", "U+0001"},
        {u"a\u007fb", R"("a\x7fb")", "control", "U+007F"},
        {u"a\u0085b", R"("a\x85b")", "control", "U+0085"},
        {u"Tab\tName", R"("Tab\tName")", "control", "U+0009"},
        {u"a\u202eb", R"("a\u202eb")", "format", "U+202E"},
        {u"Lotto\u200b649", R"("Lotto\u200b649")", "format", "U+200B"},
        {u"Lotto\ufeff", R"("Lotto\ufeff")", "format", "U+FEFF"},
    };
    std::vector<UnseenCharacterName> names;
    for (const auto& row : rows) {
        // Compared as text, since == on two char pointers would compare addresses.
        const bool isControl = QLatin1String(row.kind) == QLatin1String("control");
        // The first row gives: Lottery Name "a\x01b" can't hold the control character U+0001,
        // followed by the control ending.
        names.push_back({QString::fromUtf16(row.name), QString::fromLatin1(row.quoted),
                         QStringLiteral("Lottery Name %1 can't hold the %2 character %3")
                                 .arg(QString::fromLatin1(row.quoted), QString::fromLatin1(row.kind),
                                      QString::fromLatin1(row.code)) +
                             (isControl ? control : format)});
    }
    return names;
}
