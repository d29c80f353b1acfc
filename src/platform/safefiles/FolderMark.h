#pragma once

#include <string>
#include <vector>

// A folder known by what is on it, not by the number of the disk it lies on: device numbers move
// (a stick in another port) and repeat (another stick in that port; FAT keeps no id of its own
// the system could tell), and a block copy of a disk repeats even the file system's id. Before a
// set of files takes its first step in a folder, it writes a mark there: a hidden file that holds
// the folder's own id, drawn at random when the mark is made, and the ids of the saves that have
// worked in it since, the latest last. Its journal records the folder's id and its own save's id:
// the folder found with both is the very folder the save worked in, on whatever disk and under
// whatever number; a folder at its place without them is another one (another stick, a copy made
// before the save, a folder made anew there), whose files the journal leaves alone.

// The mark's name in a folder.
extern const char* const kFolderMarkName;

struct FolderMark {
    std::string folder; // the folder's own id; "" when none is recorded
    std::string save;   // the id of the save that recorded it
    bool known() const { return !folder.empty(); }
    bool operator==(const FolderMark&) const = default;
};

// A new save's id.
std::string NewSaveId();
// True for an id as ids are drawn (letters and digits, 16 of them).
bool IsMarkId(const std::string& text);

// What a folder's mark says now.
struct MarkFound {
    int error = 0;                  // why it could not be read (an I/O error, a passing one)
    std::string folder;             // "" when there is no mark (or none whole)
    std::vector<std::string> saves; // the saves that worked in it, the latest last
    bool known() const { return !folder.empty(); }
    bool holds(const FolderMark& mark) const;
};
MarkFound ReadFolderMark(const std::string& folder);

// Writes save into the folder's mark, making the mark (with a new id) where there is none, synced
// with the folder once made; the mark as the journal records it. False with errno set when it
// could not be written.
bool MarkFolder(const std::string& folder, const std::string& save, FolderMark& mark);

// Removes the mark of a folder that holds nothing else (a folder a set made and now removes):
// true when it did or there was none.
bool RemoveLoneMark(const std::string& folder);
