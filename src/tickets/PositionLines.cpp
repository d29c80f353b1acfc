/*
 * Writes every combination of one number from each list, and works out the size of that output
 * beforehand without producing it. The writer first asks for the computed bytes on the disk, then
 * steps through the combinations and commits at the end. Both sides format numbers through the
 * same helper, so the computed size and the written text agree.
 */
#include "PositionLines.h"

#include "TicketsFile.h"
#include "platform/DiskFull.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <charconv>

namespace {

// A number as a ticket line shows it, with its blank.
void AppendNumber(std::string& line, int number) {
    char text[16];
    char* end = text;
    if (number >= 0 && number <= 9)
        *end++ = '0';
    // The end passed here keeps one character of the buffer free for the blank.
    end = std::to_chars(end, text + sizeof text - 1, number).ptr;
    *end++ = ' ';
    line.append(text, end);
}

} // namespace

std::uint64_t PositionLinesBytes(const std::vector<std::vector<int>>& lists) {
    if (lists.size() < 2)
        return 0;
    // Each number of a list shows up on lines / size-of-its-list lines of the file.
    std::uint64_t lines = 1;
    for (const std::vector<int>& list : lists)
        if (__builtin_mul_overflow(lines, list.size(), &lines))
            return UINT64_MAX;
    // Past this check no list is empty, so the division by a list's size below cannot be by zero.
    if (lines == 0)
        return 0;
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(lines, std::uint64_t(2), &bytes)) // the line ends
        return UINT64_MAX;
    for (const std::vector<int>& list : lists) {
        std::uint64_t text = 0;
        for (int number : list) {
            std::string one;
            AppendNumber(one, number);
            text += one.size();
        }
        std::uint64_t part = 0;
        // The division is exact, as each size is a factor of lines. Lists {5, 12} and {1, 2, 3}
        // make 6 lines: 12 bytes of line ends, 3 * 6 for the first list and 2 * 9 for the second,
        // 48 in all.
        if (__builtin_mul_overflow(lines / list.size(), text, &part) ||
            __builtin_add_overflow(bytes, part, &bytes))
            return UINT64_MAX;
    }
    return bytes;
}

std::uint64_t WritePositionLines(const std::string& path, const std::vector<std::vector<int>>& lists) {
    RequireDiskSpace(path, PositionLinesBytes(lists));
    SafeFileWriter out(path);
    if (!out.ok())
        throw TicketsError(WriteFailureText(path, out.error()));
    std::uint64_t lines = 0;
    bool anyEmpty = false;
    for (const std::vector<int>& list : lists)
        anyEmpty = anyEmpty || list.empty();
    if (lists.size() >= 2 && !anyEmpty) {
        // An odometer over the lists: the last index turns fastest.
        std::vector<std::size_t> index(lists.size(), 0);
        std::string line;
        for (;;) {
            line.clear();
            for (std::size_t i = 0; i < lists.size(); ++i)
                AppendNumber(line, lists[i][index[i]]);
            line += "\r\n";
            out.write(line);
            ++lines;
            if (!out.ok())
                break;
            // An index that reaches its list's size returns to 0 and carries to the list before
            // it. With sizes 2 and 3, (0, 2) becomes (1, 0); from (1, 2) both wrap, i reaches 0
            // and the loop ends.
            std::size_t i = lists.size();
            while (i > 0 && ++index[i - 1] == lists[i - 1].size())
                index[--i] = 0;
            if (i == 0)
                break;
        }
    }
    if (!out.ok() || !out.commit())
        throw TicketsError(WriteFailureText(path, out.error()));
    return lines;
}
