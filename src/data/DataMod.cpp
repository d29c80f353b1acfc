#include "DataMod.h"

#include "DatabaseSchema.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>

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

// Runs statement on connection and hands take() the first value of each row it gives. A file that
// is not a database or whose pages are damaged gives false and SQLite's words in *damage; another
// failure raises DatabaseError.
bool ReadAll(const Connection& connection, const QString& statement,
             const std::function<void(const QVariant&)>& take, QString* damage) {
    QSqlQuery query(connection.Handle());
    query.setForwardOnly(true);
    if (query.exec(statement))
        while (query.next())
            take(query.value(0));
    if (!query.lastError().isValid())
        return true;
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    if (code != kSqliteCorrupt && code != kSqliteNotADatabase)
        throw connection.Error(query.lastError());
    *damage = query.lastError().databaseText();
    return false;
}

// The tables the program works from as soon as it starts: the lotteries, the filters, the page on
// view and the record of the last load. The others hold computed results, each emptied and filled
// anew by the command that shows it: damage there is said when that command reads or rewrites
// them (the connection's damage words), so a start does not read results of any size.
bool TrustedAtStart(const QString& table) {
    for (const char* trusted : {"lottery", "Filters", "Tickets", "LoadRecords"})
        if (table.compare(QLatin1String(trusted), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

enum class Damage { None, Rows, Index };

// What SQLite's check of one table and its indexes finds wrong with it: nothing, rows that cannot
// all be read, or (the rows can all be read) a damaged index.
Damage TableDamage(const Connection& connection, const QString& table) {
    QString damage;
    bool whole = true;
    const bool checked = ReadAll(
        connection, QStringLiteral("PRAGMA quick_check(\"%1\")").arg(table),
        [&](const QVariant& line) { whole = whole && line.toString() == QLatin1String("ok"); }, &damage);
    if (checked && whole)
        return Damage::None;
    // The rows read one by one, none kept, without an index: the tables checked here are small.
    if (!ReadAll(
            connection, QStringLiteral("select * from \"%1\" not indexed").arg(table), [](const QVariant&) {},
            &damage))
        return Damage::Rows;
    return Damage::Index;
}

// What is wrong with the main database open on connection ("" when nothing is): the file is not a
// database, it holds none of the program's tables or misses some, or SQLite's check of a table the
// program works from at start finds rows of it that cannot be read. Tables whose rows can all be
// read but whose index is damaged go into indexesOf. The cost does not grow with the rows of the
// result tables. Raises DatabaseError when the file cannot be read for another reason.
QString MainDatabaseDamage(const Connection& connection, QStringList& indexesOf) {
    QStringList present;
    QString damage;
    if (!ReadAll(
            connection, QStringLiteral("select name from sqlite_master where type = 'table'"),
            [&](const QVariant& name) { present << name.toString(); }, &damage))
        return damage;
    QStringList missing;
    const QStringList tables = MainDatabaseTables();
    for (const QString& table : tables)
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    if (missing.size() == tables.size()) // empty, or another program's database
        return QStringLiteral("it holds none of the program's tables");
    if (!missing.isEmpty())
        return (missing.size() == 1 ? QStringLiteral("the table %1 is missing")
                                    : QStringLiteral("the tables %1 are missing"))
            .arg(missing.join(QStringLiteral(", ")));
    QStringList unreadable;
    for (const QString& table : present) {
        if (!TrustedAtStart(table))
            continue;
        const Damage found = TableDamage(connection, table);
        if (found == Damage::Rows)
            unreadable << table;
        else if (found == Damage::Index)
            indexesOf << table;
    }
    if (unreadable.isEmpty())
        return QString();
    return (unreadable.size() == 1 ? QStringLiteral("the table %1 cannot be read")
                                   : QStringLiteral("the tables %1 cannot be read"))
        .arg(unreadable.join(QStringLiteral(", ")));
}

// What the user is told of a main database at path found damaged: damage, then what to do.
QString MainDamageMessage(const QString& path, const QString& damage) {
    return QStringLiteral(
               "The main database %1 is damaged: %2. Put back a copy of it from a backup, or move it "
               "out of its folder: the program then lays out a new one at its next start, with the "
               "lotteries and filters it ships.")
        .arg(QDir::toNativeSeparators(path), damage);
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
    // A damaged database is said as such, with what the user can do, and is left as it is, its log
    // and all: nothing is worked on or written into it.
    QStringList indexesOf;
    const QString damage = MainDatabaseDamage(daConnect, indexesOf);
    if (!damage.isEmpty() || !indexesOf.isEmpty()) {
        daConnect.CloseUntouched();
        if (!damage.isEmpty())
            throw DatabaseError(MainDamageMessage(path, damage));
        throw DatabaseError(
            QStringLiteral(
                "The main database %1 has a damaged index (of the table %2): its rows can all still be "
                "read, and the index can be made anew from them, but the program does not work on the "
                "database as it is. Do not move it out of its folder: the new one the program would lay "
                "out holds none of your lotteries and filters.")
                .arg(QDir::toNativeSeparators(path), indexesOf.join(QStringLiteral(", "))));
    }
    // What a command finds damaged later, reading or rewriting a table of results, is said so too.
    daConnect.SetDamageWords([path](const QString& table, const QString& sqliteWords) {
        return MainDamageMessage(
            path, table.isEmpty() ? sqliteWords : QStringLiteral("the table %1 cannot be read").arg(table));
    });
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
