#include "FolderLock.h"

#include "ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a closing holder writes into its lock file.
constexpr char kClosing[] = "closing\n";

bool SaysClosing(int fd) {
    char text[sizeof kClosing] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n == static_cast<ssize_t>(sizeof kClosing - 1) && std::strcmp(text, kClosing) == 0;
}

// Empties the holder's lock file of a word left in it. A file that cannot be written (another
// user's) keeps it: a second copy is then told that the program is closing while it runs.
void ClearWord(int fd) {
    if (::lseek(fd, 0, SEEK_END) > 0 && ::ftruncate(fd, 0) != 0)
        return;
}

} // namespace

QString WriteRefusal(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), F_OK) != 0)
        return QString();
    // A folder is written through: its entries are made and removed.
    const int mode = QFileInfo(path).isDir() ? W_OK | X_OK : W_OK;
    if (::faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0)
        return QString();
    return SystemReason(errno);
}

FolderLock::FolderLock(const QString& folder)
    : path_(QDir(folder).filePath(ProgramEntryName(ProgramEntry::FolderLock))) {
    if (!QDir().mkpath(folder))
        return;
    // The program writes its data beside the lock: a folder it cannot write in is refused here,
    // with the system's reason, rather than at the first save.
    reason_ = WriteRefusal(folder);
    if (!reason_.isEmpty()) {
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
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = Result::Taken;
        ClearWord(fd_); // a copy killed while it was closing left its word behind
    } else if (errno == EWOULDBLOCK) {
        result_ = SaysClosing(fd_) ? Result::HeldClosing : Result::HeldElsewhere;
    } else {
        // A file system without locks: this copy runs rather than not at all, and says so.
        reason_ = SystemReason(errno);
        result_ = Result::Unguarded;
    }
}

FolderLock::~FolderLock() {
    if (fd_ < 0)
        return;
    if (result_ == Result::Taken)
        ClearWord(fd_);
    ::close(fd_);
}

void FolderLock::MarkClosing() {
    if (result_ != Result::Taken)
        return;
    // One small write, which a copy reading the file sees whole or not at all. A lock file that
    // cannot be written (another user's) says nothing: a second copy is told the program runs.
    if (::pwrite(fd_, kClosing, sizeof kClosing - 1, 0) < 0)
        return;
}
