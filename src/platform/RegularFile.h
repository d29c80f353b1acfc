#pragma once

#include <QString>
#include <string>

class QFile;

// Opens a file for reading only when it is a regular file (a symbolic link followed), never waiting
// on the way: a FIFO, a device or a folder in its place is refused at once (errno EINVAL, or EISDIR
// for a folder), where an ordinary open of a FIFO would wait for good for a writer.
// The descriptor, -1 with errno set when refused or not there.
int OpenRegularFileForReading(const std::string& path);
// The same for a QFile, which is then open for reading; false with errno set otherwise (the
// QFile's own error text then tells nothing).
bool OpenRegularFileForReading(QFile& file, const QString& path);
// Why such an open was refused (its errno), in the user's words: "it is a pipe or a device, not a
// file" for EINVAL, the system's text otherwise.
QString ReadRefusal(int error);
