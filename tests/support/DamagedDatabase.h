#pragma once

#include <QString>

// Writes over the first page of the table or index name in the SQLite database at path, its schema
// left as it is: the object is damaged, the file still a database.
void OverwriteFirstPageOf(const QString& path, const QString& name);
