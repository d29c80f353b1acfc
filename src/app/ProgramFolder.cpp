#include "ProgramFolder.h"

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
