/*
 * Trims by moving indexes inward from the ends and copying or viewing what is left between them; a
 * text of blanks alone gives an empty one.
 */
#include "Trim.h"

namespace {

bool IsBlankOrControl(char c) {
    // Where char is signed, bytes beyond 127 are negative and would pass as blanks without the
    // cast, cutting UTF-8 letters at the ends.
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsBlankOrControl(QChar c) {
    return c.unicode() <= ' ';
}

} // namespace

// The result points into the caller's characters and must not outlive them.
std::string_view TrimView(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

QString TrimLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && IsBlankOrControl(text[start]))
        ++start;
    return text.mid(start);
}

QString Trim(const QString& text) {
    QString left = TrimLeft(text);
    qsizetype end = left.size();
    while (end > 0 && IsBlankOrControl(left[end - 1]))
        --end;
    return left.left(end);
}
