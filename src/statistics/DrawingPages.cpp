/*
 * Two ways of showing the drawn numbers, one row per drawing. CalcDrawingsStat goes by position
 * and copies the numbers in their given order; CalcDistributingStat goes by value, so a number's
 * field is fixed whatever its place in the drawing.
 */
#include "statistics/DrawingPages.h"

#include "tickets/TicketsFile.h"

#include <algorithm>
#include <array>
#include <string>

StatisticFields CalcDrawingsStat(const StatisticInput& input) {
    StatisticFields fields(kDrawingsPageBalls);
    for (const auto& selection : input.selections) {
        // More marked positions than fields: the numbers past the last field are not shown.
        const std::size_t shown = std::min(selection.size(), static_cast<std::size_t>(kDrawingsPageBalls));
        for (std::size_t k = 0; k < shown; ++k)
            fields.Add(TwoDigitText(selection[k]));
        fields.EndRow();
    }
    return fields;
}

StatisticFields CalcDistributingStat(const StatisticInput& input) {
    // Built on the first call and kept for the program's run, so the views handed out below point
    // at texts that outlast the call.
    static const auto kNames = [] {
        std::array<std::string, kDistributingNumbers + 1> names;
        for (int n = 1; n <= kDistributingNumbers; ++n)
            names[static_cast<std::size_t>(n)] = std::to_string(n);
        return names;
    }();
    StatisticFields fields(kDistributingNumbers);
    for (const auto& selection : input.selections) {
        // Marking first makes the order of the drawing irrelevant and shows a repeated number
        // once.
        bool drawn[kDistributingNumbers + 1] = {};
        // A number outside 1 .. 80 has no field.
        for (int n : selection)
            if (n >= 1 && n <= kDistributingNumbers)
                drawn[n] = true;
        // Undrawn numbers add an empty field to hold their place: a drawing of 3 and 80 fills
        // fields 3 and 80 and leaves the other 78 empty.
        for (int n = 1; n <= kDistributingNumbers; ++n)
            fields.Add(drawn[n] ? std::string_view(kNames[static_cast<std::size_t>(n)]) : std::string_view());
        fields.EndRow();
    }
    return fields;
}
