// The grid model over a query: what it shows, how it follows the query, edits and check boxes.
#include "support/MessageLog.h"
#include "support/TestProgramDir.h"

#include "platform/QueryModel.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Runs a QueryModel over a real table of four rows and checks three sides of each change: what the
// model returns, which signals it sends and what the table then holds. The fixture opens the
// shared query before each test, and each test puts its own model over a query. Changes come
// either through the query, which the model must follow, or through setData, which must reach the
// table. Rows() reads the table back independently of both.
class QueryModelTest : public ::testing::Test {
protected:
    // The rows are chosen for the edit tests: IDs 1 and 3 share the name 'Sum', so a row found by
    // its name alone would be ambiguous, and ID 4 has a NULL in Checked, which must stay distinct
    // from '0'.
    void SetUp() override {
        WriteBytes(file, "");
        db.Open(file);
        db.ExecScript(QStringLiteral("create table Filters (ID INTEGER, Checked TEXT, Condition_Name TEXT);\n"
                                     "insert into Filters values (1, '1', 'Sum');\n"
                                     "insert into Filters values (2, '0', 'Odd');\n"
                                     "insert into Filters values (3, '1', 'Sum');\n"
                                     "insert into Filters values (4, NULL, 'Prime');\n"));
        query.Open();
    }

    // Reads the table through a second query, so the result is what is stored and not what the
    // tested query or model remembers. A NULL in Checked is written out as a word, because as
    // plain text it would look like an empty string.
    QStringList Rows() {
        Query q(db, QStringLiteral("select * from Filters order by rowid"));
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(q.FieldText(0), q.Field(1).isNull() ? "NULL" : q.FieldText(1), q.FieldText(2));
        return rows;
    }

    // The order of these members matters: the file lies in the folder, the connection opens the
    // file and the query uses the connection. They are destroyed in reverse, the query first.
    TestProgramDir dir{false};
    QString file = dir.file(QStringLiteral("Filters_Data.mdb"));
    Connection db{QStringLiteral("QueryModelTest")};
    Query query{db, QStringLiteral("select * from Filters")};
};

} // namespace

TEST_F(QueryModelTest, ShowsTheRowsAndColumnsOfTheQuery) {
    QueryModel model(query);
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 3);
    // The NULL of the last row is displayed as an empty text.
    const char* expected[4][3] = {
        {"1", "1", "Sum"}, {"2", "0", "Odd"}, {"3", "1", "Sum"}, {"4", "", "Prime"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(model.data(model.index(row, column)).toString(),
                      QString::fromLatin1(expected[row][column]))
                << row << "," << column;
            // The edit role hands on the query's own value, not the displayed text.
            EXPECT_EQ(model.data(model.index(row, column), Qt::EditRole), query.Value(row, column));
            // No check field is set here, so column 1 is plain text without a box.
            EXPECT_FALSE(model.data(model.index(row, column), Qt::CheckStateRole).isValid());
        }
    model.setTitle(2, QStringLiteral("Filter"));
    const char* titles[] = {"ID", "Checked", "Filter"};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(titles[column]));
    // Row headers count from 1 while model rows count from 0, so row 3 is headed 4.
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toInt(), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a table has no children";
    // Row 4 is one past the end and must give an invalid value.
    EXPECT_FALSE(model.data(model.index(4, 0)).isValid());
}

TEST_F(QueryModelTest, FollowsTheQueryWhenItChanges) {
    QueryModel model(query);
    QTableView view;
    view.setModel(&model);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // The steps build on each other and must run in this order. The filter finds IDs 1 and 3, the
    // appended row makes three although 'Even' does not match the filter, and the delete takes
    // that same row away again. The last query shows this: with ID 5 gone, the highest ID is 4,
    // named "Prime".
    struct Step {
        const char* name;
        std::function<void()> change;
        int rows;
        int columns;
        const char* firstName; // column 2 of row 0, or column 0 of a narrower query
    } steps[] = {
        {"close", [&] { query.Close(); }, 0, 0, nullptr},
        {"reopen with a filter",
         [&] {
             query.SetSQL(QStringLiteral("select * from Filters where Condition_Name = ?"));
             query.SetParams({QStringLiteral("Sum")});
             query.Open();
         },
         2, 3, "Sum"},
        {"append",
         [&] {
             query.Append({5, QStringLiteral("1"), QStringLiteral("Even")});
         },
         3, 3, "Sum"},
        {"delete", [&] { query.Delete(); }, 2, 3, "Sum"},
        {"another shape",
         [&] {
             query.SetSQL(QStringLiteral("select Condition_Name from Filters order by ID desc"));
             query.Open();
         },
         4, 1, "Prime"},
    };
    for (const auto& step : steps) {
        // Only growth is asked for, since one step may close and open the query and so reset the
        // model more than once.
        const int before = resets;
        step.change();
        EXPECT_GT(resets, before) << step.name;
        EXPECT_EQ(model.rowCount(), step.rows) << step.name;
        EXPECT_EQ(model.columnCount(), step.columns) << step.name;
        EXPECT_EQ(view.model()->rowCount(), step.rows) << step.name;
        // A closed query has no first row to compare.
        if (step.firstName) {
            EXPECT_EQ(model.data(model.index(0, step.columns == 1 ? 0 : 2)).toString(),
                      QString::fromLatin1(step.firstName))
                << step.name;
        }
    }
}

