#include "statistics/PriorDrawingsStat.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

bool Holds(const std::vector<int>& drawing, int number) {
    return std::find(drawing.begin(), drawing.end(), number) != drawing.end();
}

} // namespace

StatisticFields CalcPriorDrawingsStat(const StatisticInput& input) {
    const DrawingSelections& drawings = input.selections;
    constexpr size_t kBack = 5; // the most drawings looked back at
    StatisticFields fields(8);
    for (size_t j = 0; j < drawings.size(); ++j) {
        // prior[d - 1]: entries found in the drawing d rows earlier; joint[n - 2]: in the n before.
        std::array<int, 4> prior{};
        std::array<int, 4> joint{};
        const size_t back = std::min(j, kBack);
        for (int number : drawings[j]) {
            size_t nearest = 0; // the nearest earlier row holding the number, 0 for none
            for (size_t d = 1; d <= back; ++d) {
                if (!Holds(drawings[j - d], number))
                    continue;
                if (nearest == 0)
                    nearest = d;
                if (d <= 4)
                    ++prior[d - 1];
            }
            for (size_t n = 2; n <= kBack; ++n)
                if (j >= n + 1 && nearest != 0 && nearest <= n)
                    ++joint[n - 2];
        }
        for (int count : prior)
            fields.Add(std::to_string(count));
        for (int count : joint)
            fields.Add(std::to_string(count));
        fields.EndRow();
    }
    return fields;
}
