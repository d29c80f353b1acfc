#pragma once

// The pages that show the drawings themselves: Drawings Distributing (page 1), one field per number
// 1 to 80 holding the number where it was drawn, and Drawings (page 2), the numbers at the marked
// positions one per field.

#include "statistics/StatisticPage.h"

// Fields the Drawings page has: one per marked position, at most this many.
constexpr int kDrawingsPageBalls = 15;
// Fields the Drawings Distributing page has: one per number 1 .. 80.
constexpr int kDistributingNumbers = 80;

StatisticFields CalcDrawingsStat(const StatisticInput& input);
StatisticFields CalcDistributingStat(const StatisticInput& input);
