#include "FolderLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString& folder)
    : path_(QDir(folder).filePath(QStringLiteral(".ballcaster.lock"))) {
    if (!QDir().mkpath(folder))
        return;
    // An existing lock file is opened as it is: a second copy writes nothing.
    const QByteArray name = QFile::encodeName(path_);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno == EACCES)
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC); // a lock file another user made
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Taken;
    } else if (errno == EWOULDBLOCK) {
        result_ = Result::HeldElsewhere;
    } else {
        // A file system without locks: this copy runs unguarded rather than not at all.
        result_ = Result::Taken;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
