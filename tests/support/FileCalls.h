#pragma once

// The renames and syncs of a test process, as a test sees them: the order in which a save makes
// them, a kill at a chosen rename (as a kill -9 at that moment would) and a rename refused. Linked
// into a test binary, it stands in front of the C library's rename() and fsync() for the whole
// process.

#include <functional>
#include <string>
#include <vector>

// From now on, the n-th rename kills this process (SIGKILL) just before it would be made; 0: none.
void KillAtRename(int n);
// From now on, a rename onto target is refused with error (nothing renamed); "": none.
void RefuseRenameOnto(const std::string& target, int error);
// Starts the log afresh (or stops it): "rename FROM TO" for each rename, "fsync PATH" for each sync.
void LogFileCalls(bool on);
std::vector<std::string> FileCallLog();
// From now on, each sync first calls hook with the path of the file, on the thread that syncs it
// (a worker's included), and syncs once it has returned; nullptr: none.
void AtSync(std::function<void(const std::string& path)> hook);
