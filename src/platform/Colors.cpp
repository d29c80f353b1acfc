/*
 * Converts between QColor and numbers with red in the lowest byte: 17919 is 0x0045FF, so red 255,
 * green 69, blue 0. Alpha is dropped.
 */
#include "Colors.h"

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
           (static_cast<TColor>(color.blue()) << 16);
}
