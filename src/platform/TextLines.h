#pragma once

#include <QString>
#include <QStringList>

// Text files of lines, as the program reads and writes them: UTF-8, lines ended by CR LF when
// written; lines ended by LF alone are read the same, and a last line without its line end counts.

// The lines of the file; false in *ok (when given) and no lines when it cannot be read.
QStringList ReadTextLines(const QString& path, bool* ok = nullptr);
// Replaces the file with the lines, each ended by CR LF, through a temporary file and a rename;
// false when it could not be written (the old file then stays whole, and errno tells why).
bool WriteTextLines(const QString& path, const QStringList& lines);
