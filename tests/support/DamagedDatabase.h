#pragma once

#include <QString>

// Writes over the first page of the table or index name in the SQLite database at path, its schema
// left as it is: the object is damaged, the file still a database.
void OverwriteFirstPageOf(const QString& path, const QString& name);

// Writes over the rows of a leaf page in the middle of the table name (by page number among its
// leaves), its header left: the table still counts its rows, and those before and after the page
// can be read, but not those on it.
void OverwriteMiddleLeafOf(const QString& path, const QString& name);

// Writes over the first page of the list of free pages of the SQLite database at path (which must
// have free pages): every table is whole, the list the next pages are taken from is not.
void OverwriteFreeListOf(const QString& path);

// Adds `rows` rows of about 60 bytes to table (of `fields` text fields, the first the row's number
// from 1) of the database at path, in one transaction: the rows lie on many pages.
void FillTable(const QString& path, const QString& table, int fields, int rows);
