#pragma once

// Helpers for tests of writes that fail: a limit on the size of the files this process writes
// (writes beyond it fail, as on a full disk), and a picture of a whole folder to show that a
// failure changed nothing in it and left no temporary file behind.

#include "platform/safefiles/FolderMark.h"

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, a write that would make a file larger than `bytes` fails (EFBIG) instead of
// raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*handler_)(int);
};

// Makes a file or folder immutable (or changeable again), as chattr +i does: it can then be neither
// replaced, renamed nor removed, nor can a folder's entries change. False where the file system or
// the rights do not allow it: a test that needs it then skips, saying why (kNoImmutableFiles).
constexpr const char* kNoImmutableFiles =
    "making a file immutable needs root and a file system that keeps the flag";
inline bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Every entry under folder, hidden ones included, by its path below folder: a file's bytes, or
// "<folder>" for a folder. The marks a save writes into the folders it works in (FolderMark), whose
// ids are drawn at random, are left out.
inline std::map<QString, QByteArray> FolderPicture(const QString& folder) {
    std::map<QString, QByteArray> picture;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(kFolderMarkName))
            continue;
        QFile file(path);
        picture[path.mid(folder.size())] = it.fileInfo().isDir()
                                               ? QByteArray("<folder>")
                                               : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return picture;
}
