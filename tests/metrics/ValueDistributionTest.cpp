/*
 * Checks how a list of integer texts becomes a distribution of bars, frequencies, percentages and
 * summary rows, and how that result reaches the chart, the grid captions and the tmp table. The
 * plain tests call the computation and the number formats directly, while those on the TmpTable
 * fixture run against a real database file and read the table back through a second query.
 * PrepareTmpQuery has to come before rows are appended if the table is to hold one distribution
 * only, since appending does not empty it. The last test compares the result for the real drawings
 * with a count made independently from the text file.
 */
#include "metrics/ValueDistribution.h"
#include "conditions/ConditionDefaults.h"
#include "data/DrawingsFile.h"
#include "metrics/DistributionChart.h"
#include "metrics/DrawingMetrics.h"
#include "metrics/ShowValueDistribution.h"

#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "platform/QueryModel.h"
#include "platform/StrToInt.h"
#include "support/DrawingsRead.h"
#include "support/TestProgramDir.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

using Row = std::vector<std::optional<std::string>>;
// Stands for an empty field in the expected rows, which keeps the brace lists below short.
const std::nullopt_t null = std::nullopt;

// Turns the computed rows into plain vectors of optional texts, so that they compare directly with
// the expected lists and with what TableRows reads from the database.
std::vector<Row> RowsOf(const ValueDistribution& d) {
    std::vector<Row> rows;
    for (const auto& r : d.rows)
        rows.push_back({r.value, r.frequency, r.percent});
    return rows;
}

// A main database laid from the program's schema, with its tmp query.
class TmpTable : public ::testing::Test {
protected:
    // The connection and the query already exist as members at this point, but neither can be used
    // until the file has been created and opened here.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CreateMainDatabase(dir_.filePath("main.mdb"));
        connection_.Open(dir_.filePath("main.mdb"));
    }

    // Every row of tmp in table order, null fields as nullopt.
    std::vector<Row> TableRows() {
        // Reads through a query of its own, so the result shows what is stored in the table and
        // not what tmpQuery_ holds in memory. The order by rowid gives the rows in the order they
        // were added.
        Query read(connection_, "select * from tmp order by rowid");
        read.Open();
        std::vector<Row> rows;
        for (; !read.Eof(); read.Next()) {
            Row row;
            for (int i = 0; i < read.FieldCount(); ++i)
                row.push_back(read.Field(i).isNull()
                                  ? std::nullopt
                                  : std::optional<std::string>(read.FieldText(i).toStdString()));
            rows.push_back(row);
        }
        return rows;
    }

    // Members are destroyed in reverse order: the query goes before the connection it refers to,
    // and the directory with the file goes last.
    QTemporaryDir dir_;
    Connection connection_{"tmp-table-test"};
    // Starts on another table on purpose of the setup: tests that begin with PrepareTmpQuery still
    // expect their rows to land in tmp.
    Query tmpQuery_{connection_, "select * from filters"};
};

// Four values, three of them distinct, with a two-digit one so that text order and number order
// differ.
const std::vector<std::string> kValues = {"7", "10", "7", "2"};
// As text "10" sorts before "2" and "7", yet Max and Min compare as numbers and give 10 and 2. The
// 7 occurs twice in four, hence 50.00%. The average takes each distinct value once: (10 + 2 + 7) /
// 3 = 6.33, where counting the repeat would give 6.50.
const std::vector<Row> kRows = {
    {"10", "1", "25.00%"},  {"2", "1", "25.00%"},         {"7", "2", "50.00%"},
    {"Total", "4", "100%"}, {"Max Frequency", "2", null}, {"Min Frequency", "1", null},
    {"Max", "10", null},    {"Min", "2", null},           {"Average", "6.33", null},
};

TEST(ValueDistribution, BarsAndRowsInTextOrder) {
    const auto d = ComputeValueDistribution(kValues);
    // Must hold before the loop reads three bars by index.
    ASSERT_EQ(d.bars.size(), 3u);
    const std::pair<std::string, long long> bars[] = {{"10", 1}, {"2", 1}, {"7", 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.bars[i].label, bars[i].first);
        EXPECT_EQ(d.bars[i].count, bars[i].second);
    }
    EXPECT_EQ(RowsOf(d), kRows);
}

