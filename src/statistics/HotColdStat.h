#pragma once

#include "statistics/StatisticPage.h"

#include <QString>

// The Hot-Cold page: before every drawing, the hot, cold and warm numbers of the up to 20
// drawings before it in the range (RankNumbersByCounts split by SplitHotCold), and how many of the
// drawing's numbers at the marked positions fell into each.

// The appended row's date and numbers fields.
inline const QString kNextDrawingDate = QStringLiteral("Next Drawing");
inline const QString kNextDrawingNumbers = QStringLiteral(" ============== ");

// Whole rows: the range's rows with their date key and numbers text, and in fields 2 to 7 the hot,
// cold and warm lists (list texts, cold least drawn first), then the drawing's counts in them;
// rows 0 and 1 hold "0" in all six. A range of two drawings or more gets one more row, "Next
// Drawing", with the lists over its last drawings and "0" counts.
StatisticFields CalcHotColdStat(const StatisticInput& input);
