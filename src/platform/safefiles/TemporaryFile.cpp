#include "TemporaryFile.h"

#include "FileIdentity.h"
#include "RandomName.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int CreateLockedTemporary(std::string& path, const std::string& prefix, const TemporaryListing& listing,
                          int& listError) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix + RandomNamePart();
        // A file the list does not name would be left for good by a kill: the writer tells, and
        // a set of files refuses to go on (a single file is written all the same).
        if (listing.name && !listing.name(path) && listError == 0)
            listError = errno != 0 ? errno : EIO;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 && (::flock(fd, LOCK_EX | LOCK_NB) == 0 ? StillNamed(fd, path) : errno != EWOULDBLOCK))
            return fd;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (listing.unname)
            listing.unname(path);
        if (fd < 0 && error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

void KeepPermissions(int fd, const std::string& target) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    else
        ::fchmod(fd, 0666 & ~mask);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