// An empty list yields the Total row alone, because there is no highest, lowest or average to
// give. The Total percentage is the fixed text "100%", while a single distinct value gets the
// formatted "100.00%". With -1, 100 and 11 the rows follow text order, but Max is 100 and the
// average is 110 / 3 = 36.67.
TEST(ValueDistribution, EdgeLists) {
    const struct {
        std::vector<std::string> values;
        std::vector<Row> rows;
    } cases[] = {
        {{}, {{"Total", "0", "100%"}}},
        {{"5", "5"},
         {{"5", "2", "100.00%"},
          {"Total", "2", "100%"},
          {"Max Frequency", "2", null},
          {"Min Frequency", "2", null},
          {"Max", "5", null},
          {"Min", "5", null},
          {"Average", "5.00", null}}},
        {{"1", "2", "3"},
         {{"1", "1", "33.33%"},
          {"2", "1", "33.33%"},
          {"3", "1", "33.33%"},
          {"Total", "3", "100%"},
          {"Max Frequency", "1", null},
          {"Min Frequency", "1", null},
          {"Max", "3", null},
          {"Min", "1", null},
          {"Average", "2.00", null}}},
        // Every distinct value counts once in the average: 3, 3, 3 and 9 give 6.00.
        {{"3", "3", "3", "9"},
         {{"3", "3", "75.00%"},
          {"9", "1", "25.00%"},
          {"Total", "4", "100%"},
          {"Max Frequency", "3", null},
          {"Min Frequency", "1", null},
          {"Max", "9", null},
          {"Min", "3", null},
          {"Average", "6.00", null}}},
        {{"-1", "100", "11"},
         {{"-1", "1", "33.33%"},
          {"100", "1", "33.33%"},
          {"11", "1", "33.33%"},
          {"Total", "3", "100%"},
          {"Max Frequency", "1", null},
          {"Min Frequency", "1", null},
          {"Max", "100", null},
          {"Min", "-1", null},
          {"Average", "36.67", null}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowsOf(ComputeValueDistribution(c.values)), c.rows) << ::testing::PrintToString(c.values);
}

// The values are read as integers for Max, Min and the average, so a text that is no integer
// raises even when valid ones stand before it.
TEST(ValueDistribution, NonIntegerValueRaises) {
    EXPECT_THROW(ComputeValueDistribution({"1", "x"}), EConvertError);
    EXPECT_THROW(ComputeValueDistribution({""}), EConvertError);
}

TEST(ValueDistribution, PercentAndFixedFormats) {
    // The cases settle the rounding. 1 of 32 is exactly 3.125, and the half goes up to 3.13. The
    // share passes through single precision first, which moves 1 of 800 just under its half, so it
    // ends as 0.12 and not 0.13.
    const struct {
        long long count, total;
        const char* text;
    } percents[] = {
        {1, 3, "33.33%"},  {2, 3, "66.67%"}, {1, 8, "12.50%"},
        {1, 1, "100.00%"}, {0, 5, "0.00%"},  {1, 32, "3.13%"}, // 3.125 exactly: the half goes up
        {1, 800, "0.12%"}, // the share in single precision lies just below 0.00125
        {7, 160, "4.37%"}, // and just below 0.04375
        {1, 7, "14.29%"},
    };
    for (const auto& p : percents)
        EXPECT_EQ(FormatPercent(p.count, p.total), p.text) << p.count << "/" << p.total;

    // Halves go away from zero on both sides, so -3.125 gives -3.13. What counts is the stored
    // double: 2.675 is held slightly below its written value and gives 2.67, while 0.005 is held
    // slightly above and gives 0.01. Large values are written out without an exponent.
    const struct {
        double x;
        const char* text;
    } fixed[] = {{6.333333, "6.33"}, {3.125, "3.13"}, {-3.125, "-3.13"},         {2.675, "2.67"},
                 {0.0, "0.00"},      {0.005, "0.01"}, {1e12, "1000000000000.00"}};
    for (const auto& f : fixed)
        EXPECT_EQ(FormatFixed2(f.x), f.text) << f.x;
}

TEST_F(TmpTable, RowsAreWrittenFieldByField) {
    tmpQuery_.SetSQL("select * from tmp");
    tmpQuery_.Open();
    // Leaves a stale row in the table, so that the count of 0 below proves PrepareTmpQuery emptied
    // it.
    tmpQuery_.Append({"old", "1", "2"});
    PrepareTmpQuery(tmpQuery_);
    EXPECT_EQ(tmpQuery_.RecordCount(), 0);
    AppendDistributionRows(tmpQuery_, ComputeValueDistribution(kValues));
    // Append makes the new row current, so after nine rows the cursor would stand on the last; the
    // function must bring it back to the first.
    EXPECT_EQ(tmpQuery_.RecNo(), 0);
    EXPECT_EQ(TableRows(), kRows);

    // Without emptying the table first, the rows of a second distribution follow the first.
    AppendDistributionRows(tmpQuery_, ComputeValueDistribution({}));
    auto expected = kRows;
    // The distribution of an empty list adds just its Total row, here as the tenth row of the
    // table.
    expected.push_back({"Total", "0", "100%"});
    EXPECT_EQ(TableRows(), expected);
}

TEST_F(TmpTable, ShowValueDistributionDrawsWritesAndTitles) {
    TDistributionChart chart;
    // The grid model sits on the same query that receives the rows, so the row count checked below
    // comes from the live snapshot.
    QueryModel grid(tmpQuery_);
    int captionChanges = 0;
    // Counts the header signals, because a view repaints its captions only when it is told that
    // they changed.
    QObject::connect(&grid, &QAbstractItemModel::headerDataChanged, [&] { ++captionChanges; });
    PrepareTmpQuery(tmpQuery_);
    ShowValueDistribution(chart, &grid, tmpQuery_, kValues, "Odd", "Position: 1,2,3");

    EXPECT_EQ(chart.TitleText(), "Odd (Position: 1,2,3)");
    EXPECT_EQ(chart.BarLabels(), (QStringList{"10", "2", "7"}));
    EXPECT_EQ(chart.BarHeights(), (std::vector<double>{1, 1, 2}));
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), "Odd");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Frequency");
    EXPECT_GT(captionChanges, 0);
    // Three distinct values and six summary rows.
    EXPECT_EQ(grid.rowCount(), 9);
    EXPECT_EQ(TableRows(), kRows);

    // A second list replaces the bars and the title.
    PrepareTmpQuery(tmpQuery_);
    // The grid may be null, in which case only the chart and the table are filled. An empty list
    // must clear the earlier bars, not leave them standing under the new title.
    ShowValueDistribution(chart, nullptr, tmpQuery_, {}, "AC", "Position: 1");
    EXPECT_EQ(chart.TitleText(), "AC (Position: 1)");
    EXPECT_TRUE(chart.BarLabels().isEmpty());
    EXPECT_TRUE(chart.BarHeights().empty());
    EXPECT_EQ(TableRows(), (std::vector<Row>{{"Total", "0", "100%"}}));
}

