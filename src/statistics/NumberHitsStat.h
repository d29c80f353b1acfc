#pragma once

#include "statistics/PageFields.h"

// The Lotto Number Hits page: how often every number of the lottery was drawn in the range, as a
// text report from the most to the least drawn.
struct NumberHitsReport {
    // "Numbers  Hits"; one line per number, most hits first and equal hits ascending: " ", the
    // number two-digit, eleven blanks and the hits; an empty line; "Numbers from hot to cold Sort:";
    // the numbers in the same order, each followed by one blank.
    QStringList lines;
    int drawings = 0; // drawings taken
};

// Counts the numbers 1 to maxNumber (at most 80) of the drawings; other values are passed over.
NumberHitsReport CalcNumberHitsStat(const SelectedDrawings& drawings, int maxNumber);
