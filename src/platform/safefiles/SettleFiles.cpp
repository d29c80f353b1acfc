#include "SettleFiles.h"

#include "FileIdentity.h"
#include "SafeFileWriter.h"
#include "ScratchFiles.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Step {
    enum Kind { Rename, Unlink, RemoveFolder, EmptyFolder } kind;
    std::string path;
    std::string to;
};

struct FileLooks {
    Look target, temporary, backup;
};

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
                if (!IsOrCarries(backup, file.oldFile))
                    return std::nullopt;
                if (!target.exists || (renamedIn && IsOrCarries(target, file.made)))
                    steps.push_back({Step::Rename, file.backup, file.target});
                else if (SameFile(target.st, backup.st) ||
                         (temporary.exists && IsOrCarries(target, file.oldFile)))
                    steps.push_back({Step::Unlink, file.backup, {}}); // the target holds the old file
                else
                    return std::nullopt;
            } else if (!target.exists || (!decidedBefore && renamedIn)) {
                return std::nullopt; // the old file is nowhere
            }
        } else if (renamedIn) {
            if (IsOrCarries(target, file.made))
                steps.push_back({Step::Unlink, file.target, {}}); // there was no file before
            else if (!decidedBefore)
                return std::nullopt;
        }
        if (temporary.exists) {
            if (!IsOrCarries(temporary, file.made))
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
            if (!IsOrCarries(looks[i].backup, file.oldFile))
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
        if (folder->identity.known() && FileIdentity::Of(look.st).device == folder->identity.device &&
            FileIdentity::Of(look.st).number == folder->identity.number)
            steps.push_back({Step::EmptyFolder, folder->path, {}});
        // A folder made after the journal named it, before its number could be recorded: only
        // while it is empty.
        else if (!folder->identity.known() && journalWritten > 0 &&
                 static_cast<long long>(look.st.st_ctim.tv_sec) * 1000000000 + look.st.st_ctim.tv_nsec >=
                     journalWritten)
            steps.push_back({Step::RemoveFolder, folder->path, {}});
    }
}

} // namespace

Settled SettleFiles(FileSetJournal& journal, const std::string& path,
                    const std::function<std::optional<bool>(const std::string&)>& recorded) {
    using Decision = FileSetJournal::Decision;
    const bool decidedBefore = journal.decision != Decision::Open;
    std::vector<FileLooks> looks;
    bool nothingThere = true;
    for (const FileSetJournal::File& file : journal.files) {
        // Every folder of the set is there, on its real path; otherwise nothing is touched.
        const Look folder = LookAt(FolderOf(file.target));
        if (!folder.exists || folder.error != 0)
            return Settled::Unreachable;
        if (!S_ISDIR(folder.st.st_mode) || RealPathOf(file.target) != file.target)
            return Settled::Unproven;
        FileLooks look{LookAt(file.target), LookAt(file.temporary),
                       file.backup.empty() ? Look{} : LookAt(file.backup)};
        if (look.target.error != 0 || look.temporary.error != 0 || look.backup.error != 0)
            return Settled::Unreachable;
        if (look.target.exists && S_ISDIR(look.target.st.st_mode))
            return Settled::Unproven;
        nothingThere = nothingThere && !look.target.exists && !look.temporary.exists && !look.backup.exists;
        looks.push_back(look);
    }
    // A folder that is only where a disk is mounted, the disk not there.
    if (!decidedBefore && !journal.files.empty() && nothingThere)
        return Settled::Unreachable;

    if (!decidedBefore) {
        bool keep = !journal.files.empty();
        for (std::size_t i = 0; keep && i < journal.files.size(); ++i)
            keep = !looks[i].temporary.exists && looks[i].target.exists;
        if (keep) {
            for (std::size_t i = 0; i < journal.files.size(); ++i)
                if (!IsOrCarries(looks[i].target, journal.files[i].made))
                    return Settled::Unproven;
            if (!journal.awaited.empty()) {
                const std::optional<bool> stored = recorded ? recorded(journal.awaited) : std::nullopt;
                if (!stored)
                    return Settled::Unknown;
                keep = *stored;
            }
        }
        journal.decision = keep ? Decision::KeepNew : Decision::PutBack;
    }
    const bool keep = journal.decision == Decision::KeepNew;
    auto steps = keep ? KeepNewSteps(journal, looks) : PutBackSteps(journal, looks, decidedBefore);
    if (!steps) {
        if (!decidedBefore)
            journal.decision = Decision::Open;
        return Settled::Unproven;
    }
    if (!keep)
        RemoveMadeFolders(journal, journal.written, *steps);
    // Putting back is written down first: a start killed half-way through it must not take the
    // old files it already put back for new ones.
    if (!decidedBefore && !keep && !path.empty() && !steps->empty())
        WriteFileSetJournal(path, journal);
    for (const Step& step : *steps) {
        if (step.kind == Step::Rename)
            std::rename(step.path.c_str(), step.to.c_str());
        else if (step.kind == Step::Unlink)
            ::unlink(step.path.c_str());
        else {
            if (step.kind == Step::EmptyFolder)
                RemoveListedScratchFiles(step.path); // what the set's writers left in it
            ::rmdir(step.path.c_str());              // only while empty
        }
    }
    return keep ? Settled::KeptNew : Settled::PutBack;
}
