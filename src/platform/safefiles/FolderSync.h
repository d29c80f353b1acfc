#pragma once

#include <string>
#include <vector>

// Flushes the entries of a folder (new names, renames) to disk; false with errno set when it could
// not.
bool SyncFolder(const std::string& folder);
// The same for the folders of files, each once; false when one could not be synced.
bool SyncFoldersOf(const std::vector<std::string>& files);
