// The grid model that reads a table a block of rows at a time.
#include "support/DamagedDatabase.h"
#include "support/FileCalls.h"
#include "support/TestProgramDir.h"

#include "platform/PagedTableModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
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
        SayDamage();
    }
    void SayDamage() {
        db.SetDamageReport([](const QString& table, const QString&) {
            return DatabaseError(QStringLiteral("damaged: ") + table);
        });
    }
    // The rows that show they cannot be read; every other row must show as written.
    int UnreadableRows(const PagedTableModel& model) {
        int unreadable = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString no = model.index(row, 0).data().toString();
            const QString text = model.index(row, 1).data().toString();
            if (no == PagedTableModel::Unreadable() && text == PagedTableModel::Unreadable()) {
                ++unreadable;
                continue;
            }
            EXPECT_EQ(no, QString::number(row + 1)) << row;
            EXPECT_EQ(text, QStringLiteral("row %1").arg(row + 1)) << row;
        }
        return unreadable;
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

// Rows that a block lacks, though the table counted them and SQLite reported no error (pages that
// do not agree), show that they cannot be read, never as blank rows, and the damage is told. The
// count is the table's own, or the one its writer knew, taken where the rowids run over as many.
TEST_F(PagedTableModelTest, RowsMissingFromABlockShowThatTheyCannotBeRead) {
    const QString lose = QStringLiteral("delete from Rows where rowid between 300 and 310");
    const struct {
        const char* name;
        bool loseBeforeRefresh;
        std::optional<qint64> known;
    } cases[] = {{"counted, then rows lost", false, std::nullopt},
                 {"the writer's count, then rows lost", false, kRows},
                 {"rows lost, then the writer's count", true, kRows}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Close();
        SetUp(); // the table whole again
        SayDamage();
        if (c.loseBeforeRefresh)
            db.Exec(lose);
        PagedTableModel model(db, QStringLiteral("Rows"));
        std::vector<std::string> told;
        model.SetReadFailure([&told](const DatabaseError& e) { told.emplace_back(e.what()); });
        model.Refresh(c.known);
        ASSERT_EQ(model.rowCount(), kRows);
        if (!c.loseBeforeRefresh)
            db.Exec(lose);
        EXPECT_EQ(UnreadableRows(model), PagedTableModel::BlockRows) << "the block that lost rows";
        QCoreApplication::processEvents();
        EXPECT_EQ(told, std::vector<std::string>{"damaged: Rows"});
    }
}

// A count the writer knew is taken only where the rowids run over as many rows: otherwise the rows
// are counted.
TEST_F(PagedTableModelTest, AWritersCountThatTheRowidsDoNotBearOutIsCountedAgain) {
    db.Exec(QStringLiteral("delete from Rows where rowid > 2000"));
    PagedTableModel model(db, QStringLiteral("Rows"));
    for (qint64 known : {qint64(1000), qint64(2001), qint64(kRows)}) {
        model.Refresh(known);
        EXPECT_EQ(model.rowCount(), 2000) << known;
        EXPECT_EQ(UnreadableRows(model), 0) << known;
    }
    db.Exec(QStringLiteral("delete from Rows"));
    model.Refresh(0);
    EXPECT_EQ(model.rowCount(), 0);
    model.Refresh(5);
    EXPECT_EQ(model.rowCount(), 0);
}

// A block the disk cannot read part of is told as a read error, in SQLite's words, never as damage
// in the table (which would offer to empty it and make it anew); its rows say that they cannot be
// read, and once the disk reads again a refresh shows them. The refused page lies inside a block,
// so that the block's first rows come and its read fails on the way.
TEST_F(PagedTableModelTest, ABlockTheDiskCannotReadIsToldAsAReadErrorNotAsDamage) {
    // The table's leaves in row order, with the rows before each.
    Query page(db, QStringLiteral("PRAGMA page_size"));
    page.Open();
    const qint64 pageSize = page.Field(0).toLongLong();
    Query leaves(db, QStringLiteral("select pageno, ncell from dbstat where name = 'Rows' and "
                                    "pagetype = 'leaf' order by path"));
    leaves.Open();
    qint64 refused = 0;
    int firstRow = 0; // the refused leaf's first row (from 0)
    for (int before = 0, i = 0; i < leaves.RecordCount(); before += leaves.Value(i, 1).toInt(), ++i)
        if (i >= leaves.RecordCount() / 2 && before % PagedTableModel::BlockRows != 0) {
            refused = leaves.Value(i, 0).toLongLong();
            firstRow = before;
            break;
        }
    ASSERT_GT(refused, 0) << "no leaf starts inside a block";
    const int block = firstRow / PagedTableModel::BlockRows;

    Reopen(); // no page of the table read yet
    PagedTableModel model(db, QStringLiteral("Rows"));
    std::vector<std::string> told;
    bool offered = false; // a remedy (to empty or remake anything) came with what was told
    model.SetReadFailure([&](const DatabaseError& e) {
        told.emplace_back(e.what());
        offered = offered || e.Remedy() != nullptr;
    });
    // The count the writer knew: the table's pages are not all read for a count.
    model.Refresh(kRows);
    ASSERT_EQ(model.rowCount(), kRows);
    RefuseReads(QFileInfo(file).fileName().toStdString(), EIO, (refused - 1) * pageSize, refused * pageSize);
    std::vector<QString> texts;
    for (int row = 0; row < kRows; ++row)
        texts.push_back(model.index(row, 1).data().toString());
    RefuseReads("", 0);
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(texts[static_cast<std::size_t>(row)], row / PagedTableModel::BlockRows == block
                                                            ? PagedTableModel::Unreadable()
                                                            : QStringLiteral("row %1").arg(row + 1))
            << row;
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].find("damaged"), std::string::npos) << told[0];
    EXPECT_FALSE(offered);
    for (const std::string& words :
         std::vector<std::string>{"The disk could not read part of the database", "(disk I/O error)",
                                  "try again", QDir::toNativeSeparators(file).toStdString()})
        EXPECT_NE(told[0].find(words), std::string::npos) << words << " in: " << told[0];
    model.Refresh();
    EXPECT_EQ(UnreadableRows(model), 0);
}

} // namespace
