// The grid model that reads a table a block of rows at a time.
#include "support/DamagedDatabase.h"
#include "support/TestProgramDir.h"

#include "platform/PagedTableModel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PagedTableModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(file, "");
        db.Open(file);
        db.Exec(QStringLiteral("create table Rows (No TEXT, Text TEXT)"));
        QSqlDatabase handle = db.Handle();
        handle.transaction();
        for (int i = 1; i <= kRows; ++i)
            db.Exec(QStringLiteral("insert into Rows values (?, ?)"),
                    {QString::number(i), QStringLiteral("row %1").arg(i)});
        handle.commit();
    }
    // Opens the file again (after the test damaged it), damage found in a table said as
    // "damaged: TABLE".
    void Reopen() {
        db.Open(file);
        db.SetDamageReport([](const QString& table, const QString&) {
            return DatabaseError(QStringLiteral("damaged: ") + table);
        });
    }
    static constexpr int kRows = 3000;
    TestProgramDir dir{false};
    QString file = dir.file(QStringLiteral("rows.db"));
    Connection db{QStringLiteral("PagedTableModelTest")};
};

TEST_F(PagedTableModelTest, ShowsEveryRowInRowidOrderReadingOnlyWhatIsAskedFor) {
    PagedTableModel model(db, QStringLiteral("Rows"));
    EXPECT_EQ(model.rowCount(), 0) << "no rows before the first refresh";
    model.Refresh();
    ASSERT_EQ(model.rowCount(), kRows);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Text"));
    for (int row : {0, 1, 255, 256, 1500, kRows - 1, 7, kRows - 2})
        EXPECT_EQ(model.index(row, 1).data().toString(), QStringLiteral("row %1").arg(row + 1)) << row;
    // Rows with gaps in their rowids are still shown in order.
    db.Exec(QStringLiteral("delete from Rows where rowid % 3 = 0"));
    model.Refresh();
    ASSERT_EQ(model.rowCount(), 2000);
    for (int row : {0, 1, 2, 1999, 700})
        EXPECT_EQ(model.index(row, 0).data().toString(), QString::number(row / 2 * 3 + row % 2 + 1)) << row;
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(PagedTableModelTest, AMissingTableRaisesAndShowsNothing) {
    PagedTableModel model(db, QStringLiteral("NoSuchTable"));
    EXPECT_THROW(model.Refresh(), DatabaseError);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

// Damage found in the table is said in the connection's words, naming the table.
TEST_F(PagedTableModelTest, DamageInTheTableIsSaidInTheConnectionsWords) {
    db.Close();
    OverwriteFirstPageOf(file, QStringLiteral("Rows"));
    Reopen();
    PagedTableModel model(db, QStringLiteral("Rows"));
    try {
        model.Refresh();
        ADD_FAILURE() << "the damage was not found";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "damaged: Rows");
    }
}

// The rows of a damaged page in the middle of the table (which still counts them) show that they
// cannot be read, never empty cells, while the rows before and after it show as they are; the
// damage is told once, in the connection's words, once the event loop is free again (not while
// the grid asks for rows as it is drawn), and again only after a refresh.
TEST_F(PagedTableModelTest, RowsThatCannotBeReadSaySoAndTheDamageIsToldOnce) {
    db.Close();
    OverwriteMiddleLeafOf(file, QStringLiteral("Rows"));
    Reopen();
    PagedTableModel model(db, QStringLiteral("Rows"));
    std::vector<std::string> told;
    model.SetReadFailure([&told](const DatabaseError& e) { told.emplace_back(e.what()); });
    for (int refresh = 0; refresh < 2; ++refresh) {
        model.Refresh();
        ASSERT_EQ(model.rowCount(), kRows);
        int unreadable = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int row = 0; row < kRows; ++row) {
                const QString no = model.index(row, 0).data().toString();
                const QString text = model.index(row, 1).data().toString();
                if (no == PagedTableModel::Unreadable()) {
                    EXPECT_EQ(text, PagedTableModel::Unreadable()) << row;
                    unreadable += pass;
                    continue;
                }
                EXPECT_EQ(no, QString::number(row + 1)) << row;
                EXPECT_EQ(text, QStringLiteral("row %1").arg(row + 1)) << row;
            }
        EXPECT_GT(unreadable, 0);
        EXPECT_LE(unreadable, 2 * PagedTableModel::BlockRows) << "only the blocks over the damaged page";
        EXPECT_EQ(told.size(), static_cast<std::size_t>(refresh))
            << "nothing told while the rows are asked for";
        QCoreApplication::processEvents();
        ASSERT_EQ(told.size(), static_cast<std::size_t>(refresh + 1));
        EXPECT_EQ(told.back(), "damaged: Rows");
    }
}

} // namespace
