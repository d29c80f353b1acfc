// The database stand-in: connections, bound parameters, scripts and the static-cursor query.
#include "support/FileCalls.h"
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test a new database file with two small tables. T has a unique name, for provoking
// failures, and a column with a default, for seeing what an insert leaves out.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file has to exist, because Open refuses a missing one. SQLite takes a file of zero
        // length as an empty database.
        WriteBytes(file, "");
        db.Open(file);
        db.ExecScript(QStringLiteral("create table T (Name TEXT UNIQUE, N INTEGER, Flag TEXT DEFAULT '0');\n"
                                     "create table Other (X TEXT);\n"));
    }

    // Every row of T in storage order, as "Name|N|Flag" ("NULL" for a null field).
    QStringList Rows(const QString& table = QStringLiteral("T")) {
        // A separate query reads what is stored, so a test can tell the table apart from the
        // snapshot held by the query it is working on.
        Query q(db, QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid"));
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next()) {
            QStringList fields;
            for (int i = 0; i < q.FieldCount(); ++i)
                fields << (q.Field(i).isNull() ? QStringLiteral("NULL") : q.FieldText(i));
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Numbers the names from 1 in the order given, so N records the insertion order; Flag is left
    // to its default '0'.
    void Insert(const QStringList& names) {
        int n = 0;
        for (const QString& name : names)
            db.Exec(QStringLiteral("insert into T (Name, N) values (?, ?)"), {name, ++n});
    }

    // Declared before the connection, so it is destroyed after it and the folder is not removed
    // under an open database.
    TestProgramDir dir{false};
    QString file = dir.file(QStringLiteral("Numbrella_data.mdb"));
    Connection db{QStringLiteral("DatabaseTest")};
};

} // namespace

TEST(Connection, OpeningAnythingButAnExistingFileRaises) {
    TestProgramDir dir(false);
    QDir().mkpath(dir.file(QStringLiteral("Data")));
    Connection db(QStringLiteral("ConnectionTest"));
    // The paths are a missing file, a folder, a file in a missing folder and a null path. After
    // each the connection must be closed with no path.
    for (const QString& path : {dir.file(QStringLiteral("missing.mdb")), dir.file(QStringLiteral("Data")),
                                dir.file(QStringLiteral("missing/Numbrella_data.mdb")), QString()}) {
        EXPECT_THROW(db.Open(path), DatabaseError) << path.toStdString();
        EXPECT_FALSE(db.IsOpen());
        EXPECT_TRUE(db.Path().isEmpty());
        // SQLite by default creates a file that is missing, which would turn a wrong path into an
        // empty database.
        EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing.mdb")))) << "no file is laid";
    }
    // A connection that never opened refuses its handle, statements and queries by raising.
    EXPECT_THROW(db.Handle(), DatabaseError);
    EXPECT_THROW(db.Exec(QStringLiteral("select 1")), DatabaseError);
    Query q(db, QStringLiteral("select 1"));
    EXPECT_THROW(q.Open(), DatabaseError);
    EXPECT_FALSE(q.Active());
}

// Without file locks a database is opened through a URI: whatever its name holds (blanks, "?",
// "#", "%", letters beyond ASCII), the file at its path is the one opened, and no other is made. A
// write-ahead log in a connection that holds the file alone works there too.
TEST(Connection, WithoutFileLocksTheFileAtThePathIsOpenedWhateverItsName) {
    TestProgramDir dir(false);
    // In a URI "?" begins the parameters, "#" begins a fragment and "%25" stands for "%". Pasted
    // in unescaped, the second name would be cut at "a b", and a name such as "d%25e" would become
    // "d%e".
    for (const QString& name : {QStringLiteral("plain.mdb"), QStringLiteral("a b?c=1#d%25e.mdb"),
                                QStringLiteral("\u00fcber.mdb")}) {
        const QString folder = dir.file(QStringLiteral("files"));
        // Emptied for each name, so that the listing further down can hold nothing but the file
        // under test.
        QDir(folder).removeRecursively();
        const QString path = folder + QLatin1Char('/') + name;
        WriteBytes(path, "");
        {
            // This setting is shared by all connections, so it is put back as soon as the file is
            // open; the later connection must open with locks again.
            SetDatabaseFileLocks(false);
            Connection db(QStringLiteral("NoLocks"));
            db.Open(path);
            SetDatabaseFileLocks(true);
            EXPECT_EQ(db.Path(), path);
            // Must come before the switch to WAL. With exclusive locking already on, SQLite keeps
            // the log's index in its own memory and needs no shared-memory file.
            db.Exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            db.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            db.ExecScript(QStringLiteral("create table T (X TEXT);\ninsert into T values ('kept');\n"));
        }
        // Checked after the connection is gone, when the log has been merged and removed. A
        // database made under a wrongly decoded name would show here as a second file.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name})
            << name.toStdString();
        // Opens the same path with locks, which proves that the row went into this very file.
        Connection db(QStringLiteral("Locks"));
        db.Open(path);
        Query q(db, QStringLiteral("select X from T"));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << name.toStdString();
        EXPECT_EQ(q.FieldText(0), QStringLiteral("kept"));
    }
}

