#pragma once

#include <QString>
#include <string>
#include <string_view>

// The platform's Trim: the text without the blanks and control characters (codes 32 and below)
// at its ends. Other characters, those beyond 127 included, stay.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
QString Trim(const QString& text);
// The same at the start of the text only.
QString TrimLeft(const QString& text);
