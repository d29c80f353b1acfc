/*
 * Chooses the folder the program's data lives in, fills it from the shipped files and finds the
 * places in it that refuse writing. The folder ProgramDataFolder returns is the one to give to
 * LayOutProgramFolder; start-up then makes it the program folder before it calls
 * UnwritableDataPlaces, whose paths depend on that. Nothing here shows a message: an empty text or
 * an empty list means success.
 */
#include "ProgramFolder.h"

#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "data/LotterySettings.h"
#include "platform/DiskFull.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>

namespace {

// True when the shipped folder of that name is one of the program's own folders.
bool IsProgramFolder(const QString& name) {
    for (const ProgramEntryInfo& entry : ProgramEntries())
        if (entry.folder && name == QLatin1String(entry.name))
            return true;
    return false;
}

// Both folders must be writable; if the Data folder is missing or either refuses writing,
// ProgramDataFolder falls back to the user's folder.
bool RunsInPlace(const QString& dir) {
    QFileInfo data(dir + QLatin1Char('/') + ProgramEntryName(ProgramEntry::DataFolder));
    return data.isDir() && data.isWritable() && QFileInfo(dir).isWritable();
}

// Copies the shipped files and folders missing in `to`, each file whole through the one writer;
// the words of the first failure ("" when all is there).
QString CopyMissing(const QString& from, const QString& to) {
    std::error_code made;
    // A folder that already exists is no error, so a layout cut short earlier is completed at the
    // next start.
    std::filesystem::create_directories(QFile::encodeName(to).toStdString(), made);
    if (made)
        return WriteFailureText(to + QStringLiteral("/"), made.value(), {},
                                QStringLiteral("the folder %1").arg(QDir::toNativeSeparators(to)),
                                QStringLiteral("The program cannot run without it."));
    for (const QString& entry : QDir(from).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo info(from + QLatin1Char('/') + entry);
        const QString target = to + QLatin1Char('/') + entry;
        // The list of program folders is asked at every depth, so a nested folder is copied only
        // when its own name is listed too. Executable files, such as the program itself, are left
        // out.
        if (info.isDir()) {
            if (IsProgramFolder(entry))
                if (QString failure = CopyMissing(info.filePath(), target); !failure.isEmpty())
                    return failure;
        } else if (!info.isExecutable() && !QFileInfo::exists(target)) {
            SafeFileWriter out(QFile::encodeName(target).toStdString());
            // The commit runs only after a whole copy. Error 0 means the writer itself did not
            // fail, so EIO stands in for a source that could not be read.
            if (!WriteFileCopy(info.filePath(), out) || !out.commit())
                return WriteFailureText(target, out.error() != 0 ? out.error() : EIO, {},
                                        QStringLiteral("the program's file \"%1\"").arg(entry),
                                        QStringLiteral("The program cannot run without it; the files "
                                                       "copied so far are kept."));
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
        }
    }
    return {};
}

} // namespace

QString ProgramDataFolder(const QString& executableDir, const QString& userDataDir) {
    return RunsInPlace(executableDir) ? executableDir : userDataDir;
}

QString LayOutProgramFolder(const QString& executableDir, const QString& folder) {
    // Compared as folders, not as text: a closing "/" makes no difference.
    if (QDir(folder) == QDir(executableDir))
        return {};
    return CopyMissing(executableDir, folder);
}

std::vector<std::pair<QString, QString>> UnwritableDataPlaces() {
    // A name that is no lottery's has no folder to check: the start says so later.
    QString lottery = LotteryFolderOf(ReadPlayLottery(IniFile(LotterySetPath())).lotteryName);
    lottery.chop(1); // named as the others, without the closing "/"
    std::vector<std::pair<QString, QString>> places;
    for (const QString& place :
         {ProgramPath(ProgramEntry::DataFolder), TDataMod::MainDatabasePath(), lottery}) {
        // An empty lottery name stays empty through the chop and is skipped here.
        if (place.isEmpty())
            continue;
        const QString reason = WriteRefusal(place);
        if (!reason.isEmpty())
            places.emplace_back(place, reason);
    }
    return places;
}
