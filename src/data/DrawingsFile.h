#pragma once

#include "DrawingFit.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

// A drawings file: the history of one lottery, one drawing a line, the most recent last (or first,
// throughout a file so written); a line is the date "M/D/YYYY" (or "D/M/YYYY" throughout a file so
// written), one blank, and the drawn numbers as two-digit texts separated by blanks.
// The file holds single-byte characters; every byte is kept as it stands.

class DrawingsFileError : public std::runtime_error {
public:
    explicit DrawingsFileError(const std::string& message, bool diskFull = false, bool readOnly = false)
        : std::runtime_error(message), diskFull_(diskFull), readOnly_(readOnly) {}
    // The file could not be written because its disk is full (IsDiskFull).
    bool DiskFull() const { return diskFull_; }
    // The file was not replaced because the user made it read-only (IsReadOnlyFile).
    bool ReadOnly() const { return readOnly_; }

private:
    bool diskFull_ = false;
    bool readOnly_ = false;
};

// What a command says of a change to the drawings file at path that failed: on a full disk, the
// program's full-disk message (DiskFullMessage) naming the file's folder, what could not be saved
// ("the new drawing") and that the drawings file keeps its drawings; for a file the user made
// read-only, the program's read-only message (ReadOnlyFileMessage); otherwise the error's text.
QString DrawingsFailureText(const DrawingsFileError& error, const QString& path, const QString& what);

// The drawings of the file, one a line, in file order: its lines (CR LF, LF or CR line ends; CRs
// followed by an LF end one line, as in a CR LF text converted twice; a UTF-8 byte-order mark at the
// start is no part of the first line) without the blank ones (IsBlankLine) and those with a NUL
// character in them, which hold no drawing. Raises DrawingsFileError when the file cannot be read.
// The lines as they stand, for a file of numbers: the windows take a history's drawings read and
// checked through LoadHistory. With lineNumbers, the line of the file (counted from 1) that each
// line stands on, for messages that name it. A UTF-16 text raises DrawingsFileError (Utf16Refusal,
// the file named by `named` and its path in double quotes, `unread` what cannot be read of it): it is
// never taken as a file of no lines.
QStringList LoadDrawingsLines(const QString& path, QList<int>* lineNumbers = nullptr,
                              const QString& named = QStringLiteral("The file"),
                              const QString& unread = QStringLiteral("no line"));
// The drawings of a text held in memory, as LoadDrawingsLines takes them from a file.
QStringList DrawingsOf(const QByteArray& bytes, QList<int>* lineNumbers = nullptr);
// Every line of a text held in memory, blank ones too, split as LoadDrawingsLines splits a file
// (the lines of a filter file, for one). In one pass, however long a run of line ends.
QStringList DrawingsLinesOf(const QByteArray& bytes);
// The text without its blank lines (IsBlankLine), each other line kept with its own line end.
QByteArray WithoutBlankLines(const QByteArray& bytes);

// The most bytes a drawings history is taken in at (import, download): 100,000 drawings fill a few
// megabytes, so nothing larger is read.
constexpr qint64 kDrawingsHistoryLimit = 32 * 1024 * 1024;
// "larger than any drawings history (more than 32 MB)", as the refusals say it.
QString DrawingsTooLargeText();
// The bytes of a drawings file: every line followed by CR LF.
QByteArray DrawingsBytes(const QStringList& lines);
// Writes the lines as a whole new file (temporary file in the same folder, then a rename), so a
// failure leaves the old file as it was; raises DrawingsFileError when it cannot be written (with
// DiskFull() when its disk is full).
void SaveDrawingsLines(const QString& path, const QStringList& lines);
// Writes bytes as a whole new drawings file in the same way.
void WriteDrawingsBytes(const QString& path, const QByteArray& bytes);

// The editor's listing of a drawing: one blank, the date padded to ten characters by two blanks for
// each character it is shorter (8 or 9 characters long; other lengths are not padded),
// " ----  [", the numbers text and "]".
QString DrawingDisplayLine(const DrawingLine& drawing);
// A new drawing's line: month/day/year without leading zeros (DateText), one blank, the numbers
// trimmed.
QString NewDrawingLine(const QDate& date, const QString& numbers);

// Whether the bytes are UTF-16 text (as several editors save "Unicode" text), little- or
// big-endian, with a byte-order mark or without one (then by its NULs, one every other byte
// through the file, whatever script its first line is written in): no drawings file can be read
// from them.
bool IsUtf16Text(const QByteArray& bytes);
// What is said of such a file: "<named> is saved as UTF-16 text: save it as plain text ..., and
// <unread> of it can be read until then."
QString Utf16Refusal(const QString& named, const QString& unread = QStringLiteral("no drawing"));

