#pragma once

#include <QString>

// The program folder: a writable folder holding Data/, Drawings/, Formula/, the Current_Set.ini
// template, the splash picture and the lottery folders. Always ends with "/".
const QString& ProgramDir();
// Sets the program folder (start-up and tests); a missing trailing "/" is added.
void SetProgramDir(const QString& dir);

// Joins a folder that ends with "/" (or is empty) and a relative name.
QString JoinPath(const QString& dir, const QString& name);
// The folder part of a path, with its trailing "/" ("" when there is none).
QString ExtractFilePath(const QString& path);
// The name part of a path.
QString ExtractFileName(const QString& path);
// The extension of a file's own name, from its last "." on ("" when it has none): the dots of
// the folders in the path never count.
QString ExtractFileExt(const QString& path);
// The path with the extension of its file name replaced (ext includes the ".").
QString ChangeFileExt(const QString& path, const QString& ext);
