#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A filter file (".Ffl"): the rows of an advanced condition dialog, every line ended by CR LF.
// Line 1 holds the ticked positions joined by single blanks. The file of the condition list and
// number-set editors has the logic line next (the flag digit and the logic text, "1OR"), then one
// row a line; the file of the Drawings Filter dialog has its rows right after line 1.

class FilterFileError : public std::runtime_error {
public:
    explicit FilterFileError(const std::string& message) : std::runtime_error(message) {}
};

struct FilterFileContent {
    QString positions;             // line 1 as written
    std::vector<int> positionList; // line 1 read as a number list (filled by reading)
    std::optional<QString> logic;  // the logic line ("1OR"), in the file of the list editors only
    QStringList rows;
};

// The file's bytes.
QByteArray FilterFileBytes(const FilterFileContent& content);
// Reads a whole file's bytes (withLogic: the list editors' file) and checks all of it first: an
// empty file, a line holding a character that a condition cannot carry (a control character, "|"),
// a line 1 that is no number list, or, with a logic line, a missing one or one that does not begin
// with a digit, raise FilterFileError with a message for the user that names the file (name) and
// says what is wrong, without quoting the file's bytes.
FilterFileContent ParseFilterFile(const QByteArray& bytes, bool withLogic, const QString& name);
// Refuses (FilterFileError, the message naming the character) content that the file cannot carry
// whole: a line holding "|", a control character or one outside the single-byte set.
void CheckFilterFileContent(const FilterFileContent& content);
// The name a chosen name is saved under: ".Ffl" is appended unless its last four characters are
// exactly ".Ffl".
QString FilterFileName(const QString& chosen);
// Checks the content (CheckFilterFileContent) and writes the file through a temporary file and a
// rename; raises FilterFileError naming the file when it cannot be written (an existing file then
// stays as it was).
void WriteFilterFile(const QString& path, const FilterFileContent& content);
// Reads and checks the file (see ParseFilterFile); a file that cannot be read raises
// FilterFileError naming it.
FilterFileContent ReadFilterFile(const QString& path, bool withLogic);
