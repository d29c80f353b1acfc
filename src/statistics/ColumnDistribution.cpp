/*
 * Turns one column's texts into chart points and table rows in two passes. The first pass walks
 * the texts in row order, adding a point and a count for each non-empty one. The second walks the
 * counts in byte order, writing the value rows and gathering the sum, the frequency extremes and
 * whether the values are numeric. The summary rows come last because they need those totals.
 */
#include "statistics/ColumnDistribution.h"

#include "platform/StrToInt.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// StrToIntDef can't serve here: its fallback 0 looks the same as a real 0.
bool IsWholeNumber(const std::string& text) {
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace

ColumnDistribution ComputeColumnDistribution(const std::vector<QString>& texts,
                                             const std::vector<QString>& dateKeys) {
    ColumnDistribution result;
    std::map<std::string, long long> counts; // ordered byte by byte
    long long n = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        const std::string text = texts[i].toStdString();
        // The index i is kept, so a skipped empty text leaves a gap in x: texts at rows 0 and 2
        // are plotted at 0 and 2.
        result.points.push_back(
            {static_cast<int>(i), StrToIntDef(text, 0), i < dateKeys.size() ? dateKeys[i] : QString()});
        ++counts[text];
        ++n;
    }

    long long sum = 0;
    long long maxFrequency = 0;
    long long minFrequency = 0;
    bool numeric = true;
    for (const auto& [text, count] : counts) {
        result.rows.push_back({text, std::to_string(count), FormatPercent(count, n)});
        sum += StrToIntDef(text, 0);
        // A 0 means no count seen yet, which works because a text in the map has a count of at
        // least 1.
        maxFrequency = maxFrequency == 0 ? count : std::max(maxFrequency, count);
        minFrequency = minFrequency == 0 ? count : std::min(minFrequency, count);
        numeric = numeric && IsWholeNumber(text);
    }
    result.rows.push_back({"Total", std::to_string(n), "100%"});
    // Without a text there is no first or last entry to read, and the average would divide by
    // zero.
    if (counts.empty())
        return result;

    std::string maxText = counts.rbegin()->first;
    std::string minText = counts.begin()->first;
    // Byte order puts "9" after "10", so the map's ends would give "9" as Max; by value it is
    // "10". The numeric flag also ensures that StrToInt doesn't throw inside the comparison.
    if (numeric) {
        auto byValue = [](const auto& a, const auto& b) { return StrToInt(a.first) < StrToInt(b.first); };
        maxText = std::max_element(counts.begin(), counts.end(), byValue)->first;
        minText = std::min_element(counts.begin(), counts.end(), byValue)->first;
    }
    // For the texts "3", "3" and "6" this is (3 + 6) / 2 = 4.5.
    const double average = static_cast<double>(sum) / static_cast<double>(counts.size());
    result.rows.push_back({"Max Frequency", std::to_string(maxFrequency), std::nullopt});
    result.rows.push_back({"Min Frequency", std::to_string(minFrequency), std::nullopt});
    result.rows.push_back({"Max", maxText, std::nullopt});
    result.rows.push_back({"Min", minText, std::nullopt});
    result.rows.push_back({"Average", FormatFixed2(average), std::nullopt});
    return result;
}
