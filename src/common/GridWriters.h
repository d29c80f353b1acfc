#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// A grid as texts: the column titles and the rows of cells, as the grid shows them.
struct GridTexts {
    QStringList titles;
    QList<QStringList> rows;
};

// The kinds of grid export.
enum GridExportKind { GridAsText = 1, GridAsExcel = 2, GridAsHtml = 3 };

// The rows an Excel sheet holds, its title row included; longer grids go on over further sheets.
constexpr std::uint32_t kExcelSheetRows = 1048576;

// Writes a grid into a file a row at a time, holding no more than a row: Titles once, then Row
// for every row, then Finish (Complete, then PutInPlace). The file replaces an existing one only in
// PutInPlace, once it is complete; a writer dropped before (an aborted export) or a failed write
// leaves the old file as it was and no scratch file behind.
//
// The layouts:
// - text: the titles line, then one line per row; cells separated by a tab, lines by CR LF, no line
//   end after the last line. UTF-8.
// - HTML: a page with the grid as one table: a header row of titles, then the rows; texts escaped.
// - Excel (.xlsx): the titles in bold in the first row of a sheet, the rows below, every cell a
//   text; when a sheet is full (sheetRows rows, title row included) the rows go on in a new sheet
//   that starts with the titles again.
class GridFileWriter {
public:
    virtual ~GridFileWriter() = default;
    virtual void Titles(std::span<const QString> titles) = 0;
    virtual void Row(std::span<const QString> cells) = 0;
    // Completes the scratch file (a workbook is packed here, which takes a while for a long grid);
    // it may run on another thread. False when the file could not be written.
    virtual bool Complete() = 0;
    // Puts the completed file in place of the target; false when it could not.
    virtual bool PutInPlace() = 0;
    // The system's error number of the first failure (ENOSPC for a full disk); 0 when none or not known.
    virtual int Error() const = 0;
    bool Finish() { return Complete() && PutInPlace(); }
};

// The writer of a kind (GridExportKind) into path; null for another kind. sheetRows only counts
// for Excel.
std::unique_ptr<GridFileWriter> NewGridFileWriter(int kind, const QString& path,
                                                  std::uint32_t sheetRows = kExcelSheetRows);

// Writes a whole grid held in memory through NewGridFileWriter; false when it could not.
bool WriteGridFile(int kind, const QString& path, const GridTexts& grid,
                   std::uint32_t sheetRows = kExcelSheetRows);

// The text and HTML layouts as bytes.
std::string GridTextBytes(const GridTexts& grid);
std::string GridHtmlBytes(const GridTexts& grid);

// The name the export writes for the path chosen in the save dialog: the path as it stands when
// the extension of its file name is one of the kind's own (".txt", ".Txt" or ".TXT" for text;
// ".xlsx", ".Xlsx", ".XLSX"; ".html", ".Html", ".HTML"), otherwise the path with the kind's
// extension in lower case appended. Dots in folder names never count. Another kind: the path.
QString GridExportFileName(const QString& chosen, int kind);
