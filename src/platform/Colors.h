#pragma once

#include <QColor>
#include <cstdint>

// Colours as the design stores them: 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;  // 255
constexpr TColor clNavy = 0x800000; // 8388608
constexpr TColor clWhite = 0xFFFFFF;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
