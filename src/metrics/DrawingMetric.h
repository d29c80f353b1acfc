#pragma once

// The frame shared by every drawing metric. A metric measures each past drawing of a range: it takes
// the drawing texts (the numbers of each drawing as a number-list text, oldest first) and the
// 1-based positions, and gives one decimal value text per drawing, in drawing order, computed on the
// numbers standing at those positions (the selection, see SelectByPositions).
//
// Every drawing text is trimmed and parsed before any value is computed: a text that cannot be
// parsed raises EConvertError and no value list is returned. A position below 1 or beyond a
// drawing's numbers only shortens that drawing's selection.

#include "filtering/BaseMeasures.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

using DrawingTexts = std::vector<std::string>;
using ValueTexts = std::vector<std::string>;
// Drawings parsed once and selected: each drawing's numbers at the positions, in drawing order.
// The metrics take them as well as texts and give the same values.
using DrawingSelections = std::vector<std::vector<int>>;

// The selection of every drawing, in drawing order.
DrawingSelections SelectDrawings(const DrawingTexts& drawings, std::span<const int> positions);

// One value text per selection: measure(selection) of each.
template <class Measure> ValueTexts MeasureSelections(const DrawingSelections& selections, Measure measure) {
    ValueTexts values;
    values.reserve(selections.size());
    for (const auto& selection : selections)
        values.push_back(std::to_string(measure(Selection(selection))));
    return values;
}

// One value text per pair of neighbouring selections: measure(earlier, later) of each; one value
// fewer than there are selections, none for fewer than two.
template <class Measure>
ValueTexts MeasureSelectionPairs(const DrawingSelections& selections, Measure measure) {
    ValueTexts values;
    for (std::size_t j = 0; j + 1 < selections.size(); ++j)
        values.push_back(std::to_string(measure(Selection(selections[j]), Selection(selections[j + 1]))));
    return values;
}

// One value text per drawing: measure(selection) of each.
template <class Measure>
ValueTexts MeasureDrawings(const DrawingTexts& drawings, std::span<const int> positions, Measure measure) {
    return MeasureSelections(SelectDrawings(drawings, positions), measure);
}

// One value text per pair of neighbouring drawings: measure(earlier, later) of each; one value
// fewer than there are drawings, none for fewer than two.
template <class Measure>
ValueTexts MeasureDrawingPairs(const DrawingTexts& drawings, std::span<const int> positions,
                               Measure measure) {
    return MeasureSelectionPairs(SelectDrawings(drawings, positions), measure);
}
