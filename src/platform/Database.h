#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// What the program can do about a failure it found, for the user to choose: the question put, and
// the work done after a Yes, which returns what the user is then told (it raises DatabaseError,
// maybe with a remedy of its own, when it cannot be done).
struct DatabaseRemedy {
    QString question;
    std::function<QString()> apply;
};

// A database failure; its message is the driver's text, or for a full disk or damage the program's
// own words, maybe with a remedy to offer.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, bool diskFull = false)
        : std::runtime_error(message.toStdString()), diskFull_(diskFull) {}
    DatabaseError(const QString& message, DatabaseRemedy remedy)
        : std::runtime_error(message.toStdString()),
          remedy_(std::make_shared<const DatabaseRemedy>(std::move(remedy))) {}
    // The change was refused because the disk holding the database is full.
    bool DiskFull() const { return diskFull_; }
    // What can be done about it; null when nothing is offered.
    const DatabaseRemedy* Remedy() const { return remedy_.get(); }

private:
    bool diskFull_ = false;
    std::shared_ptr<const DatabaseRemedy> remedy_;
};

// Whether the driver's error is a read of the database file that the disk refused or ended short:
// the file may be whole, the disk could not hand it over; never damage of the file.
bool DiskReadFailed(const QSqlError& error);
// The same for a line of SQLite's integrity check, which says a page it could not get with the code
// of the failure ("Page 2: unable to get the page. error code=266").
bool DiskReadFailed(const QString& checkLine);

// Whether the connections opened from now on take SQLite's file locks (true, the default). The
// databases of a data folder whose file system gives no locks are opened without them: one copy of
// the program works on the folder at a time there, and it alone opens them.
void SetDatabaseFileLocks(bool on);

// One named connection to an SQLite database file.
class Connection {
public:
    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file (which must exist), with or without file locks as set; raises DatabaseError
    // when it cannot be opened.
    void Open(const QString& path);
    void Close();
    // Closes the connection leaving the file and its log byte for byte as they are: a log's pages
    // are not put into the file at the close, nor the log removed (for a database found damaged).
    void CloseUntouched();
    bool IsOpen() const;
    const QString& Path() const { return path_; }
    QSqlDatabase Handle() const;

    // Runs one statement with bound positional parameters ("?"); raises DatabaseError.
    void Exec(const QString& sql, const QVariantList& params = {});
    // Runs a script of statements separated by ";" at line ends, in one transaction.
    void ExecScript(const QString& script);
    // Runs work in one transaction: committed when it returns, rolled back when it raises (the
    // error then passes on). A refused commit raises DatabaseError.
    void InTransaction(const std::function<void()>& work);
    // The field names of a table, in field order; raises DatabaseError when it has none.
    QStringList TableFields(const QString& table) const;
    // The statement sql (one with no parameters and no rows, such as VACUUM or a checkpoint) made
    // ready to run once on any thread: the returned work runs it straight through SQLite, beside
    // Qt's driver, and answers whether it ran. Long work can so go on a thread of its own while the
    // thread that owns the connection handles its events; that thread must leave the connection
    // alone until the work has ended. Raises DatabaseError when the connection is not open.
    std::function<bool()> Beside(const QString& sql) const;

    // What a change to a table (its name; "" when not known) is called when a full disk refuses
    // it, for the message that says what was not saved.
    void SetChangeNames(std::function<QString(const QString& table)> names) {
        changeNames_ = std::move(names);
    }
    // The error the user is told when SQLite finds the file damaged while running a statement on a
    // table (its name; "" when not known): where the damage lies and what can be done about it;
    // sqliteWords: SQLite's own text. Unset, SQLite's text.
    void
    SetDamageReport(std::function<DatabaseError(const QString& table, const QString& sqliteWords)> report) {
        damageReport_ = std::move(report);
    }
    // The error for a failure of the driver while running sql ("" when not known).
    DatabaseError Error(const QSqlError& error, const QString& sql = QString()) const;
    // Notes that sql ran: a transaction's refused commit is named by the first table changed in it.
    void Ran(const QString& sql) const;

private:
    // namedTable: the table the failed statement reads or changes, for damage found in it.
    DatabaseError TableError(const QSqlError& error, const QString& table,
                             const QString& namedTable = QString()) const;

    QString name_;
    QString path_;
    std::function<QString(const QString&)> changeNames_;
    std::function<DatabaseError(const QString&, const QString&)> damageReport_;
    mutable QString changedInTransaction_; // the first table a statement changed in the transaction
};

// One statement prepared once and run many times with new values, for writing many rows (inside
// InTransaction they reach the file once, at the commit).
class PreparedStatement {
public:
    PreparedStatement(Connection& connection, const QString& sql);
    // Sets the value of the index-th "?" (from 0) for the next Run.
    void Bind(int index, const QVariant& value) { query_.bindValue(index, value); }
    // Runs the statement; raises DatabaseError.
    void Run();

private:
    const Connection& connection_;
    QString sql_;
    QSqlQuery query_;
};

// A query with a static cursor: Open() runs its SQL and keeps a snapshot of the rows, which the
// cursor then walks. Fields are addressed by position. When the SQL is "select * from TABLE ...",
// the rows can be edited through the cursor (SetField + Post, Delete) and appended to (Append).
class Query {
public:
    Query(Connection& connection, QString sql);

    void Close();
    void SetSQL(const QString& sql);
    const QString& SQL() const { return sql_; }
    // Bound positional parameters for the next Open() or ExecSQL().
    void SetParams(QVariantList params) { params_ = std::move(params); }

    void Open();    // runs the SQL and moves to the first row; raises DatabaseError (also when a
                    // row cannot be read: no rows are kept then)
    void ExecSQL(); // runs the SQL without a result set; raises DatabaseError
    bool Active() const { return active_; }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int FieldCount() const { return static_cast<int>(names_.size()); }
    const QStringList& FieldNames() const { return names_; }
    bool Eof() const { return row_ >= RecordCount(); }
    bool IsEmpty() const { return rows_.empty(); }
    void First() { row_ = 0; }
    void Last() { row_ = rows_.empty() ? 0 : RecordCount() - 1; }
    void Next() {
        if (row_ < RecordCount())
            ++row_;
    }
    int RecNo() const { return row_; } // 0-based
    void MoveTo(int row) { row_ = row; }

    QVariant Field(int index) const;
    QString FieldText(int index) const { return Field(index).toString(); }
    QVariant Value(int row, int index) const;
    int FieldIndex(const QString& name) const; // -1 when missing

    // Editing: the table named by the SQL.
    void SetField(int index, const QVariant& value); // changes the current row in the snapshot
    void Post();                                     // writes the current row's fields back
    void Delete();                                   // deletes the current row
    void Append(const QVariantList& values);         // inserts a row, fields in table order
    const QString& TableName() const { return table_; }

    // Called after every change of the snapshot (open, close, edit, append, delete), so that
    // views over the query follow it.
    void AddObserver(const void* owner, std::function<void()> observer);
    void RemoveObserver(const void* owner);
    // While the observers are called for a field set on one row (SetField), that row: the rows
    // are otherwise as they were. -1 while they are called for any other change.
    int ChangedRow() const { return changedRow_; }

private:
    void Notify(int changedRow = -1);

    void RequireTable() const;

    Connection& connection_;
    QString sql_;
    QVariantList params_;
    bool active_ = false;
    QString table_;
    QStringList names_;
    std::vector<QVariantList> rows_;
    std::vector<qint64> rowids_;
    int row_ = 0;
    int changedRow_ = -1;
    std::vector<std::pair<const void*, std::function<void()>>> observers_;
};
