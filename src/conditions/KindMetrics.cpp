/*
 * Maps the number of a filter kind to the function that measures it and to its title. Both lookups
 * first take the kinds 58 to 67, whose number itself carries the units digit, and then search one
 * table for the rest. The kinds whose metric also needs maxNumber are handled by a switch before
 * the table is searched, so their rows serve the title alone.
 */
#include "conditions/KindMetrics.h"

namespace {

using Metric = ValueTexts (*)(const DrawingTexts&, const MetricPositions&);

// Rows are found by comparing kind, so their order is free as long as no kind appears twice.
struct BaseKind {
    int kind;
    Metric metric; // null where the metric needs more than the drawings and positions
    const char* title;
};

// A row with a null metric needs its own case in MeasureBaseKind's switch; without one the call
// would go through a null pointer. The kinds 58 to 67 have no row because their digit and title
// are computed.
const BaseKind kBaseKinds[] = {
    {41, CalcSumValueEvenOdd, "Sum Value Even Odd"},
    {42, CalcUnitNumberGroupCount, "Unit Number Group Count"},
    {43, CalcDecadeGroupCount, "Decade Group Count"},
    {44, CalcDifferentDecadeCount, "Different Decade Count"},
    {45, CalcSameEndUnitsWithLastDrawn, "Same End Units with Last Drawn"},
    {46, CalcHighUnitsCount, "High Units Count"},
    {47, CalcOddUnitsCount, "Odd Units Count"},
    {48, CalcLowest4UnitsCount, "Lowest 4 Units Count"},
    {49, CalcSuccessivePairedUnitsCount, "Successive Paired Units Count"},
    {50, CalcPairsCountOddAndEvenUnits, "Pairs Count Odd and Even Units"},
    {51, nullptr, "InterChangeable Units Count"},
    {52, CalcCountFor123Units, "Count for 1 2 3 Units"},
    {53, CalcEvenUnitsCount, "Even Units Count"},
    {54, CalcPairsCountEvenUnitsOnly, "Pairs Count Even Units Only"},
    {55, CalcPairsCountFor123Units, "Pairs Count for 1 2 3 Units"},
    {56, CalcSuccessiveEndUnits, "Successive End Units"},
    {57, CalcPairsCountOddUnitsOnly, "Pairs Count Odd units Only"},
    {68, CalcRootSum, "Root Sum"},
    {69, CalcFirstAndSecondUnitSum, "First and Second Unit Sum"},
    {1, CalcOdd, "Odd"},
    {2, CalcEven, "Even"},
    {3, nullptr, "High"},
    {4, nullptr, "Low"},
    {5, CalcPrime, "Prime"},
    {6, CalcNumberSum, "Number Sum"},
    {7, CalcAverageValue, "Average Value"},
    {8, CalcUnitNumberSum, "The Unit Number Sum"},
    {9, CalcUnitNumberDifferentNumbers, "The Unit Number Different Numbers"},
    {10, CalcSuccessive, "Successive"},
    {11, CalcSuccessiveGroups, "Successive Groups"},
    {12, CalcOddSuccessive, "Odd Successive"},
    {13, CalcEvenSuccessive, "Even Successive"},
    {14, CalcMinimumNumber, "Minimum Number"},
    {15, CalcMaximumNumber, "Maximum Number"},
    {16, CalcFirstLastDistance, "First-Last Distance"},
    {17, CalcMaxDistance, "Max Distance"},
    {18, CalcAverageDistance, "Average Distance"},
    {19, CalcDifferentDistance, "Different Distance"},
    {20, CalcAC, "AC"},
    {21, CalcSameLastDrawn, "Same Last Drawn"},
};

constexpr int kFirstUnitsKind = 58, kLastUnitsKind = 67;

// Returns null for a kind without a row, which the callers turn into an empty optional or an empty
// title.
const BaseKind* Find(int kind) {
    for (const BaseKind& entry : kBaseKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

} // namespace

std::optional<ValueTexts> MeasureBaseKind(int kind, const DrawingTexts& drawings,
                                          const MetricPositions& positions, int maxNumber) {
    // Kind 62, for example, counts for the digit 62 - 58 = 4.
    if (kind >= kFirstUnitsKind && kind <= kLastUnitsKind)
        return CalcUnitsNumberCount(drawings, positions, kind - kFirstUnitsKind);
    // These kinds have to return here, before the table's null metric for them is reached.
    switch (kind) {
    case 3:
        return CalcHigh(drawings, positions, maxNumber);
    case 4:
        return CalcLow(drawings, positions, maxNumber);
    case 51:
        return CalcInterChangeableUnitsCount(drawings, positions, maxNumber);
    default:
        break;
    }
    const BaseKind* entry = Find(kind);
    // The kinds 22 to 40 and those outside 1 to 69 end here.
    if (!entry)
        return std::nullopt;
    return entry->metric(drawings, positions);
}

QString BaseKindTitle(int kind) {
    if (kind >= kFirstUnitsKind && kind <= kLastUnitsKind)
        return QStringLiteral("Units (%1) number count").arg(kind - kFirstUnitsKind);
    const BaseKind* entry = Find(kind);
    return entry ? QLatin1String(entry->title) : QString();
}
