#include "MetricTable.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const MetricPositions k1To6 = {1, 2, 3, 4, 5, 6};

TEST(MetricFrame, NoDrawingsGiveNoValues) {
    for (const auto& [name, metric] : AllMetrics()) {
        EXPECT_TRUE(metric({}, k1To6).empty()) << name;
        EXPECT_TRUE(metric({}, {}).empty()) << name;
    }
}

TEST(MetricFrame, SelectionFollowsThePositions) {
    const DrawingTexts drawings = {"01 03 05 07 09 11", "02 04 06 08 10 12"};
    const struct {
        MetricPositions positions;
        ValueTexts odd;
        ValueTexts sum;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {"6", "0"}, {"36", "42"}},
        {{1, 7}, {"1", "0"}, {"1", "2"}}, // position 7 lies beyond both drawings
        {{2, 2}, {"2", "0"}, {"6", "8"}}, // position 2 counted twice
        {{0, 3}, {"1", "0"}, {"5", "6"}}, // position 0 adds nothing
        {{-4, 99}, {"0", "0"}, {"0", "0"}},
        {{}, {"0", "0"}, {"0", "0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcOdd(drawings, c.positions), c.odd);
        EXPECT_EQ(CalcNumberSum(drawings, c.positions), c.sum);
    }
}

TEST(MetricFrame, DrawingTextsAreTrimmedAndReadAsNumberLists) {
    const struct {
        const char* text;
        MetricPositions positions;
        ValueTexts sum;
    } cases[] = {
        {"", {1, 2}, {"0"}},
        {"null", {1, 2}, {"0"}},
        {"  03 11 \r\n", {1, 2}, {"14"}},
        {"\t03 11", {1, 2}, {"14"}},
        {"01-03 10", {4}, {"10"}}, // the range stands for 1, 2, 3
        {"01-03 10", {1, 2, 3}, {"6"}},
        {"07", {1}, {"7"}}, // no leading zero in a value
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcNumberSum({c.text}, c.positions), c.sum) << c.text;
}

// A drawing text that cannot be read ends the call: no value at all, not even for the good
// drawings before it.
TEST(MetricFrame, UnreadableDrawingTextRaisesTheConversionError) {
    const char* bad[] = {"01  03", "01 x3", "-5 01", "01 03-", "1.5"};
    for (const char* text : bad)
        for (const auto& [name, metric] : AllMetrics())
            EXPECT_THROW(metric({"01 02 03", text, "04 05 06"}, k1To6), EConvertError) << name << " " << text;
}

// Every metric gives an integer text for every drawing, however short its selection is; only the
// pair metrics give one value fewer and CalcPosition leaves out a drawing without a number.
TEST(MetricFrame, ShortSelectionsStillGiveOneIntegerPerDrawing) {
    const DrawingTexts drawings = {"", "null", "07", "07 09", "03 11 24 35 41 52"};
    const MetricPositions positionsSets[] = {{}, {1}, {1, 2}, {9}, {1, 2, 3, 4, 5, 6}};
    for (const auto& positions : positionsSets)
        for (const auto& [name, metric] : AllMetrics()) {
            const ValueTexts values = metric(drawings, positions);
            if (IsPairMetric(name)) {
                EXPECT_EQ(values.size(), drawings.size() - 1) << name;
            } else if (name != "CalcPosition") {
                EXPECT_EQ(values.size(), drawings.size()) << name;
            }
            for (const std::string& value : values)
                EXPECT_NO_THROW(StrToInt(value)) << name << " gave '" << value << "'";
        }
}

TEST(MetricFrame, EmptySelectionValues) {
    for (const auto& [name, metric] : AllMetrics()) {
        if (name == "CalcPosition")
            continue;
        const ValueTexts expected(IsPairMetric(name) ? 1 : 2, name == "CalcAC" ? "1" : "0");
        EXPECT_EQ(metric({"03 11 24", "null"}, {}), expected) << name;
    }
}

} // namespace
