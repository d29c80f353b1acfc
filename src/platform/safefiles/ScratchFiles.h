#pragma once

// The safe writers' scratch files: their names, the list of those made outside the program's own
// folders, and their removal once no living writer holds them.

#include "RandomName.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The scratch-file list: ProgramDir() + "Data/ScratchFiles.txt", one path a line ("" while no
// program folder is set); a file in the program folder is stored relative to it ("./..."), as a
// journal names it, followed by a tab and the stamp of the program folder that wrote it
// (ProgramStamp): a program folder sharing the Data folder with another leaves that one's lines as
// they are. Every caller sees absolute paths, and only its own program folder's lines. It is read and
// rewritten under a lock, so that writers of several threads or processes keep each other's lines.
std::string ScratchFileListPath();
// Removes the listed temporary files that no living writer holds and drops them from the list,
// with the lines of files that are gone or can never be removed; a line whose folder cannot be
// reached now (a stick that is out: a disk's error, or an empty folder where its folder was) is
// kept for a later start. A line a writer could not have
// written (not an absolute path, a NUL or another control character in it, a last name not of the
// writers' own pattern) is dropped and nothing is touched; a symbolic link, a folder (but an empty
// scratch folder of ScratchFolderPrefix's pattern) or any other file that is not a regular one is
// never opened nor removed. Returns how many files were removed.
// onlyIn: the lines of that folder alone (a real path, RealPathOf).
int RemoveListedScratchFiles(const std::string& onlyIn = {});
// Removes the temporary files that writers of targetPath left behind when they were killed: the
// files of the writers' own name pattern for that target that no living writer holds. Other files
// are never touched. Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::string& targetPath);
// The same for every target in folder: removes each file named ".<name>.tmp-XXXXXX" (XXXXXX six
// letters or digits) that no living writer holds, and nothing else. Returns how many were removed.
int RemoveLeftoverTemporaryFilesIn(const std::string& folder);

// ".<target's name>.tmp-": the name is shortened so that the whole stays within a file name's limit.
std::string ScratchPrefix(const std::string& target);
// ".<target's name>.parts-", shortened as ScratchPrefix's: the name of a private scratch folder
// beside target, for a library that writes scratch files of its own. Such a folder is named in the
// scratch-file list from before it is made until it is removed, and held (flock) while its writer
// lives; the clean-up removes it only when it is empty.
std::string ScratchFolderPrefix(const std::string& target);
// A new scratch name beside target: ".<target's name>.tmp-XXXXXX", the six letters and digits
// drawn afresh (a forked child and its parent never share them).
std::string NewScratchPath(const std::string& target);
// True when path is a scratch name of target: in target's folder, of target's pattern.
bool IsScratchPathOf(const std::string& path, const std::string& target);
// A NUL, line end or other control character: never in a line of the list.
bool HasControlCharacter(const std::string& text);

// An error that may pass (too many files open, too little memory): the file may be usable later.
bool IsPassingError(int error);

// True when the scratch files of folder are named in the scratch-file list: every folder but the
// Data folder, which holds the list and the journals and is cleaned by the names of its files. A
// hidden file of a scratch name that no line of this program folder names (the old copy of a file
// that a copied program folder brought along) is kept: what the clean-up removes it proves this
// program folder made.
bool IsListedFolder(const std::string& folder);
// Reads the list under its lock, lets edit change the lines, and writes it back (once) when they
// changed. False with errno set when the list could not be read or written (errno EINVAL: it is
// not a regular file); it is never waited on.
bool EditScratchList(const std::function<void(std::vector<std::string>&)>& edit);
bool AddToScratchList(const std::string& file);
void DropFromScratchList(const std::string& file);

// Replaces a whole file of the Data folder with the given bytes, through a temporary file beside it
// and a rename, but neither named in the list nor seen by the hook of the journals (ReplaceHook):
// the write of the layer's own files (the list, a journal), which no journal names, so that keeping
// the list and the journals never leads back into keeping them. A file its owner may not write is
// not replaced (EACCES). False with errno telling why when it could not.
bool WriteFileUnhooked(const std::string& path, std::string_view bytes);
