// Filter sets: the Filters table copied whole between the main database and a filter database.
#include "support/FileCalls.h"
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/FilterSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

const char* const kColumns = "ID INTEGER, Checked TEXT, Condition_Caption TEXT, Condition_Name TEXT, "
                             "Condition_Type TEXT, Condition_Tag TEXT, Condition TEXT, Condition_Memo TEXT, "
                             "IncludePos TEXT, HoldRemove TEXT, Spare TEXT";

// A set database made by hand: a new SQLite file and the statements of script.
void MakeSet(const QString& path, const QString& script) {
    WriteBytes(path, "");
    Connection handmade(QStringLiteral("handmade"));
    handmade.Open(path);
    handmade.ExecScript(script);
    handmade.Close();
}

// A set saved by the program whose table page is then damaged the way a broken copy leaves it:
// SQLite still reads rows from it (a row with ID 0 and every field empty among them).
void MakeDamagedSet(Database& db, const QString& path) {
    ASSERT_TRUE(SaveFiltersTo(db.data, FilterTemplatePath(), path));
    std::string bytes = ReadBytes(path);
    const std::size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    for (std::size_t k = 5; k < 9; ++k)
        bytes[pageSize + k] = static_cast<char>(~bytes[pageSize + k]);
    WriteBytes(path, bytes);
}

} // namespace

TEST(FilterSets, ASetThatIsDamagedOrNoFilterSetIsRefusedAndTheRowsStay) {
    const QString columns = QString::fromLatin1(kColumns);
    const struct {
        const char* name;
        std::function<void(Database&, const QString&)> make;
        const char* reason;
        bool unreadable =
            false; // the disk refuses to read the set past its first page (EIO) while it is loaded
    } cases[] = {
        {"damaged", MakeDamagedSet, "it is damaged"},
        {"a set the disk cannot read",
         [&](Database&, const QString& path) {
             MakeSet(path,
                     QStringLiteral("CREATE TABLE Filters (%1);\nINSERT INTO Filters (ID) VALUES (1);\n")
                         .arg(columns));
         },
         "the disk could not read it (disk I/O error); make sure the disk works, then try again", true},
        {"not a database",
         [](Database&, const QString& path) { WriteBytes(path, "not a database, 32 bytes long.."); },
         "it is not a filter set"},
        {"a picture",
         [](Database&, const QString& path) {
             WriteBytes(path, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(200, '\x7f'));
         },
         "it is not a filter set"},
        {"an empty file", [](Database&, const QString& path) { WriteBytes(path, ""); },
         "it is not a filter set"},
        {"ten columns",
         [&](Database&, const QString& path) {
             MakeSet(
                 path,
                 QStringLiteral("CREATE TABLE Filters (%1);\n").arg(columns.section(QLatin1Char(','), 0, 9)));
         },
         "it is not a filter set"},
        {"two rows with one ID",
         [&](Database&, const QString& path) {
             MakeSet(path,
                     QStringLiteral("CREATE TABLE Filters (%1);\nINSERT INTO Filters (ID, Checked) VALUES "
                                    "(4, '1'), (5, '1'), (4, '0');\n")
                         .arg(columns));
         },
         "it holds the filter ID 4 more than once"},
        {"an ID that is no number",
         [&](Database&, const QString& path) {
             MakeSet(path, QStringLiteral("CREATE TABLE Filters (%1);\nINSERT INTO Filters (ID) VALUES (1), "
                                          "('x');\n")
                               .arg(columns));
         },
         "a filter in it has no whole-number ID"},
        {"a row without an ID",
         [&](Database&, const QString& path) {
             MakeSet(path, QStringLiteral("CREATE TABLE Filters (%1);\nINSERT INTO Filters (Checked) VALUES "
                                          "('1');\n")
                               .arg(columns));
         },
         "a filter in it has no whole-number ID"},
        // Sets that pass the checks of the file and its columns but whose rows the copy cannot read.
        {"a table without rowids",
         [&](Database&, const QString& path) {
             MakeSet(path,
                     QStringLiteral("CREATE TABLE Filters (%1, PRIMARY KEY (ID)) WITHOUT ROWID;\nINSERT "
                                    "INTO Filters (ID, Checked) VALUES (1, '1'), (2, '0');\n")
                         .arg(columns));
         },
         "its filters cannot be read"},
        {"a view whose last row has a field that cannot be computed",
         [&](Database&, const QString& path) {
             MakeSet(path,
                     QStringLiteral(
                         "CREATE TABLE Rows (%1);\nINSERT INTO Rows (ID, Checked) VALUES (1, '1'), (2, '0'), "
                         "(3, '1');\nCREATE VIEW Filters AS SELECT ID, Checked, Condition_Caption, "
                         "Condition_Name, Condition_Type, Condition_Tag, CASE WHEN ID = 3 THEN "
                         "abs(-9223372036854775807 - 1) ELSE Condition END AS Condition, Condition_Memo, "
                         "IncludePos, HoldRemove, Spare FROM Rows;\n")
                         .arg(columns));
         },
         "its filters cannot be read"},
    };
    for (const auto& c : cases) {
        Database db;
        const QString path = db.Target();
        QDir().mkpath(db.dir.file(QStringLiteral("Alpha")));
        c.make(db, path);
        Exec(db.data, QStringLiteral("update Filters set Condition = 'mine' where ID = 2"));
        const Rows before = ReadRows(db.data.tmpQuery);
        const std::string bytes = ReadBytes(path);
        if (c.unreadable)
            RefuseReads(QFileInfo(path).fileName().toStdString(), EIO, 4096); // all but the first page
        try {
            LoadFiltersFrom(db.data, path);
            RefuseReads("", 0);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const FilterSetError& e) {
            RefuseReads("", 0);
            EXPECT_EQ(e.what(), QStringLiteral("The filter set \"%1\" cannot be loaded: %2. The "
                                               "filters have not been changed.")
                                    .arg(path, QLatin1String(c.reason))
                                    .toStdString())
                << c.name;
        }
        EXPECT_EQ(ReadRows(db.data.tmpQuery), before) << c.name;
        EXPECT_FALSE(db.data.daConnectFilters.IsOpen()) << c.name;
        EXPECT_EQ(ReadBytes(path), bytes) << c.name << ": the set itself is left as it was";
    }
}

