// Result rows written as one piece, and the room of emptied rows given back to the file system.
#include "support/TestProgramDir.h"

#include "platform/Database.h"
#include "reports/ResultRows.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ResultRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(file, "");
        db.Open(file);
        db.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        db.Exec(QStringLiteral("create table Kept (Text TEXT)"));
        db.Exec(QStringLiteral("insert into Kept values ('kept')"));
        db.Exec(QStringLiteral("create table Result (No TEXT, Numbers TEXT)"));
    }
    void Fill(int rows) {
        ReplaceTableRows(db, QStringLiteral("Result"), 2, [rows](PreparedStatement& insert) {
            for (int r = 1; r <= rows; ++r) {
                insert.Bind(0, QString::number(r));
                insert.Bind(1, QStringLiteral("01 02 03 04 05 06 %1").arg(r));
                insert.Run();
            }
        });
    }
    qint64 Rows(const char* table) {
        QSqlQuery query(db.Handle());
        query.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
        return query.next() ? query.value(0).toLongLong() : -1;
    }
    qint64 FileSize() const { return QFileInfo(file).size(); }
    qint64 LogSize() const { return QFileInfo(file + QStringLiteral("-wal")).size(); }

    TestProgramDir dir{false};
    QString file = dir.file(QStringLiteral("result.db"));
    Connection db{QStringLiteral("ResultRowsTest")};
};

TEST_F(ResultRowsTest, EmptyingOrReplacingTheRowsGivesTheirRoomBack) {
    Fill(100000);
    EXPECT_EQ(Rows("Result"), 100000);
    const qint64 full = FileSize();
    EXPECT_GT(full, 2'000'000);
    EXPECT_EQ(LogSize(), 0) << "the log is copied into the file and cut";

    // Fewer rows in place of many: the file shrinks to what they need.
    Fill(10);
    EXPECT_EQ(Rows("Result"), 10);
    EXPECT_LT(FileSize(), 64 * 1024);
    EXPECT_EQ(LogSize(), 0);

    Fill(100000);
    EmptyResultTable(db, QStringLiteral("Result"));
    EXPECT_EQ(Rows("Result"), 0);
    EXPECT_EQ(Rows("Kept"), 1) << "other tables keep their rows";
    EXPECT_LT(FileSize(), 64 * 1024);
    EXPECT_EQ(LogSize(), 0);

    // As many rows again reuse the room of the old ones; the file keeps its size.
    Fill(100000);
    Fill(100000);
    EXPECT_LT(FileSize(), full + full / 10);
}

// A window runs the giving back on a thread of its own while its progress window is drawn: the
// runner gets the work once the new rows are committed, and the work does all of it from there.
TEST_F(ResultRowsTest, TheRoomIsGivenBackOnTheRunnersThread) {
    Fill(100000);
    const qint64 full = FileSize();
    int runs = 0;
    qint64 rowsWhenRun = -1;
    const auto onItsOwnThread = [&](const std::function<void()>& work) {
        ++runs;
        rowsWhenRun = Rows("Result");
        EXPECT_GT(LogSize(), 0) << "the new rows are in the log, not yet in the file";
        std::thread beside(work);
        beside.join();
    };
    ReplaceTableRows(
        db, QStringLiteral("Result"), 2,
        [](PreparedStatement& insert) {
            insert.Bind(0, QStringLiteral("1"));
            insert.Bind(1, QStringLiteral("01 02 03 04 05 06"));
            insert.Run();
        },
        onItsOwnThread);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rowsWhenRun, 1) << "the rows are committed before the room is given back";
    EXPECT_EQ(Rows("Result"), 1);
    EXPECT_LT(FileSize(), full / 10);
    EXPECT_EQ(LogSize(), 0);

    EmptyResultTable(db, QStringLiteral("Result"), onItsOwnThread);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Rows("Result"), 0);
    EXPECT_EQ(Rows("Kept"), 1);
    EXPECT_EQ(LogSize(), 0);
}

TEST_F(ResultRowsTest, ABusyDatabaseKeepsItsRowsAndItsSize) {
    Fill(20000);
    const qint64 full = FileSize();
    QSqlQuery reading(db.Handle());
    ASSERT_TRUE(reading.exec(QStringLiteral("select * from Kept")));
    ASSERT_TRUE(reading.next()); // a statement in progress: the file cannot be rebuilt now
    EmptyResultTable(db, QStringLiteral("Result"));
    EXPECT_EQ(Rows("Result"), 0);
    EXPECT_EQ(FileSize(), full);
    reading.finish();
    GiveBackFreeSpace(db);
    EXPECT_LT(FileSize(), 64 * 1024);
}

// The log is not copied into the file at the commit of the rows (the room given back does it); the
// automatic copy is as it was afterwards, whether the rows were written or their writing failed.
TEST_F(ResultRowsTest, TheLogsAutomaticCopyIsSetBackAfterTheRows) {
    const auto autoCheckpoint = [this] {
        QSqlQuery query(db.Handle());
        return query.exec(QStringLiteral("PRAGMA wal_autocheckpoint")) && query.next()
                   ? query.value(0).toInt()
                   : -1;
    };
    for (int pages : {1000, 1234}) {
        db.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(pages));
        Fill(10);
        EXPECT_EQ(autoCheckpoint(), pages);
        EXPECT_THROW(
            ReplaceTableRows(db, QStringLiteral("Result"), 2,
                             [](PreparedStatement&) { throw DatabaseError(QStringLiteral("stopped")); }),
            DatabaseError);
        EXPECT_EQ(autoCheckpoint(), pages);
        EXPECT_EQ(Rows("Result"), 10) << "the rows as they were";
    }
}

} // namespace
