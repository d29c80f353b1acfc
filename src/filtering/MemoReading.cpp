#include "MemoReading.h"

#include "platform/StrToInt.h"

std::string TextBefore(const std::string& text, char c) {
    const std::size_t at = text.find(c);
    return at == std::string::npos ? std::string() : text.substr(0, at);
}

void DropThrough(std::string& text, char c) {
    const std::size_t at = text.find(c);
    if (at != std::string::npos)
        text.erase(0, at + 1);
}

LogicList ReadMemoTail(std::string rest) {
    // After the rows the tail starts with the "|" that closed the last row and the "$": the two
    // characters are dropped unread. A memo of the tail alone ("$1AND", no row and no "|") so
    // reads its flag from the logic text, and a letter there raises.
    rest.erase(0, std::min<std::size_t>(2, rest.size()));
    const std::string flagText = rest.substr(0, std::min<std::size_t>(1, rest.size()));
    const int flag = StrToInt(flagText);
    rest.erase(0, flagText.size());
    if (flag == 1)
        return DecodeLogicText(rest);
    return {LogicAndCode};
}
