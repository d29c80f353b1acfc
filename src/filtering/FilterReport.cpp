/*
 * Builds the report of a run in memory and then stores it in the database. MakeFilterReport turns
 * pass counts into rejections and adds the totals; WriteFilterReport replaces the former contents
 * of the table with those rows, in the same order.
 */
#include "FilterReport.h"

#include "platform/Database.h"

std::vector<FilterReportRow> MakeFilterReport(const std::vector<TFilters_Structure>& records,
                                              const FilteringRunResult& result) {
    std::vector<FilterReportRow> rows;
    const std::int64_t total = result.TotalTickets;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A record without a count is treated as passed by no ticket. With 1000 tickets and a
        // count of 640, the row shows 360.
        const std::int64_t passed = i < result.PassCounts.size() ? result.PassCounts[i] : 0;
        rows.push_back(
            {QString::number(i + 1), records[i].Condition_Caption, QString::number(total - passed)});
    }
    rows.push_back({QStringLiteral("======"), QString(42, QLatin1Char('=')), QString(18, QLatin1Char('='))});
    rows.push_back({QVariant(), QStringLiteral("Total Selected"), QString::number(records.size())});
    rows.push_back({QVariant(), QStringLiteral("Total Tickets"), QString::number(total)});
    // This total follows the run's combined verdict, not the rows above: a ticket that one filter
    // rejects may still pass, depending on the run's logic.
    rows.push_back(
        {QVariant(), QStringLiteral("Total Passed"), QString::number(total - result.FailedTickets)});
    rows.push_back({QVariant(), QStringLiteral("Total Faild"), QString::number(result.FailedTickets)});
    return rows;
}

void WriteFilterReport(Query& query, const std::vector<FilterReportRow>& rows) {
    query.Close();
    query.SetSQL(QStringLiteral("delete from FilterReport"));
    query.ExecSQL();
    query.Close();
    query.SetSQL(QStringLiteral("select * from FilterReport"));
    query.Open();
    query.First();
    for (const FilterReportRow& row : rows)
        query.Append({row.Item_No, row.Item_Name, row.Item_Value});
    query.Close();
}
