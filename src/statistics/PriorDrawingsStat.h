#pragma once

#include "statistics/StatisticPage.h"

// The Prior Drawings page. Per row j, fields 2 to 9: how many of the drawing's numbers at the marked
// positions stand in the drawing 1, 2, 3 and 4 rows earlier, then among the numbers of the 2, 3, 4 and 5 rows
// before it together. Only drawings of the range count: the column of the drawing d rows earlier is counted
// from row d on, the column of the n rows before from row n + 1 on; "0" before that. Each number of the
// drawing counts at most once per column.
StatisticFields CalcPriorDrawingsStat(const StatisticInput& input);
