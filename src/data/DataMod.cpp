#include "DataMod.h"

#include "DatabaseSchema.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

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
