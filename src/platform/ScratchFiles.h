#pragma once

// The safe writers' scratch files: their names, their removal and the list of those made outside
// the program's own folders. Shared by SafeFileWriter and SafeFileSet; callers use those.

#include <functional>
#include <string>
#include <vector>

std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// path, when relative, led by the working folder.
std::string AbsolutePath(const std::string& path);

// Six letters and digits drawn afresh from the system's random source at every call.
std::string RandomNamePart();
// A new scratch name beside target: ".<target's name>.tmp-XXXXXX", the six letters and digits
// drawn afresh (a forked child and its parent never share them).
std::string NewScratchPath(const std::string& target);
// True when path is a scratch name of target: in target's folder, of target's pattern.
bool IsScratchPathOf(const std::string& path, const std::string& target);

// An error that may pass (too many files open, too little memory): the file may be usable later.
bool IsPassingError(int error);

// True when the scratch files of folder are named in the scratch-file list: every folder but the
// program folder and its Data folder, which start-up cleans by the names of their files.
bool IsListedFolder(const std::string& folder);
// Reads the list under its lock, lets edit change the lines, and writes it back (once) when they
// changed. False with errno set when the list could not be read or written (errno EINVAL: it is
// not a regular file); it is never waited on.
bool EditScratchList(const std::function<void(std::vector<std::string>&)>& edit);
