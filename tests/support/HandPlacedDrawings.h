#pragma once

// Drawings files as a user places them by hand: other systems' line ends and blank lines between
// the drawings.

#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// `count` drawings twice a week (3, then 4 days apart) from `first`, oldest first, their dates
// month/day/year: `drawn` different numbers from 1 to `highest`, then a bonus number from 1 to
// `bonusHighest` (none when it is 0), as two-digit texts.
inline QStringList TwiceWeeklyDrawings(int count, QDate first, int drawn, int highest, int bonusHighest) {
    QStringList drawings;
    QDate day = first;
    const int step = highest / drawn;
    for (int i = 0; i < count; ++i) {
        QString line = QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
        for (int k = 0; k < drawn; ++k)
            line += QStringLiteral(" %1").arg((i * 7 + k * step) % highest + 1, 2, 10, QLatin1Char('0'));
        if (bonusHighest > 0)
            line += QStringLiteral(" %1").arg(i % bonusHighest + 1, 2, 10, QLatin1Char('0'));
        drawings << line;
        day = day.addDays(i % 2 == 0 ? 3 : 4);
    }
    return drawings;
}

// The lines, each followed by CR LF.
inline std::string CrLfLines(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines)
        text += line.toLatin1().toStdString() + "\r\n";
    return text;
}

// The lines from the last to the first: a history listed newest first.
inline QStringList Reversed(QStringList lines) {
    std::reverse(lines.begin(), lines.end());
    return lines;
}
