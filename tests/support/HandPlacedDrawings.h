#pragma once

// Drawings files as a user places them by hand: other systems' line ends and blank lines between
// the drawings.

#include <QString>
#include <QStringList>
#include <string>

// The line ends a drawings file comes with: CR LF, LF, CR, and CR CR LF (a CR LF text converted
// once more).
inline const char* const kDrawingsLineEnds[] = {"\r\n", "\n", "\r", "\r\r\n"};

// The drawing lines, each followed by `end`, with blank lines (empty, blanks, a tab, a Ctrl-Z as
// old editors end a file) before the first drawing, after every `every`-th and after the last.
inline std::string WithBlankLines(const QStringList& drawings, const std::string& end, int every = 1) {
    const char* const blanks[] = {"", "  ", "\t", "\x1a"};
    std::string text = std::string(blanks[0]) + end + blanks[1] + end;
    for (qsizetype i = 0; i < drawings.size(); ++i) {
        text += drawings[i].toLatin1().toStdString() + end;
        if ((i + 1) % every == 0)
            text += std::string(blanks[i / every % 4]) + end;
    }
    return text + blanks[2] + end + blanks[3];
}

// The text as an editor saves it as "Unicode": UTF-16, little- or big-endian, with a byte-order
// mark or without one.
inline std::string Utf16Text(const QString& text, bool bigEndian, bool mark) {
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xff);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}
inline std::string Utf16Text(const std::string& text, bool bigEndian, bool mark) {
    return Utf16Text(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), bigEndian, mark);
}
inline std::string Utf16Text(const char* text, bool bigEndian, bool mark) {
    return Utf16Text(std::string(text), bigEndian, mark);
}