TEST_F(QueryModelTest, AFieldSetOnOneRowChangesThatRowAndTheViewKeepsItsCurrentCell) {
    QueryModel model(query);
    model.setCheckField(1);
    QTableView view;
    view.setModel(&model);
    int resets = 0;
    QList<std::pair<int, int>> changed; // first and last row of each change
    // Both signals are recorded, because a reset would make the view drop its current cell, while
    // dataChanged leaves it alone.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         changed.append({from.row(), to.row()});
                     });
    view.setCurrentIndex(model.index(2, 1));

    // Set by the code, as a dialog stores a condition,
    query.MoveTo(1);
    // SetField writes to the query's current row, which the MoveTo before it set to row 1, the one
    // with ID 2.
    query.SetField(2, QStringLiteral("Even"));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("Even"));
    // and through the grid, as a tick does.
    ASSERT_TRUE(model.setData(model.index(2, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(resets, 0);
    // One entry for each edit, and each covers a single row: {1, 1} from SetField, {2, 2} from the
    // tick.
    EXPECT_EQ(changed, (QList<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(view.currentIndex(), model.index(2, 1));
    EXPECT_EQ(Rows(), QStringList({"1|1|Sum", "2|0|Odd", "3|0|Sum", "4|NULL|Prime"}));

    // Anything else still reads the rows again.
    query.Open();
    EXPECT_GT(resets, 0);
    // After a full read no single row counts as the changed one, which is reported as -1.
    EXPECT_EQ(query.ChangedRow(), -1);
}

TEST_F(QueryModelTest, ACheckFieldShowsOneAsTickedAndWritesOneOrZero) {
    QueryModel model(query);
    model.setCheckField(1);
    // The stored values are '1', '0', '1' and NULL; a NULL shows as not ticked.
    const Qt::CheckState shown[] = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = model.index(row, 1);
        EXPECT_EQ(model.data(index, Qt::CheckStateRole).toInt(), shown[row]) << row;
        EXPECT_FALSE(model.data(index).isValid()) << "the box alone shows the value";
        EXPECT_TRUE(model.flags(index) & Qt::ItemIsUserCheckable);
        // The box is changed by ticking alone, so no text editor may open over it.
        EXPECT_FALSE(model.flags(index) & Qt::ItemIsEditable);
    }
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsUserCheckable);

    // The edits add up, so each expected table contains the earlier ones. The NULL of ID 4
    // survives the first edit and becomes '1' only when its own box is ticked.
    struct Edit {
        int row;
        Qt::CheckState state;
        const char* rows[4];
    } edits[] = {
        {1, Qt::Checked, {"1|1|Sum", "2|1|Odd", "3|1|Sum", "4|NULL|Prime"}},
        {3, Qt::Checked, {"1|1|Sum", "2|1|Odd", "3|1|Sum", "4|1|Prime"}},
        {2, Qt::Unchecked, {"1|1|Sum", "2|1|Odd", "3|0|Sum", "4|1|Prime"}},
        {0, Qt::Unchecked, {"1|0|Sum", "2|1|Odd", "3|0|Sum", "4|1|Prime"}},
    };
    for (const auto& edit : edits) {
        const QModelIndex index = model.index(edit.row, 1);
        EXPECT_TRUE(model.setData(index, edit.state, Qt::CheckStateRole)) << edit.row;
        EXPECT_EQ(model.data(index, Qt::CheckStateRole).toInt(), edit.state) << edit.row;
        QStringList expected;
        for (const char* row : edit.rows)
            expected << QString::fromLatin1(row);
        EXPECT_EQ(Rows(), expected) << edit.row;
    }
}

TEST_F(QueryModelTest, AnEditIsPostedToItsRowAtOnce) {
    QueryModel model(query);
    const QModelIndex index = model.index(2, 2); // the second of two rows named "Sum"
    EXPECT_TRUE(model.flags(index) & Qt::ItemIsEditable);
    // The apostrophe would end a quoted SQL text if the value were pasted into the statement, so
    // this also shows that it is stored unchanged.
    EXPECT_TRUE(model.setData(index, QStringLiteral("Sum'd")));
    EXPECT_EQ(model.data(index).toString(), QStringLiteral("Sum'd"));
    EXPECT_EQ(Rows(), (QStringList{"1|1|Sum", "2|0|Odd", "3|1|Sum'd", "4|NULL|Prime"}));
    // A role that is neither an edit nor a tick is refused, and the row keeps its text.
    EXPECT_FALSE(model.setData(index, QStringLiteral("x"), Qt::ToolTipRole));
    EXPECT_EQ(Rows()[2], QStringLiteral("3|1|Sum'd"));
}

TEST_F(QueryModelTest, AReadOnlyModelChangesNothing) {
    QueryModel model(query);
    model.setCheckField(1);
    model.setReadOnly(true);
    // Read-only takes away editing and ticking, but rows can still be selected.
    for (int column = 0; column < 3; ++column) {
        const Qt::ItemFlags flags = model.flags(model.index(0, column));
        EXPECT_FALSE(flags & Qt::ItemIsEditable) << column;
        EXPECT_FALSE(flags & Qt::ItemIsUserCheckable) << column;
        EXPECT_TRUE(flags & Qt::ItemIsSelectable) << column;
    }
    // setData has to refuse by itself, since code can call it without looking at the flags.
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Checked) << "still shown";
    EXPECT_EQ(Rows(), (QStringList{"1|1|Sum", "2|0|Odd", "3|1|Sum", "4|NULL|Prime"}));
}

TEST_F(QueryModelTest, AQueryThatCannotBeEditedIsNotEditableInTheGrid) {
    // An edit of a grid over such a query would raise inside the view's event handling.
    query.SetSQL(QStringLiteral("select ID, Checked, Condition_Name from Filters"));
    query.Open();
    QueryModel model(query);
    model.setCheckField(1);
    MessageLog messages;
    for (int column = 0; column < 3; ++column) {
        const Qt::ItemFlags flags = model.flags(model.index(0, column));
        EXPECT_FALSE(flags & Qt::ItemIsEditable) << column;
        EXPECT_FALSE(flags & Qt::ItemIsUserCheckable) << column;
    }
    // The nested checks ask for two things: the call raises nothing, and it returns false.
    EXPECT_NO_THROW(EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("x"))));
    EXPECT_NO_THROW(EXPECT_FALSE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole)));
    EXPECT_EQ(Rows(), (QStringList{"1|1|Sum", "2|0|Odd", "3|1|Sum", "4|NULL|Prime"}));
}

TEST_F(QueryModelTest, AnEditTheDatabaseRefusesIsShownAndUndone) {
    // The CHECK makes the database itself refuse the -1 written below, although the model lets the
    // edit through.
    db.ExecScript(QStringLiteral("create table Limited (N INTEGER CHECK (N >= 0));\n"
                                 "insert into Limited values (1);\n"));
    Query limited(db, QStringLiteral("select * from Limited"));
    limited.Open();
    QueryModel model(limited);
    MessageLog messages;
    // Starts as true so that the check below also fails if setData raises before it returns a
    // value.
    bool accepted = true;
    EXPECT_NO_THROW(accepted = model.setData(model.index(0, 0), -1));
    EXPECT_FALSE(accepted);
    // An ASSERT, because the lines below read the first box and need it to exist.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].caption, QStringLiteral("Error"));
    EXPECT_FALSE(messages.boxes()[0].text.isEmpty());
    EXPECT_EQ(model.data(model.index(0, 0)).toInt(), 1) << "the grid shows what the table holds";
    // A fresh query shows that the stored value is still 1, not just the model's copy.
    Query check(db, QStringLiteral("select N from Limited"));
    check.Open();
    EXPECT_EQ(check.Field(0).toInt(), 1);
}
