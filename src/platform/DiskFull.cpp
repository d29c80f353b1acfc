#include "DiskFull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <stdexcept>

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

namespace {

QString Worded(const QString& folder, const QString& what, const QLatin1String& done, const QString& outcome,
               bool canRetry) {
    QString message = QStringLiteral("The disk that holds %1 is full: %2 could not be %3.")
                          .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), what, done);
    if (!outcome.isEmpty())
        message += QLatin1Char(' ') + outcome;
    if (canRetry)
        message += QStringLiteral(" Make room on that disk, then try again.");
    return message;
}

} // namespace

QString DiskFullMessage(const QString& folder, const QString& what, const QString& outcome, bool canRetry) {
    return Worded(folder, what, QLatin1String("saved"), outcome, canRetry);
}

QString DiskFullLoadMessage(const QString& folder, const QString& what, const QString& outcome) {
    return Worded(folder, what, QLatin1String("loaded"), outcome, true);
}

QString WriteFailureText(const QString& path, int error, const QString& plain, const QString& what,
                         const QString& outcome) {
    if (!IsDiskFull(error))
        return plain;
    const QFileInfo file(path);
    const QString name = file.fileName();
    return DiskFullMessage(file.absolutePath(), what.isEmpty() ? name : what,
                           !outcome.isEmpty() ? outcome
                           : file.exists() ? QStringLiteral("The %1 that was there is as it was.").arg(name)
                                           : QStringLiteral("No file was made."));
}

std::string WriteFailureText(const std::string& path, int error, const std::string& plain) {
    return WriteFailureText(QFile::decodeName(path.c_str()), error, QString::fromStdString(plain))
        .toStdString();
}

void ThrowWriteFailure(const QString& path, int error, const QString& plain, const QString& what,
                       const QString& outcome) {
    throw std::runtime_error(WriteFailureText(path, error, plain, what, outcome).toStdString());
}
