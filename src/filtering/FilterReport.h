#pragma once

// The filtering report: one row per filter with the tickets it rejected, a separator, and the
// totals of the run, as table FilterReport holds them (Item_No, Item_Name, Item_Value).

#include "filtering/FilterStructure.h"
#include "filtering/FilteringRun.h"

#include <QVariant>
#include <vector>

struct FilterReportRow {
    QVariant Item_No; // null where the report leaves the field unset
    QVariant Item_Name;
    QVariant Item_Value;
};

// The rows of a completed run over records (in record order).
std::vector<FilterReportRow> MakeFilterReport(const std::vector<TFilters_Structure>& records,
                                              const FilteringRunResult& result);

class Query;
// Empties table FilterReport and appends the rows through query (the data module's
// filterrepQuery), which is left closed.
void WriteFilterReport(Query& query, const std::vector<FilterReportRow>& rows);