TEST_F(DatabaseTest, OpenCloseAndReopen) {
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.Path(), file);
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.Path().isEmpty());
    db.Open(file);
    EXPECT_EQ(Rows(), QStringList());
    // Opening closes the earlier database first, so a failure does not fall back to the file that
    // was open before.
    EXPECT_THROW(db.Open(dir.file(QStringLiteral("missing.mdb"))), DatabaseError);
    EXPECT_FALSE(db.IsOpen()) << "a failed open leaves the connection closed";
}

TEST_F(DatabaseTest, ParametersAreBoundNeverPastedIntoTheText) {
    // Each text would change or break the statement if it were pasted in: quotes, semicolons, a
    // line break, a question mark. The last one is a null string, which is stored as a null field
    // and must come back as null, not as an empty text.
    const QString texts[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("'); drop table T; --"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("a;\nb"),
        QStringLiteral("?"),
        QStringLiteral("创建映射文件失败!"),
        QString(),
    };
    int n = 0;
    for (const QString& text : texts)
        db.Exec(QStringLiteral("insert into T (Name, N) values (?, ?)"),
                {text.isNull() ? QVariant() : text, ++n});
    // One query is reused with new parameters and opened again for each row, so Open must take the
    // current values and not those of the run before.
    Query q(db, QStringLiteral("select Name, N from T where N = ?"));
    n = 0;
    for (const QString& text : texts) {
        q.SetParams({++n});
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << text.toStdString();
        EXPECT_EQ(q.Field(0).isNull(), text.isNull());
        EXPECT_EQ(q.FieldText(0), text);
    }
    // The bound text is also compared as it stands, so the apostrophe needs no doubling.
    q.SetSQL(QStringLiteral("select N from T where Name = ?"));
    q.SetParams({QStringLiteral("O'Brien")});
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Field(0).toInt(), 1);
}

TEST_F(DatabaseTest, AFailingStatementRaisesWithTheDriversMessage) {
    struct Case {
        const char* sql;
        QVariantList params;
    } cases[] = {
        {"select * from Missing", {}},
        {"insert into T (Name) values (?)", {QStringLiteral("dup")}}, // the second time: not unique
        {"this is not sql", {}},
    };
    // Takes the name first, so that the insert in the second case breaks the unique rule.
    db.Exec(QStringLiteral("insert into T (Name) values ('dup')"));
    for (const auto& c : cases) {
        try {
            db.Exec(QString::fromLatin1(c.sql), c.params);
            // Reached only if nothing was raised, which would otherwise let the case pass in
            // silence.
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError& e) {
            EXPECT_STRNE(e.what(), "") << c.sql;
        }
    }
    // Only the row from the set-up remains; the refused insert left nothing behind.
    EXPECT_EQ(Rows(), QStringList{"dup|NULL|0"});
}

TEST_F(DatabaseTest, ScriptsSkipCommentLinesAndRunEveryStatement) {
    // Mixes both line endings, a comment after code, an indented comment that holds semicolons,
    // and a last comment with no statement behind it. Splitting at each semicolon would cut that
    // comment into pieces and send them to SQLite as statements.
    db.ExecScript(QStringLiteral("-- The drawings, oldest first.\r\n"
                                 "CREATE TABLE Drawings (\r\n"
                                 "    DrawDate TEXT, -- a key\r\n"
                                 "    DrawNumbers TEXT\r\n"
                                 ");\r\n"
                                 "\r\n"
                                 "  -- indented comment; with a semicolon;\r\n"
                                 "INSERT INTO Drawings VALUES ('1982-06-12', '03 11 12 14 41 43');\n"
                                 "INSERT INTO Drawings VALUES ('1982-06-19', '08 33 36 37 39 41');\n"
                                 "-- trailing comment"));
    EXPECT_EQ(Rows(QStringLiteral("Drawings")),
              (QStringList{"1982-06-12|03 11 12 14 41 43", "1982-06-19|08 33 36 37 39 41"}));
}

