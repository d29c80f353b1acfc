#include "DataMod.h"

#include "DatabaseSchema.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

TDataMod* DataMod = nullptr;

TDataMod::TDataMod() = default;

TDataMod::~TDataMod() {
    if (DataMod == this)
        DataMod = nullptr;
}

QString TDataMod::MainDatabasePath() const {
    return ProgramDir() + QStringLiteral("Data/Numbrella_data.mdb");
}

void TDataMod::DataModuleCreate() {
    const QString path = MainDatabasePath();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(ExtractFilePath(path));
        CreateMainDatabase(path);
    }
    daConnect.Open(path);
    // The page on view and the other result tables are rewritten often: a write-ahead log commits
    // them without waiting for the disk at every commit; the file stays whole after a crash.
    daConnect.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    daConnect.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

void TDataMod::ConnectFilters(const QString& path) {
    QueFilters2.Close();
    daConnectFilters.Open(path);
}

void TDataMod::DisconnectFilters() {
    QueFilters2.Close();
    daConnectFilters.Close();
}
