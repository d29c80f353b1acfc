#pragma once

// The pages whose values are drawing metrics: Base (page 0), Successive (6), Distance (8), AC (10)
// and Units Number (15). Each metric measures the selections of the range; a metric that compares a
// drawing with the one before it gives its value to the later row, and "0" to the first.

#include "statistics/StatisticPage.h"

StatisticFields CalcBaseStat(const StatisticInput& input);
StatisticFields CalcSuccessiveStat(const StatisticInput& input);
StatisticFields CalcDistanceStat(const StatisticInput& input);
StatisticFields CalcACStat(const StatisticInput& input);
StatisticFields CalcUnitsNumberStat(const StatisticInput& input);

// The fields of metric value lists, one list a field in field order. A list marked `shifted` holds
// one value per pair of neighbouring rows: value j goes to row j + 1, and row 0 gets "0".
struct MetricColumn {
    ValueTexts values;
    bool shifted = false;
};
StatisticFields FieldsOfMetricColumns(const std::vector<MetricColumn>& columns, int rows);
