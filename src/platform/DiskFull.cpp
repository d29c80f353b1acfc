#include "DiskFull.h"

#include <QDir>
#include <cerrno>

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

QString DiskFullMessage(const QString& folder, const QString& what, const QString& outcome, bool canRetry) {
    QString message = QStringLiteral("The disk that holds %1 is full: %2 could not be saved.")
                          .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), what);
    if (!outcome.isEmpty())
        message += QLatin1Char(' ') + outcome;
    if (canRetry)
        message += QStringLiteral(" Make room on that disk, then try again.");
    return message;
}
