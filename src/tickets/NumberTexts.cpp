/*
 * Turns picked number texts into slots and tidies number texts. The slots are filled by checking
 * each selected text and pointing the slot at the matching two characters of a constant array, so
 * the selection may be destroyed afterwards. Sorting goes through integers and builds new strings
 * instead, and shares no state with the slots.
 */
#include "NumberTexts.h"

#include "platform/StrToInt.h"

#include <algorithm>

namespace {

// "01" .. "80", back to back; slot texts are views into it.
constexpr std::array<char, 160> ConstantNumberTexts = [] {
    std::array<char, 160> texts{};
    for (int n = 1; n <= 80; ++n) {
        // Number n takes the two characters from 2 * (n - 1): 12 puts '1' at 22 and '2' at 23.
        texts[2 * (n - 1)] = static_cast<char>('0' + n / 10);
        texts[2 * (n - 1) + 1] = static_cast<char>('0' + n % 10);
    }
    return texts;
}();

// The constant text of a number text "01".."80", or an empty view for anything else.
std::string_view ConstantText(const std::string& text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return {};
    int n = (text[0] - '0') * 10 + (text[1] - '0');
    if (n < 1 || n > 80)
        return {};
    return {ConstantNumberTexts.data() + 2 * (n - 1), 2};
}

} // namespace

NumberTextSlots NumberTexts{};

void FillNumberTexts(NumberTextSlots& table, const std::vector<std::string>& selectedNumberTexts) {
    // Selected texts past the 80th are ignored, which keeps the index inside the table.
    const std::size_t count = std::min(selectedNumberTexts.size(), table.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view text = ConstantText(selectedNumberTexts[i]);
        if (!text.empty())
            table[i] = text;
    }
}

std::vector<std::string> SortNumberTexts(const std::vector<std::string>& texts) {
    std::vector<int> values;
    values.reserve(texts.size());
    for (const std::string& text : texts)
        values.push_back(text.size() == 2 && text[0] == '0' ? StrToInt(std::string_view(text).substr(1))
                                                            : StrToInt(text));
    // Sorting the values rather than the texts puts "7" before "12". Repeats stay: "5" and "05"
    // give "05" twice.
    std::sort(values.begin(), values.end());
    std::vector<std::string> sorted;
    sorted.reserve(values.size());
    for (int value : values) {
        std::string text = std::to_string(value);
        sorted.push_back(text.size() == 2 ? text : "0" + text);
    }
    return sorted;
}

std::string RemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            result.push_back(c);
    return result;
}
