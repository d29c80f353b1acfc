#include "Database.h"

#include "DiskFull.h"
#include "SqliteReads.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

namespace {

QSqlQuery Prepared(const Connection& connection, const QString& sql, const QVariantList& params) {
    QSqlQuery q(connection.Handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw connection.Error(q.lastError(), sql);
    for (const auto& p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw connection.Error(q.lastError(), sql);
    connection.Ran(sql);
    return q;
}

// The SQLite connection under Qt's driver; nullptr when it has none.
sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}

// SQLite's codes for "database or disk is full", for a database whose pages are damaged and for a
// file that is not a database, also as the low byte of its extended codes.
constexpr int kSqliteFull = 13;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// The table that a statement changes; "" for another statement.
QString ChangedTable(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*(?:insert\s+(?:or\s+\w+\s+)?into|replace\s+into|update|delete\s+from)\s+["\[`]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).captured(1);
}

// The table a statement reads or changes first; "" when it names none.
QString NamedTable(const QString& sql) {
    static const QRegularExpression re(QStringLiteral(R"(\bfrom\s+["\[`]?(\w+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QString changed = ChangedTable(sql);
    return changed.isEmpty() ? re.match(sql).captured(1) : changed;
}

// "select * from TABLE rest" as (TABLE, rest); empty table when the SQL has another shape. The rest
// may only filter, sort or limit the rows of that one table: a query over more tables (a join, a
// union) is read as it stands and cannot be edited.
std::pair<QString, QString> SplitSelectAll(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\w+)(\s*;?\s*|\s+(?:where|order\s+by|limit)\b.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    auto m = re.match(sql);
    if (!m.hasMatch())
        return {};
    return {m.captured(1), m.captured(2)};
}

bool fileLocks = true;

// The name SQLite opens a database by: its path, or without file locks a URI naming the VFS that
// takes none (which also keeps a write-ahead log in memory when the connection holds the file
// alone).
QString OpenName(const QString& path) {
    if (fileLocks)
        return path;
    return QStringLiteral("file:") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/")) +
           QStringLiteral("?vfs=") + QLatin1String(SqliteNoLockFileAccess());
}

} // namespace

namespace {

bool ReadFailureCode(int code) {
    return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ || code == SQLITE_IOERR_CORRUPTFS;
}

} // namespace

bool DiskReadFailed(const QSqlError& error) {
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric && ReadFailureCode(code);
}

bool DiskReadFailed(const QString& checkLine) {
    static const QRegularExpression code(QStringLiteral(R"(unable to get the page\. error code=(\d+))"));
    const QRegularExpressionMatch found = code.match(checkLine);
    return found.hasMatch() && ReadFailureCode(found.captured(1).toInt());
}

void SetDatabaseFileLocks(bool on) {
    fileLocks = on;
}

Connection::Connection(QString name) : name_(std::move(name)) {}

Connection::~Connection() {
    Close();
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

void Connection::Open(const QString& path) {
    Close();
    TellSqliteReadErrorsApart();
    if (!QFileInfo(path).isFile())
        throw DatabaseError(QStringLiteral("Could not find file '%1'.").arg(path));
    QSqlDatabase db = QSqlDatabase::contains(name_)
                          ? QSqlDatabase::database(name_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setConnectOptions(fileLocks ? QString() : QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(OpenName(path));
    if (!db.open()) {
        // The system's refusal (no right to the file or its folder, a disk that is gone, a folder
        // in the file's place), in the user's words with SQLite's own for the cause.
        const QString cause = db.lastError().databaseText();
        throw DatabaseError(
            QStringLiteral("The database %1 could not be opened (%2). Make sure the disk that holds it is "
                           "connected and works and that the file may be read and written, then try again.")
                .arg(QDir::toNativeSeparators(path),
                     cause.isEmpty() ? QStringLiteral("the system refused it") : cause));
    }
    path_ = path;
}

void Connection::Close() {
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    path_.clear();
}

void Connection::CloseUntouched() {
    if (IsOpen())
        if (sqlite3* db = SqliteHandle(Handle()))
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
}

std::function<bool()> Connection::Beside(const QString& sql) const {
    sqlite3* db = SqliteHandle(Handle());
    return [db, statement = sql.toStdString()] {
        return db != nullptr && sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
}

bool Connection::IsOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::Handle() const {
    if (!IsOpen())
        throw DatabaseError(QStringLiteral("Connection is not open."));
    return QSqlDatabase::database(name_, false);
}

DatabaseError Connection::Error(const QSqlError& error, const QString& sql) const {
    return TableError(error, ChangedTable(sql), NamedTable(sql));
}

void Connection::Ran(const QString& sql) const {
    if (changedInTransaction_.isEmpty())
        changedInTransaction_ = ChangedTable(sql);
}

DatabaseError Connection::TableError(const QSqlError& error, const QString& table,
                                     const QString& namedTable) const {
    // A refused commit comes without the code, with SQLite's text for it.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if (numeric && damageReport_ && ((code & 0xff) == kSqliteCorrupt || (code & 0xff) == kSqliteNotADatabase))
        return damageReport_(namedTable.isEmpty() ? table : namedTable, error.databaseText());
    if (DiskReadFailed(error))
        return DatabaseError(
            QStringLiteral("The disk could not read part of the database %1 (%2). The file may be whole: "
                           "make sure the disk that holds it is connected and works, then try again.")
                .arg(QDir::toNativeSeparators(path_), error.databaseText()));
    const bool full = numeric ? (code & 0xff) == kSqliteFull
                              : error.databaseText() == QLatin1String("database or disk is full");
    if (!full)
        return DatabaseError(error.text());
    QString what = changeNames_ ? changeNames_(table) : QString();
    if (what.isEmpty())
        what = QStringLiteral("the change");
    return DatabaseError(DiskFullMessage(WrittenFolder(path_), what), true);
}

void Connection::Exec(const QString& sql, const QVariantList& params) {
    Prepared(*this, sql, params);
}

void Connection::ExecScript(const QString& script) {
    // Deferred checks run at the commit: a refused commit is a failed script, not a success.
    InTransaction([&] {
        // Comment lines ("-- ...") are dropped; statements end with ";" at the end of a line.
        QStringList lines;
        for (const QString& line : script.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                lines << line;
        static const QRegularExpression split(QStringLiteral(";\\s*(\\n|$)"));
        for (const QString& statement : lines.join(QLatin1Char('\n')).split(split, Qt::SkipEmptyParts)) {
            QString trimmed = statement.trimmed();
            if (!trimmed.isEmpty())
                Prepared(*this, trimmed, {});
        }
    });
}

void Connection::InTransaction(const std::function<void()>& work) {
    QSqlDatabase db = Handle();
    if (!db.transaction())
        throw Error(db.lastError());
    changedInTransaction_.clear();
    try {
        work();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const DatabaseError error = TableError(db.lastError(), changedInTransaction_);
        db.rollback();
        throw error;
    }
}

QStringList Connection::TableFields(const QString& table) const {
    const QSqlRecord record = Handle().record(table);
    if (record.isEmpty())
        throw DatabaseError(QStringLiteral("no such table: %1").arg(table));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

PreparedStatement::PreparedStatement(Connection& connection, const QString& sql)
    : connection_(connection), sql_(sql), query_(connection.Handle()) {
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        throw connection_.Error(query_.lastError(), sql_);
}

void PreparedStatement::Run() {
    if (!query_.exec())
        throw connection_.Error(query_.lastError(), sql_);
    connection_.Ran(sql_);
}

Query::Query(Connection& connection, QString sql) : connection_(connection), sql_(std::move(sql)) {}

void Query::Close() {
    bool wasActive = active_;
    active_ = false;
    rows_.clear();
    rowids_.clear();
    names_.clear();
    row_ = 0;
    if (wasActive)
        Notify();
}

void Query::AddObserver(const void* owner, std::function<void()> observer) {
    observers_.emplace_back(owner, std::move(observer));
}

void Query::RemoveObserver(const void* owner) {
    std::erase_if(observers_, [owner](const auto& entry) { return entry.first == owner; });
}

void Query::Notify(int changedRow) {
    // An observer may add or remove observers, itself included, while it is called (a view that
    // closes its window): every owner registered when the change began is called, unless it has
    // been removed by then, and each observer runs from a copy that outlives its removal. A change
    // an observer makes in turn is told with its own row.
    struct Told {
        int& row;
        int before;
        ~Told() { row = before; }
    } told{changedRow_, changedRow_};
    changedRow_ = changedRow;
    std::vector<const void*> owners;
    for (const auto& entry : observers_)
        if (std::find(owners.begin(), owners.end(), entry.first) == owners.end())
            owners.push_back(entry.first);
    for (const void* owner : owners) {
        std::vector<std::function<void()>> calls;
        for (const auto& [registered, observer] : observers_)
            if (registered == owner)
                calls.push_back(observer);
        for (const auto& call : calls)
            call();
    }
}

void Query::SetSQL(const QString& sql) {
    Close();
    sql_ = sql;
}

void Query::Open() {
    Close();
    auto [table, rest] = SplitSelectAll(sql_);
    table_ = table;
    QString sql = table.isEmpty() ? sql_ : QStringLiteral("select rowid, * from ") + table + rest;
    QSqlQuery q = Prepared(connection_, sql, params_);
    params_.clear();
    QSqlRecord rec = q.record();
    const int skip = table.isEmpty() ? 0 : 1;
    for (int i = skip; i < rec.count(); ++i)
        names_ << rec.fieldName(i);
    while (q.next()) {
        QVariantList values;
        values.reserve(rec.count() - skip);
        for (int i = skip; i < rec.count(); ++i)
            values << q.value(i);
        rows_.push_back(std::move(values));
        rowids_.push_back(skip ? q.value(0).toLongLong() : -1);
    }
    if (q.lastError().isValid()) { // a row that could not be read ends the rows: no snapshot
        const DatabaseError error = connection_.Error(q.lastError(), sql);
        Close();
        throw error;
    }
    active_ = true;
    row_ = 0;
    Notify();
}

void Query::ExecSQL() {
    Close();
    Prepared(connection_, sql_, params_);
    params_.clear();
}

QVariant Query::Field(int index) const {
    return Value(row_, index);
}

QVariant Query::Value(int row, int index) const {
    if (row < 0 || row >= RecordCount() || index < 0 || index >= FieldCount())
        throw DatabaseError(QStringLiteral("Field index out of range."));
    return rows_[static_cast<std::size_t>(row)][index];
}

int Query::FieldIndex(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Query::RequireTable() const {
    if (!active_ || table_.isEmpty())
        throw DatabaseError(QStringLiteral("Data set is not editable."));
}

void Query::SetField(int index, const QVariant& value) {
    RequireTable();
    if (Eof() || index < 0 || index >= FieldCount())
        throw DatabaseError(QStringLiteral("Field index out of range."));
    rows_[static_cast<std::size_t>(row_)][index] = value;
    Notify(row_);
}

void Query::Post() {
    RequireTable();
    if (Eof())
        throw DatabaseError(QStringLiteral("No current record."));
    QStringList sets;
    for (const QString& name : names_)
        sets << QStringLiteral("\"%1\" = ?").arg(name);
    QVariantList params = rows_[static_cast<std::size_t>(row_)];
    params << rowids_[static_cast<std::size_t>(row_)];
    Prepared(
        connection_,
        QStringLiteral("update \"%1\" set %2 where rowid = ?").arg(table_, sets.join(QStringLiteral(", "))),
        params);
}

void Query::Delete() {
    RequireTable();
    if (Eof())
        throw DatabaseError(QStringLiteral("No current record."));
    Prepared(connection_, QStringLiteral("delete from \"%1\" where rowid = ?").arg(table_),
             {rowids_[static_cast<std::size_t>(row_)]});
    rows_.erase(rows_.begin() + row_);
    rowids_.erase(rowids_.begin() + row_);
    Notify();
}

void Query::Append(const QVariantList& values) {
    RequireTable();
    QStringList marks;
    QStringList columns;
    for (int i = 0; i < values.size() && i < names_.size(); ++i) {
        columns << QStringLiteral("\"%1\"").arg(names_[i]);
        marks << QStringLiteral("?");
    }
    QSqlQuery q =
        Prepared(connection_,
                 QStringLiteral("insert into \"%1\" (%2) values (%3)")
                     .arg(table_, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values.mid(0, columns.size()));
    // The row as the table now holds it, defaults of the fields not given included, so that a later
    // Post of this row writes back what is stored rather than nulls.
    const qint64 rowid = q.lastInsertId().toLongLong();
    QSqlQuery stored =
        Prepared(connection_, QStringLiteral("select * from \"%1\" where rowid = ?").arg(table_), {rowid});
    QVariantList row;
    if (stored.next())
        for (int i = 0; i < names_.size(); ++i)
            row << stored.value(i);
    while (row.size() < names_.size())
        row << QVariant();
    rows_.push_back(row);
    rowids_.push_back(rowid);
    row_ = RecordCount() - 1;
    Notify();
}
