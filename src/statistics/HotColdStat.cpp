/*
 * Judges each drawing by the drawings before it, using counts that slide along the range instead
 * of being recounted. For a row, the counts are brought up to date, ranked and split into hot,
 * cold and warm, and the drawing's numbers are then looked up in that split. The loop makes one
 * round more than there are drawings, which yields the row for the drawing still to come.
 */
#include "statistics/HotColdStat.h"

#include "conditions/HotColdSplit.h"
#include "conditions/NumberGroups.h"
#include "metrics/FrequencyRanking.h"
#include "statistics/PageFields.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr size_t kWindow = 20; // drawings a row is judged on

// Adds step to the count of every number of the drawing that can be ranked.
void Tally(NumberCounts& counts, const std::vector<int>& drawing, int step) {
    // The same bounds apply to adding and to taking off, so a drawing leaving the window removes
    // exactly what it had added.
    for (int n : drawing)
        if (n >= 1 && n <= static_cast<int>(counts.size()))
            counts[static_cast<size_t>(n - 1)] += step;
}

void AddZeros(StatisticFields& fields, int count) {
    for (int k = 0; k < count; ++k)
        fields.Add("0");
}

} // namespace

StatisticFields CalcHotColdStat(const StatisticInput& input) {
    const DrawingSelections& drawings = input.selections;
    const int maxNumber = input.maxNumber;
    StatisticFields fields(8, true);
    NumberCounts counts{}; // over the drawings before row j, at most kWindow of them
    // Group of every number in the current split: 0 hot, 1 cold, 2 warm, -1 none.
    std::array<int, std::tuple_size_v<NumberCounts> + 1> groupOf{};
    for (size_t j = 0; j <= drawings.size(); ++j) {
        // Drawing j itself is not yet counted when its row is judged. At j = 21, drawing 20 enters
        // and drawing 0 leaves, so the window holds drawings 1 to 20.
        if (j >= 1)
            Tally(counts, drawings[j - 1], 1);
        if (j > kWindow)
            Tally(counts, drawings[j - kWindow - 1], -1);
        if (j < drawings.size()) {
            AddText(fields, input.rows[j].dateKey);
            AddText(fields, input.rows[j].numbersText);
        }
        // This also ends the extra round for a range of no or one drawing, which therefore gets no
        // appended row.
        if (j < 2) {
            if (j < drawings.size()) {
                AddZeros(fields, 6);
                fields.EndRow();
            }
            continue;
        }
        const HotColdSplit split = SplitHotCold(RankNumbersByCounts(counts, maxNumber), maxNumber);
        // These two must come before the lists, as fields are filled in order; input.rows has no
        // entry to take them from in this round.
        if (j == drawings.size()) {
            AddText(fields, kNextDrawingDate);
            AddText(fields, kNextDrawingNumbers);
        }
        AddText(fields, NumberListText(split.hot));
        AddText(fields, NumberListText(split.cold));
        AddText(fields, NumberListText(split.warm));
        if (j == drawings.size()) {
            AddZeros(fields, 3);
            fields.EndRow();
            break;
        }
        // The split changes from row to row, so old groups must go; numbers in none of the lists
        // keep -1 and are not counted.
        std::fill(groupOf.begin(), groupOf.end(), -1);
        for (int n : split.hot)
            groupOf[static_cast<size_t>(n)] = 0;
        for (int n : split.cold)
            groupOf[static_cast<size_t>(n)] = 1;
        for (int n : split.warm)
            groupOf[static_cast<size_t>(n)] = 2;
        int inGroup[3] = {0, 0, 0};
        // The drawing may hold numbers outside the table, so the bounds are tested before the
        // look-up.
        for (int n : drawings[j])
            if (n >= 1 && n < static_cast<int>(groupOf.size()) && groupOf[static_cast<size_t>(n)] >= 0)
                ++inGroup[groupOf[static_cast<size_t>(n)]];
        for (int count : inGroup)
            fields.Add(std::to_string(count));
        fields.EndRow();
    }
    return fields;
}
