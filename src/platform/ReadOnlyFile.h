#pragma once

#include <QString>
#include <string>

// True when path names a file that its owner may not write: a file the user protected. The
// program's writers do not replace such a file (SafeFileWriter::commit fails with EACCES).
bool IsReadOnlyFile(const std::string& path);
bool IsReadOnlyFile(const QString& path);

// What the program says, everywhere, when a file it was to replace is read-only:
//   "The file <path> is read-only: <what> could not be saved. The file was left as it is."
// what: what was not saved ("the new drawing").
QString ReadOnlyFileMessage(const QString& path, const QString& what);
