#include "conditions/ConditionDefaults.h"

#include "common/ParseRangeList.h"
#include "conditions/KindMetrics.h"
#include "data/DrawingsFile.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <algorithm>
#include <stdexcept>

QString DefaultPositionsText(int drawnCount, const QString& lotteryName) {
    const int count = lotteryName == QLatin1String("Wild Card 2") ? 5 : drawnCount;
    QStringList positions;
    for (int i = 1; i <= count; ++i)
        positions << QString::number(i);
    return positions.join(QLatin1Char(' '));
}

RecentDrawings LastDrawingTexts(const QStringList& lines, int n, const LotteryShape& lottery) {
    std::vector<const QString*> drawings;
    for (const QString& line : lines)
        if (!IsBlankLine(line))
            drawings.push_back(&line);
    const std::size_t first =
        n > 0 && drawings.size() > static_cast<std::size_t>(n) ? drawings.size() - n : 0;
    RecentDrawings recent;
    for (std::size_t i = first; i < drawings.size(); ++i) {
        const QString line = Trim(*drawings[i]);
        // Only the main numbers are measured: a drawing of earlier rules (its bonus number above
        // today's highest, for one) is measured as well.
        const DrawingLine read = ReadDrawingLine(line);
        if (DrawingMisfit(line, read, lottery, DrawingRules::History).isEmpty())
            recent.texts.push_back(DrawingNumbersText(read.Text()).toStdString());
        else
            recent.leftOut << line;
    }
    return recent;
}

namespace {

// True when the filter reads the text back as the condition it stands for: a number list that
// ParseRangeList takes, naming at least one value.
bool ReadsBackAsCondition(const QString& text) {
    try {
        return !ParseRangeList(text).empty();
    } catch (const EConvertError&) {
        return false;
    }
}

// The range of the values, smallest "-" largest (compared as numbers), when the filter can read it
// back as a condition; nothing when it cannot, or when a value is no whole number.
std::optional<QString> ReadableRange(const ValueTexts& values) {
    std::vector<int> numbers;
    try {
        for (const std::string& value : values)
            numbers.push_back(StrToInt(value));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
    const QString range = QString::number(*low) + QLatin1Char('-') + QString::number(*high);
    if (!ReadsBackAsCondition(range))
        return std::nullopt;
    return range;
}

} // namespace

std::vector<DefaultConditionTexts>
ComputeDefaultConditions(const std::vector<DefaultConditionRow>& rows, const DrawingTexts& drawings,
                         const QString& positionsText, int maxNumber,
                         const std::function<void(int kind)>& beforeMeasure) {
    const std::vector<int> positions = ParseRangeList(positionsText);
    std::vector<DefaultConditionTexts> result;
    result.reserve(rows.size());
    for (const DefaultConditionRow& row : rows) {
        int kind = 0;
        try {
            kind = StrToInt(row.tag);
        } catch (const EConvertError& error) {
            throw std::runtime_error("The filter \"" + row.caption.toStdString() + "\" (ID " +
                                     row.id.toStdString() + ") has no valid kind: " + error.what());
        }
        DefaultConditionTexts texts{positionsText, std::nullopt};
        if (!BaseKindTitle(kind).isEmpty()) {
            if (beforeMeasure)
                beforeMeasure(kind);
            const ValueTexts values = *MeasureBaseKind(kind, drawings, positions, maxNumber);
            if (!values.empty()) {
                texts.condition = ReadableRange(values);
                texts.unreadable = !texts.condition;
            }
        }
        result.push_back(std::move(texts));
    }
    return result;
}

QString DefaultConditionsReport(const RecentDrawings& recent, const QStringList& keptRows,
                                const LotteryShape& lottery) {
    QStringList parts;
    if (!recent.leftOut.isEmpty()) {
        const QString rule = DrawingRuleText(lottery, DrawingRules::History);
        QStringList quoted;
        for (const QString& line : recent.leftOut)
            quoted << QuotedLine(line);
        parts << (recent.texts.empty()
                      ? QStringLiteral(
                            "No condition was changed: none of these drawings fits this lottery (%1):")
                            .arg(rule)
                      : QStringLiteral("These drawings were left out, as they do not fit this lottery (%1):")
                            .arg(rule)) +
                     QLatin1Char('\n') + quoted.join(QLatin1Char('\n'));
    }
    if (!keptRows.isEmpty())
        parts << QStringLiteral("These filters kept their condition, as the range measured cannot be read "
                                "as a condition:") +
                     QLatin1Char('\n') + keptRows.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}
