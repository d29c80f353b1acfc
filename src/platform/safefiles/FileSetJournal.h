#pragma once

#include <set>
#include <string>
#include <vector>

#include "DiskThere.h"
#include "FileIdentity.h"
#include "FolderMark.h"
#include "JournalFolder.h" // PathsNamedByJournals, PathsNamedIn
#include "ProgramStamp.h"

#include <optional>

// What a SafeFileSet is doing, written and synced to the Data folder before it makes a folder and
// again before its first rename, and kept until its files are settled, so that the next start can
// finish or undo the work of a set that was killed part-way. Every path is a real one: absolute,
// without "." or ".." and without a symbolic link on the way.
struct FileSetJournal {
    struct Folder {
        std::string path;
        FileIdentity identity; // not known while the folder is still to be made
    };
    enum class OldFile {
        None,   // the target did not exist
        Linked, // the old file has a second name beside it until settled
        Moved,  // no second name could be made: the old file is moved to it before the rename
    };
    struct File {
        std::string target;
        std::string temporary; // the new file until it is renamed over the target
        FileIdentity made;     // the new file
        OldFile old = OldFile::None;
        std::string backup;   // the old file's second name; "" when there was no old file
        FileIdentity oldFile; // the old file
        // The running program's later saves of the target while the journal waited for its record:
        // each counts as the set's new file (one not known: the target removed).
        std::vector<FileIdentity> savedSince;
        // The disk the target's folder lay on, which tells whether a missing folder was deleted
        // from a disk that is there (ReachFolder). Unknown in a journal of an earlier version, where
        // the new file's disk tells only where a missing folder was.
        Disk folderDisk;
        // The mark the save wrote into the target's folder before its first step, by which the
        // folder is known wherever its disk comes back (FolderMark); none for a folder of the
        // program folder, which is always there, and in a journal of an earlier version.
        FolderMark folderMark = {};
    };
    enum class Decision { Open, KeepNew, PutBack };
    std::vector<Folder> folders; // made by the set, in the order made
    std::vector<File> files;     // in the order of their renames
    // The new files are kept only once a record of this id says the work they belong to is
    // stored elsewhere too (a database); "" when they need none.
    std::string awaited;
    Decision decision = Decision::Open; // written before settling starts, followed by every start after
    long long written = 0; // when the journal read was written (nanoseconds); 0 when not read from disk
    // Read from another program folder's journal (JournalRead::Foreign): rewritten as that folder
    // wrote it, its stamp kept and its paths relative to that folder.
    std::optional<ProgramStamp> foreignWriter = std::nullopt;
};

// A new journal's path in the Data folder; "" without a program folder.
std::string NewFileSetJournalPath();
// The journals in the Data folder. The temporary files of journals that were being written when
// the program was killed are removed.
std::vector<std::string> FileSetJournalPaths();
// Writes the journal whole and syncs it and its folder; false with errno set when it could not. A
// journal read from disk (written known) keeps that time.
bool WriteFileSetJournal(const std::string& path, const FileSetJournal& journal);

// How a journal read at start-up turned out.
enum class JournalRead {
    Read,    // whole and of this program's making
    Gone,    // no longer there
    Passing, // could not be read for a passing reason (too many files open): read it next time
    Old,     // written by an earlier version of the program, which recorded too little to act on
    Foreign, // written by another program folder that shares this Data folder: left to it
    Damaged, // not a regular file, cut short or not of this program's making
};
// Reads a journal without blocking (a FIFO is not opened for reading, a symbolic link not
// followed) and without throwing; journal holds it when Read.
JournalRead ReadFileSetJournal(const std::string& path, FileSetJournal& journal);

// Sets a damaged file of the Data folder aside under name + suffix (a number added when that is
// taken); the new path, or "" when it could not be renamed.
std::string SetAside(const std::string& path, const std::string& suffix);
