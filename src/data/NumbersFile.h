#pragma once

#include "DrawingFit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// A numbers file (".Num"): one selection of picked numbers kept for later, as a single line of
// two-digit numbers joined by single blanks, ended by CR LF.

// The chosen name with ".Num" appended unless it already ends with exactly ".Num".
QString NumbersFileName(const QString& chosen);
// Writes the selection text, trimmed, as the file's one line (replacing a file that is there,
// once the new one is whole); raises std::runtime_error when it cannot be written.
void SaveNumbersFile(const QString& path, const QString& selection);
// A numbers file as Load Selected reads it: its first line that holds something (blank lines pass
// over, further lines are not read), its fields between blanks or tabs as a drawing's are read
// (LineFields), each a number or a range of them ("05-07", ParseRangeList). Numbers from 1 to the
// lottery's highest are taken in the order written; the others are left out and named.
struct NumbersFileRead {
    std::vector<int> numbers; // the lottery's numbers of the line, in the order written
    // Why no number was taken ("" when one was): the file is UTF-16 text, holds no numbers, cannot
    // be read, or a field of its line is no number (the file and the line named, the field quoted);
    // or what was left out, when that was all.
    QString why;
    QString leftOut; // the numbers of the line that are none of the lottery's, the file and line named
};
NumbersFileRead ReadNumbersFile(const QString& path, int highest);

// The distinct numbers of the n drawings up to and including drawing `selected` of a history (the
// selected drawing and the ones before it), ascending. With fewer drawings there, the ones there
// are count; with none selected, none.
std::vector<int> CollectRecentNumbers(const QList<DrawingLine>& drawings, int selected, int n);
