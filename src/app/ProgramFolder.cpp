#include "ProgramFolder.h"

#include "data/DataMod.h"
#include "data/LotterySettings.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool RunsInPlace(const QString& dir) {
    QFileInfo data(dir + QStringLiteral("/Data"));
    return data.isDir() && data.isWritable() && QFileInfo(dir).isWritable();
}

void CopyMissing(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& entry : QDir(from).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo info(from + QLatin1Char('/') + entry);
        const QString target = to + QLatin1Char('/') + entry;
        if (info.isDir()) {
            if (entry == QLatin1String("Data") || entry == QLatin1String("Drawings") ||
                entry == QLatin1String("Formula"))
                CopyMissing(info.filePath(), target);
        } else if (!info.isExecutable() && !QFileInfo::exists(target)) {
            QFile::copy(info.filePath(), target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
        }
    }
}

} // namespace

QString ProgramDataFolder(const QString& executableDir, const QString& userDataDir) {
    return RunsInPlace(executableDir) ? executableDir : userDataDir;
}

void LayOutProgramFolder(const QString& executableDir, const QString& folder) {
    if (QDir(folder) != QDir(executableDir))
        CopyMissing(executableDir, folder);
}

std::vector<std::pair<QString, QString>> UnwritableDataPlaces() {
    // A name that is no lottery's has no folder to check: the start says so later.
    QString lottery = LotteryFolderOf(ReadPlayLottery(IniFile(LotterySetPath())).lotteryName);
    lottery.chop(1); // named as the others, without the closing "/"
    std::vector<std::pair<QString, QString>> places;
    for (const QString& place :
         {ProgramDir() + QStringLiteral("Data"), TDataMod::MainDatabasePath(), lottery}) {
        if (place.isEmpty())
            continue;
        const QString reason = WriteRefusal(place);
        if (!reason.isEmpty())
            places.emplace_back(place, reason);
    }
    return places;
}
