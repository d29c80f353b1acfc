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

DrawingTexts LastDrawingTexts(const QStringList& lines, int n) {
    std::vector<const QString*> drawings;
    for (const QString& line : lines)
        if (!Trim(line).isEmpty())
            drawings.push_back(&line);
    const std::size_t first =
        n > 0 && drawings.size() > static_cast<std::size_t>(n) ? drawings.size() - n : 0;
    DrawingTexts texts;
    for (std::size_t i = first; i < drawings.size(); ++i) {
        const QString& line = *drawings[i];
        const QString numbers = Trim(DrawingNumbersText(line));
        try {
            ParseRangeList(numbers);
        } catch (const EConvertError& error) {
            throw std::runtime_error("The drawing \"" + line.toStdString() +
                                     "\" cannot be read: " + error.what());
        }
        texts.push_back(numbers.toStdString());
    }
    return texts;
}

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
                std::vector<int> numbers;
                for (const std::string& value : values)
                    numbers.push_back(StrToInt(value));
                const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
                texts.condition = QString::number(*low) + QLatin1Char('-') + QString::number(*high);
            }
        }
        result.push_back(std::move(texts));
    }
    return result;
}
