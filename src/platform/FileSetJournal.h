#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct stat;

// Which file a set made or found, as it was then: its disk and number, which tell it apart on
// that disk, and its size and modification time, which a copy of it keeps on another disk.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long number = 0; // 0: not known
    unsigned long long size = 0;
    long long seconds = 0; // modification time
    long long nanoseconds = 0;
    static FileIdentity Of(const struct stat& st);
    bool known() const { return number != 0; }
};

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
    };
    enum class Decision { Open, KeepNew, PutBack };
    std::vector<Folder> folders; // made by the set, in the order made
    std::vector<File> files;     // in the order of their renames
    // The new files are kept only once a record of this id says the work they belong to is
    // stored elsewhere too (a database); "" when they need none.
    std::string awaited;
    Decision decision = Decision::Open; // written before settling starts, followed by every start after
    long long written = 0; // when the journal read was written (nanoseconds); 0 when not read from disk
};

// A new journal's path in the Data folder; "" without a program folder.
std::string NewFileSetJournalPath();
// The journals in the Data folder. The temporary files of journals that were being written when
// the program was killed are removed.
std::vector<std::string> FileSetJournalPaths();
// Writes the journal whole and syncs it and its folder; false with errno set when it could not.
bool WriteFileSetJournal(const std::string& path, const FileSetJournal& journal);

// How a journal read at start-up turned out.
enum class JournalRead {
    Read,    // whole and of this program's making
    Gone,    // no longer there
    Passing, // could not be read for a passing reason (too many files open): read it next time
    Old,     // written by an earlier version of the program, which recorded too little to act on
    Damaged, // not a regular file, cut short or not of this program's making
};
// Reads a journal without blocking (a FIFO is not opened for reading, a symbolic link not
// followed) and without throwing; journal holds it when Read.
JournalRead ReadFileSetJournal(const std::string& path, FileSetJournal& journal);

// Settles the files of a set as journal.decision says (Open: decided from what the files show
// and, for an awaited record, from recorded): puts back every old file, or keeps the new ones and
// lets the old ones' second names go; removes the temporary files and, when put back, the folders
// the set made while they are empty. Nothing is touched that cannot be proven the set's own: when
// a step cannot be proven, none is taken. The journal's file at path, when given, is rewritten
// with the decision before the first step. Running it again after a kill does the rest.
enum class Settled {
    KeptNew,
    PutBack,
    Unreachable, // a folder of the set is missing (its disk absent?): nothing was touched
    Unproven,    // a file is not what the set left: nothing was touched
    Unknown,     // the awaited record could not be looked up: nothing was touched
};
Settled SettleFiles(FileSetJournal& journal, const std::string& path = {},
                    const std::function<std::optional<bool>(const std::string&)>& recorded = {});
// Flushes the entries of the files' folders (new names, renames) to disk.
void SyncFoldersOf(const std::vector<std::string>& files);

// The paths named in the journals and set-aside journals of the Data folder, damaged ones
// included: the scratch files among them may hold the only copy of an old file, and no clean-up
// removes them.
std::set<std::string> PathsNamedByJournals();
// The absolute paths named in one journal, as far as it can be read.
std::vector<std::string> PathsNamedIn(const std::string& journal);
// path with its folder replaced by the folder's real path ("" when that folder cannot be found).
std::string RealPathOf(const std::string& path);

// Sets a damaged file of the Data folder aside under name + suffix (a number added when that is
// taken); the new path, or "" when it could not be renamed.
std::string SetAside(const std::string& path, const std::string& suffix);
