#pragma once

#include "FileSetJournal.h"
#include "SafeFileWriter.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Replaces several files together, all or nothing: each new file is written through its own
// SafeFileWriter, and none of them is put in place before every one of them is whole on disk.
// commit() then renames them over their targets in the order they were added, so the file added
// last is replaced last, and keeps each old file under a second name until the last one is in
// place. A rename that fails puts every file already replaced back. What the set is doing is kept
// in a journal in the Data folder while it renames, so that a set killed part-way is settled at
// the next start (RecoverInterruptedFileSets): the old files back, or, when every new file was
// already in place, the new ones kept. Destroying the set without a successful commit removes
// every temporary file and every folder it made, and leaves every target as it was.
class SafeFileSet {
public:
    SafeFileSet() = default;
    ~SafeFileSet();
    SafeFileSet(const SafeFileSet&) = delete;
    SafeFileSet& operator=(const SafeFileSet&) = delete;

    // Makes folder, and the folders above it that are missing, for files of the set. The folders
    // the set made go again when the set is not committed, also after a kill. False with errno
    // set when a folder could not be made.
    bool makeFolder(const std::string& folder);

    // The writer of one more file of the set.
    SafeFileWriter& add(const std::string& targetPath);

    // Finishes every file and checks that no target is a folder; only then renames each over its
    // target. Returns "" when every file is in place; otherwise the file that could not be written
    // (a target, the journal, or the scratch-file list, which must name every scratch file of the
    // set before anything is replaced), and every target is as it was.
    std::string commit();
    // Like commit(), but when every file is in place the old files keep their second names after
    // it, so that a later step of the same work that fails can still put them back (putOldBack).
    // keepNew(), or the end of the set, lets them go. A kill meanwhile keeps the new files.
    std::string commitHoldingOldFiles();
    // Makes the set's new files wait, after a kill, for a record stored with the step that
    // follows a held commit (the id returned, written in the same database transaction as that
    // step): RecoverInterruptedFileSets keeps them only when it finds that record, and otherwise
    // puts the old files back. Called before the commit.
    const std::string& awaitRecord();
    // Puts back every old file that commitHoldingOldFiles() replaced, and removes the files that
    // had no old one.
    void putOldBack();
    // Lets the old files of commitHoldingOldFiles() go: the new ones stay.
    void keepNew();
    // Leaves the new files of commitHoldingOldFiles() and their old copies as they are, its journal
    // awaiting the record, for the next start to settle by what it finds then: used when whether the
    // record is stored cannot be told now.
    void leaveForNextStart();
    // The system's error number of the failure (ENOSPC for a full disk); 0 when none.
    int error() const { return error_; }
    // What the user is to be told when the set could not settle its files (a rename or removal
    // that puts an old file back, or a sync, failed): which files may be a mix of old and new ones
    // and where the old ones lie; its journal is then kept for the next start. "" when every
    // target is as the set says (all new after a commit, as it was before one that failed).
    const std::string& notSettled() const { return notSettled_; }

private:
    std::string replaceTargets();
    bool settle(FileSetJournal& journal);
    void dropSecondNames(FileSetJournal& journal);
    void noteWaitingJournals(const std::set<std::string>& targets);
    void takeOutOfWaitingJournals(const std::set<std::string>& targets);
    void setJournal(const std::string& path);
    void settleHeld(bool undo);
    void abandon();

    std::vector<std::unique_ptr<SafeFileWriter>> writers_;
    std::vector<FileSetJournal::Folder> madeFolders_;
    std::string awaited_;
    std::vector<std::string> unlist_;    // lines the set drops from the scratch-file list when done
    std::string journal_;                // "" while there is none on disk
    std::vector<std::string> replaced_;  // waiting journals of its files, which give them up once in place
    bool holdOld_ = false;               // commit() keeps the old files' second names when all went in
    std::optional<FileSetJournal> held_; // what those second names are, until settled
    std::vector<int> heldFds_;           // hold them against the sweep of leftover scratch files
    bool committed_ = false;
    bool keepJournal_ = false; // its files could not be settled: the next start settles them
    int error_ = 0;
    std::string notSettled_;
};

// From now on, a single file's commit (SafeFileWriter) or removal of a target that a waiting
// journal names is taken into that journal as one of the set's new files, on disk before the file
// is renamed in or removed: the journal is never settled while the program runs (the program may run
// on the files it names), and the next start settles the set whole, as it decided or decides then.
// The journals of this process's sets at work are left alone. Set by the start (RecoverFilesAtStart),
// once the journals a kill left are settled.
void InstallWaitingJournalHook();
