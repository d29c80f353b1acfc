// What the filters assistant charts for each kind: the values and the title.
#include "conditions/AnalysisKinds.h"

#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// Expected values are listed in the order of these drawings. Their number sums, for example, are
// 41, 119 and 72, which are odd, odd and even: kind 6 gives the sums and kind 41 gives 1, 1, 0.
const DrawingTexts kDrawings = {"01 02 03 07 08 20", "05 06 07 30 31 40", "03 04 05 06 10 44"};
// Positions count from 1: {3} picks 03, 07 and 05 from the three drawings.
const std::vector<int> kSix = {1, 2, 3, 4, 5, 6};

AssistantDialogSettings Row(int row) {
    AssistantDialogSettings settings;
    settings.rowNameIndex = row;
    return settings;
}

AssistantDialogSettings Numbers(const char* text, QStringList residues = {}) {
    AssistantDialogSettings settings;
    settings.numbersText = QLatin1String(text);
    settings.residueTexts = residues;
    return settings;
}

// The bounds stay text, so a test can pass a reversed range or an empty bound and see how the
// analysis itself treats it.
AssistantDialogSettings Range(const char* from, const char* to) {
    AssistantDialogSettings settings;
    settings.rangeFrom = QLatin1String(from);
    settings.rangeTo = QLatin1String(to);
    return settings;
}

} // namespace

// With no positions the caption keeps its trailing space.
TEST(AnalysisKinds, PositionsCaption) {
    EXPECT_EQ(PositionsCaption({1, 2, 3, 4, 5}), QStringLiteral("Position: 1,2,3,4,5"));
    EXPECT_EQ(PositionsCaption({}), QStringLiteral("Position: "));
}

// Some rows pin less obvious counting. Kind 62 counts digits, not numbers: 04 and 44 together give
// 3. "Successive 3" finds nothing in 03 04 05 06, since a run of four is not a run of three.
// Overlapping groups count twice: with 1-10 and 5-15, the numbers 05 and 06 give 4. For kinds 29
// and 37 the count follows the numbers text, and the residues show up in the title: 03 06 30 meets
// the second drawing in 06 and 30, giving 2.
TEST(AnalysisKinds, TitlesAndValuesOfTheKinds) {
    const struct {
        int kind;
        std::optional<AssistantDialogSettings> settings;
        std::vector<int> positions;
        const char* title;
        ValueTexts values;
    } cases[] = {
        {41, std::nullopt, kSix, "Sum Value Even Odd", {"1", "1", "0"}},
        {109, std::nullopt, {3}, "Position 3", {"3", "7", "5"}},
        {62, std::nullopt, kSix, "Units (4) number count", {"0", "1", "3"}},
        {6, std::nullopt, kSix, "Number Sum", {"41", "119", "72"}},
        {22, Row(0), kSix, "Odd", {"3", "3", "2"}},
        {23, Row(3), kSix, "Odd Numbers Sum", {"11", "43", "8"}},
        {23, Row(6), kSix, "The Unit Number Sum", {"21", "19", "22"}},
        {24, Row(5), kSix, "Successive 3", {"1", "1", "0"}},
        {24, Row(4), {}, "Successive 2", {"0", "0", "0"}},
        {25, Range("01", "10"), kSix, "Range Filter (01-10)", {"5", "3", "5"}},
        {25, Range("07", "07"), kSix, "Range Filter (07-07)", {"1", "1", "0"}},
        {25, Range("10", "01"), kSix, "Range Filter (10-01)", {"0", "0", "0"}},
        {26, Numbers(" 03 05-07 "), kSix, "Number Groups Filter (03 05-07)", {"2", "3", "3"}},
        {26, Numbers(""), kSix, "Number Groups Filter ()", {"0", "0", "0"}},
        {26, Numbers("1-10 5-15"), {1, 2}, "Number Groups Filter (1-10 5-15)", {"2", "4", "2"}},
        {29, Numbers("03 06 30", {"0", "2"}), kSix, "Divided by 3 (0,2)", {"1", "2", "2"}},
        {36, Numbers("", {}), kSix, "Divided by 10 ()", {"0", "0", "0"}},
        {37, Numbers("07 05", {"7", "3"}), kSix, "Multiple Filter (7,3)", {"1", "2", "1"}},
    };
    for (const auto& c : cases) {
        const auto analysis = AnalyseKind(c.kind, kDrawings, c.positions, c.settings, 49);
        // ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(analysis.has_value()) << c.kind << " " << c.title;
        EXPECT_EQ(analysis->title, QLatin1String(c.title)) << c.kind;
        EXPECT_EQ(analysis->values, c.values) << c.title;
    }
}

TEST(AnalysisKinds, NothingIsChartedWithoutAnAnalysisOrWithoutTheDialogSettings) {
    // Settings are passed here, so their absence cannot be the reason that nothing comes back.
    for (int kind : {27, 28, 38, 39, 40, 70, 0})
        EXPECT_FALSE(AnalyseKind(kind, kDrawings, kSix, Row(0), 49).has_value()) << kind;
    for (int kind : {22, 23, 24, 25, 26, 29, 36, 37})
        EXPECT_FALSE(AnalyseKind(kind, kDrawings, kSix, std::nullopt, 49).has_value()) << kind;
    // Rows just outside the range: kind 23 charts row 6 in the table above but not row 7. The
    // first pair is spelled out so that the element type can be deduced; the other braces convert
    // to it.
    for (auto [kind, row] : {std::pair{22, -1}, {22, 5}, {23, 7}, {24, -1}, {24, 8}})
        EXPECT_FALSE(AnalyseKind(kind, kDrawings, kSix, Row(row), 49).has_value()) << kind << " row " << row;
    // Kind 109 charts a single position, so an empty list leaves it nothing to chart.
    EXPECT_FALSE(AnalyseKind(109, kDrawings, {}, std::nullopt, 49).has_value());
}

TEST(AnalysisKinds, UnreadableNumbersOfTheDialogRaiseTheConversionError) {
    EXPECT_THROW(AnalyseKind(25, kDrawings, kSix, Range("", "10"), 49), EConvertError);
    // Spaces around the text are accepted, as " 03 05-07 " shows in the table above, but a doubled
    // space between two numbers raises the error.
    EXPECT_THROW(AnalyseKind(26, kDrawings, kSix, Numbers("03  05"), 49), EConvertError);
    EXPECT_THROW(AnalyseKind(30, kDrawings, kSix, Numbers("x"), 49), EConvertError);
}

TEST(AnalysisKinds, APositionBeyondADrawingLeavesThatDrawingOut) {
    // The second drawing has five numbers and so no position 6. It adds no value at all, not an
    // empty one, so the values can be fewer than the drawings and their indexes need not match.
    const auto analysis = AnalyseKind(109, {"01 02 03 04 05 06", "01 02 03 04 05"}, {6}, std::nullopt, 49);
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->values, (ValueTexts{"6"}));
}
