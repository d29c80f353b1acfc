#include "data/DrawingsRange.h"

#include <algorithm>

std::vector<DrawingRow> DrawingRowsOf(const QList<DrawingLine>& drawings) {
    std::vector<DrawingRow> rows;
    rows.reserve(static_cast<size_t>(drawings.size()));
    for (const DrawingLine& drawing : drawings)
        rows.push_back({drawing.date, drawing.NumbersText(), drawing.numbers});
    return rows;
}

DrawingRangeItems DefaultDrawingRange(int drawings, int count) {
    if (drawings <= 0)
        return {};
    return {std::max(0, drawings - count), drawings - 1};
}

std::vector<DrawingRow> DrawingsBetween(const std::vector<DrawingRow>& rows, int from, int to) {
    const int size = static_cast<int>(rows.size());
    if (from < 0 || to < 0 || from >= size || to >= size)
        return {};
    if (to < from)
        std::swap(from, to);
    return {rows.begin() + from, rows.begin() + to + 1};
}
