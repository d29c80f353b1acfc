// Filter sets: the Filters table copied whole between the main database and a filter database.
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/FilterSets.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<QStringList>;

// Every row of a Filters table as its eleven field texts ("<null>" for an empty field).
Rows ReadRows(Query& query) {
    query.Close();
    query.SetSQL(QStringLiteral("select * from Filters order by rowid"));
    query.Open();
    Rows rows;
    for (int row = 0; row < query.RecordCount(); ++row) {
        QStringList fields;
        for (int k = 0; k < 11; ++k) {
            const QVariant value = query.Value(row, k);
            fields << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        rows.push_back(fields);
    }
    query.Close();
    return rows;
}

void Exec(TDataMod& data, const QString& sql, const QVariantList& params = {}) {
    data.daConnect.Exec(sql, params);
}

struct Database {
    TestProgramDir dir;
    TDataMod data;
    Database() { data.DataModuleCreate(); }
    QString Target() const { return dir.file(QStringLiteral("Alpha/Filters_Data.mdb")); }
};

Rows RowsOfFile(TDataMod& data, const QString& path) {
    data.ConnectFilters(path);
    Rows rows = ReadRows(data.QueFilters2);
    data.DisconnectFilters();
    return rows;
}

} // namespace

TEST(FilterSets, SavedSetLoadsBackWholeOverLaterChanges) {
    Database db;
    QDir().mkpath(db.dir.file(QStringLiteral("Alpha")));
    // The set as the user left it: a row changed (with quotes), one deleted, one with empty fields.
    Exec(db.data, QStringLiteral("update Filters set Condition = ?, Checked = '1' where ID = 3"),
         {QStringLiteral("1-5 'x' \"y\"")});
    Exec(db.data, QStringLiteral("delete from Filters where ID = 4"));
    Exec(db.data, QStringLiteral("update Filters set Condition_Memo = NULL, Spare = '' where ID = 5"));
    const Rows saved = ReadRows(db.data.tmpQuery);
    ASSERT_GT(saved.size(), 5u);

    ASSERT_TRUE(SaveFiltersTo(db.data, FilterTemplatePath(), db.Target()));
    EXPECT_EQ(RowsOfFile(db.data, db.Target()), saved);
    EXPECT_EQ(RowsOfFile(db.data, FilterTemplatePath()), saved) << "the template holds the set saved last";

    // Later changes, then the set is loaded again.
    Exec(db.data, QStringLiteral("delete from Filters where ID < 10"));
    Exec(db.data, QStringLiteral("insert into Filters (ID, Checked) values (9999, '1')"));
    LoadFiltersFrom(db.data, db.Target());
    EXPECT_EQ(ReadRows(db.data.tmpQuery), saved);
    EXPECT_FALSE(db.data.daConnectFilters.IsOpen());
}

TEST(FilterSets, AnEmptySetSavesAndLoadsEmpty) {
    Database db;
    QDir().mkpath(db.dir.file(QStringLiteral("Alpha")));
    Exec(db.data, QStringLiteral("delete from Filters"));
    ASSERT_TRUE(SaveFiltersTo(db.data, FilterTemplatePath(), db.Target()));
    EXPECT_TRUE(RowsOfFile(db.data, db.Target()).empty());
    Exec(db.data, QStringLiteral("insert into Filters (ID, Checked) values (1, '1')"));
    LoadFiltersFrom(db.data, db.Target());
    EXPECT_TRUE(ReadRows(db.data.tmpQuery).empty());
}

TEST(FilterSets, LoadingAMissingSetRaisesBeforeTouchingTheFilters) {
    Database db;
    const Rows before = ReadRows(db.data.tmpQuery);
    const QString path = db.dir.file(QStringLiteral("Beta/Filters_Data.mdb"));
    try {
        LoadFiltersFrom(db.data, path);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot find file:  ") + path);
    }
    EXPECT_EQ(ReadRows(db.data.tmpQuery), before);
}

TEST(FilterSets, AFolderThatCannotTakeTheCopyKeepsItsOldSet) {
    Database db;
    // No lottery folder: the copy fails, is reported by the result, and leaves nothing behind.
    EXPECT_FALSE(SaveFiltersTo(db.data, FilterTemplatePath(), db.Target()));
    EXPECT_FALSE(QFileInfo::exists(db.Target()));
    // A set already there stays whole when the copy cannot replace it.
    QDir().mkpath(db.Target());
    EXPECT_FALSE(SaveFiltersTo(db.data, FilterTemplatePath(), db.Target()));
    EXPECT_TRUE(QFileInfo(db.Target()).isDir());
    EXPECT_EQ(QDir(db.dir.file(QStringLiteral("Alpha")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Filters_Data.mdb")});
}
