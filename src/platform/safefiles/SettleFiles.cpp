#include "SettleFiles.h"

#include "DiskThere.h"
#include "FileIdentity.h"
#include "FolderMark.h"
#include "JournalFolder.h"
#include "ScratchFiles.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = SettleStep;

struct FileLooks {
    Look target, temporary, backup;
};

// The set's new file under the target's name or under its own scratch name; under the target's
// name also a later save the journal took in while it waited.
bool IsNewFile(const Look& look, const std::string& path, const FileSetJournal::File& file) {
    if (IsTheFile(look, path, file.made, path == file.temporary))
        return true;
    return path == file.target &&
           std::any_of(file.savedSince.begin(), file.savedSince.end(), [&](const FileIdentity& saved) {
               return saved.known() && IsTheFile(look, path, saved);
           });
}

// A later save the journal took in removed the target.
bool RemovedSince(const FileSetJournal::File& file) {
    return std::any_of(file.savedSince.begin(), file.savedSince.end(),
                       [](const FileIdentity& saved) { return !saved.known(); });
}

// The set's old file under its second name.
bool IsOldFileKept(const Look& look, const FileSetJournal::File& file) {
    return IsTheFile(look, file.backup, file.oldFile, true);
}

// The steps that put every old file back, or nothing when one cannot be proven.
std::optional<std::vector<Step>> PutBackSteps(const FileSetJournal& journal,
                                              const std::vector<FileLooks>& looks, bool decidedBefore) {
    std::vector<Step> steps;
    for (std::size_t i = journal.files.size(); i-- > 0;) {
        const FileSetJournal::File& file = journal.files[i];
        const auto& [target, temporary, backup] = looks[i];
        const bool renamedIn = !temporary.exists && target.exists;
        if (file.old != FileSetJournal::OldFile::None) {
            if (backup.exists) {
                if (!IsOldFileKept(backup, file))
                    return std::nullopt;
                if (!target.exists || (renamedIn && IsNewFile(target, file.target, file)))
                    steps.push_back({Step::Rename, file.backup, file.target});
                else if (TargetHoldsOldFile(file, target, temporary, backup))
                    steps.push_back({Step::Unlink, file.backup, {}}); // the target holds the old file
                else
                    return std::nullopt;
            } else if (!target.exists || (!decidedBefore && renamedIn)) {
                return std::nullopt; // the old file is nowhere
            }
        } else if (renamedIn) {
            if (IsNewFile(target, file.target, file))
                steps.push_back({Step::Unlink, file.target, {}}); // there was no file before
            else if (!decidedBefore)
                return std::nullopt;
        }
        if (temporary.exists) {
            if (!IsNewFile(temporary, file.temporary, file))
                return std::nullopt;
            steps.push_back({Step::Unlink, file.temporary, {}});
        }
    }
    return steps;
}

// The steps that let the old files go once every new one is in place.
std::optional<std::vector<Step>> KeepNewSteps(const FileSetJournal& journal,
                                              const std::vector<FileLooks>& looks) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < journal.files.size(); ++i) {
        const FileSetJournal::File& file = journal.files[i];
        if (looks[i].temporary.exists)
            return std::nullopt;
        if (looks[i].backup.exists) {
            if (!IsOldFileKept(looks[i].backup, file))
                return std::nullopt;
            steps.push_back({Step::Unlink, file.backup, {}});
        }
    }
    return steps;
}

void RemoveMadeFolders(const FileSetJournal& journal, long long journalWritten, std::vector<Step>& steps) {
    for (auto folder = journal.folders.rbegin(); folder != journal.folders.rend(); ++folder) {
        const Look look = LookAt(folder->path);
        if (!look.exists || !S_ISDIR(look.st.st_mode) || RealPathOf(folder->path) != folder->path)
            continue;
        // The very folder the set made: the listed scratch files its writers left in it go with it.
        if (IsTheSame(look, folder->identity))
            steps.push_back({Step::EmptyFolder, folder->path, {}});
        // A folder made after the journal named it, before its number could be recorded: only
        // while it is empty.
        else if (!folder->identity.known() && journalWritten > 0 &&
                 static_cast<long long>(look.st.st_ctim.tv_sec) * 1000000000 + look.st.st_ctim.tv_nsec >=
                     journalWritten)
            steps.push_back({Step::RemoveFolder, folder->path, {}});
    }
}

std::string Described(const SettleStep& step) {
    switch (step.kind) {
    case SettleStep::Rename:
        return "renaming " + step.path + " to " + step.to;
    case SettleStep::Unlink:
        return "removing " + step.path;
    case SettleStep::RemoveFolder:
    case SettleStep::EmptyFolder:
        break;
    }
    return "removing the folder " + step.path;
}

} // namespace

Reach FolderReach(const FileSetJournal::File& file) {
    const std::string folder = FolderOf(file.target);
    if (IsProgramsOwnFolder(folder)) {
        const Look look = LookAt(folder);
        return look.error != 0 ? Reach::Away : look.exists ? Reach::There : Reach::Gone;
    }
    const bool recorded = file.folderDisk.known();
    return ReachFolder(folder, recorded ? file.folderDisk : Disk{file.made.device, 0}, recorded,
                       file.folderMark);
}

