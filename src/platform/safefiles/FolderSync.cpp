/*
 * Flushes folder entries with fsync on a descriptor of the folder itself.
 */
#include "FolderSync.h"

#include "FileIdentity.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <unistd.h>

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // Kept because close may overwrite the errno of fsync.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

bool SyncFoldersOf(const std::vector<std::string>& files) {
    std::set<std::string> folders;
    for (const std::string& file : files)
        folders.insert(FolderOf(file));
    bool synced = true;
    // SyncFolder stands left of &&, so one failure does not skip the folders after it.
    for (const std::string& folder : folders)
        synced = SyncFolder(folder) && synced;
    return synced;
}
