/*
 * Works out default texts for filter conditions from past drawings. LastDrawingTexts picks the
 * drawings, and ComputeDefaultConditions measures each filter's kind over them and turns the
 * values into a "low-high" range. A range is kept only if ParseRangeList can read it again;
 * otherwise the row is marked unreadable, and DefaultConditionsReport words a message from the
 * rows it is given.
 */
#include "conditions/ConditionDefaults.h"

#include "common/ParseRangeList.h"
#include "conditions/KindMetrics.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <stdexcept>

QString DefaultPositionsText(int drawnCount, const QString& lotteryName) {
    // This lottery gets five positions whatever its drawn count; for others a count of 6 gives "1
    // 2 3 4 5 6".
    const int count = lotteryName == QLatin1String("Wild Card 2") ? 5 : drawnCount;
    QStringList positions;
    for (int i = 1; i <= count; ++i)
        positions << QString::number(i);
    return positions.join(QLatin1Char(' '));
}

DrawingTexts LastDrawingTexts(const QList<DrawingLine>& drawings, int n) {
    // With 250 drawings and n = 100 the start is index 150; an n of 0 or less, or one not below
    // the count, takes them all.
    const qsizetype first = n > 0 && drawings.size() > n ? drawings.size() - n : 0;
    DrawingTexts texts;
    texts.reserve(static_cast<std::size_t>(drawings.size() - first));
    for (qsizetype i = first; i < drawings.size(); ++i)
        texts.push_back(drawings[i].NumbersText().toStdString());
    return texts;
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
    // Needs at least one value, since the iterators are dereferenced; the caller tests for that.
    // Comparing numbers matters: "9" and "10" give "9-10", while as texts "10" would come first.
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
    // Parsed once for all rows, so an unreadable positions text raises before any filter is
    // measured.
    const std::vector<int> positions = ParseRangeList(positionsText);
    std::vector<DefaultConditionTexts> result;
    result.reserve(rows.size());
    for (const DefaultConditionRow& row : rows) {
        int kind = 0;
        try {
            kind = StrToInt(row.tag);
        } catch (const EConvertError& error) {
            // One bad tag stops the whole calculation, and no partial result is returned; the new
            // message names the filter concerned.
            throw std::runtime_error("The filter \"" + row.caption.toStdString() + "\" (ID " +
                                     row.id.toStdString() + ") has no valid kind: " + error.what());
        }
        // Each row yields one result in the same order. A kind that is not a base kind keeps this
        // form: positions but no condition.
        DefaultConditionTexts texts{positionsText, std::nullopt};
        if (!BaseKindTitle(kind).isEmpty()) {
            if (beforeMeasure)
                beforeMeasure(kind);
            const ValueTexts values = *MeasureBaseKind(kind, drawings, positions, maxNumber);
            // Without values there is no range to judge, so the row gets no condition and is not
            // marked unreadable.
            if (!values.empty()) {
                texts.condition = ReadableRange(values);
                texts.unreadable = !texts.condition;
            }
        }
        result.push_back(std::move(texts));
    }
    return result;
}

QString DefaultConditionsReport(const QStringList& keptRows) {
    // Puts each row on its own line below the heading; an empty list would still give the heading.
    return QStringLiteral("These filters kept their condition, as the range measured cannot be read as a "
                          "condition:") +
           QLatin1Char('\n') + keptRows.join(QLatin1Char('\n'));
}
