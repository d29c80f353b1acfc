#pragma once

#include "FileSetJournal.h"
#include "SettleFiles.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Settles the sets that were killed while they renamed their files, as recorded in their journals
// in the Data folder: puts back the old files, or keeps the new ones when every one of them was in
// place (and, for a set that awaits a record, recorded says the record is there: true, false, or
// nothing when it cannot tell); removes their scratch files, the folders they made (when put back,
// empty and proven theirs) and the journals. Decided from what the files and their names show,
// also after the disk was mounted again or the tree copied (new numbers); nothing is touched that
// cannot be proven the set's own. A set whose folders cannot be reached keeps its journal for a
// later start; one that cannot be proven is left as it is, its journal set aside; a journal that
// cannot be read (or a scratch-file list that is not a file) is set aside, never waited on. The
// names those journals hold stay out of every clean-up. Run at start-up, before scratch files are
// cleaned up. Returns what the user is to be told ("" when nothing): which files may be a mix of
// old and new ones, where the old ones lie, what was set aside. tell, when given, is called with it
// (when there is something to tell) before the journals told of are set aside, so that a start
// killed while the user is being told tells again.
// A put-back whose step failed is tried once more at once before anything is told. mixedHere, when
// given, is filled (before tell is called) with the files in the program folder that may still be
// a mix of old and new ones after that: the program must not run on them.
std::string
RecoverInterruptedFileSets(const std::function<std::optional<bool>(const std::string& record)>& recorded = {},
                           const std::function<void(const std::string& notice)>& tell = {},
                           std::vector<std::string>* mixedHere = nullptr);

// The steps of RecoverInterruptedFileSets, each of which can be run alone --------------------------

// A journal waiting to be settled, as read.
struct WaitingJournal {
    std::string path;
    FileSetJournal journal;
};

// How the settle of one journal ended.
struct JournalSettled {
    std::string path;
    FileSetJournal journal; // as settled (its decision written)
    Settled outcome;
    SettleFailure failure;
};

// What a start tells the user of the journals it found, and the journals it sets aside once told.
struct StartNotices {
    std::vector<std::string> told;
    std::vector<std::pair<std::string, std::string>> asides; // path, suffix
    std::vector<std::string> retired; // set aside as ".retired" by an earlier version of the program

    // Tells why the journal at path is set aside (as path + suffix, or said where it is when it
    // cannot be), then the files it names.
    void setAside(const std::string& path, const std::string& suffix, const std::string& why,
                  const std::string& files, const std::string& asideAs = kSetAsideAs,
                  const std::string& notAside = ".");
    // Tells what the user needs to know of a journal that was not settled.
    void tellOf(const JournalSettled& settled);
    void tellOfRetired();
    // The notice ("" when nothing), told first through to when given; then the journals told of are
    // set aside.
    std::string tell(const std::function<void(const std::string&)>& to);

    static constexpr const char* kSetAsideAs = "; its record is set aside as ";
};

// A scratch-file list that is not a file is set aside: what the user is told ("" when it is one).
std::string ScratchListNotice();
// Reads the waiting journals of the Data folder, newest first; one that cannot be read or was
// written by an earlier version is told of and set aside (once told), never waited on.
std::vector<WaitingJournal> ReadWaitingJournals(StartNotices& notices);
// Settles each journal, the newest first; the files a settled journal kept new are taken out of the
// older journals that name them (TakeOutOfJournal), which then settle the files they keep. A
// journal settled is removed.
std::vector<JournalSettled>
SettleNewestFirst(std::vector<WaitingJournal>& journals,
                  const std::function<std::optional<bool>(const std::string&)>& recorded);

// What a start does with the files kills left, in its order, before the program reads anything:
// settles the cut-short sets (RecoverInterruptedFileSets), then removes the scratch files that no
// living writer holds and no journal names: in the Data folder by their names, elsewhere those the
// scratch-file list names for this program folder; from then on a single file's save is taken
// into the journals naming it (InstallWaitingJournalHook), which wait for the next start. Returns
// what the user is to be told ("" when nothing), told first through tell when given, and the
// program folder's files left a mix in mixedHere (see RecoverInterruptedFileSets).
std::string
RecoverFilesAtStart(const std::function<std::optional<bool>(const std::string& record)>& recorded = {},
                    const std::function<void(const std::string& notice)>& tell = {},
                    std::vector<std::string>* mixedHere = nullptr);
