/*
 * Turns a kind number into a series of values and a chart title. AnalyseKind tries the position
 * kind first, then the base kinds, and only then the advanced kinds, which need the settings of
 * their dialog. Those either map a chosen row to a base kind or another measure, or count the
 * drawn numbers that fall in a set read from text. No state is kept between calls.
 */
#include "conditions/AnalysisKinds.h"

#include "common/ParseRangeList.h"
#include "conditions/KindMetrics.h"
#include "platform/Trim.h"

namespace {

constexpr int kPositionKind = 109;

// Kinds 22 to 24: the row chosen in the dialog, as the base kind it measures (0: none).
int RowBaseKind(int kind, int row) {
    static const int kCountRows[] = {1, 2, 3, 4, 5};       // Odd .. Prime
    static const int kSuccessiveRows[] = {10, 11, 12, 13}; // Successive .. Even Successive
    if (kind == 22 && row >= 0 && row < 5)
        return kCountRows[row];
    if (kind == 24 && row >= 0 && row < 4)
        return kSuccessiveRows[row];
    // Not an error: AnalyseKind takes 0 as "no base kind" and goes on to its later tests, which
    // handle rows 4 to 7 of kind 24.
    return 0;
}

// The measures of kind 23, chosen by row. Rows 0 and 6 borrow base kinds 6 and 8 with their
// titles; a row outside 0 to 6, such as the -1 of settings that were never filled, gives nothing.
std::optional<KindAnalysis> SumRow(int row, const DrawingTexts& drawings, const std::vector<int>& positions,
                                   int maxNumber) {
    switch (row) {
    case 0:
        return KindAnalysis{*MeasureBaseKind(6, drawings, positions, maxNumber), BaseKindTitle(6)};
    case 1:
        return KindAnalysis{CalcHighNumbersSum(drawings, positions, maxNumber),
                            QStringLiteral("High Numbers Sum")};
    case 2:
        return KindAnalysis{CalcLowNumbersSum(drawings, positions, maxNumber),
                            QStringLiteral("Low Numbers Sum")};
    case 3:
        return KindAnalysis{CalcOddNumbersSum(drawings, positions), QStringLiteral("Odd Numbers Sum")};
    case 4:
        return KindAnalysis{CalcEvenNumbersSum(drawings, positions), QStringLiteral("Even Numbers Sum")};
    case 5:
        return KindAnalysis{CalcPrimeSum(drawings, positions), QStringLiteral("Prime Sum")};
    case 6:
        return KindAnalysis{*MeasureBaseKind(8, drawings, positions, maxNumber), BaseKindTitle(8)};
    default:
        return std::nullopt;
    }
}

KindAnalysis SetCount(const DrawingTexts& drawings, const QString& numbers, const std::vector<int>& positions,
                      const QString& title) {
    return {CalcNumbersInSet(drawings, ParseRangeList(numbers), positions), title};
}

} // namespace

QString PositionsCaption(const std::vector<int>& positions) {
    QStringList texts;
    for (int position : positions)
        texts << QString::number(position);
    return QStringLiteral("Position: ") + texts.join(QLatin1Char(','));
}

std::optional<KindAnalysis> AnalyseKind(int kind, const DrawingTexts& drawings,
                                        const std::vector<int>& positions,
                                        const std::optional<AssistantDialogSettings>& settings,
                                        int maxNumber) {
    if (kind == kPositionKind) {
        // The title below reads positions.front(), which needs at least one position.
        if (positions.empty())
            return std::nullopt;
        return KindAnalysis{CalcPosition(drawings, positions),
                            QStringLiteral("Position ") + QString::number(positions.front())};
    }
    // A non-empty title is the test for a base kind. The measure is dereferenced unchecked, so a
    // kind given a title must also be one that MeasureBaseKind can measure.
    if (!BaseKindTitle(kind).isEmpty())
        return KindAnalysis{*MeasureBaseKind(kind, drawings, positions, maxNumber), BaseKindTitle(kind)};
    // The advanced kinds read only the settings their opener handed over.
    if (!settings)
        return std::nullopt;
    const int row = settings->rowNameIndex;
    // Row 2 of kind 22 becomes base kind 3, and row 1 of kind 24 becomes 11; values and title are
    // then those of the base kind.
    if (const int base = RowBaseKind(kind, row))
        return KindAnalysis{*MeasureBaseKind(base, drawings, positions, maxNumber), BaseKindTitle(base)};
    if (kind == 23)
        return SumRow(row, drawings, positions, maxNumber);
    if (kind == 24 && row >= 4 && row <= 7) {
        // Rows 4 to 7 stand for runs of 2 to 5: row 4 gives "Successive 2".
        const int n = row - 2;
        return KindAnalysis{CalcSuccessiveN(drawings, positions, n), QStringLiteral("Successive %1").arg(n)};
    }
    if (kind == 25) {
        // The two bounds are joined into range text, so "3" and "12" are parsed as "3-12" and
        // shown as "Range Filter (3-12)".
        const QString range = settings->rangeFrom + QLatin1Char('-') + settings->rangeTo;
        return SetCount(drawings, range, positions,
                        QStringLiteral("Range Filter (") + range + QLatin1Char(')'));
    }
    const QString numbers = Trim(settings->numbersText);
    if (kind == 26)
        return SetCount(drawings, numbers, positions,
                        QStringLiteral("Number Groups Filter (") + numbers + QLatin1Char(')'));
    // The residues appear only in the title; the counting uses the numbers text. Kind 29 is titled
    // "Divided by 3" and kind 36 "Divided by 10".
    const QString residues = settings->residueTexts.join(QLatin1Char(','));
    if (kind >= 29 && kind <= 36)
        return SetCount(drawings, numbers, positions,
                        QStringLiteral("Divided by %1 (").arg(kind - 26) + residues + QLatin1Char(')'));
    if (kind == 37)
        return SetCount(drawings, numbers, positions,
                        QStringLiteral("Multiple Filter (") + residues + QLatin1Char(')'));
    // Also reached by kinds 22 and 24 when their row fits none of the cases above.
    return std::nullopt;
}
