#include "DataMod.h"

#include "DatabaseSchema.h"
#include "platform/DiskFull.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <cerrno>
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
// them (the connection's damage report), so a start does not read results of any size.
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

enum class SharedDamage { None, Schema, FreeList };

// What SQLite's check of what the tables share finds wrong: the list of the tables (the schema)
// cannot all be read, or the list of the file's free pages, which every table takes its new pages
// from, is damaged. The cost is that of the schema and the free list: no table's rows are read.
SharedDamage SharedDamageOf(const Connection& connection) {
    QString damage;
    QStringList found;
    if (!ReadAll(
            connection, QStringLiteral("PRAGMA quick_check(sqlite_master)"),
            [&](const QVariant& line) { found << line.toString(); }, &damage))
        return SharedDamage::Schema;
    if (found == QStringList{QStringLiteral("ok")})
        return SharedDamage::None;
    if (!ReadAll(
            connection, QStringLiteral("select * from sqlite_master"), [](const QVariant&) {}, &damage))
        return SharedDamage::Schema;
    return found.join(QLatin1Char('\n')).contains(QLatin1String("freelist"), Qt::CaseInsensitive)
               ? SharedDamage::FreeList
               : SharedDamage::Schema;
}

// What is found wrong with the main database at start.
struct StartDamage {
    // Damage that leaves the user nothing the program can do: the file is not a database, it
    // holds none of the program's tables or misses some, its schema cannot be read, or rows of a
    // table the program works from at start cannot be read. "" when there is none.
    QString rows;
    bool freeList = false; // the list of free pages is damaged, the tables' rows all readable
    QStringList indexesOf; // tables whose rows can all be read but whose index is damaged
    bool Any() const { return !rows.isEmpty() || freeList || !indexesOf.isEmpty(); }
};

// What is wrong with the main database open on connection. The cost does not grow with the rows of
// the result tables. Raises DatabaseError when the file cannot be read for another reason.
StartDamage MainDatabaseDamage(const Connection& connection) {
    StartDamage found;
    QStringList present;
    QString damage;
    if (!ReadAll(
            connection, QStringLiteral("select name from sqlite_master where type = 'table'"),
            [&](const QVariant& name) { present << name.toString(); }, &damage)) {
        found.rows = damage;
        return found;
    }
    QStringList missing;
    const QStringList tables = MainDatabaseTables();
    for (const QString& table : tables)
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    if (missing.size() == tables.size()) { // empty, or another program's database
        found.rows = QStringLiteral("it holds none of the program's tables");
        return found;
    }
    if (!missing.isEmpty()) {
        found.rows = (missing.size() == 1 ? QStringLiteral("the table %1 is missing")
                                          : QStringLiteral("the tables %1 are missing"))
                         .arg(missing.join(QStringLiteral(", ")));
        return found;
    }
    const SharedDamage shared = SharedDamageOf(connection);
    if (shared == SharedDamage::Schema) {
        found.rows = QStringLiteral("the list of its tables cannot be read");
        return found;
    }
    found.freeList = shared == SharedDamage::FreeList;
    QStringList unreadable;
    for (const QString& table : present) {
        if (!TrustedAtStart(table))
            continue;
        const Damage damaged = TableDamage(connection, table);
        if (damaged == Damage::Rows)
            unreadable << table;
        else if (damaged == Damage::Index)
            found.indexesOf << table;
    }
    if (!unreadable.isEmpty())
        found.rows = (unreadable.size() == 1 ? QStringLiteral("the table %1 cannot be read")
                                             : QStringLiteral("the tables %1 cannot be read"))
                         .arg(unreadable.join(QStringLiteral(", ")));
    return found;
}

