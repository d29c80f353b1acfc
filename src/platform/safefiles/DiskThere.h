#pragma once

#include "FolderMark.h"

#include <string>

// The one rule for "is the disk there": which disk a folder lies on, and where a folder recorded
// on a disk stands now. Every reader of a recorded place (a journal's folders, its program folder,
// the scratch-file list's lines) asks it.

// A disk as the system tells it apart: its device number, and the file system's own id (statfs),
// which, where the file system keeps one of its own (ext4, btrfs: from its UUID), also tells apart
// two sticks mounted in turn at the same place under the same device number, and survives a
// mount under another number. system 0: the file system gives none.
struct Disk {
    unsigned long long device = 0;
    unsigned long long system = 0;
    bool known() const { return device != 0 || system != 0; }
    // The file system keeps an id of its own (ext4, btrfs: from its UUID), not one the system made
    // of the device number (FAT, exFAT) or none (FUSE): only such an id tells two disks apart that
    // come in turn under one number.
    bool keepsItsOwnId() const;
    bool operator==(const Disk&) const = default;
};

// The disk path lies on (a symbolic link followed); unknown when it cannot be looked at.
Disk DiskOf(const std::string& path);
// What lies on disk now is on the disk recorded: the same file system's id where both are known,
// the same device number otherwise.
bool SameDisk(const Disk& now, const Disk& recorded);

enum class Reach {
    There, // the folder's place is there: the very folder recorded (what lies there is for the caller to look
           // at)
    Gone,  // deleted or moved from its disk, which is there; or its place can never hold a folder
    Away,  // its disk may be away: another disk at its place, an empty mount point, an I/O error
    Another, // another folder is at its place (another disk, a copy made before the save): wait
};
// Where a folder recorded on disk stands now. With its mark recorded (mark: FolderMark), a folder
// there is the very one only when its mark holds the folder's and the save's ids, on whatever
// disk and under whatever number; without them it is another folder. Without a mark recorded (a
// journal of an earlier version), a folder that is there on another disk than the one recorded (a
// second stick of the same label mounted at the same place) is away. A missing folder is gone when
// the deepest folder above it that is there is on the recorded disk, told by the file system's own
// id (one that gives none tells no disk from another at its number: a missing folder is then away),
// and away when that folder is on another (the empty folder a stick is mounted on, the folder
// sticks are mounted under). Nothing recorded (disk unknown): a folder there is there, and a
// missing one is away only while the deepest folder above it that is there is empty (where a disk
// is mounted at times). ofFolder false: recorded is only the disk of a file made in the folder (as
// a journal of an earlier version recorded it), which tells where a missing folder was, while a
// folder there is there on whatever disk.
Reach ReachFolder(const std::string& folder, const Disk& recorded, bool ofFolder = true,
                  const FolderMark& mark = {});
