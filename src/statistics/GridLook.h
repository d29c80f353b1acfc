#pragma once

// How the statistics window's result grids look: the count colours of their cells, and the font
// sizes of zooming.

#include <QColor>
#include <QString>
#include <optional>

// The colouring of one result grid: the columns from `firstColumn` to `lastColumn` (-1: to the
// last) show a count in the colour of its value; `nineteen` grids have nineteen colours, the
// others seven. The focused cell has the focus colour as background.
struct CountColouring {
    int firstColumn = 2;
    int lastColumn = -1;
    bool nineteen = false;
    QColor focus;
};

// The colouring of page `page`'s grid; none for the pages drawn without colouring.
std::optional<CountColouring> CountColouringOf(int page);

// The font colour of a cell of column `column` holding `text`; none where the grid keeps its own.
// A text that is not a whole number counts as 0 on the seven-colour grids and is not coloured on
// the nineteen-colour grid.
std::optional<QColor> CountColour(const CountColouring& colouring, int column, const QString& text);

// The font size after "Zoom In" (in) or "Zoom Out": a fifth more or less, truncated; sizes above
// 105 stay, and zooming out stops at 1.
int ZoomedFontSize(int size, bool in);
