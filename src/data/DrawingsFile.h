#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A drawings file: the history of one lottery, one drawing a line, the most recent last; a line is
// the date "M/D/YYYY", one blank, and the drawn numbers as two-digit texts separated by blanks.

class DrawingsFileError : public std::runtime_error {
public:
    explicit DrawingsFileError(const std::string& message) : std::runtime_error(message) {}
};

// The file's lines (CRLF or LF line ends); raises DrawingsFileError when the file cannot be read.
QStringList LoadDrawingsLines(const QString& path);

// The date label of a line: the text before its first blank ("" when it has no blank).
QString DrawingDateLabel(const QString& line);
// The numbers text of a line: the text after its first blank (the whole line when it has none).
QString DrawingNumbersText(const QString& line);
