#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <string>

// A grid as texts: the column titles and the rows of cells, as the grid shows them.
struct GridTexts {
    QStringList titles;
    QList<QStringList> rows;
};

// The text layout: the titles line, then one line per row; cells separated by a tab, lines by
// CR LF, no line end after the last line. UTF-8.
std::string GridTextBytes(const GridTexts& grid);

// An HTML page with the grid as one table: a header row of titles, then the rows; texts escaped.
std::string GridHtmlBytes(const GridTexts& grid);

// Each writer replaces the file only once the new one is complete (a failure leaves an existing
// file as it was) and returns false when it could not write it.
bool WriteGridText(const QString& path, const GridTexts& grid);
bool WriteGridHtml(const QString& path, const GridTexts& grid);
// An .xlsx workbook with one sheet: the titles in bold in the first row, the rows below, every
// cell a text.
bool WriteGridXlsx(const QString& path, const GridTexts& grid);

// The kinds of grid export.
enum GridExportKind { GridAsText = 1, GridAsExcel = 2, GridAsHtml = 3 };

// The name the export writes for the path chosen in the save dialog: the path as it stands when
// the extension of its file name is one of the kind's own (".txt", ".Txt" or ".TXT" for text;
// ".xlsx", ".Xlsx", ".XLSX"; ".html", ".Html", ".HTML"), otherwise the path with the kind's
// extension in lower case appended. Dots in folder names never count. Another kind: the path.
QString GridExportFileName(const QString& chosen, int kind);
