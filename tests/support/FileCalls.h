#pragma once

// The renames and syncs of a test process, as a test sees them: the order in which a save makes
// them, a kill at a chosen rename (as a kill -9 at that moment would), a rename refused, and hard
// links refused as on FAT or exFAT. Linked into a test binary, it stands in front of the C
// library's rename(), fsync() and link() for the whole process.

#include <string>
#include <vector>

// From now on, the n-th rename kills this process (SIGKILL) just before it would be made; 0: none.
void KillAtRename(int n);
// From now on, a rename onto target is refused with error (nothing renamed); "": none.
void RefuseRenameOnto(const std::string& target, int error);
// From now on, every link() is refused with EPERM, as a file system without hard links does; false:
// links are made again.
void RefuseLinks(bool on);
// Starts the log afresh (or stops it): "rename FROM TO" for each rename, "fsync PATH" for each sync.
void LogFileCalls(bool on);
std::vector<std::string> FileCallLog();