// A set the system will not open (here a folder in its place by the time SQLite opens it) is said
// as such, with what to do, and the filters stay as they were.
TEST(FilterSets, ASetThatCannotBeOpenedIsSaidAndChangesNothing) {
    Database db;
    const QString path = db.Target();
    QDir().mkpath(db.dir.file(QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveFiltersTo(db.data, FilterTemplatePath(), path));
    Exec(db.data, QStringLiteral("update Filters set Condition = 'mine' where ID = 2"));
    const Rows before = ReadRows(db.data.tmpQuery);
    const std::string set = QFile::encodeName(path).toStdString();
    AtFileOpen("Alpha/Filters_Data.mdb", [set](const std::string& opened) {
        if (opened == set && ::unlink(set.c_str()) == 0)
            ::mkdir(set.c_str(), 0700);
    });
    std::string told;
    try {
        LoadFiltersFrom(db.data, path);
        ADD_FAILURE() << "loaded";
    } catch (const FilterSetError& e) {
        told = e.what();
    }
    AtFileOpen("", nullptr);
    EXPECT_EQ(told,
              QStringLiteral("The filter set \"%1\" cannot be loaded: it could not be opened; make sure "
                             "the disk that holds it is connected and works and that the file may be "
                             "read, then try again. The filters have not been changed.")
                  .arg(path)
                  .toStdString());
    EXPECT_EQ(ReadRows(db.data.tmpQuery), before);
    EXPECT_FALSE(db.data.daConnectFilters.IsOpen());
}

TEST(FilterSets, AHandMadeSetWithTheElevenColumnsLoads) {
    Database db;
    const QString path = db.Target();
    MakeSet(path,
            QStringLiteral("CREATE TABLE Filters (%1);\nINSERT INTO Filters (ID, Checked, Condition) VALUES "
                           "(7, '1', '1-3'), ('8', '0', '');\n")
                .arg(QString::fromLatin1(kColumns)));
    LoadFiltersFrom(db.data, path);
    const Rows rows = ReadRows(db.data.tmpQuery);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"7", "1", "<null>"}));
    EXPECT_EQ(rows[1][0], QStringLiteral("8"));
}

// A load that records itself stores its id with the filters, in the same transaction: the next
// start reads it from the main database (after the program's connection is gone) to tell a load
// whose filters went in from one killed before. A load that fails records nothing; a missing
// database holds no record; one that cannot be read cannot tell. A database reached through a
// symbolic link (or a chain of them, or a relative one) is read where the link leads; a link that
// leads nowhere, or to a folder, cannot tell.
TEST(FilterSets, ALoadsRecordIsStoredWithItsFiltersAndToldAtTheNextStart) {
    Database db;
    QDir().mkpath(db.dir.file(QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveFiltersTo(db.data, FilterTemplatePath(), db.Target()));
    const QString main = TDataMod::MainDatabasePath();
    LoadFiltersFrom(db.data, db.Target(), QStringLiteral("Ab12Cd34Ef56"));
    const QString broken = db.dir.file(QStringLiteral("Beta/Filters_Data.mdb"));
    WriteBytes(broken, "not a database");
    EXPECT_THROW(LoadFiltersFrom(db.data, broken, QStringLiteral("Zz9Zz9Zz9Zz9")), FilterSetError);
    db.data.daConnect.Close();

    const QString linked = db.dir.file(QStringLiteral("Linked.mdb"));
    const QString chained = db.dir.file(QStringLiteral("Chained.mdb"));
    const QString relative = db.dir.file(QStringLiteral("Alpha/Relative.mdb"));
    const QString dangling = db.dir.file(QStringLiteral("Dangling.mdb"));
    const QString folder = db.dir.file(QStringLiteral("Folder.mdb"));
    ASSERT_TRUE(QFile::link(main, linked));
    ASSERT_TRUE(QFile::link(linked, chained));
    ASSERT_EQ(::symlink("../Data/Numbrella_data.mdb", QFile::encodeName(relative).constData()), 0);
    ASSERT_TRUE(QFile::link(db.dir.file(QStringLiteral("Data/gone.mdb")), dangling));
    ASSERT_TRUE(QFile::link(db.dir.file(QStringLiteral("Alpha")), folder));
    const struct {
        QString database;
        QString record;
        std::optional<bool> told;
    } cases[] = {
        {main, QStringLiteral("Ab12Cd34Ef56"), true},
        {main, QStringLiteral("Zz9Zz9Zz9Zz9"), false},
        {linked, QStringLiteral("Ab12Cd34Ef56"), true},
        {linked, QStringLiteral("Zz9Zz9Zz9Zz9"), false},
        {chained, QStringLiteral("Ab12Cd34Ef56"), true},
        {relative, QStringLiteral("Ab12Cd34Ef56"), true},
        {db.dir.file(QStringLiteral("Data/none.mdb")), QStringLiteral("Ab12Cd34Ef56"), false},
        {dangling, QStringLiteral("Ab12Cd34Ef56"), std::nullopt},
        {folder, QStringLiteral("Ab12Cd34Ef56"), std::nullopt},
        {broken, QStringLiteral("Ab12Cd34Ef56"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLoadRecorded(c.database, c.record), c.told) << c.database.toStdString();
}