// The drawings of a history as every reader takes them: each line read with ReadDrawingLine, its
// date in the order the file's dates show (DatesOf), and checked with DrawingMisfit
// (DrawingRules::History); then in the order of their days, the newest last, whatever the order of
// the lines (drawings of one day in the order the file lists them, a file listed newest first read
// from its end). A line that holds something but no drawing of the lottery is left out, and named
// by its line and why; a line holding a NUL too; so is a line that repeats a drawing of a line
// before it (the same day and the same numbers: one drawing, counted once). Two drawings of one day
// with other numbers are two.
struct HistoryDrawings {
    QList<DrawingLine> drawings; // each as read: its date and numbers, for every reader to take as they stand
    QList<int> lines;            // the line of the file (from 1) each drawing stands on, whatever its order
    QStringList leftOut;         // "Line 7: " and why, for each line left out
    FileDates dates;             // how the file writes its dates (DatesOf): every date is read so
};
// The lines left out as a message lists them, each on a line of its own after a line end: the
// first few, then how many more.
QString ListedLeftOut(const QStringList& leftOut);
HistoryDrawings HistoryOf(const QByteArray& bytes, const LotteryShape& lottery);
// The drawings of a file. Raises DrawingsFileError when it cannot be read, or is UTF-16 text
// (Utf16Refusal): such a file is never taken as an empty history.
HistoryDrawings LoadHistory(const QString& path, const LotteryShape& lottery);

// The editor's changes. Each reads the file and changes the one line of a drawing (its index in
// HistoryOf's drawings, in the order of their days) or adds one; every other line of the file is kept as it
// stands, byte for byte (the lines that are no drawing, blank lines, a byte-order mark and the line ends),
// and the file is written anew. A change that cannot apply (no drawing at the index, a file that cannot be
// opened) writes nothing; a UTF-16 file raises DrawingsFileError (Utf16Refusal); a file that cannot
// be written raises DrawingsFileError and stays as it was; so does a file of which no line can be
// read as a drawing (it holds lines, all left out). A new line that is no drawing of the lottery
// as it is played today (DrawingMisfit, DrawingRules::Today), or a changed line that is no drawing
// its history can hold (DrawingRules::History: an old drawing keeps the rules of its day), raises
// DrawingsFileError saying why, and nothing is written. A line is stored as DrawingLine::Text()
// gives it. Dates follow the file (DatesOf): a changed line's date is read in the file's order, a
// new drawing's date (month first, as NewDrawingLine writes it) is written in it; an edit that
// would leave a day/month/year history with no date that shows it, while a date of it can be read
// as two days, raises DrawingsFileError, and nothing is written. A new drawing the history holds
// already (the same day and numbers) raises DrawingsFileError naming its line. A new line goes where
// the file's order puts it: in a file listed newest first (FileDates::newestFirst), Add writes it
// above the first drawing of its day or older, and Insert below the drawing's line.
struct DrawingsEdit {
    QList<DrawingLine> drawings; // the file's drawings after the change (as read when nothing was written)
    bool written = false;        // the file was rewritten
};
// Replaces the drawing at `index` by the text.
DrawingsEdit ModifyDrawing(const QString& path, int index, const QString& text, const LotteryShape& lottery);
DrawingsEdit DeleteDrawing(const QString& path, int index, const LotteryShape& lottery);
// Appends a line (a file listed newest first: see above); a missing file is an empty history and is
// created.
DrawingsEdit AddDrawing(const QString& path, const QString& line, const LotteryShape& lottery);
// Inserts a line before the drawing at `index` in the order of the drawings (in a file listed newest
// first, on the line below it).
DrawingsEdit InsertDrawing(const QString& path, int index, const QString& line, const LotteryShape& lottery);

// The name an export writes: the chosen name with a last ".txt", ".Txt" or ".TXT" cut off, and
// ".Txt" appended.
QString DrawingsExportName(const QString& chosen);
// Copies the drawings file to target as it stands; the drawings file is only read. Raises
// DrawingsFileError when the file cannot be read or the copy cannot be written; the target keeps
// its old content until the copy is whole.
void ExportDrawings(const QString& path, const QString& target);
// Why a text cannot replace a drawings history, or "" when it can: it is UTF-16 text
// (Utf16Refusal), it holds no drawing ("<Named> holds no drawings.", blank lines being none), or a line is no
// drawing the lottery's history can hold (DrawingMisfit, DrawingRules::History: bonus numbers of
// earlier rules are kept, a main number above today's highest is not, nor a line with fewer numbers
// than a drawing holds or one with a NUL character in it); then the first such line is named by its
// line in the text ("Line 3 of <named>: " and why). `named` names the text ("the download"): a
// download replaces the history only when every line of it is a drawing.
QString HistoryMisfit(const QByteArray& text, const LotteryShape& lottery, const QString& named);
// Why a text cannot be taken as a drawings history at all, or "" when it can: it is UTF-16 text
// (Utf16Refusal), or it holds no drawing of the lottery ("<Named> holds no drawings.", blank lines
// being none; or "<Named> holds no drawing of this lottery." and its first line that is none, "Line
// 3 of <named>: " and why). A text with a drawing in it can: its other lines are left out by every
// window and named by its line, as in any history.
QString NoHistoryMisfit(const QByteArray& text, const LotteryShape& lottery, const QString& named);
// Copies source over the drawings file, its blank lines left out and every other byte as it stands:
// the windows then take its drawings as in any history, and name each line that is none. Raises
// DrawingsFileError when source cannot be read or is larger than kDrawingsHistoryLimit, when it
// cannot be taken as a history (NoHistoryMisfit, source named in double quotes, then " Nothing was
// imported."), or when the drawings file cannot be written; the old file stays until the new one is
// whole.
void ImportDrawings(const QString& source, const QString& path, const LotteryShape& lottery);
