// The chart points and the distribution rows of one column of a statistics page.
#include "statistics/ColumnDistribution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::optional<std::string>>;
const std::optional<std::string> null;

std::vector<Row> RowsOf(const ColumnDistribution& d) {
    std::vector<Row> rows;
    for (const auto& r : d.rows)
        rows.push_back({r.value, r.frequency, r.percent});
    return rows;
}

std::vector<QString> Q(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromLatin1(t));
    return out;
}

// The distinct texts in byte order with their counts and shares, then the summary rows. "Max" and
// "Min" compare numbers while every text is a whole number, texts otherwise; texts are kept as they
// stand, so "05" and "5" count apart.
TEST(ColumnDistribution, RowsOfTheDistinctTextsAndTheSummary) {
    const struct {
        const char* name;
        std::vector<QString> texts;
        std::vector<Row> rows;
    } cases[] = {
        {"numbers: 10 before 2 in byte order, Max and Min by number",
         Q({"9", "10", "10", "2"}),
         {{"10", "2", "50.00%"},
          {"2", "1", "25.00%"},
          {"9", "1", "25.00%"},
          {"Total", "4", "100%"},
          {"Max Frequency", "2", null},
          {"Min Frequency", "1", null},
          {"Max", "10", null},
          {"Min", "2", null},
          {"Average", "7.00", null}}},
        {"a text that is no number: Max and Min by text",
         Q({"05", "5", "05", "x"}),
         {{"05", "2", "50.00%"},
          {"5", "1", "25.00%"},
          {"x", "1", "25.00%"},
          {"Total", "4", "100%"},
          {"Max Frequency", "2", null},
          {"Min Frequency", "1", null},
          {"Max", "x", null},
          {"Min", "05", null},
          {"Average", "3.33", null}}},
    };
    for (const auto& c : cases) {
        const std::vector<QString> dates(c.texts.size(), QStringLiteral("1/1/2020"));
        EXPECT_EQ(RowsOf(ComputeColumnDistribution(c.texts, dates)), c.rows) << c.name;
    }
}

TEST(ColumnDistribution, EmptyCellsAreNotPlottedAndXIsTheRowIndex) {
    const auto d = ComputeColumnDistribution(Q({"3", "", "x", "7"}), Q({"1/1", "1/2", "1/3", "1/4"}));
    ASSERT_EQ(d.points.size(), 3u);
    const struct {
        int x, y;
        const char* label;
    } expected[] = {{0, 3, "1/1"}, {2, 0, "1/3"}, {3, 7, "1/4"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.points[i].x, expected[i].x);
        EXPECT_EQ(d.points[i].y, expected[i].y);
        EXPECT_EQ(d.points[i].label, QString::fromLatin1(expected[i].label));
    }
    EXPECT_EQ(RowsOf(d)[3], (Row{"Total", "3", "100%"}));
}

TEST(ColumnDistribution, AColumnWithoutTextsHasTheTotalRowAlone) {
    const auto d = ComputeColumnDistribution(Q({"", ""}), Q({"a", "b"}));
    EXPECT_TRUE(d.points.empty());
    EXPECT_EQ(RowsOf(d), (std::vector<Row>{{"Total", "0", "100%"}}));
}

} // namespace
