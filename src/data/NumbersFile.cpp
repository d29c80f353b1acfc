/*
 * Saves a selection of picked numbers as a one-line file, reads such a file back against the
 * current lottery's pool, and gathers the numbers of recent drawings. ReadNumbersFile parses the
 * whole first line before it sorts the numbers into taken and left out, and it reports problems as
 * text in its result, with the helpers wording them. CollectRecentNumbers works on drawings
 * already in memory and touches no file.
 */
#include "NumbersFile.h"

#include "DrawingsFile.h"
#include "common/ParseRangeList.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <set>

// The case counts: "a.Num" stays as it is, while "a.num" becomes "a.num.Num".
QString NumbersFileName(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".Num"), Qt::CaseSensitive) ? chosen
                                                                     : chosen + QStringLiteral(".Num");
}

void SaveNumbersFile(const QString& path, const QString& selection) {
    SaveDrawingsLines(path, {selection.trimmed()}); // text lines, CR LF, written whole
}

namespace {

// The numbers as a message lists them: "75", "75 and 80", "75, 80 and 99"; the first few, then how
// many more.
QString Listed(const std::vector<int>& numbers) {
    // Ten numbers give the first eight and then "2 more" as the last item. The list must not be
    // empty, because takeLast below needs an item; OutsideThePool calls this only for a filled
    // one.
    constexpr std::size_t kNamed = 8;
    QStringList texts;
    for (std::size_t i = 0; i < std::min(numbers.size(), kNamed); ++i)
        texts << QStringLiteral("%1").arg(numbers[i], 2, 10, QLatin1Char('0'));
    if (numbers.size() > kNamed)
        texts << QStringLiteral("%1 more").arg(numbers.size() - kNamed);
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// What is said of the numbers of a line that are none of the lottery's (1 to highest), each once.
QString OutsideThePool(const std::vector<int>& numbers, int highest) {
    std::vector<int> above;
    std::vector<int> below;
    for (const int n : numbers) {
        // A number inside the pool also gets a reference to one of the lists here, but the
        // condition below keeps it out. With highest 55, the numbers 75, 0, 12, 75 give 75 above
        // and 0 below.
        std::vector<int>& outside = n > highest ? above : below;
        if ((n > highest || n < 1) && std::find(outside.begin(), outside.end(), n) == outside.end())
            outside.push_back(n);
    }
    QStringList said;
    if (!above.empty())
        said << QStringLiteral("%1 %2 above %3, the highest number of this lottery")
                    .arg(Listed(above), above.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                    .arg(highest);
    if (!below.empty())
        said << QStringLiteral("%1 %2 no number of a lottery")
                    .arg(Listed(below), below.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    return said.join(QStringLiteral("; "));
}

} // namespace

NumbersFileRead ReadNumbersFile(const QString& path, int highest) {
    // On return either numbers holds something or why does, not both; leftOut is filled only
    // beside taken numbers.
    NumbersFileRead read;
    const QString file = QStringLiteral("the numbers file \"%1\"").arg(path);
    QStringList lines;
    QList<int> lineNumbers;
    try {
        lines = LoadDrawingsLines(path, &lineNumbers, QStringLiteral("The numbers file"),
                                  QStringLiteral("no number"));
    } catch (const DrawingsFileError& e) {
        read.why = QString::fromStdString(e.what());
        return read;
    }
    if (lines.isEmpty()) {
        read.why = QStringLiteral("The numbers file \"%1\" holds no numbers.").arg(path);
        return read;
    }
    const QString where = QStringLiteral("Line %1 of %2: ").arg(lineNumbers.first()).arg(file);
    // Collected apart from read.numbers, so that one unreadable field refuses the whole line and
    // leaves no half-taken selection. Repeated numbers are kept.
    std::vector<int> numbers;
    for (const QString& field : LineFields(lines.first())) {
        try {
            const std::vector<int> more = ParseRangeList(field);
            numbers.insert(numbers.end(), more.begin(), more.end());
        } catch (const EConvertError&) {
            read.why =
                where + QuotedLine(lines.first()) +
                QStringLiteral(" is no list of numbers: %1 is no number; give the numbers of one or two "
                               "digits, or a range of them (05-07), blanks or tabs between them "
                               "(03 11 49).")
                    .arg(QuotedLine(field));
            return read;
        }
    }
    if (numbers.empty()) { // a line of ranges that name no number ("07-05")
        read.why = where + QuotedLine(lines.first()) + QStringLiteral(" names no number.");
        return read;
    }
    for (const int n : numbers)
        if (n >= 1 && n <= highest)
            read.numbers.push_back(n);
    // The sizes differ only when a number lies outside the pool. For highest 55, "03 11 75" takes
    // 3 and 11 and names 75 in leftOut; "75" alone fills why.
    if (read.numbers.size() < numbers.size()) {
        const QString outside = OutsideThePool(numbers, highest);
        if (read.numbers.empty())
            read.why = where + outside + QStringLiteral(": none of its numbers is one of this lottery's.");
        else
            read.leftOut = where + outside + QStringLiteral(": left out.");
    }
    return read;
}

std::vector<int> CollectRecentNumbers(const QList<DrawingLine>& drawings, int selected, int n) {
    // The number of drawings up to the selected one. A selected of 4 gives 5, so n = 3 takes the
    // indexes 4, 3 and 2; -1 gives 0 and the loop does not run. An index past the end counts as
    // the last drawing.
    const int count = std::clamp<int>(selected + 1, 0, static_cast<int>(drawings.size()));
    std::set<int> numbers;
    for (int j = 1; j <= n && count - j >= 0; ++j)
        numbers.insert(drawings[count - j].numbers.begin(), drawings[count - j].numbers.end());
    return {numbers.begin(), numbers.end()};
}
