#include "DiskFull.h"

#include "ReadOnlyFile.h"
#include "safefiles/WriteTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/statvfs.h>

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

namespace {

// Whether the disk that holds folder has room left but no free inode (the system's limit on the
// number of files it holds), which the system also tells as a full disk.
bool OutOfInodes(const QString& folder) {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    // A file system that counts no inodes (f_files 0) has no such limit.
    return disk.f_files > 0 && disk.f_favail == 0 && disk.f_bavail > 0;
}

QString Worded(const QString& folder, const QString& what, const QLatin1String& done, const QString& outcome,
               bool canRetry) {
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    const bool inodes = OutOfInodes(folder);
    QString message =
        (inodes
             ? QStringLiteral("The disk that holds %1 has room, but no free inode left (the system's limit "
                              "on the number of files it holds): %2 could not be %3.")
             : QStringLiteral("The disk that holds %1 is full: %2 could not be %3."))
            .arg(shown, what, done);
    if (!outcome.isEmpty())
        message += QLatin1Char(' ') + outcome;
    if (canRetry)
        message += inodes ? QStringLiteral(" Remove files you no longer need from that disk, then try again.")
                          : QStringLiteral(" Make room on that disk, then try again.");
    return message;
}

} // namespace

QString DiskFullMessage(const QString& folder, const QString& what, const QString& outcome, bool canRetry) {
    return Worded(folder, what, QLatin1String("saved"), outcome, canRetry);
}

QString DiskFullLoadMessage(const QString& folder, const QString& what, const QString& outcome) {
    return Worded(folder, what, QLatin1String("loaded"), outcome, true);
}

QString WrittenFolder(const QString& path) {
    std::string named = QFile::encodeName(path).toStdString();
    ResolveWriteTarget(named);
    return QFileInfo(QFile::decodeName(named.c_str())).absolutePath();
}

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// Why the file at path could not be written, as a sentence up to its end: "<reason>: <what> could
// not be saved." The outcome that goes with it by default: of the file, or of what is there
// instead of one.
QString Reason(const QString& path, int error, const QString& what, QString& outcome) {
    std::string named = QFile::encodeName(path).toStdString();
    ResolveWriteTarget(named); // a link: what is said is of the file it names
    const QFileInfo file(QFile::decodeName(named.c_str()));
    const QString saved = QStringLiteral("%1 could not be saved.").arg(what);
    if (error == EROFS)
        return QStringLiteral("The disk that holds %1 is read-only: %2")
            .arg(Shown(file.absolutePath()), saved);
    if ((error == EACCES || error == EPERM) && IsReadOnlyFile(named)) {
        outcome = QStringLiteral("The file was left as it is.");
        return QStringLiteral("The file %1 is read-only: %2").arg(Shown(path), saved);
    }
    if ((error == EACCES || error == EPERM) && file.isFile())
        return QStringLiteral("The file %1 may not be replaced: %2").arg(Shown(path), saved);
    if (error == EACCES || error == EPERM)
        return QStringLiteral("The folder %1 may not be written to: %2")
            .arg(Shown(file.absolutePath()), saved);
    if (error == ENOENT)
        return QStringLiteral("The folder %1 does not exist: %2").arg(Shown(file.absolutePath()), saved);
    if (error == ENOTDIR)
        return QStringLiteral("%1 is not a folder: %2").arg(Shown(file.absolutePath()), saved);
    const bool there = file.exists() || file.isSymLink();
    if (error == EISDIR || (error == EINVAL && there && !file.isFile())) {
        outcome = QStringLiteral("It was left as it is.");
        return QStringLiteral("%1 is %2, not a file: %3")
            .arg(Shown(path),
                 file.isDir() ? QStringLiteral("a folder") : QStringLiteral("a pipe or a device"), saved);
    }
    if (error == 0)
        return saved.left(1).toUpper() + saved.mid(1);
    return QStringLiteral("Writing into %1 failed (%2): %3")
        .arg(Shown(file.absolutePath()), QString::fromLocal8Bit(std::strerror(error)), saved);
}

} // namespace

QString WriteFailureText(const QString& path, int error, const QString& lead, const QString& what,
                         const QString& outcome) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    QString told = outcome.isEmpty() ? file.exists()
                                           ? QStringLiteral("The %1 that was there is as it was.").arg(name)
                                           : QStringLiteral("No file was made.")
                                     : outcome;
    if (IsDiskFull(error)) // the disk of the file written, the file by the name the user chose
        return DiskFullMessage(WrittenFolder(path), what.isEmpty() ? name : what, told);
    if (error == 0 && !lead.isEmpty())
        return lead;
    QString fileOutcome = told;
    QString message = Reason(path, error, what.isEmpty() ? name : what, fileOutcome);
    message += QLatin1Char(' ') + (outcome.isEmpty() ? fileOutcome : outcome);
    if (lead.isEmpty())
        return message;
    return lead + (lead.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) + message;
}

QString FolderFailureText(const QString& folder, int error, const QString& lead, const QString& what,
                          const QString& outcome) {
    const QString path = QDir::cleanPath(folder);
    const QFileInfo there(path);
    // Said as of a file inside it: "<folder> is not a folder".
    if (!IsDiskFull(error) && there.exists() && !there.isDir())
        return WriteFailureText(path + QLatin1Char('/'), ENOTDIR, lead, what, outcome);
    return WriteFailureText(path, error, lead, what, outcome);
}

std::string WriteFailureText(const std::string& path, int error, const std::string& lead) {
    return WriteFailureText(QFile::decodeName(path.c_str()), error, QString::fromStdString(lead))
        .toStdString();
}

void ThrowWriteFailure(const QString& path, int error, const QString& lead, const QString& what,
                       const QString& outcome) {
    throw std::runtime_error(WriteFailureText(path, error, lead, what, outcome).toStdString());
}
