/*
 * Reads a text file whole and cuts it into lines, and writes lines back as one block of bytes
 * handed to the safe writer.
 */
#include "TextLines.h"

#include "RegularFile.h"
#include "safefiles/SafeFileWriter.h"

#include <cerrno>

#include <QFile>

QStringList ReadTextLines(const QString& path, bool* ok) {
    QFile file;
    const bool opened = OpenRegularFileForReading(file, path);
    if (ok != nullptr)
        *ok = opened;
    if (!opened)
        return {};
    QStringList lines;
    // Splitting at LF leaves the CR of a CR LF on the line: "a\r\nb\r\n" gives "a\r", "b\r" and an
    // empty last piece, which is dropped below.
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the last line end is no line
    return lines;
}

bool WriteTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    const bool written =
        WriteFileSafely(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    // Freeing the buffer may change errno, so it is emptied before the writer's value is put back
    // for the caller.
    const int error = errno;
    bytes.clear();
    errno = error;
    return written;
}
