/*
 * Builds the statistics pages that consist of ready-made metrics. The metric functions work column
 * by column over the whole range, while the table is filled row by row, so each page lists its
 * columns and FieldsOfMetricColumns turns them into rows. The order of a list is the order of the
 * fields in the table, so moving or inserting an entry shifts the fields after it. Columns that
 * compare a drawing with the one before are marked as shifted.
 */
#include "statistics/MetricPages.h"

#include "metrics/DrawingMetrics.h"

#include <stdexcept>

// A plain column needs at least `rows` values and a shifted one at least rows - 1; further values
// are ignored. With three rows, a shifted column holding 4 and 2 shows 0, 4 and 2.
StatisticFields FieldsOfMetricColumns(const std::vector<MetricColumn>& columns, int rows) {
    StatisticFields fields(static_cast<int>(columns.size()));
    for (int i = 0; i < rows; ++i) {
        for (const MetricColumn& column : columns) {
            // The first drawing of the range has none before it to be compared with, so it gets
            // "0".
            if (column.shifted && i == 0) {
                fields.Add("0");
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(column.shifted ? i - 1 : i);
            // A column that is too short ends the whole page with an exception instead of a read
            // past its end; no partly filled table is returned.
            if (at >= column.values.size())
                throw std::out_of_range("vector");
            fields.Add(column.values[at]);
        }
        fields.EndRow();
    }
    return fields;
}

namespace {

// The row count comes from the drawings and not from a column, since shifted columns may be one
// value shorter.
int RowsOf(const StatisticInput& input) {
    return static_cast<int>(input.selections.size());
}

} // namespace

// Gives 26 fields. The two entries marked true, the 21st and the last, compare with the previous
// drawing and so start at the second row.
StatisticFields CalcBaseStat(const StatisticInput& input) {
    const DrawingSelections& s = input.selections;
    const std::vector<MetricColumn> columns = {
        {Selected::CalcOdd(s)},
        {Selected::CalcEven(s)},
        {Selected::CalcHigh(s, input.maxNumber)},
        {Selected::CalcLow(s, input.maxNumber)},
        {Selected::CalcPrime(s)},
        {Selected::CalcNumberSum(s)},
        {Selected::CalcAverageValue(s)},
        {Selected::CalcUnitNumberSum(s)},
        {Selected::CalcUnitNumberDifferentNumbers(s)},
        {Selected::CalcSuccessive(s)},
        {Selected::CalcSuccessiveGroups(s)},
        {Selected::CalcOddSuccessive(s)},
        {Selected::CalcEvenSuccessive(s)},
        {Selected::CalcMinimumNumber(s)},
        {Selected::CalcMaximumNumber(s)},
        {Selected::CalcFirstLastDistance(s)},
        {Selected::CalcMaxDistance(s)},
        {Selected::CalcAverageDistance(s)},
        {Selected::CalcDifferentDistance(s)},
        {Selected::CalcAC(s)},
        {Selected::CalcSameLastDrawn(s), true},
        {Selected::CalcSumValueEvenOdd(s)},
        {Selected::CalcUnitNumberGroupCount(s)},
        {Selected::CalcDecadeGroupCount(s)},
        {Selected::CalcDifferentDecadeCount(s)},
        {Selected::CalcSameEndUnitsWithLastDrawn(s), true},
    };
    return FieldsOfMetricColumns(columns, RowsOf(input));
}

// The same four metrics, in the same order, as entries 10 to 13 of CalcBaseStat; a change to one
// list does not reach the other.
StatisticFields CalcSuccessiveStat(const StatisticInput& input) {
    const DrawingSelections& s = input.selections;
    return FieldsOfMetricColumns({{Selected::CalcSuccessive(s)},
                                  {Selected::CalcSuccessiveGroups(s)},
                                  {Selected::CalcOddSuccessive(s)},
                                  {Selected::CalcEvenSuccessive(s)}},
                                 RowsOf(input));
}

// These match entries 16 to 19 of CalcBaseStat.
StatisticFields CalcDistanceStat(const StatisticInput& input) {
    const DrawingSelections& s = input.selections;
    return FieldsOfMetricColumns({{Selected::CalcFirstLastDistance(s)},
                                  {Selected::CalcMaxDistance(s)},
                                  {Selected::CalcAverageDistance(s)},
                                  {Selected::CalcDifferentDistance(s)}},
                                 RowsOf(input));
}

// A page of a single value field, the metric that is entry 20 of CalcBaseStat.
StatisticFields CalcACStat(const StatisticInput& input) {
    return FieldsOfMetricColumns({{Selected::CalcAC(input.selections)}}, RowsOf(input));
}

// Ten digit columns, fifteen further metrics and one shifted column make the 26 reserved here;
// adjust the number when the list changes.
StatisticFields CalcUnitsNumberStat(const StatisticInput& input) {
    const DrawingSelections& s = input.selections;
    std::vector<MetricColumn> columns;
    columns.reserve(26);
    // Digit d lands in column d + 1, so these take the first ten columns.
    for (int digit = 0; digit <= 9; ++digit)
        columns.push_back({Selected::CalcUnitsNumberCount(s, digit)});
    // The elements of a braced list are const and can't be moved from, so the loop variable is a
    // copy, and that copy is moved into the column.
    for (ValueTexts values :
         {Selected::CalcHighUnitsCount(s), Selected::CalcOddUnitsCount(s), Selected::CalcLowest4UnitsCount(s),
          Selected::CalcSuccessivePairedUnitsCount(s), Selected::CalcPairsCountOddAndEvenUnits(s),
          Selected::CalcInterChangeableUnitsCount(s, input.maxNumber), Selected::CalcCountFor123Units(s),
          Selected::CalcEvenUnitsCount(s), Selected::CalcPairsCountEvenUnitsOnly(s),
          Selected::CalcPairsCountFor123Units(s), Selected::CalcSuccessiveEndUnits(s),
          Selected::CalcPairsCountOddUnitsOnly(s), Selected::CalcUnitNumberSum(s),
          Selected::CalcUnitNumberDifferentNumbers(s), Selected::CalcUnitNumberGroupCount(s)})
        columns.push_back({std::move(values)});
    // Kept out of the list above because it needs the shift mark, which that loop doesn't set.
    columns.push_back({Selected::CalcSameEndUnitsWithLastDrawn(s), true});
    return FieldsOfMetricColumns(columns, RowsOf(input));
}
