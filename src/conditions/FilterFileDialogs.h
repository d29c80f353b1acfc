#pragma once

#include "conditions/FilterFile.h"

#include <optional>

// The "Save" and "Load" commands of the condition dialogs' filter files.

// Refuses content the file cannot carry (CheckFilterFileContent) before anything is asked. Asks for
// a name ("Filter file(*.Ffl)"), appends ".Ffl" unless the name ends exactly so, asks
// "File already exists, overwrite？" before replacing a file, and writes the file through a
// temporary file. False when the user gave up; a file that cannot be written raises
// FilterFileError.
bool SaveFilterFileAs(const FilterFileContent& content);

// Asks for a filter file and reads all of it; nothing when the user gave up. A file that cannot be
// read or does not hold a filter file raises FilterFileError before the caller changes anything.
std::optional<FilterFileContent> LoadFilterFileChosen(bool withLogic);
