#pragma once

#include "statistics/PageFields.h"

// The Hot-Cold page: before every drawing, the hot, cold and warm numbers of the up to 20
// drawings before it in the range (RankNumbersByCounts split by SplitHotCold), and how many of the
// drawing's numbers fell into each.

// The appended row's date and numbers fields.
inline const QString kNextDrawingDate = QStringLiteral("Next Drawing");
inline const QString kNextDrawingNumbers = QStringLiteral(" ============== ");

struct HotColdStat {
    // Per row, fields 2 to 7: the hot, cold and warm lists (list texts, cold least drawn first),
    // then the drawing's counts in them. Rows 0 and 1 hold "0" in all six.
    PageFieldRows rows;
    // Fields 2 to 7 of the "Next Drawing" row, over the last drawings of the range, counts "0";
    // empty for a range of fewer than two drawings, which gets no such row.
    QStringList nextDrawing;
};

HotColdStat CalcHotColdStat(const SelectedDrawings& drawings, int maxNumber);