bool TargetHoldsOldFile(const FileSetJournal::File& file, const Look& target, const Look& temporary,
                        const Look& backup) {
    if (!target.exists || !backup.exists)
        return false;
    if (SameFile(target.st, backup.st) || IsTheFile(target, file.target, file.oldFile))
        return true;
    // In a copied tree the link between the two names is lost: while the new file was never renamed
    // in, a target of the content found under the second name holds the old file.
    if (temporary.exists) {
        FileIdentity kept = file.oldFile;
        kept.digest = DigestOfFile(file.backup);
        return kept.digest && IsTheFile(target, file.target, kept);
    }
    return false;
}

bool SettleActions::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool SettleActions::unlink(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool SettleActions::removeFolder(const std::string& path) {
    // The mark a save wrote into a folder it made goes with it, when nothing else is there.
    RemoveLoneMark(path);
    return ::rmdir(path.c_str()) == 0;
}

bool SettleActions::removeScratchFilesIn(const std::string& folder) {
    RemoveListedScratchFiles(folder); // a file that cannot be removed keeps its line for a later start
    return true;
}

bool SettleActions::syncFolder(const std::string& folder) {
    return SyncFolder(folder);
}

SettlePlan PlanSettle(const FileSetJournal& journal,
                      const std::function<std::optional<bool>(const std::string&)>& recorded) {
    using Decision = FileSetJournal::Decision;
    const bool decidedBefore = journal.decision != Decision::Open;
    SettlePlan plan;
    std::vector<FileLooks> looks;
    bool nothingThere = true;
    bool folderDeleted = false; // a folder of the set is gone from a disk that is there
    for (const FileSetJournal::File& file : journal.files) {
        // Every folder of the set is the very one it worked in, on its real path; otherwise nothing
        // is touched. A folder that is gone was deleted or moved, or its disk is away; another
        // folder at its place (another stick, a copy) is left alone: FolderReach tells which.
        const Reach reach = FolderReach(file);
        if (reach == Reach::Away || reach == Reach::Another)
            return {Settled::Unreachable, journal.decision, {}, {}};
        if (reach == Reach::Gone) {
            folderDeleted = true;
            looks.emplace_back();
            continue;
        }
        const Look folder = LookAt(FolderOf(file.target));
        if (folder.error != 0)
            return {Settled::Unreachable, journal.decision, {}, {}};
        if (!folder.exists || !S_ISDIR(folder.st.st_mode) || RealPathOf(file.target) != file.target)
            return plan;
        FileLooks look{LookAt(file.target), LookAt(file.temporary),
                       file.backup.empty() ? Look{} : LookAt(file.backup)};
        if (look.target.error != 0 || look.temporary.error != 0 || look.backup.error != 0)
            return {Settled::Unreachable, journal.decision, {}, {}};
        if (look.target.exists && S_ISDIR(look.target.st.st_mode))
            return plan;
        nothingThere = nothingThere && !look.target.exists && !look.temporary.exists && !look.backup.exists;
        looks.push_back(look);
        plan.folders.push_back(FolderOf(file.target));
    }
    // None of the files is there, their folders on the disk they were on: they were deleted. A
    // folder of the set deleted or moved (a project deleted or renamed, its folder with it): the set
    // can no longer be settled whole, and what is left of its scratch files is kept.
    if ((!journal.files.empty() && nothingThere && !decidedBefore) || folderDeleted)
        return {Settled::Deleted, journal.decision, {}, {}};

    plan.decision = journal.decision;
    if (!decidedBefore) {
        bool keep = !journal.files.empty();
        for (std::size_t i = 0; keep && i < journal.files.size(); ++i)
            keep = !looks[i].temporary.exists && (looks[i].target.exists || RemovedSince(journal.files[i]));
        if (keep) {
            for (std::size_t i = 0; i < journal.files.size(); ++i)
                if (looks[i].target.exists &&
                    !IsNewFile(looks[i].target, journal.files[i].target, journal.files[i]))
                    return plan; // replaced since
            if (!journal.awaited.empty()) {
                const std::optional<bool> stored = recorded ? recorded(journal.awaited) : std::nullopt;
                if (!stored)
                    return {Settled::Unknown, journal.decision, {}, {}};
                keep = *stored;
            }
        }
        plan.decision = keep ? Decision::KeepNew : Decision::PutBack;
    }
    const bool keep = plan.decision == Decision::KeepNew;
    auto steps = keep ? KeepNewSteps(journal, looks) : PutBackSteps(journal, looks, decidedBefore);
    if (!steps)
        return {Settled::Unproven, journal.decision, {}, {}};
    plan.steps = std::move(*steps);
    if (!keep)
        RemoveMadeFolders(journal, journal.written, plan.steps);
    std::sort(plan.folders.begin(), plan.folders.end());
    plan.folders.erase(std::unique(plan.folders.begin(), plan.folders.end()), plan.folders.end());
    plan.outcome = keep ? Settled::KeptNew : Settled::PutBack;
    return plan;
}

Settled SettleFiles(FileSetJournal& journal, const std::string& path,
                    const std::function<std::optional<bool>(const std::string&)>& recorded,
                    SettleActions* actions, SettleFailure* failure) {
    SettleActions real;
    SettleActions& act = actions ? *actions : real;
    SettleFailure ignored;
    SettleFailure& failed = failure ? *failure : ignored;
    failed = {};
    const SettlePlan plan = PlanSettle(journal, recorded);
    if (plan.outcome != Settled::KeptNew && plan.outcome != Settled::PutBack)
        return plan.outcome;
    // The decision is on disk, synced, before the first step, whoever settles (a start, a set
    // putting its own files back or letting its old ones go, a save settling a waiting journal):
    // a settle killed or stopped half-way is then finished by the next start as decided, never
    // taken for a set whose files were replaced since. Only a journal read with this very decision
    // needs no writing. A decision that cannot be written stops it before anything is touched.
    // (A journal that names no file, only folders made, can only be put back.)
    const bool onDisk = (journal.written > 0 && journal.decision == plan.decision) || journal.files.empty();
    journal.decision = plan.decision;
    if (!path.empty() && !onDisk && !plan.steps.empty() && !WriteFileSetJournal(path, journal)) {
        failed = {"writing its record " + path, errno != 0 ? errno : EIO};
        return Settled::Failed;
    }
    const auto stop = [&failed](const std::string& step) {
        failed = {step, errno != 0 ? errno : EIO};
        return Settled::Failed;
    };
    // The list's lines of the set's scratch names (its temporaries and second names, which are
    // gone once it is settled) go first, while their folders are there to tell their real paths:
    // until the settle is done, the journal names those files and keeps them from every clean-up.
    std::set<std::string> removed;
    for (const FileSetJournal::File& file : journal.files) {
        removed.insert(file.temporary);
        if (!file.backup.empty())
            removed.insert(file.backup);
    }
    if (!removed.empty())
        EditScratchList([&removed](std::vector<std::string>& lines) {
            std::erase_if(lines, [&removed](const std::string& line) {
                return removed.contains(line) || removed.contains(RealPathOf(line));
            });
        });
    for (const SettleStep& step : plan.steps) {
        errno = 0;
        switch (step.kind) {
        case SettleStep::Rename:
            if (!act.rename(step.path, step.to))
                return stop(Described(step));
            break;
        case SettleStep::Unlink:
            // A name already gone is as good as removed.
            if (!act.unlink(step.path) && errno != ENOENT)
                return stop(Described(step));
            break;
        case SettleStep::EmptyFolder:
            // What the set's writers left in it, as the scratch-file list names it.
            if (!act.removeScratchFilesIn(step.path))
                return stop("removing the scratch files in " + step.path);
            [[fallthrough]];
        case SettleStep::RemoveFolder:
            // Only while empty: a folder that holds files since is no longer the set's to remove.
            if (!act.removeFolder(step.path) && errno != ENOTEMPTY && errno != EEXIST && errno != ENOENT)
                return stop(Described(step));
            break;
        }
    }
    std::set<std::string> synced(plan.folders.begin(), plan.folders.end());
    for (const SettleStep& step : plan.steps)
        if (step.kind == SettleStep::RemoveFolder || step.kind == SettleStep::EmptyFolder)
            synced.insert(FolderOf(step.path));
    for (const std::string& folder : synced)
        if (LookAt(folder).exists && !act.syncFolder(folder)) {
            stop("saving the changes to the folder " + folder);
            failed.stepsTaken = true;
            return Settled::Failed;
        }
    return plan.outcome;
}

bool TakeOutOfJournal(const std::string& path, const std::set<std::string>& targets) {
    FileSetJournal waiting;
    if (const JournalRead read = ReadFileSetJournal(path, waiting);
        read != JournalRead::Read && read != JournalRead::Foreign)
        return false;
    std::vector<std::string> copies;
    std::erase_if(waiting.files, [&targets, &copies](const FileSetJournal::File& file) {
        if (!targets.contains(file.target) || FolderReach(file) != Reach::There)
            return false;
        if (!file.backup.empty() && IsTheFile(LookAt(file.backup), file.backup, file.oldFile, true))
            copies.push_back(file.backup);
        if (IsTheFile(LookAt(file.temporary), file.temporary, file.made, true))
            copies.push_back(file.temporary);
        return true;
    });
    // What is left of it is on disk before the copies go: a kill between leaves them to the
    // clean-up of scratch files, which no journal keeps from them any more.
    if (!WriteFileSetJournal(path, waiting))
        return false;
    bool removed = true;
    for (const std::string& copy : copies)
        removed = (::unlink(copy.c_str()) == 0 || errno == ENOENT) && removed;
    if (waiting.files.empty() && removed && SyncFoldersOf(copies))
        ::unlink(path.c_str());
    return true;
}
