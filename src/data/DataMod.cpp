#include "DataMod.h"

#include "DatabaseSchema.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

TDataMod* DataMod = nullptr;

namespace {

// What a change to a table of the main database is, to the user.
QString MainTableChanges(const QString& table) {
    if (table.compare(QLatin1String("Filters"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the change to the filters");
    if (table.compare(QLatin1String("Tickets"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the page of tickets on view");
    if (table.compare(QLatin1String("lottery"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the change to the lotteries");
    if (table.isEmpty())
        return QStringLiteral("the last change");
    return QStringLiteral("the results"); // the tables of computed results
}

// SQLite's codes for a file that is not a database and for a database whose pages are damaged.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Runs statement on connection and reads every row it gives: their first values. A file that is
// not a database or whose pages are damaged gives false and SQLite's words in *damage; another
// failure raises DatabaseError.
bool ReadAll(const Connection& connection, const QString& statement, QStringList& values, QString* damage) {
    QSqlQuery query(connection.Handle());
    query.setForwardOnly(true);
    if (query.exec(statement))
        while (query.next())
            values << query.value(0).toString();
    if (!query.lastError().isValid())
        return true;
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    if (code != kSqliteCorrupt && code != kSqliteNotADatabase)
        throw connection.Error(query.lastError());
    *damage = query.lastError().databaseText();
    return false;
}

// The program's tables whose rows cannot all be read, named for a message ("" when each can).
QString UnreadableTables(const Connection& connection) {
    QStringList unreadable;
    for (const QString& table : MainDatabaseTables()) {
        QStringList rows;
        QString damage;
        if (!ReadAll(connection, QStringLiteral("select * from %1").arg(table), rows, &damage))
            unreadable << table;
    }
    if (unreadable.isEmpty())
        return QString();
    return (unreadable.size() == 1 ? QStringLiteral("the table %1 cannot be read")
                                   : QStringLiteral("the tables %1 cannot be read"))
        .arg(unreadable.join(QStringLiteral(", ")));
}

// What is wrong with the main database open on connection, to the user ("" when nothing is): a
// table of its schema is missing, the file is not a database, or SQLite's check of the whole file
// finds a damaged page (a table whose first page was written over still stands in the schema).
// Raises DatabaseError when the file cannot be read for another reason.
QString MainDatabaseDamage(const Connection& connection) {
    QStringList present;
    QString damage;
    if (!ReadAll(connection, QStringLiteral("select name from sqlite_master where type = 'table'"), present,
                 &damage))
        return damage;
    QStringList missing;
    for (const QString& table : MainDatabaseTables())
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    if (!missing.isEmpty()) {
        if (present.isEmpty())
            return QStringLiteral("it holds none of the program's tables");
        return (missing.size() == 1 ? QStringLiteral("the table %1 is missing")
                                    : QStringLiteral("the tables %1 are missing"))
            .arg(missing.join(QStringLiteral(", ")));
    }
    QStringList check;
    const bool checked = ReadAll(connection, QStringLiteral("PRAGMA quick_check"), check, &damage);
    if (checked && check == QStringList{QStringLiteral("ok")})
        return QString();
    if (const QString tables = UnreadableTables(connection); !tables.isEmpty())
        return tables;
    // Damage outside the tables' rows (an index, the list of free pages).
    return checked ? QStringLiteral("SQLite's check of it finds damaged pages") : damage;
}

} // namespace

TDataMod::TDataMod() = default;

TDataMod::~TDataMod() {
    if (DataMod == this)
        DataMod = nullptr;
}

QString TDataMod::MainDatabasePath() {
    return ProgramDir() + QStringLiteral("Data/Numbrella_data.mdb");
}

void TDataMod::DataModuleCreate() {
    const QString path = MainDatabasePath();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(ExtractFilePath(path));
        CreateMainDatabase(path);
    }
    daConnect.Open(path);
    daConnect.SetChangeNames(MainTableChanges);
    // One copy of the program works on its data folder at a time, so this connection keeps the
    // database to itself: the log's index then lives in memory rather than in a file beside it,
    // and what the database holds can still be read when its disk is full.
    daConnect.Exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    // A damaged database is said as such, with what the user can do, and is not worked on.
    if (const QString damage = MainDatabaseDamage(daConnect); !damage.isEmpty()) {
        daConnect.Close();
        throw DatabaseError(
            QStringLiteral("The main database %1 is damaged: %2. Put back a copy of it from a "
                           "backup, or move it out of its folder: the program then lays out a "
                           "new one at its next start, with the lotteries and filters it ships.")
                .arg(QDir::toNativeSeparators(path), damage));
    }
    // The page on view and the other result tables are rewritten often: a write-ahead log commits
    // them without waiting for the disk at every commit; the file stays whole after a crash.
    daConnect.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    daConnect.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A copy killed during a large write (a check of winnings) left its log at that size: its
    // pages go into the database and the log back to empty. On a full disk it stays as it is.
    try {
        daConnect.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const DatabaseError&) {
    }
}

void TDataMod::ConnectFilters(const QString& path) {
    QueFilters2.Close();
    daConnectFilters.Open(path);
    daConnectFilters.SetChangeNames(
        [](const QString&) { return QStringLiteral("the change to the filters"); });
}

void TDataMod::DisconnectFilters() {
    QueFilters2.Close();
    daConnectFilters.Close();
}