TEST_F(TmpTable, BadValueChangesNothing) {
    TDistributionChart chart;
    PrepareTmpQuery(tmpQuery_);
    ShowValueDistribution(chart, nullptr, tmpQuery_, kValues, "Odd", "Position: 1");
    // The "3" is valid and the failure comes with the second value, so anything drawn or written
    // before the whole list was converted would show. The query is not prepared again in between,
    // so a single extra row would break the comparison with kRows.
    EXPECT_THROW(ShowValueDistribution(chart, nullptr, tmpQuery_, {"3", "three"}, "Even", "Position: 2"),
                 EConvertError);
    EXPECT_EQ(chart.TitleText(), "Odd (Position: 1)");
    EXPECT_EQ(chart.BarLabels(), (QStringList{"10", "2", "7"}));
    EXPECT_EQ(TableRows(), kRows);
}

// The distribution of the odd count over the first six numbers of every real drawing, against a
// count made here from the file's lines.
TEST(ValueDistribution, RealDrawingsOddCount) {
    // Parses the file without the program's own reader, so that an error shared by the reader and
    // the metric cannot hide in both sides.
    std::ifstream in(SharedDataFile("Lotto649.Txt").toStdString());
    ASSERT_TRUE(in);
    std::vector<std::string> lines;
    std::map<std::string, long long> expected;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        std::istringstream fields(line);
        std::string date;
        // The first field of a line is the date and must be taken off before the numbers are read.
        fields >> date;
        int odd = 0;
        int number = 0;
        // Stops after six numbers, to match positions 1 to 6 passed to CalcOdd; further numbers on
        // the line are not counted.
        for (int p = 1; p <= 6 && fields >> number; ++p)
            odd += number % 2;
        // The text key makes the map iterate in text order, which is the order of the bars it is
        // walked against below.
        ++expected[std::to_string(odd)];
    }
    ASSERT_EQ(lines.size(), 3622u);

    const auto values = CalcOdd(LastDrawingTexts(Lotto649Drawings(), 0), {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(values.size(), 3622u);
    const auto d = ComputeValueDistribution(values);
    // The loop reads bars and rows by the index of the expected map, so the sizes must agree
    // first.
    ASSERT_EQ(d.bars.size(), expected.size());
    std::size_t i = 0;
    long long maxFrequency = 0;
    for (const auto& [value, count] : expected) {
        EXPECT_EQ(d.bars[i].label, value);
        EXPECT_EQ(d.bars[i].count, count);
        EXPECT_EQ(d.rows[i].value, value);
        EXPECT_EQ(d.rows[i].frequency, std::to_string(count));
        char percent[32];
        // Goes through float as FormatPercent does. A share kept in double could land on the other
        // side of a half and differ in the last digit.
        std::snprintf(percent, sizeof percent, "%.2f%%", 100.0 * static_cast<float>(count / 3622.0));
        EXPECT_EQ(d.rows[i].percent, percent);
        maxFrequency = std::max(maxFrequency, count);
        ++i;
    }
    // After the loop i points just past the value rows, so it is the Total row and i + 1 the Max
    // Frequency row.
    EXPECT_EQ(d.rows[i].value, "Total");
    EXPECT_EQ(d.rows[i].frequency, "3622");
    EXPECT_EQ(d.rows[i + 1].frequency, std::to_string(maxFrequency));
}

} // namespace
