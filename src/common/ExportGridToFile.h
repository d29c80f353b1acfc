#pragma once

#include "GridWriters.h"

class QTableView;

// The texts a grid shows: the titles and cells of its shown columns, in the order shown; every
// row of its model when saveAll is set, else only the selected rows.
GridTexts GridTextsOf(const QTableView* grid, bool saveAll);

// Saves a grid as a text, Excel (.xlsx) or HTML file (kind: GridExportKind) named in a save
// dialog. The kind's extension is added when the name lacks it (GridExportFileName); an existing
// file is replaced only after a Yes to "File：<name>Exists Replace ？", and only once the new
// file is complete. The rows go to the file one at a time (a grid over a table reads them straight
// from the table), under the progress window of a long job; its Abort leaves an existing file as
// it was and closes the window at once, also while a workbook is being packed: the packing then
// ends out of sight (StartInBackground) and removes its scratch file. A file that cannot be
// written raises an error naming it.
void ExportGridToFile(QTableView* grid, bool saveAll, int kind);
