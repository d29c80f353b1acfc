#pragma once

// How often each value occurs in a list of metric values, as bars for a chart and as the rows of
// table tmp (Value, Frequency, Percent, addressed by position).
//
// The distinct values are ordered as texts, byte by byte ("10" before "2"); bars and per-value rows
// follow that order. After the per-value rows come the total row ("Total", the count of values,
// "100%") and, when there is at least one value, "Max Frequency", "Min Frequency", "Max", "Min"
// (numeric) and "Average" (the mean of the distinct values, each counted once), whose Percent
// stays empty.

#include "platform/Database.h"

#include <optional>
#include <string>
#include <vector>

// One bar: the value text as its label and the count as its height; its x is its index.
struct DistributionBar {
    std::string label;
    long long count = 0;
};

// One row of table tmp; a field without a value stays null.
struct DistributionRow {
    std::string value;
    std::string frequency;
    std::optional<std::string> percent;
};

struct ValueDistribution {
    std::vector<DistributionBar> bars;
    std::vector<DistributionRow> rows;
};

// Counts the values. Every value must be a decimal integer text; any other raises EConvertError
// before anything is shown or written.
ValueDistribution ComputeValueDistribution(const std::vector<std::string>& values);

// "%.2f" of x, a tie rounded away from zero.
std::string FormatFixed2(double x);

// The share of count in total: the quotient in single precision, times 100, two decimals, "%".
std::string FormatPercent(long long count, long long total);

// Empties table tmp and opens tmpQuery on it, ready for AppendDistributionRows.
void PrepareTmpQuery(Query& tmpQuery);

// Appends the rows to the table tmpQuery is open on ("select * from tmp") and moves it to its first
// row. Rows already there stay: the caller empties the table first (PrepareTmpQuery).
void AppendDistributionRows(Query& tmpQuery, const ValueDistribution& distribution);
