#pragma once

// Helpers for tests of writes that fail: a limit on the size of the files this process writes
// (writes beyond it fail, as on a full disk), and a picture of a whole folder to show that a
// failure changed nothing in it and left no temporary file behind.

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <csignal>
#include <map>
#include <sys/resource.h>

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

// Every entry under folder, hidden ones included, by its path below folder: a file's bytes, or
// "<folder>" for a folder.
inline std::map<QString, QByteArray> FolderPicture(const QString& folder) {
    std::map<QString, QByteArray> picture;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        picture[path.mid(folder.size())] = it.fileInfo().isDir()
                                               ? QByteArray("<folder>")
                                               : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return picture;
}
