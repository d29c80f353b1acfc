/*
 * Counts texts in an ordered map and turns the counts into chart bars and table rows in one pass,
 * gathering sums and extremes on the way for the closing rows. The table side needs
 * PrepareTmpQuery first, then AppendDistributionRows with the computed result. Numbers become text
 * here, so the table receives them ready formatted.
 */
#include "ValueDistribution.h"

#include "platform/StrToInt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

std::string Text(long long v) {
    return std::to_string(v);
}

} // namespace

std::string FormatFixed2(double x) {
    // This product may itself be rounded, so the fma below checks that it is exact. The double
    // nearest 0.015 lies just under it, yet its hundredfold rounds to 1.5; the fma is then not
    // zero and printf gives 0.01.
    const double scaled = x * 100.0;
    // printf rounds the exact binary value correctly but a tie to even; a value whose hundredfold is
    // exactly a half (3.125, from 1 value of 32) is rounded away from zero instead, to 3.13.
    if (std::fma(x, 100.0, -scaled) == 0.0 && std::abs(scaled - std::trunc(scaled)) == 0.5) {
        // For 3.125, scaled is 312.5, which is cut to 312 and raised to 313, printed as 3.13;
        // -3.125 goes to -313.
        const double hundredths = std::trunc(scaled) + (scaled < 0 ? -1.0 : 1.0);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
        return buffer;
    }
    // Room for the largest double, which has 309 digits before the point.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    return buffer;
}

std::string FormatPercent(long long count, long long total) {
    // total must not be 0. ComputeValueDistribution calls this only while it goes through counted
    // values, when there is at least one.
    const float share = static_cast<float>(static_cast<double>(count) / static_cast<double>(total));
    return FormatFixed2(static_cast<double>(share) * 100.0) + "%";
}

ValueDistribution ComputeValueDistribution(const std::vector<std::string>& values) {
    std::map<std::string, long long> counts; // ordered byte by byte
    for (const std::string& value : values)
        ++counts[value];

    ValueDistribution result;
    const long long n = static_cast<long long>(values.size());
    long long total = 0;
    long long valueSum = 0;
    long long maxFrequency = 0;
    long long minFrequency = 0;
    long long maxValue = 0;
    long long minValue = 0;
    // The extremes start from the first value, not from 0: for -3 and -5 the maximum has to be -3.
    bool first = true;
    for (const auto& [text, count] : counts) {
        result.bars.push_back({text, count});
        const long long v = StrToInt(text);
        // The count of the value's own decimal text, which for the metrics' texts is its count.
        const auto canonical = counts.find(Text(v));
        const long long c = canonical == counts.end() ? 0 : canonical->second;
        result.rows.push_back({Text(v), Text(c), FormatPercent(c, n)});
        total += c;
        valueSum += v;
        maxFrequency = first ? c : std::max(maxFrequency, c);
        minFrequency = first ? c : std::min(minFrequency, c);
        maxValue = first ? v : std::max(maxValue, v);
        minValue = first ? v : std::min(minValue, v);
        first = false;
    }
    // The 100% is fixed text, as rounded shares need not add up to it: three values of 33.33% give
    // 99.99%. An empty list gets this row alone, with 0.
    result.rows.push_back({"Total", Text(total), "100%"});
    if (!counts.empty()) {
        // Divides by the number of distinct texts: 2, 2 and 5 average (2 + 5) / 2 = 3.50, not
        // 3.00.
        const double average = static_cast<double>(valueSum) / static_cast<double>(counts.size());
        result.rows.push_back({"Max Frequency", Text(maxFrequency), std::nullopt});
        result.rows.push_back({"Min Frequency", Text(minFrequency), std::nullopt});
        result.rows.push_back({"Max", Text(maxValue), std::nullopt});
        result.rows.push_back({"Min", Text(minValue), std::nullopt});
        result.rows.push_back({"Average", FormatFixed2(average), std::nullopt});
    }
    return result;
}

void PrepareTmpQuery(Query& tmpQuery) {
    tmpQuery.Close();
    tmpQuery.SetSQL(QStringLiteral("delete from tmp"));
    tmpQuery.ExecSQL();
    tmpQuery.Close();
    // Query::Open takes the table name from a statement of this shape, and Append refuses a query
    // without one.
    tmpQuery.SetSQL(QStringLiteral("select * from tmp"));
    tmpQuery.Open();
}

void AppendDistributionRows(Query& tmpQuery, const ValueDistribution& distribution) {
    for (const DistributionRow& row : distribution.rows)
        tmpQuery.Append({QString::fromStdString(row.value), QString::fromStdString(row.frequency),
                         row.percent ? QVariant(QString::fromStdString(*row.percent)) : QVariant()});
    // Append makes its new row the current one, so the position has to be set back.
    tmpQuery.First();
}
