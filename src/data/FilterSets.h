#pragma once

#include <QString>

class TDataMod;

// A lottery's own filter set: a Filters_Data.mdb in the lottery's folder holding a copy of the
// main database's Filters table. Rows are copied by their first eleven fields, by position.

// ProgramDir() + "Data/Filters_Data.mdb": the filter database every save goes through.
QString FilterTemplatePath();

// Empties the Filters table of the filter database at templatePath, fills it with the rows of the
// main database's Filters table and copies the whole file to target (replacing it only once the
// copy is whole). Raises DatabaseError when a database step fails; returns false when only the
// final copy failed, in which case target keeps its old content.
bool SaveFiltersTo(TDataMod& data, const QString& templatePath, const QString& target);

// Replaces the rows of the main database's Filters table by those of the filter database at path.
// Raises std::runtime_error "Cannot find file:  " + path, before touching any table, when there is
// no file; DatabaseError when a database step fails.
void LoadFiltersFrom(TDataMod& data, const QString& path);

// Copies a file as a whole: the target is replaced only when the copy is complete.
bool CopyFileSafely(const QString& source, const QString& target);