TEST_F(DatabaseTest, AFailingScriptRaisesAndChangesNothing) {
    // The first two statements succeed by themselves and only the third fails, so all the script
    // did before it has to be rolled back.
    EXPECT_THROW(db.ExecScript(QStringLiteral("create table Made (X TEXT);\n"
                                              "insert into T (Name) values ('first');\n"
                                              "insert into Missing values (1);\n")),
                 DatabaseError);
    EXPECT_EQ(Rows(), QStringList());
    // SQLite undoes a created table along with the rows, so the table must be missing from the
    // schema too.
    Query q(db, QStringLiteral("select name from sqlite_master where name = 'Made'"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    // SQLite refuses to begin a transaction inside another, so a second script runs only if the
    // failed one was closed.
    db.ExecScript(QStringLiteral("insert into T (Name) values ('after');"));
    EXPECT_EQ(Rows(), QStringList{"after|NULL|0"}) << "no transaction is left open";
}

TEST_F(DatabaseTest, AScriptWhoseCommitIsRefusedRaisesAndChangesNothing) {
    // A deferred reference is checked only when the script commits.
    db.Exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    db.ExecScript(QStringLiteral(
        "create table Parent (Id INTEGER PRIMARY KEY);\n"
        "create table Child (P INTEGER REFERENCES Parent (Id) DEFERRABLE INITIALLY DEFERRED);"));
    // Both inserts pass as statements; the missing parent 99 is noticed at the commit. SQLite
    // keeps the transaction open after such a refusal, so the script must roll it back itself.
    EXPECT_THROW(db.ExecScript(QStringLiteral("insert into T (Name) values ('lost');\n"
                                              "insert into Child values (99);\n")),
                 DatabaseError);
    EXPECT_EQ(Rows(), QStringList());
    EXPECT_EQ(Rows(QStringLiteral("Child")), QStringList());
    // With the parent present the same child is accepted, which also shows that no transaction was
    // left over.
    db.ExecScript(QStringLiteral("insert into Parent values (99);\ninsert into Child values (99);"));
    EXPECT_EQ(Rows(QStringLiteral("Child")), QStringList{"99"});
}

TEST_F(DatabaseTest, AQueryWalksTheRowsInInsertionOrderFieldsByPosition) {
    // The names are out of alphabetical order on purpose of the check, so an accidental sort would
    // be seen.
    Insert({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    Query q(db, QStringLiteral("select * from T"));
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.TableName(), QStringLiteral("T"));
    EXPECT_EQ(q.FieldNames(), (QStringList{"Name", "N", "Flag"}));
    EXPECT_EQ(q.FieldCount(), 3);
    EXPECT_EQ(q.RecordCount(), 3);
    // Names are matched without regard to case. The rowid exists in the table but is not a field
    // of the result, so it gives -1.
    EXPECT_EQ(q.FieldIndex(QStringLiteral("flag")), 2);
    EXPECT_EQ(q.FieldIndex(QStringLiteral("rowid")), -1);
    struct Row {
        const char* name;
        int n;
    } expected[] = {{"c", 1}, {"a", 2}, {"b", 3}};
    int at = 0;
    for (; !q.Eof(); q.Next(), ++at) {
        // Ends the test before expected is read past its three entries, should the cursor fail to
        // stop.
        ASSERT_LT(at, 3);
        EXPECT_EQ(q.RecNo(), at);
        EXPECT_EQ(q.FieldText(0), QString::fromLatin1(expected[at].name));
        EXPECT_EQ(q.Field(1).toInt(), expected[at].n);
        EXPECT_EQ(q.FieldText(2), QStringLiteral("0"));
        // Value reads any row by number and must agree with the field under the cursor.
        EXPECT_EQ(q.Value(at, 0), q.Field(0));
    }
    EXPECT_EQ(at, 3);
    q.Next();
    EXPECT_TRUE(q.Eof()) << "Next stops at the end";
    // Past the last row there is no current one, so reading raises; Last and First bring the
    // cursor back.
    EXPECT_THROW(q.Field(0), DatabaseError);
    q.Last();
    EXPECT_EQ(q.FieldText(0), QStringLiteral("b"));
    q.First();
    EXPECT_EQ(q.FieldText(0), QStringLiteral("c"));
    // One step outside on each side: with three rows and three fields the valid indexes are 0 to
    // 2, so -1 and 3 raise.
    for (auto [row, field] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}})
        EXPECT_THROW(q.Value(row, field), DatabaseError) << row << "," << field;
    q.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.Eof());
}

