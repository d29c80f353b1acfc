#pragma once

#include "ProgramStamp.h" // JournalFolder, RealProgramFolder, IsPlainAbsolutePath

#include <set>
#include <string>
#include <vector>

struct stat;

// The journals of sets of files in the Data folder, as the folder is read once: their names, and
// the paths they name. Knows no writer, so that the clean-up of scratch files can ask which names
// a journal keeps without leading back to the writer that calls it.

// True for a folder (a real path) of the program's own: the program folder, a folder in it (a
// lottery's) and its Data folder (a link followed), which are there whenever the program runs from
// them, on whatever disk it was moved or restored to.
bool IsProgramsOwnFolder(const std::string& folder);
// "FileSet-XXXXXX.journal", XXXXXX six letters or digits.
bool IsJournalName(const std::string& name);
// The journal of that name part (XXXXXX) in the journal folder; "" without a program folder.
std::string JournalPathNamed(const std::string& random);

// One reading of the journal folder.
struct JournalFolderFiles {
    std::vector<std::string> journals; // waiting to be settled, sorted
    std::vector<std::string> retired;  // set aside as ".retired" by a later save, sorted
    std::vector<std::string> written;  // journals whose temporary files a kill left
    std::vector<std::string> named;    // every file of a journal's name, set-aside ones included
};
JournalFolderFiles ReadJournalFolder();

// The paths named in the journals and set-aside journals of the Data folder, damaged ones
// included: the scratch files among them may hold the only copy of an old file, and no clean-up
// removes them.
std::set<std::string> PathsNamedByJournals();
// The absolute paths named in one journal, as far as it can be read.
std::vector<std::string> PathsNamedIn(const std::string& journal);

// How journals are stored, for their reader and writer -------------------------------------------

// Reads a regular file of at most 16 MiB without blocking and without following a symbolic link;
// the system's error number when it cannot (EINVAL: not a regular file, too large).
int ReadJournalBytes(const std::string& path, std::string& bytes, struct stat& st);
// The fields of a journal, each ended by a NUL; whole: the last one was ended.
std::vector<std::string> SplitJournalFields(const std::string& bytes, bool& whole);
// A path as a journal holds it: relative to the program folder (led by "./") when in it, else
// relative to the journal folder (led by "Data:/") when in that (a Data folder that is a link).
std::string StoredJournalPath(const std::string& path, const std::string& program);
// A path a journal holds, made absolute again: one led by "./" is led by the program folder as it
// is now, one led by "Data:/" by the journal folder's real path (the reader checks that it holds
// no "." or ".." name).
std::string RestoredJournalPath(const std::string& field, const std::string& program);
