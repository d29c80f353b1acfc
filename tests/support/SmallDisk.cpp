/*
 * Renames the folder aside, mounts a tmpfs of limited size on a fresh folder of the same name and
 * copies the files back onto it. The mount's result, kept in mounted_, steers what follows: a
 * failed mount puts the original folder back, and MakeReadOnly and the destructor act only on a
 * mount that succeeded.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

void CopyInto(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

} // namespace

SmallDisk::SmallDisk(const QString& folder, int kilobytes, int inodes) : folder_(QDir::cleanPath(folder)) {
    const QString aside = folder_ + QStringLiteral(".aside");
    QDir().mkpath(folder_);
    if (!QDir().rename(folder_, aside))
        return;
    QDir().mkpath(folder_);
    // For example, 64 kilobytes and 10 inodes give "size=64k,nr_inodes=10".
    QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (inodes > 0)
        options += ",nr_inodes=" + QByteArray::number(inodes);
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) == 0;
    if (mounted_) {
        CopyInto(aside, folder_);
        QDir(aside).removeRecursively();
    } else {
        QDir(folder_).removeRecursively();
        QDir().rename(aside, folder_);
    }
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::MakeReadOnly() {
    return mounted_ && ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallDisk::Fill(int roomLeft) {
    const int fd = ::open(QFile::encodeName(folder_ + QStringLiteral("/.fill")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, '\0');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes take the room that is left once a whole block gets nothing.
    while (::write(fd, block.data(), 1) > 0) {
    }
    if (roomLeft > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // Cutting the tail gives room back: a size of 40960 with roomLeft 4096 leaves 36864 bytes.
        // A file no larger than roomLeft is emptied.
        if (::ftruncate(fd, size > roomLeft ? size - roomLeft : 0) != 0) {
        }
    }
    ::close(fd);
}