// An open query without rows still knows its columns, which a grid needs for its captions. Last
// has no row to go to and stays at the end.
TEST_F(DatabaseTest, AnEmptyResultIsAtItsEnd) {
    Query q(db, QStringLiteral("select * from T"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldNames(), (QStringList{"Name", "N", "Flag"}));
    q.Last();
    EXPECT_TRUE(q.Eof());
}

TEST_F(DatabaseTest, PostWritesOnlyTheCurrentRow) {
    // Two rows with equal fields: only the one under the cursor may change.
    db.ExecScript(QStringLiteral("create table Tickets (ID TEXT, Tickets TEXT, Tag TEXT);\n"
                                 "insert into Tickets values ('1', '01 02 03', ' ');\n"
                                 "insert into Tickets values ('1', '01 02 03', ' ');\n"
                                 "insert into Tickets values ('2', '04 05 06', ' ');\n"));
    // The filter is on the field that gets edited. After Post the changed row no longer matches
    // it, but it stays in the snapshot until the query is opened again.
    Query q(db, QStringLiteral("select * from Tickets where Tag = ?"));
    q.SetParams({QStringLiteral(" ")});
    q.Open();
    // Moves to the second of the two equal rows. An update that looked the row up by its field
    // values would change both.
    q.Next();
    q.SetField(2, QStringLiteral("x"));
    EXPECT_EQ(q.FieldText(2), QStringLiteral("x")) << "the snapshot changes at once";
    EXPECT_EQ(Rows(QStringLiteral("Tickets")), (QStringList{"1|01 02 03| ", "1|01 02 03| ", "2|04 05 06| "}))
        << "the table changes only on Post";
    q.Post();
    EXPECT_EQ(Rows(QStringLiteral("Tickets")), (QStringList{"1|01 02 03| ", "1|01 02 03|x", "2|04 05 06| "}));
    q.Last();
    // Two edits are gathered before one Post, one with an apostrophe and one setting the field to
    // null; the field left alone keeps its value.
    q.SetField(0, QStringLiteral("O'3"));
    q.SetField(1, QVariant());
    q.Post();
    EXPECT_EQ(Rows(QStringLiteral("Tickets")), (QStringList{"1|01 02 03| ", "1|01 02 03|x", "O'3|NULL| "}));
}

TEST_F(DatabaseTest, DeleteRemovesTheCurrentRowAndMovesToTheNext) {
    db.ExecScript(QStringLiteral("create table Tickets (ID TEXT, Tickets TEXT, Tag TEXT);\n"
                                 "insert into Tickets values ('1', 'same', ' ');\n"
                                 "insert into Tickets values ('1', 'same', ' ');\n"
                                 "insert into Tickets values ('2', 'other', ' ');\n"));
    Query q(db, QStringLiteral("select * from Tickets"));
    q.Open();
    // Stands on the second of two equal rows, so the delete must find that single row by something
    // other than its values.
    q.Next();
    q.Delete();
    EXPECT_EQ(Rows(QStringLiteral("Tickets")), (QStringList{"1|same| ", "2|other| "}));
    EXPECT_EQ(q.RecordCount(), 2);
    // The row that followed moves up under the cursor, without a call to Next.
    EXPECT_EQ(q.FieldText(1), QStringLiteral("other"));
    // This removes the last row, so nothing follows and the cursor is at the end, even though a
    // row remains before it. Deleting, posting and editing there all raise.
    q.Delete();
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.Delete(), DatabaseError);
    EXPECT_THROW(q.Post(), DatabaseError);
    EXPECT_THROW(q.SetField(0, 1), DatabaseError);
    // Going back to the first row makes the remaining one current and lets it be deleted.
    q.First();
    q.Delete();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(Rows(QStringLiteral("Tickets")), QStringList());
}

TEST_F(DatabaseTest, AppendAddsARowFieldsInTableOrderAtTheEnd) {
    Insert({QStringLiteral("first")});
    Query q(db, QStringLiteral("select * from T"));
    q.Open();
    q.Append({QStringLiteral("full"), 7, QStringLiteral("1")});
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.RecNo(), 1) << "the appended row is current";
    EXPECT_EQ(q.FieldText(0), QStringLiteral("full"));
    // Only Name is given, so N has no default and becomes null, while Flag takes '0'.
    q.Append({QStringLiteral("short")}); // the other fields take the table's defaults
    // Removes the first row between two appends, to check that the next one still goes to the end
    // and not into the gap.
    q.First();
    q.Delete();
    q.Append({QStringLiteral("last"), 9});
    EXPECT_EQ(Rows(), (QStringList{"full|7|1", "short|NULL|0", "last|9|0"}));
    // A fresh read must give the same three rows in the same order as the snapshot had.
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.Value(2, 0).toString(), QStringLiteral("last"));

    // The appended row can be edited through the cursor at once.
    q.Close();
    q.Open();
    q.Append({QStringLiteral("edited"), 1});
    // Post can write this only if Append made the query remember which stored row the new one is.
    q.SetField(1, 2);
    q.Post();
    EXPECT_EQ(Rows().last(), QStringLiteral("edited|2|0"));
}

TEST_F(DatabaseTest, OnlyASelectOfAWholeTableCanBeEdited) {
    Insert({QStringLiteral("a"), QStringLiteral("b")});
    db.Exec(QStringLiteral("insert into Other values ('x')"));
    // Each of these returns rows but does not map one to one onto a whole table: joins, a union, a
    // count, a subquery, or a list of columns, even one that names every column.
    const char* readOnly[] = {
        "select Name, N, Flag from T",
        "select count(*) from T",
        "select T.* from T",
        "select * from T, Other",
        "select * from T join Other on 1 = 1",
        "select * from T union all select * from T",
        "select * from (select * from T)",
    };
    for (const char* sql : readOnly) {
        Query q(db, QString::fromLatin1(sql));
        q.Open();
        // Makes sure there is a current row, so the refusals below come from the form of the query
        // and not from an empty result.
        ASSERT_FALSE(q.IsEmpty()) << sql;
        EXPECT_TRUE(q.TableName().isEmpty()) << sql;
        EXPECT_THROW(q.SetField(0, QStringLiteral("changed")), DatabaseError) << sql;
        EXPECT_THROW(q.Post(), DatabaseError) << sql;
        EXPECT_THROW(q.Delete(), DatabaseError) << sql;
        EXPECT_THROW(q.Append({QStringLiteral("new")}), DatabaseError) << sql;
    }
    // The form would allow editing here, but without an open snapshot there is nothing to append
    // to.
    Query closed(db, QStringLiteral("select * from T"));
    EXPECT_THROW(closed.Append({QStringLiteral("new")}), DatabaseError);
    EXPECT_EQ(Rows(), (QStringList{"a|1|0", "b|2|0"}));
    EXPECT_EQ(Rows(QStringLiteral("Other")), QStringList{"x"});
}

