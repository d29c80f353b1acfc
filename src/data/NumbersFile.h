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
// The file's first line ("" when it has none); raises std::runtime_error when it cannot be read.
QString ReadNumbersFileLine(const QString& path);

// The distinct numbers of the n drawings up to and including drawing `selected` of a history (the
// selected drawing and the ones before it), ascending. With fewer drawings there, the ones there
// are count; with none selected, none.
std::vector<int> CollectRecentNumbers(const QList<DrawingLine>& drawings, int selected, int n);
