#include "ReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

bool IsReadOnlyFile(const std::string& path) {
    // The name itself is what a rename replaces: a symbolic link is not looked through.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

bool IsReadOnlyFile(const QString& path) {
    return IsReadOnlyFile(QFile::encodeName(path).toStdString());
}

QString ReadOnlyFileMessage(const QString& path, const QString& what) {
    return QStringLiteral("The file %1 is read-only: %2 could not be saved. The file was left as it is.")
        .arg(QDir::toNativeSeparators(path), what);
}
