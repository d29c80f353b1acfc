#include "FolderLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int (*folderLockCall)(int fd, int operation) = ::flock;

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

FolderLock::FolderLock(const QString& folder)
    : path_(QDir(folder).filePath(QStringLiteral(".ballcaster.lock"))) {
    if (!QDir().mkpath(folder))
        return;
    // The program writes its data beside the lock: a folder it cannot write in is refused here,
    // with the system's reason, rather than at the first save.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        reason_ = SystemReason(errno);
        result_ = Result::NotWritable;
        return;
    }
    // An existing lock file is opened as it is: a second copy writes nothing.
    const QByteArray name = QFile::encodeName(path_);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno == EACCES)
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC); // a lock file another user made
    if (fd_ < 0) {
        reason_ = QDir::toNativeSeparators(path_) + QStringLiteral(": ") + SystemReason(errno);
        result_ = Result::NotWritable;
        return;
    }
    if (folderLockCall(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Taken;
    } else if (errno == EWOULDBLOCK) {
        result_ = Result::HeldElsewhere;
    } else {
        // A file system without locks: this copy runs rather than not at all, and says so.
        reason_ = SystemReason(errno);
        result_ = Result::Unguarded;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
