#include "DiskThere.h"

#include "FileIdentity.h"

#include <cerrno>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

bool IsEmptyFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return true; // cannot be read: as good as empty, it may be where a disk is mounted
    bool empty = true;
    while (const dirent* entry = ::readdir(dir))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..") {
            empty = false;
            break;
        }
    ::closedir(dir);
    return empty;
}

} // namespace

Disk DiskOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    Disk disk{static_cast<unsigned long long>(st.st_dev), 0};
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) == 0)
        disk.system = static_cast<unsigned long long>(static_cast<unsigned>(fs.f_fsid.__val[0])) << 32 |
                      static_cast<unsigned>(fs.f_fsid.__val[1]);
    return disk;
}

bool Disk::keepsItsOwnId() const {
    // statfs's id made of the device number: its two halves, low first.
    const unsigned long long ofDevice = (device & 0xFFFFFFFFULL) << 32 | device >> 32;
    return system != 0 && system != ofDevice;
}

bool SameDisk(const Disk& now, const Disk& recorded) {
    if (now.system != 0 && recorded.system != 0)
        return now.system == recorded.system;
    return now.device == recorded.device;
}

Reach ReachFolder(const std::string& folder, const Disk& recorded, bool ofFolder, const FolderMark& mark) {
    struct stat st {};
    const bool there = ::stat(folder.c_str(), &st) == 0;
    const int error = errno;
    if (there && mark.known()) {
        const MarkFound found = ReadFolderMark(folder);
        return found.error != 0 ? Reach::Away : found.holds(mark) ? Reach::There : Reach::Another;
    }
    if (there)
        return !ofFolder || !recorded.known() || SameDisk(DiskOf(folder), recorded) ? Reach::There
                                                                                    : Reach::Away;
    if (error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG)
        return Reach::Gone; // a name on the way is no folder: none can be there
    if (error != ENOENT)
        return Reach::Away; // an I/O error, a disk gone, a passing error
    Look look;
    const std::string above = DeepestFolderThere(folder, look);
    if (above.empty())
        return Reach::Away; // cannot be looked at
    if (!S_ISDIR(look.st.st_mode))
        return Reach::Gone;
    // Another disk under its number cannot be told from it, nor a disk not recorded.
    if ((mark.known() || (recorded.known() && ofFolder)) && !recorded.keepsItsOwnId())
        return Reach::Away;
    if (recorded.known())
        return SameDisk(DiskOf(above), recorded) ? Reach::Gone : Reach::Away;
    return above != "/" && IsEmptyFolder(above) ? Reach::Away : Reach::Gone;
}
