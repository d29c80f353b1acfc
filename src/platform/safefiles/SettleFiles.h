#pragma once

#include "DiskThere.h"
#include "FileIdentity.h"
#include "FileSetJournal.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Settling the files of a set, in three steps: plan (look at the files and decide, touching
// nothing), act (take the planned steps, each through SettleActions) and check (every rename,
// removal and sync has succeeded; the first that failed stops the rest).

enum class Settled {
    KeptNew,
    PutBack,
    Unreachable, // a folder of the set is missing (its disk absent?): nothing was touched
    Deleted,     // its files or a folder of them gone, their disk there: nothing was touched
    Unproven,    // a file is not what the set left (replaced since): nothing was touched
    Unknown,     // the awaited record could not be looked up: nothing was touched
    Failed,      // a step failed: the old files not put back lie under their second names
};

struct SettleStep {
    enum Kind {
        Rename,       // path over to
        Unlink,       // path
        RemoveFolder, // path, only while empty
        EmptyFolder,  // the listed scratch files in path, then path while empty
    } kind;
    std::string path;
    std::string to;
    bool operator==(const SettleStep&) const = default;
};

struct SettlePlan {
    Settled outcome = Settled::Unproven; // KeptNew or PutBack: the steps below settle the set
    FileSetJournal::Decision decision = FileSetJournal::Decision::Open;
    std::vector<SettleStep> steps;
    std::vector<std::string> folders; // to sync once the steps are taken
};

// The one rule for "the target still holds the old file" (so that the file is no mix of old and
// new), from looks at the file's target, temporary and second name: the same file under the target
// and the second name, or the very old file recorded, or, in a copied tree where the link between
// the two names is lost and the new file was never renamed in, a file of the content found under
// the second name.
bool TargetHoldsOldFile(const FileSetJournal::File& file, const Look& target, const Look& temporary,
                        const Look& backup);

// Where the folder of a journal's file stands now: the one rule by which a journal knows its folders.
// A folder of the program's own (IsProgramsOwnFolder) is there while it exists (the program runs
// from it, wherever it was moved or restored) and gone when it does not; any other is known by the mark its
// save wrote there (ReachFolder), or, in a journal of an earlier version, by its disk.
Reach FolderReach(const FileSetJournal::File& file);

// Looks at the files a journal names and plans their settling as journal.decision says (Open:
// decided from what the files show and, for an awaited record, from recorded): put back every old
// file, or keep the new ones and let the old ones' second names go; remove the temporary files
// and, when put back, the folders the set made while they are empty. A file is the set's own only
// as IsTheFile proves it: when one step cannot be proven, none is planned.
SettlePlan PlanSettle(const FileSetJournal& journal,
                      const std::function<std::optional<bool>(const std::string&)>& recorded = {});

// The file calls a settle makes; each returns false with errno set when it failed.
class SettleActions {
public:
    virtual ~SettleActions() = default;
    virtual bool rename(const std::string& from, const std::string& to);
    virtual bool unlink(const std::string& path);
    virtual bool removeFolder(const std::string& path);
    // The listed scratch files in folder (those a set's writers left in a folder it made).
    virtual bool removeScratchFilesIn(const std::string& folder);
    virtual bool syncFolder(const std::string& folder);
};

// What a settle that failed was doing, for the user.
struct SettleFailure {
    std::string step; // "" when none failed
    int error = 0;
    bool stepsTaken = false; // every step was taken: only a folder's sync failed
};

// Plans the settle and takes its steps: the one way every settle goes. The journal's file at path,
// when given, is rewritten with the decision (journal.decision when the caller made it, otherwise
// the planned one) and synced before the first step, unless it was read with that very decision, so
// that a settle killed or stopped half-way is finished by the next start as decided.
// A step that fails stops the others and gives Failed (failure says which): the journal is to be
// kept, and the old files that were not put back lie under their second names. Running it again
// after a kill or a failure does the rest.
Settled SettleFiles(FileSetJournal& journal, const std::string& path = {},
                    const std::function<std::optional<bool>(const std::string&)>& recorded = {},
                    SettleActions* actions = nullptr, SettleFailure* failure = nullptr);

// Takes targets out of the waiting journal at path (this program folder's, or another's that shares
// the Data folder) once a later set's save has put each of them in
// place, its name on disk: the user chose new content for them. The journal is rewritten without
// them first, still waiting with its decision (or its open question) for the files it keeps, which
// the next start settles; then the copies it kept of the files taken out (old files under their
// second names, new ones never renamed in), proven its own, go. A journal left naming no file goes
// with them. A target whose folder is not the one the journal recorded (another stick at its place)
// is another file and stays in it. False when it could not be rewritten: it then waits as it was.
bool TakeOutOfJournal(const std::string& path, const std::set<std::string>& targets);
