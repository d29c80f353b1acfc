// The counting pages through a refresh: the pages with rows of their own write them in place of
// the range's, and a rejected drawing leaves the range's rows.
#include "statistics/StatisticRefresh.h"
#include "support/DrawingsRead.h"

#include "support/TestProgramDir.h"

#include <gtest/gtest.h>

namespace {

class CountingPagesTable : public ::testing::Test {
protected:
    void SetUp() override { db_.Open(dir_.file(QStringLiteral("Data/Numbrella_data.mdb"))); }

    // Every row of a table, fields joined by "|", a NULL field as "~".
    QStringList Rows(const QString& table) {
        Query q(db_, QStringLiteral("select * from %1 order by rowid").arg(table));
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList fields;
            for (int i = 0; i < q.FieldCount(); ++i)
                fields << (q.Field(i).isNull() ? QStringLiteral("~") : q.FieldText(i));
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Drawings by their date and numbers text.
    StatisticInput Range(const std::vector<std::pair<QString, QString>>& drawings, int maxNumber) {
        StatisticInput input;
        for (const auto& [date, numbers] : drawings)
            input.rows.push_back(RowOf(date, numbers));
        input.positions = {1, 2};
        input.maxNumber = maxNumber;
        return input;
    }

    TestProgramDir dir_;
    Connection db_{QStringLiteral("counting-pages-table-test")};
};

TEST_F(CountingPagesTable, LockedNumberWritesOneRowPerNumber) {
    auto input = Range({{"1/1/2020", "01 02"}, {"1/2/2020", "01 03"}, {"1/3/2020", "01 02"}}, 4);
    int steps = 0;
    RefreshStatisticPage(db_, StatisticPages()[13], input, [&steps] { ++steps; });
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(Rows(QStringLiteral("AppearCount")),
              (QStringList{"01|04|03|02|~|~|~|~|~", "02|03 04|~|01|~|~|~|~|~", "03|02 04|01|~|~|~|~|~|~",
                           "04|01 02 03|~|~|~|~|~|~|~"}));
}

TEST_F(CountingPagesTable, HotColdAppendsTheNextDrawing) {
    auto input = Range({{"1/1/2020", "01 02"}, {"1/2/2020", "01 03"}}, 6);
    RefreshStatisticPage(db_, StatisticPages()[3], input);
    EXPECT_EQ(Rows(QStringLiteral("hotcold")),
              (QStringList{"1/1/2020|01 02|0|0|0|0|0|0", "1/2/2020|01 03|0|0|0|0|0|0",
                           "Next Drawing| ============== |01 02|06 05|03 04|0|0|0"}));
}

} // namespace
