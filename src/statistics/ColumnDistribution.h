#pragma once

// The chart and the distribution of one column of a statistics page: its values over the rows of
// the range as points, and how often each text occurs, as the rows of table tmp.

#include "metrics/ValueDistribution.h"

#include <QString>
#include <vector>

struct ColumnPoint {
    int x = 0;     // the row's index in the range
    int y = 0;     // the text as a whole number, 0 for a text that is not one
    QString label; // the row's date key
};

struct ColumnDistribution {
    std::vector<ColumnPoint> points;
    std::vector<DistributionRow> rows;
};

// The column's texts and the rows' date keys, one of each per row. An empty text is neither
// plotted nor counted. The distinct texts are kept as they stand ("05" and "5" apart), in byte
// order, each with its count and share; then "Total" with the count of texts and "100%", and, when
// there is a text, "Max Frequency", "Min Frequency", "Max", "Min" and "Average" (the mean of the
// distinct values, each counted once). "Max" and "Min" compare numbers when every distinct text is
// a whole number, texts otherwise.
ColumnDistribution ComputeColumnDistribution(const std::vector<QString>& texts,
                                             const std::vector<QString>& dateKeys);