// What the user is told of a main database at path whose damage lies where the user's own work
// is kept (or cannot be told apart from it): damage, then what to do.
QString MainDamageMessage(const QString& path, const QString& damage) {
    return QStringLiteral(
               "The main database %1 is damaged: %2. Put back a copy of it from a backup, or move it "
               "out of its folder: the program then lays out a new one at its next start, with the "
               "lotteries and filters it ships.")
        .arg(QDir::toNativeSeparators(path), damage);
}

QString FreeListMessage(const QString& path) {
    return QStringLiteral(
               "The main database %1 is damaged: the list of its free pages is damaged, and a change "
               "written into it could write over rows of its tables. The rows of its tables can be "
               "copied into a new main database. Do not move it out of its folder: the new one the "
               "program would lay out holds none of your lotteries and filters.")
        .arg(QDir::toNativeSeparators(path));
}

QString IndexMessage(const QString& path, const QStringList& indexesOf) {
    return QStringLiteral(
               "The main database %1 has a damaged index (of the table %2): its rows can all still be "
               "read, and the index can be made anew from them, but the program does not work on the "
               "database as it is. Do not move it out of its folder: the new one the program would lay "
               "out holds none of your lotteries and filters.")
        .arg(QDir::toNativeSeparators(path), indexesOf.join(QStringLiteral(", ")));
}

QString ResultsTableMessage(const QString& path, const QStringList& tables) {
    return (tables.size() == 1 ? QStringLiteral("The main database %1 is damaged: the table %2 cannot be "
                                                "read. It holds results that the program makes again; "
                                                "your lotteries and filters are kept in other tables.")
                               : QStringLiteral("The main database %1 is damaged: the tables %2 cannot be "
                                                "read. They hold results that the program makes again; "
                                                "your lotteries and filters are kept in other tables."))
        .arg(QDir::toNativeSeparators(path), tables.join(QStringLiteral(", ")));
}

// The question put before the main database is made anew with the tables `emptied` empty.
QString RemakeQuestion(const QStringList& emptied) {
    const QString copied = QStringLiteral(
        "The rows of the other tables are copied into a new main database, which takes the place of "
        "the damaged one only once it has passed its check.");
    if (emptied.isEmpty())
        return QStringLiteral("Make the main database anew? The rows of its tables are copied into a new "
                              "main database, which takes the place of the damaged one only once it has "
                              "passed its check.");
    return (emptied.size() == 1 ? QStringLiteral("Empty the table %1 and make it anew? ")
                                : QStringLiteral("Empty the tables %1 and make them anew? "))
               .arg(emptied.join(QStringLiteral(", "))) +
           copied;
}

