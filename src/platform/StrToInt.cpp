/*
 * Strict text-to-int conversion: one parser decides whether the whole text is a number, and the
 * public functions differ only in answering a failure with EConvertError or with the caller's
 * fallback.
 */
#include "StrToInt.h"

#include <charconv>

namespace {

bool TryStrToInt(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1); // the platform accepts an explicit plus sign, but only one sign
        if (!text.empty() && text.front() == '-')
            return false;
    }
    // from_chars takes a minus but no plus, hence the step above; "12a" stops at the 'a', so ptr
    // falls short of the end and the text is refused.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

void ThrowConvertError(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int StrToInt(std::string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        ThrowConvertError(text);
    return value;
}

int StrToInt(const QString& text) {
    return StrToInt(text.toStdString());
}

int StrToIntDef(std::string_view text, int fallback) {
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}
