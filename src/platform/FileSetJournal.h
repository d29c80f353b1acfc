#pragma once

#include <optional>
#include <string>
#include <vector>

// What a SafeFileSet is doing, written and synced to the Data folder before it makes a folder and
// again before its first rename, and kept until its files are settled, so that the next start can
// finish or undo the work of a set that was killed part-way.
struct FileSetJournal {
    struct File {
        std::string target;
        std::string temporary;        // the new file until it is renamed over the target
        unsigned long long newId = 0; // its inode number
        std::string backup;           // a second name of the old file; "" when there was none
        unsigned long long oldId = 0; // the old file's inode number
    };
    std::vector<std::string> folders; // made by the set, in the order made
    std::vector<File> files;          // in the order of their renames
};

// A new journal's path in the Data folder; "" without a program folder.
std::string NewFileSetJournalPath();
// The journals in the Data folder. The temporary files of journals that were being written when
// the program was killed are removed.
std::vector<std::string> FileSetJournalPaths();
// Writes the journal whole and syncs it and its folder; false with errno set when it could not.
bool WriteFileSetJournal(const std::string& path, const FileSetJournal& journal);
// Nothing when the file could not be read (errno tells why), or is not a whole journal whose every
// name is one a set could have written (errno EINVAL).
std::optional<FileSetJournal> ReadFileSetJournal(const std::string& path);

// Puts each target back as it was, unless every new file is in place (and undo is false), and
// removes the temporary files and the second names of the old files. True when the new files are
// kept. Running it again after a kill finds what is left and does the rest.
bool SettleFiles(const FileSetJournal& journal, bool undo = false);
// Removes the folders a set made, last made first, with the scratch files in them; a folder that
// holds anything else stays.
void RemoveMadeFolders(const std::vector<std::string>& folders);
// Flushes the entries of the files' folders (new names, renames) to disk.
void SyncFoldersOf(const std::vector<std::string>& files);