// The SQL name of a table of the database attached as `schema`.
QString TableIn(const QString& schema, const QString& table) {
    return QStringLiteral("%1.\"%2\"")
        .arg(schema, QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
}

// Whether the table has a field of its own for the rowid (an "INTEGER PRIMARY KEY"): its rows are
// then copied with it, and the rowid needs no copying of its own.
bool RowidHasAField(const Connection& connection, const QString& table) {
    QSqlQuery info(connection.Handle());
    int keys = 0;
    bool integer = false;
    if (info.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
        while (info.next())
            if (info.value(5).toInt() > 0) {
                ++keys;
                integer =
                    info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
    return keys == 1 && integer;
}

} // namespace

TDataMod::TDataMod() = default;

TDataMod::~TDataMod() {
    if (DataMod == this)
        DataMod = nullptr;
}

QString TDataMod::MainDatabasePath() {
    return ProgramPath(ProgramEntry::DataFolder) + QStringLiteral("/Numbrella_data.mdb");
}

void TDataMod::DataModuleCreate() {
    const QString path = MainDatabasePath();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(ExtractFilePath(path));
        CreateMainDatabase(path);
    }
    // The logs SQLite keeps beside the database that are not there before it is opened: a start
    // that refuses the database takes away those it left, empty, so that the folder is as it was.
    const QStringList absentLogs = AbsentLogs(path);
    OpenMain(path);
    // A damaged database is said as such, with what the user can do, and is left as it is, its log
    // and all: nothing is worked on or written into it.
    const StartDamage damage = MainDatabaseDamage(daConnect);
    if (damage.Any()) {
        LeaveUntouched(absentLogs);
        if (!damage.rows.isEmpty())
            throw DatabaseError(MainDamageMessage(path, damage.rows));
        throw DatabaseError(damage.freeList ? FreeListMessage(path) : IndexMessage(path, damage.indexesOf),
                            RemakeRemedy({}));
    }
    WorkOnMain(path);
}

QStringList TDataMod::AbsentLogs(const QString& path) {
    QStringList absent;
    for (const char* log : {"-wal", "-journal"})
        if (!QFileInfo::exists(path + QLatin1String(log)))
            absent << path + QLatin1String(log);
    return absent;
}

void TDataMod::LeaveUntouched(const QStringList& absentLogs) {
    daConnect.CloseUntouched();
    for (const QString& log : absentLogs)
        if (QFileInfo(log).isFile() && QFileInfo(log).size() == 0)
            QFile::remove(log);
}

void TDataMod::OpenMain(const QString& path) {
    daConnect.Open(path);
    daConnect.SetChangeNames(MainTableChanges);
    // One copy of the program works on its data folder at a time, so this connection keeps the
    // database to itself: the log's index then lives in memory rather than in a file beside it,
    // and what the database holds can still be read when its disk is full.
    daConnect.Exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
}

void TDataMod::WorkOnMain(const QString& path) {
    // What a command finds damaged later, reading or rewriting a table, is said where it lies.
    daConnect.SetDamageReport([this, path](const QString& table, const QString& sqliteWords) {
        return DamageFound(path, table, sqliteWords);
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

DatabaseError TDataMod::DamageFound(const QString& path, const QString& table,
                                    const QString& sqliteWords) const {
    // A change takes its new pages from the list of free pages: damage there is said as such, not
    // as damage of the table the change was written into. The check reads no table's rows.
    SharedDamage shared = SharedDamage::None;
    try {
        shared = SharedDamageOf(daConnect);
    } catch (const DatabaseError&) {
    }
    if (shared == SharedDamage::FreeList)
        return DatabaseError(FreeListMessage(path), RemakeRemedy({}));
    if (shared == SharedDamage::Schema)
        return DatabaseError(
            MainDamageMessage(path, QStringLiteral("the list of its tables cannot be read")));
    // The results of a command are made again by it: such a table is offered to be emptied.
    const QStringList tables = MainDatabaseTables();
    const auto known = std::find_if(tables.begin(), tables.end(), [&](const QString& name) {
        return name.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (known != tables.end() && !TrustedAtStart(*known))
        return DatabaseError(ResultsTableMessage(path, {*known}), RemakeRemedy({*known}));
    return DatabaseError(MainDamageMessage(
        path, table.isEmpty() ? sqliteWords : QStringLiteral("the table %1 cannot be read").arg(table)));
}

DatabaseRemedy TDataMod::RemakeRemedy(const QStringList& emptied) const {
    auto* self = const_cast<TDataMod*>(this);
    return {RemakeQuestion(emptied), [self, emptied] { return self->RemakeMainDatabase(emptied); }};
}

QString TDataMod::RemakeMainDatabase(const QStringList& emptied) {
    const QString path = MainDatabasePath();
    const QString shown = QDir::toNativeSeparators(path);
    // The new database is made in a scratch file beside the old one (the one writer's: named in the
    // scratch-file list while it lives, removed when it is given up), laid from the program's
    // schema, filled from the old one, checked, and only then renamed over it.
    SafeFileWriter fresh(QFile::encodeName(path).toStdString());
    if (!fresh.ok())
        throw DatabaseError(
            WriteFailureText(path, fresh.error(), QStringLiteral("Cannot make %1 anew.").arg(shown)));
    const QString freshPath = QFile::decodeName(fresh.temporaryPath().c_str());
    try {
        Connection lay(QStringLiteral("remake-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        lay.Open(freshPath);
        lay.Exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        LayMainTables(lay);
        lay.Close();
    } catch (const DatabaseError& e) {
        // The new file's write or sync was refused: it goes with its writer, the old one is untouched.
        const QString left = QStringLiteral("Nothing was changed: the main database is as it was.");
        if (e.DiskFull())
            throw DatabaseError(
                DiskFullMessage(WrittenFolder(path), QStringLiteral("the new main database"), left), true);
        throw DatabaseError(
            QStringLiteral("The main database %1 could not be made anew: its new file could not be written "
                           "beside it (%2). %3 Make sure the disk that holds %4 has room and works, then try "
                           "again.")
                .arg(shown, QString::fromUtf8(e.what()), left,
                     QDir::toNativeSeparators(ExtractFilePath(path))));
    }
    // A database the start refused is opened for the copy alone: when the copy cannot be made it is
    // closed again, as the start left it.
    if (daConnect.IsOpen())
        return RemakeFrom(path, fresh, emptied);
    const QStringList absentLogs = AbsentLogs(path);
    OpenMain(path);
    try {
        return RemakeFrom(path, fresh, emptied);
    } catch (...) {
        if (daConnect.IsOpen())
            LeaveUntouched(absentLogs);
        throw;
    }
}

QString TDataMod::RemakeFrom(const QString& path, SafeFileWriter& fresh, const QStringList& emptied) {
    const QString shown = QDir::toNativeSeparators(path);
    const auto keptAsItWas = [&](const QString& why) {
        return DatabaseError(
            QStringLiteral("The main database %1 could not be made anew (%2): it was left as it was.")
                .arg(shown, why));
    };
    const QString freshPath = QFile::decodeName(fresh.temporaryPath().c_str());
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    const CopyOutcome copied = CopyIntoFresh(freshPath, emptied);
    if (!copied.failure.isEmpty())
        throw keptAsItWas(copied.failure);
    if (!copied.unreadable.isEmpty())
        throw DatabaseError(ResultsTableMessage(path, copied.unreadable) +
                                QStringLiteral(" The main database was left as it was."),
                            RemakeRemedy(emptied + copied.unreadable));
    {
        Connection check(QStringLiteral("remake-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        check.Open(freshPath);
        QString damage;
        QStringList found;
        if (!ReadAll(
                check, QStringLiteral("PRAGMA integrity_check"),
                [&](const QVariant& line) { found << line.toString(); }, &damage) ||
            found != QStringList{QStringLiteral("ok")})
            throw keptAsItWas(QStringLiteral("the new one did not pass its check"));
        check.Close();
    }
    // The old file's log goes into it and away as the connection closes: the new file must not
    // find a log of the old one beside it.
    daConnect.Close();
    const QString wal = path + QStringLiteral("-wal");
    if (QFileInfo::exists(wal) && QFileInfo(wal).size() > 0) {
        OpenMain(path);
        WorkOnMain(path);
        throw keptAsItWas(QStringLiteral("its log could not be put into it"));
    }
    if (!fresh.commit()) {
        const int error = errno;
        OpenMain(path);
        WorkOnMain(path);
        throw DatabaseError(WriteFailureText(path, error, QStringLiteral("Cannot make %1 anew.").arg(shown),
                                             QStringLiteral("the new main database"),
                                             QStringLiteral("The old one was left as it was.")));
    }
    QFile::setPermissions(path, permissions);
    DataModuleCreate();
    if (emptied.isEmpty())
        return QStringLiteral("The main database %1 has been made anew from the rows of its tables, and "
                              "has passed its check.")
            .arg(shown);
    return (emptied.size() == 1
                ? QStringLiteral("The table %2 has been emptied and made anew, and the main "
                                 "database %1 has passed its check: the rows of its other "
                                 "tables are as they were.")
                : QStringLiteral("The tables %2 have been emptied and made anew, and the main "
                                 "database %1 has passed its check: the rows of its other "
                                 "tables are as they were."))
        .arg(shown, emptied.join(QStringLiteral(", ")));
}

TDataMod::CopyOutcome TDataMod::CopyIntoFresh(const QString& freshPath, const QStringList& emptied) {
    CopyOutcome outcome;
    const Connection& db = daConnect;
    const auto run = [&](const QString& sql, const QVariantList& params = {}) {
        QSqlQuery query(db.Handle());
        query.setForwardOnly(true);
        bool ran = query.prepare(sql);
        for (const QVariant& param : params)
            query.addBindValue(param);
        ran = ran && query.exec();
        return std::pair{ran, query.lastError()};
    };
    if (const auto [ran, error] = run(QStringLiteral("ATTACH DATABASE ? AS fresh"), {freshPath}); !ran) {
        outcome.failure = error.text();
        return outcome;
    }
    // The scratch file is thrown away whole when the copy fails: it needs no rollback log.
    run(QStringLiteral("PRAGMA fresh.journal_mode=OFF"));
    run(QStringLiteral("PRAGMA fresh.synchronous=OFF"));
    std::vector<std::pair<QString, QString>> tables; // name, the statement that made it
    {
        QSqlQuery list(db.Handle());
        list.setForwardOnly(true);
        if (list.exec(QStringLiteral("select name, sql from main.sqlite_master where type = 'table' and name "
                                     "not like 'sqlite\\_%' escape '\\'")))
            while (list.next())
                tables.emplace_back(list.value(0).toString(), list.value(1).toString());
        if (list.lastError().isValid())
            outcome.failure = QStringLiteral("the list of its tables cannot be read");
    }
    QString damage;
    QStringList laid;
    ReadAll(
        db, QStringLiteral("select name from fresh.sqlite_master where type = 'table'"),
        [&](const QVariant& name) { laid << name.toString(); }, &damage);
    for (const auto& [table, made] : tables) {
        if (!outcome.failure.isEmpty())
            break;
        // A table the schema does not lay (the record of loads) is made as the old file made it.
        if (!laid.contains(table, Qt::CaseInsensitive)) {
            static const QRegularExpression create(
                QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(IF\s+NOT\s+EXISTS\s+)?)"),
                QRegularExpression::CaseInsensitiveOption);
            QString sql = made;
            sql.replace(create, QStringLiteral("CREATE TABLE fresh."));
            if (const auto [ran, error] = run(sql); !ran) {
                outcome.failure = error.text();
                break;
            }
        }
        if (emptied.contains(table, Qt::CaseInsensitive))
            continue;
        QStringList fields;
        try {
            for (const QString& field : daConnect.TableFields(table))
                fields << QStringLiteral("\"%1\"").arg(
                    QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        } catch (const DatabaseError& e) {
            outcome.failure = QString::fromUtf8(e.what());
            break;
        }
        // The rows keep their rowids: the windows' rows refer to them.
        if (!RowidHasAField(db, table))
            fields.prepend(QStringLiteral("rowid"));
        const QString list = fields.join(QStringLiteral(", "));
        const auto [ran, error] = run(
            QStringLiteral("insert into %1 (%2) select %2 from %3 order by rowid")
                .arg(TableIn(QStringLiteral("fresh"), table), list, TableIn(QStringLiteral("main"), table)));
        if (ran)
            continue;
        const int code = error.nativeErrorCode().toInt() & 0xff;
        if (code != kSqliteCorrupt && code != kSqliteNotADatabase)
            outcome.failure = error.text();
        else if (TrustedAtStart(table))
            outcome.failure = QStringLiteral("the table %1 cannot be read").arg(table);
        else
            outcome.unreadable << table;
    }
    run(QStringLiteral("DETACH DATABASE fresh"));
    return outcome;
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
