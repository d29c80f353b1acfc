// A refresh writes the page's table anew in one transaction, rows in range order; a drawing the
// parser rejects leaves the rows with their date and numbers and names the drawing.
#include "statistics/StatisticRefresh.h"
#include "support/DrawingsRead.h"

#include "platform/Paths.h"
#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::optional<std::string>>;

// The test framework makes a new object of this class for each test, so each one starts with its
// own folder and database file and sees no rows from another.
class StatisticTable : public ::testing::Test {
protected:
    void SetUp() override { db_.Open(dir_.file(QStringLiteral("Data/Numbrella_data.mdb"))); }

    // Reads the first fields of each row in the order the rows were written. NULL becomes nullopt,
    // so an empty text and a missing value stay different in the comparisons.
    std::vector<Row> Read(const QString& table, int fields) {
        Query q(db_, QStringLiteral("select * from %1 order by rowid").arg(table));
        q.Open();
        std::vector<Row> rows;
        for (q.First(); !q.Eof(); q.Next()) {
            Row row;
            for (int i = 0; i < fields; ++i)
                row.push_back(q.Field(i).isNull() ? std::nullopt
                                                  : std::optional<std::string>(q.FieldText(i).toStdString()));
            rows.push_back(row);
        }
        return rows;
    }

    // Drawings by their date and numbers text.
    static StatisticInput Input(const std::vector<std::pair<QString, QString>>& drawings) {
        // The first three positions are chosen for every drawing, even one of two numbers, which
        // then leaves its third field empty.
        StatisticInput input;
        for (const auto& [date, numbers] : drawings)
            input.rows.push_back(RowOf(date, numbers));
        input.positions = {1, 2, 3};
        return input;
    }

    // Declared before the connection, so the folder outlives it: members are destroyed in reverse
    // order, and the database is closed before its folder goes.
    TestProgramDir dir_;
    Connection db_{QStringLiteral("statistic-table-test")};
};

TEST_F(StatisticTable, RowsReplaceTheOldOnesInRangeOrder) {
    // The pages are numbered from 0 in the order of the window's tabs, and page 10 writes the
    // table ACA.
    const StatisticPage& ac = StatisticPages()[10];
    // Three drawings first and two afterwards: if the table were only added to or overwritten row
    // by row, an old row would still be there at the end.
    auto first = Input({{"1/1/2020", "01 02 03"}, {"1/2/2020", "01 02 04"}, {"1/3/2020", "01 03 08"}});
    int steps = 0;
    EXPECT_EQ(RefreshStatisticPage(db_, ac, first, [&] { ++steps; }).drawings, 3);
    EXPECT_EQ(steps, 3);
    // The blanks round the numbers must reach the table unchanged, though the page's value is
    // worked out from the numbers read out of that text.
    auto second = Input({{"1/4/2020", " 10 20 30 "}, {"1/5/2020", "01 02 03"}});
    RefreshStatisticPage(db_, ac, second);
    EXPECT_EQ(Read(QStringLiteral("ACA"), 3),
              (std::vector<Row>{{"1/4/2020", " 10 20 30 ", "0"}, {"1/5/2020", "01 02 03", "0"}}));
}

// A page's values follow the drawing's date and numbers in the row; a field the page leaves empty
// is NULL.
TEST_F(StatisticTable, ThePageValuesFollowTheDatesAndNumbersAndEmptyFieldsAreNull) {
    // The length of each expected row also sets how many fields are read. The first drawing has
    // two numbers for three positions, so its last field is NULL, not an empty text. In the
    // second, 03 and 15 are odd and 22 is even, which gives the count 2.
    const struct {
        int page;
        const char* table;
        std::pair<QString, QString> drawing;
        Row row;
    } cases[] = {
        {2, "DrawingsNumber", {"1/1/2020", "03 15"}, {"1/1/2020", "03 15", "03", "15", std::nullopt}},
        {4, "OddEven", {"1/1/2020", "03 15 22"}, {"1/1/2020", "03 15 22", "03 15 ", "22 ", "2"}},
        {10, "ACA", {"1/2/2020", " 01 02 04 "}, {"1/2/2020", " 01 02 04 ", "1"}},
    };
    for (const auto& c : cases) {
        auto input = Input({c.drawing});
        RefreshStatisticPage(db_, StatisticPages()[static_cast<std::size_t>(c.page)], input);
        const auto rows = Read(QString::fromLatin1(c.table), static_cast<int>(c.row.size()));
        ASSERT_EQ(rows.size(), 1u) << c.table;
        EXPECT_EQ(rows[0], c.row) << c.table;
    }
}

