/*
 * Parses each drawing text and keeps the numbers at the given positions, making the selections
 * that the text-based metric templates then measure.
 */
#include "DrawingMetric.h"

#include "common/ParseRangeList.h"
#include "filtering/Selection.h"
#include "platform/Trim.h"

DrawingSelections SelectDrawings(const DrawingTexts& drawings, std::span<const int> positions) {
    DrawingSelections selections;
    selections.reserve(drawings.size());
    for (const std::string& drawing : drawings)
        selections.push_back(SelectByPositions(ParseRangeList(Trim(drawing)), positions));
    return selections;
}