TEST_F(DatabaseTest, AWholeTableSelectMayFilterAndSort) {
    Insert({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    // Filters, sorting, a limit, a trailing semicolon, a line break and extra blanks still leave
    // one table with all its columns, so the query must name that table and stay editable.
    struct Case {
        const char* sql;
        QVariantList params;
        QStringList names;
    } cases[] = {
        {"select * from T", {}, {"c", "a", "b"}},
        {"SELECT  *  FROM  t", {}, {"c", "a", "b"}},
        {"select * from T order by rowid", {}, {"c", "a", "b"}},
        {"select * from T order by Name desc", {}, {"c", "b", "a"}},
        {"select * from T where N > ?", {1}, {"a", "b"}},
        {"select * from T where Name = ? order by N", {QStringLiteral("b")}, {"b"}},
        {"select * from T limit 2", {}, {"c", "a"}},
        {"select * from T;", {}, {"c", "a", "b"}},
        {"select * from T\nwhere N < 3", {}, {"c", "a"}},
    };
    for (const auto& c : cases) {
        Query q(db, QString::fromLatin1(c.sql));
        q.SetParams(c.params);
        q.Open();
        QStringList names;
        for (; !q.Eof(); q.Next())
            names << q.FieldText(0);
        EXPECT_EQ(names, c.names) << c.sql;
        EXPECT_EQ(q.FieldNames(), (QStringList{"Name", "N", "Flag"})) << c.sql;
        // Compared in lower case, because one statement writes the table as "t".
        EXPECT_EQ(q.TableName().toLower(), QStringLiteral("t")) << c.sql;
    }
    Query q(db, QStringLiteral("select * from T where N = ?"));
    q.SetParams({2});
    q.Open();
    // Through the filter the row with N = 2 is the first of the result but the second of the
    // table; the edit must reach the stored row, not the one at the same position.
    q.SetField(2, QStringLiteral("1"));
    q.Post();
    EXPECT_EQ(Rows(), (QStringList{"c|1|0", "a|2|1", "b|3|0"}));
}

TEST_F(DatabaseTest, ObserversFollowEveryChangeOfTheSnapshot) {
    Insert({QStringLiteral("a")});
    Query q(db, QStringLiteral("select * from T"));
    QStringList seen; // what the observer saw at each call: active and row count
    // The fixture's address is the key under which the observer is registered and later removed.
    q.AddObserver(this, [&] { seen << QStringLiteral("%1:%2").arg(q.Active()).arg(q.RecordCount()); });
    struct Step {
        const char* name;
        std::function<void()> change;
        // A step may notify more than once, so only the last call is judged: by then the snapshot
        // must already show the new state. An append to one row is seen as "1:2", open with two
        // rows.
        const char* last; // what the last call saw
    } steps[] = {
        {"open", [&] { q.Open(); }, "1:1"},
        {"append", [&] { q.Append({QStringLiteral("b")}); }, "1:2"},
        {"edit", [&] { q.SetField(1, 5); }, "1:2"},
        {"delete", [&] { q.Delete(); }, "1:1"},
        {"reopen", [&] { q.Open(); }, "1:1"},
        {"close", [&] { q.Close(); }, "0:0"},
    };
    for (const auto& step : steps) {
        seen.clear();
        step.change();
        ASSERT_FALSE(seen.isEmpty()) << step.name;
        EXPECT_EQ(seen.last(), QString::fromLatin1(step.last)) << step.name;
    }
    seen.clear();
    q.Close();
    EXPECT_TRUE(seen.isEmpty()) << "closing a closed query changes nothing";
    // After removal even a real change, here an open, must bring no call.
    q.RemoveObserver(this);
    q.Open();
    EXPECT_TRUE(seen.isEmpty());
}

// The list of observers changes while it is being walked, so the walk must survive a removal of
// the running entry, skip one removed before its turn, and leave an added one for the next change.
TEST_F(DatabaseTest, AnObserverMayRemoveOrAddObserversWhileCalled) {
    Query q(db, QStringLiteral("select * from T"));
    int once = 0;   // removes itself, a later observer, and adds another
    int doomed = 0; // removed before its turn
    int later = 0;  // added during the first change
    int steady = 0;
    // Only the addresses matter, as distinct keys for the observers.
    int owners[3];
    q.AddObserver(&owners[0], [&] {
        ++once;
        q.RemoveObserver(&owners[0]);
        q.RemoveObserver(&owners[2]);
        // Registered in the middle of the first round, so it stays at 0 after Open and gets its
        // first call from Close.
        q.AddObserver(&owners[1], [&] { ++later; });
    });
    q.AddObserver(&owners[2], [&] { ++doomed; });
    q.AddObserver(this, [&] { ++steady; });
    // The first change. The steady observer comes after the removed ones and must still get its
    // one call, so the removals may not make the walk skip it.
    q.Open();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(doomed, 0);
    EXPECT_EQ(steady, 1);
    EXPECT_EQ(later, 0);
    q.Close();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(doomed, 0);
    EXPECT_EQ(steady, 2);
    EXPECT_EQ(later, 1);
}

namespace {

TEST_F(DatabaseTest, ATransactionWritesEveryRowOrNone) {
    db.InTransaction([&] {
        // Prepared once and run for three rows; each pass binds both values anew.
        PreparedStatement insert(db, QStringLiteral("insert into T (Name, N) values (?, ?)"));
        for (int i = 1; i <= 3; ++i) {
            insert.Bind(0, QStringLiteral("n%1").arg(i));
            insert.Bind(1, i);
            insert.Run();
        }
    });
    EXPECT_EQ(Rows(), (QStringList{"n1|1|0", "n2|2|0", "n3|3|0"}));
    // The delete and the first insert succeed before the second breaks the unique rule. The
    // exception has to leave InTransaction after the rollback, and the three old rows must be
    // back.
    EXPECT_THROW(db.InTransaction([&] {
        db.Exec(QStringLiteral("delete from T"));
        PreparedStatement insert(db, QStringLiteral("insert into T (Name) values (?)"));
        insert.Bind(0, QStringLiteral("x"));
        insert.Run();
        insert.Run(); // the name is unique
    }),
                 DatabaseError);
    EXPECT_EQ(Rows(), (QStringList{"n1|1|0", "n2|2|0", "n3|3|0"})) << "rolled back";
    // Columns come in table order, and a missing table raises rather than giving an empty list.
    EXPECT_EQ(db.TableFields(QStringLiteral("T")), (QStringList{"Name", "N", "Flag"}));
    EXPECT_THROW(db.TableFields(QStringLiteral("Missing")), DatabaseError);
}

} // namespace

TEST(Query, ARowThatCannotBeReadFailsTheOpenInsteadOfEndingTheRows) {
    // Rows over several pages of 1024 bytes; the last page is then broken, so that reading stops
    // partway with "database disk image is malformed".
    TestProgramDir dir(false);
    const QString file = dir.file(QStringLiteral("broken.mdb"));
    WriteBytes(file, "");
    {
        Connection db(QStringLiteral("QueryBrokenWrite"));
        db.Open(file);
        // SQLite fixes the page size when the first content is written, so this must run before
        // the table is created.
        db.Exec(QStringLiteral("pragma page_size = 1024"));
        db.ExecScript(QStringLiteral("create table T (ID INTEGER PRIMARY KEY, V TEXT);\n"));
        db.InTransaction([&] {
            // 59 rows of 100 characters need about 6 KB, so they spread over several pages and
            // reading can get partway before it fails.
            for (int id = 1; id < 60; ++id)
                db.Exec(QStringLiteral("insert into T values (?, ?)"), {id, QString(100, QLatin1Char('x'))});
        });
    }
    // Read after the block above has closed the connection, when all pages are in the file.
    std::string bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size() % 1024, 0u);
    ASSERT_GT(bytes.size(), 4 * 1024u);
    // The first byte of a table page tells its type, and SQLite accepts only 2, 5, 10 and 13
    // there. This breaks the last page and leaves the schema on the first one readable.
    bytes[bytes.size() - 1024] = 0x55; // not a page type
    WriteBytes(file, bytes);

    Connection db(QStringLiteral("QueryBrokenRead"));
    db.Open(file);
    Query q(db, QStringLiteral("select * from T"));
    EXPECT_THROW(q.Open(), DatabaseError);
    // The rows read before the failure must be dropped; keeping them would show a shortened table
    // as if it were complete.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
}

// A page the disk cannot read (EIO) is said as a read error, in the program's words and SQLite's,
// never as damage: the damage report, which would offer to empty the table, is not asked. Once
// the disk reads again, the rows come. The file is opened with file locks and without them (SQLite
// then reads it another way).
TEST(Connection, APageTheDiskCannotReadIsAReadErrorNeverDamage) {
    for (const bool locks : {true, false}) {
        SCOPED_TRACE(locks ? "with file locks" : "without file locks");
        TestProgramDir dir(false);
        const QString file = dir.file(QStringLiteral("Numbrella_data.mdb"));
        WriteBytes(file, "");
        Connection db(QStringLiteral("ReadRefused"));
        // Set before the file is opened and restored after the second open, so both opens of this
        // round go the same way and later connections are not affected.
        SetDatabaseFileLocks(locks);
        db.Open(file);
        db.Exec(QStringLiteral("pragma page_size = 1024"));
        db.ExecScript(QStringLiteral("create table T (V TEXT);\n"));
        db.InTransaction([&] {
            for (int i = 0; i < 60; ++i)
                db.Exec(QStringLiteral("insert into T values (?)"), {QString(100, QLatin1Char('x'))});
        });
        // Opening again drops the cached pages. Without it the rows would come from memory and the
        // refused read would not happen.
        db.Open(file); // no page of T read yet
        SetDatabaseFileLocks(true);
        bool damageAsked = false;
        // Supplies a report that would offer a remedy, so a read error taken for damage shows
        // twice: in the flag and in the exception's Remedy.
        db.SetDamageReport([&damageAsked](const QString& table, const QString&) {
            damageAsked = true;
            return DatabaseError(QStringLiteral("damaged: ") + table,
                                 DatabaseRemedy{QStringLiteral("Empty it?"), [] { return QString(); }});
        });
        Query q(db, QStringLiteral("select * from T"));
        // The offset of 1024 is one page, so the schema on the first page can still be read and
        // the failure falls on the rows.
        RefuseReads(QFileInfo(file).fileName().toStdString(), EIO, 1024); // all but the first page
        std::string told;
        try {
            q.Open();
            ADD_FAILURE() << "the refused read was not told";
        } catch (const DatabaseError& e) {
            told = e.what();
            EXPECT_EQ(e.Remedy(), nullptr);
        }
        // Lifts the refusal before anything is checked, for the second open below and for the
        // tests that follow.
        RefuseReads("", 0);
        EXPECT_FALSE(damageAsked);
        for (const std::string& words :
             {std::string("The disk could not read part of the database ") +
                  QDir::toNativeSeparators(file).toStdString() + " (disk I/O error)",
              std::string("make sure the disk that holds it is connected and works, then try again")})
            EXPECT_NE(told.find(words), std::string::npos) << words << " in: " << told;
        // The same query on the same connection must recover, without being built or connected
        // anew.
        q.Open();
        EXPECT_EQ(q.RecordCount(), 60);
    }
}

// A database the system will not open (here a folder in the file's place by the time SQLite opens
// it) is said in the user's words: which file, why, and what to do; never the driver's bare text.
TEST(Connection, ADatabaseThatCannotBeOpenedIsSaidWithTheFileAndWhatToDo) {
    TestProgramDir dir(false);
    const QString file = dir.file(QStringLiteral("Numbrella_data.mdb"));
    WriteBytes(file, "");
    const std::string path = QFile::encodeName(file).toStdString();
    // Runs at the moment the file is opened, after any check that it exists has passed. The full
    // path is compared, so that a companion file opened under a similar name does not trigger the
    // swap.
    AtFileOpen(QFileInfo(file).fileName().toStdString(), [path](const std::string& opened) {
        if (opened == path && ::unlink(path.c_str()) == 0)
            ::mkdir(path.c_str(), 0700);
    });
    Connection db(QStringLiteral("OpenRefused"));
    std::string told;
    try {
        db.Open(file);
        ADD_FAILURE() << "the refused open was not told";
    } catch (const DatabaseError& e) {
        told = e.what();
    }
    // Removes the hook, which would otherwise stay in force for later tests.
    AtFileOpen("", nullptr);
    EXPECT_FALSE(db.IsOpen());
    // The system's reason appears in brackets after the file, while the driver's own opening words
    // must not appear at all.
    EXPECT_TRUE(told.starts_with("The database " + QDir::toNativeSeparators(file).toStdString() +
                                 " could not be opened (unable to open database file)"))
        << told;
    EXPECT_NE(told.find("then try again"), std::string::npos) << told;
    EXPECT_EQ(told.find("Error opening database"), std::string::npos) << told;
}

// A database that runs out of room says so in the user's words: which folder's disk is full and
// what was not saved. The room is cut by the database's own page limit.
TEST_F(DatabaseTest, AFullDiskIsSaidWithTheFolderAndWhatWasNotSavedWhateverTheWayOfWriting) {
    // Turns a table name into the words used in the message. An empty name gives an empty text
    // here.
    db.SetChangeNames([](const QString& table) {
        return table.isEmpty() ? QString() : QStringLiteral("the change to ") + table;
    });
    Query pages(db, QStringLiteral("PRAGMA page_count"));
    pages.Open();
    // The limit is set to the pages already in use, so the file cannot grow by even one page.
    db.Exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.FieldText(0)));
    // Too long for the pages that exist, so storing it needs new ones and meets the limit.
    const QString big(20000, QLatin1Char('x'));
    const QString folder = QFileInfo(file).absolutePath();
    auto message = [&](const QString& what) {
        return QStringLiteral(
                   "The disk that holds %1 is full: %2 could not be saved. Make room on that disk, "
                   "then try again.")
            .arg(folder, what)
            .toStdString();
    };
    // Each way of writing takes its own path to SQLite, so each must recognise the full disk and
    // name the table it was changing.
    struct Case {
        const char* name;
        std::function<void()> write;
        QString what;
    } cases[] = {
        {"statement", [&] { db.Exec(QStringLiteral("insert into T (Name) values (?)"), {big}); },
         QStringLiteral("the change to T")},
        {"appended row",
         [&] {
             Query q(db, QStringLiteral("select * from Other"));
             q.Open();
             q.Append({big});
         },
         QStringLiteral("the change to Other")},
        {"prepared statement",
         [&] {
             PreparedStatement insert(db, QStringLiteral("insert into Other values (?)"));
             insert.Bind(0, big);
             insert.Run();
         },
         QStringLiteral("the change to Other")},
        {"transaction",
         [&] { db.InTransaction([&] { db.Exec(QStringLiteral("update T set Flag = ?"), {big}); }); },
         QStringLiteral("the change to T")},
    };
    // A short row still fits into the page T already has, in spite of the limit. It gives the
    // update in the transaction case something to enlarge.
    Insert({QStringLiteral("a")});
    for (const Case& c : cases) {
        try {
            c.write();
            ADD_FAILURE() << c.name << ": written";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.DiskFull()) << c.name;
            EXPECT_EQ(e.what(), message(c.what)) << c.name;
        }
    }
    // Neither the failed statements nor the failed transaction may leave a part of their work.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("a|1|0")}) << "nothing was changed";
    try {
        // A failure of another kind must keep its own message and not be told as a full disk.
        db.Exec(QStringLiteral("insert into Missing values (1)"));
        ADD_FAILURE() << "written";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.DiskFull());
        EXPECT_NE(std::string(e.what()).find("no such table"), std::string::npos) << e.what();
    }
}

