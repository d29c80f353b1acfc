/*
 * Pure look-up and arithmetic for the result grids, with no state kept between calls. A caller
 * gets a page's colouring from CountColouringOf and passes it with a cell's column and text to
 * CountColour, which checks the column, reads the text as a number and picks from the palette.
 * ZoomedFontSize stands apart from the colours.
 */
#include "statistics/GridLook.h"

#include "platform/StrToInt.h"

#include <array>

namespace {

const std::array<QColor, 7> kSeven = {QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(0, 0, 128),
                                      QColor(0, 128, 128), QColor(255, 0, 255), QColor(128, 0, 128),
                                      QColor(128, 128, 0)};

const QColor kSkyBlue(166, 202, 240);
const QColor kGreen(0, 128, 0);

// The value must be 0 to 18, which CountColour checks. 13 gives entry 6, 14 gives 14 - 12 = 2, and
// 18 gives 6, the last entry.
QColor NineteenColour(int value) {
    // The seven twice, then navy, teal, fuchsia, purple and olive.
    return value < 14 ? kSeven[static_cast<std::size_t>(value % 7)]
                      : kSeven[static_cast<std::size_t>(value - 12)];
}

} // namespace

std::optional<CountColouring> CountColouringOf(int page) {
    switch (page) {
    case 0:
        return CountColouring{2, -1, false, kSkyBlue};
    case 3:
        return CountColouring{6, -1, false, kGreen};
    case 4:
    case 5:
        return CountColouring{4, 7, false, kGreen};
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 14:
        return CountColouring{2, -1, false, kGreen};
    case 11:
    case 12:
        return CountColouring{3, -1, false, kGreen};
    case 15:
        return CountColouring{2, -1, true, kGreen};
    default:
        return std::nullopt;
    }
}

std::optional<QColor> CountColour(const CountColouring& colouring, int column, const QString& text) {
    if (column < colouring.firstColumn || (colouring.lastColumn >= 0 && column > colouring.lastColumn))
        return std::nullopt;
    const std::string digits = text.toStdString();
    int value = 0;
    try {
        value = StrToInt(digits);
    } catch (const EConvertError&) {
        // On a seven-colour grid the value stays 0 after a failed conversion, so a text such as
        // "abc" takes the first colour.
        if (colouring.nineteen)
            return std::nullopt;
    }
    const int colours = colouring.nineteen ? 19 : 7;
    // Counts beyond the palette keep the grid's colour: 7 has none on a seven-colour grid but has
    // one on the nineteen-colour grid.
    if (value < 0 || value >= colours)
        return std::nullopt;
    return colouring.nineteen ? NineteenColour(value) : kSeven[static_cast<std::size_t>(value)];
}

// Truncation means that zooming in and out need not cancel out: 12 goes in to 14 (14.4), and 14
// goes out to 11 (11.2).
int ZoomedFontSize(int size, bool in) {
    if (size > 105)
        return size;
    const double step = size * 0.2;
    const int zoomed = static_cast<int>(in ? size + step : size - step);
    return zoomed < 1 ? 1 : zoomed;
}
