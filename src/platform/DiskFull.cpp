#include "DiskFull.h"

#include <QDir>
#include <cerrno>

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

QString DiskFullMessage(const QString& folder, const QString& what) {
    return QStringLiteral("The disk that holds %1 is full: %2 could not be saved. Make room on that disk, "
                          "then try again.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), what);
}
