#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

// The conversion error of the strict integer conversion; its message is
// "'X' is not a valid integer value", X being the text that failed.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Converts a decimal text to an int: an optional sign and at least one digit, nothing else
// (no blanks), within the range of int. Anything else raises EConvertError.
int StrToInt(std::string_view text);
int StrToInt(const QString& text);
inline int StrToInt(const char* text) {
    return StrToInt(std::string_view(text));
}

// Like StrToInt, but returns fallback instead of raising.
int StrToIntDef(std::string_view text, int fallback);

// Raises the conversion error for text.
[[noreturn]] void ThrowConvertError(std::string_view text);
