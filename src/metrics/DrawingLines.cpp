/*
 * Cuts each line of a drawings file at its first blank and parses the rest into numbers, the
 * second function working on the texts of the first.
 */
#include "DrawingLines.h"

#include "common/ParseRangeList.h"
#include "metrics/DrawingMetric.h"

std::vector<std::string> DrawingNumberTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const std::string& line : lines) {
        const auto blank = line.find(' ');
        // "3/9/2024 03 11" has its first blank at index 8, so "03 11" remains.
        texts.push_back(blank == std::string::npos
                            ? std::string()
                            : TrimDrawingText(std::string_view(line).substr(blank + 1)));
    }
    return texts;
}

std::vector<std::vector<int>> DrawingNumbers(const std::vector<std::string>& lines) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(lines.size());
    for (const std::string& text : DrawingNumberTexts(lines))
        drawings.push_back(ParseRangeList(text));
    return drawings;
}