// On a real disk with only a little room, a transaction's rows fit in the cache and the disk runs
// out while the commit writes them: the commit is refused as a full disk, in the same words, and the
// rows stay as they were. The same for a disk with no room at all, and in either journal mode (the
// main database keeps a write-ahead log).
TEST(Connection, ACommitRefusedByARealFullDiskIsSaidAsAFullDisk) {
    for (const bool wal : {false, true})
        for (const int roomLeft : {20 * 1024, 0}) {
            TestProgramDir dir(false);
            const QString folder = dir.file(QStringLiteral("Small"));
            const QString file = folder + QStringLiteral("/Numbrella_data.mdb");
            WriteBytes(file, "");
            Connection db(QStringLiteral("FullDiskTest"));
            {
                SmallDisk disk(folder, 256);
                // Mounting needs rights that not every machine grants; the test is then skipped,
                // not failed.
                if (!disk.mounted())
                    GTEST_SKIP() << "no right to mount a small file system";
                db.Open(file);
                // The refused commit names what the transaction changed.
                db.SetChangeNames([](const QString& table) {
                    return table.isEmpty() ? QStringLiteral("the last change")
                                           : QStringLiteral("the change to ") + table;
                });
                // Exclusive locking goes first, so that the log works without a shared-memory
                // file.
                if (wal) {
                    db.Exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
                    db.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
                }
                db.Exec(QStringLiteral("create table T (Name TEXT)"));
                db.Exec(QStringLiteral("insert into T values ('kept')"));
                // Done after the table and its first row are stored, so that the set-up has room
                // and only the transaction runs short.
                disk.Fill(roomLeft);
                const QString big(2000, QLatin1Char('x'));
                try {
                    db.InTransaction([&] {
                        // 100 rows of 2000 characters come to about 200 KB, ten times the larger
                        // room left, yet they stay below SQLite's default cache of about 2 MB. The
                        // inserts therefore pass, and the disk fills at the commit.
                        for (int i = 0; i < 100; ++i)
                            db.Exec(QStringLiteral("insert into T values (?)"), {big});
                    });
                    ADD_FAILURE() << roomLeft << (wal ? " WAL" : "") << ": written";
                } catch (const DatabaseError& e) {
                    EXPECT_TRUE(e.DiskFull()) << roomLeft << (wal ? " WAL" : "") << ": " << e.what();
                    // The statement that fails is the commit, which names no table, so the words
                    // must come from the table changed earlier in the transaction.
                    EXPECT_EQ(
                        e.what(),
                        QStringLiteral("The disk that holds %1 is full: the change to T could not be saved. "
                                       "Make room on that disk, then try again.")
                            .arg(QDir::cleanPath(folder))
                            .toStdString())
                        << roomLeft;
                }
                // Reads through the same connection, which must stay usable after the refusal and
                // show only the row stored before.
                Query rows(db, QStringLiteral("select Name from T"));
                rows.Open();
                EXPECT_EQ(rows.RecordCount(), 1) << roomLeft;
                rows.Close();
                // The connection is declared outside this block and would outlive the small disk,
                // so it has to let go of the file before the disk is taken away.
                db.Close();
            }
        }
}
