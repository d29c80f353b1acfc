#pragma once

#include "data/DrawingsRange.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the counting pages of the statistics window work on and give back.

// The numbers of every drawing of the range at the marked positions, in row order.
using SelectedDrawings = std::vector<std::vector<int>>;

// The texts a page writes into its result rows, one list per row in row order. A page that fills
// the range's rows starts at field 2 (item i is field 2 + i); one that writes rows of its own says
// where it starts. A null text leaves its field without a value.
using PageFieldRows = std::vector<QStringList>;

// The drawings of the range read for the pages: each numbers text trimmed, read as a number list
// and reduced to the numbers at `positions`. A numbers text that is no number list raises
// EConvertError naming the drawing's date key and the text that failed; nothing is returned then.
SelectedDrawings SelectRangeDrawings(const std::vector<DrawingRow>& rows, const std::vector<int>& positions);