TEST_F(StatisticTable, TheReportPageWritesNoTable) {
    auto base = Input({{"1/1/2020", "01 02 03"}});
    // Page 0 fills its table first, so there is a row that the report page could wrongly replace.
    // The report still returns its count of two drawings.
    RefreshStatisticPage(db_, StatisticPages()[0], base);
    auto input = Input({{"1/2/2020", "04 05 06"}, {"1/3/2020", "07 08 09"}});
    EXPECT_EQ(RefreshStatisticPage(db_, StatisticPages()[kReportPage], input).drawings, 2);
    EXPECT_EQ(Read(QStringLiteral("ComprehensiveAnalyze"), 2), (std::vector<Row>{{"1/1/2020", "01 02 03"}}));
}

TEST_F(StatisticTable, AFailedWriteLeavesTheOldRows) {
    auto input = Input({{"1/1/2020", "01 02 03"}});
    RefreshStatisticPage(db_, StatisticPages()[10], input);
    StatisticFields fields(1);
    fields.Add("5");
    fields.EndRow();
    // The second step throws after the write has begun. The old row can be there at the end only
    // if both the emptying of the table and any new row were rolled back with the transaction.
    int steps = 0;
    EXPECT_THROW(WriteStatisticTable(db_, QStringLiteral("ACA"),
                                     {{"1/9/2020", "09", {9}}, {"1/10/2020", "10", {10}}}, fields,
                                     [&] {
                                         if (++steps == 2)
                                             throw std::runtime_error("stop");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(Read(QStringLiteral("ACA"), 3), (std::vector<Row>{{"1/1/2020", "01 02 03", "0"}}));
}

// The number of rows written follows the fields, not the range: one drawing and two rows of fields
// give two rows, and the one with no drawing has NULL for date and numbers.
TEST_F(StatisticTable, ARowAfterTheRangeHasNoDateAndNumbers) {
    StatisticFields fields(1);
    fields.AddRow(std::vector<std::string>{"a"});
    fields.AddRow(std::vector<std::string>{"b"});
    WriteStatisticTable(db_, QStringLiteral("ACA"), {{"1/1/2020", "01 02", {1, 2}}}, fields);
    EXPECT_EQ(Read(QStringLiteral("ACA"), 3),
              (std::vector<Row>{{"1/1/2020", "01 02", "a"}, {std::nullopt, std::nullopt, "b"}}));
}

TEST_F(StatisticTable, WholeRowsReplaceTheRangesRows) {
    // The second argument makes the fields the whole row, so no date or numbers are put before
    // them and the first field lands in the first column.
    StatisticFields fields(3, true);
    fields.AddRow(std::vector<std::string>{"01", "x", "y"});
    // A row may be shorter than the three fields: the rest of it is written as NULL, as is the
    // fourth column, which no row fills.
    fields.AddRow(std::vector<std::string>{"02"});
    int steps = 0;
    WriteStatisticTable(db_, QStringLiteral("AppearCount"),
                        {{"1/1/2020", "01 02", {1, 2}}, {"1/2/2020", "03", {3}}, {"1/3/2020", "04", {4}}},
                        fields, [&] { ++steps; });
    // The step is called for each row written, so two rows give two steps although the range has
    // three drawings.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(
        Read(QStringLiteral("AppearCount"), 4),
        (std::vector<Row>{{"01", "x", "y", std::nullopt}, {"02", std::nullopt, std::nullopt, std::nullopt}}));
}

} // namespace
