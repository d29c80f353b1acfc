#include "DrawingMetric.h"

#include "common/ParseRangeList.h"
#include "filtering/Selection.h"

namespace {

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string TrimDrawingText(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::vector<std::vector<int>> SelectDrawings(const DrawingTexts& drawings, std::span<const int> positions) {
    std::vector<std::vector<int>> selections;
    selections.reserve(drawings.size());
    for (const std::string& drawing : drawings)
        selections.push_back(SelectByPositions(ParseRangeList(TrimDrawingText(drawing)), positions));
    return selections;
}
