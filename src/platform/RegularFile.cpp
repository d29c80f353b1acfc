/*
 * Opens a path without blocking and checks its type on the descriptor, so the file checked is the
 * file read. The QFile overload wraps that descriptor; failures leave errno for ReadRefusal to put
 * into words.
 */
#include "RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFileForReading(const std::string& path) {
    // Without O_NONBLOCK the open itself of a FIFO waits for a writer: it is made without, and the
    // file looked at before anything is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (const int flags = ::fcntl(fd, F_GETFL);
             flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        // close() may overwrite errno, so the saved reason is put back after it.
        errno = error;
        return -1;
    }
    return fd;
}

QString ReadRefusal(int error) {
    return error == EINVAL ? QStringLiteral("it is a pipe or a device, not a file")
                           : QString::fromLocal8Bit(std::strerror(error));
}

bool OpenRegularFileForReading(QFile& file, const QString& path) {
    file.setFileName(path);
    const int fd = OpenRegularFileForReading(QFile::encodeName(path).toStdString());
    if (fd < 0)
        return false;
    // Once this succeeds the QFile owns fd and closes it; until then it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        // A failure that set no errno becomes EIO, so false never comes with 0.
        errno = error != 0 ? error : EIO;
        return false;
    }
    return true;
}
