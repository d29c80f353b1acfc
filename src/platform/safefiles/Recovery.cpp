#include "Recovery.h"

#include "FileIdentity.h"
#include "FileSetJournal.h"
#include "JournalFolder.h"
#include "SafeFileSet.h"
#include "ScratchFiles.h"
#include "SettleFiles.h"
#include "SettleNotices.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

const std::string kCutShort = "A save of several files was cut short. ";

// The same of the names a journal holds, told apart by their pattern. Linear in the names, however
// many a damaged journal holds.
std::string FilesAndOldFiles(const std::vector<std::string>& names) {
    // A scratch name is a target's scratch prefix and six letters or digits.
    std::unordered_set<std::string> prefixes;
    for (const std::string& name : names)
        prefixes.insert(FolderOf(name) + "/" + ScratchPrefix(name));
    const auto isScratch = [&prefixes](const std::string& name) {
        constexpr std::size_t kRandom = 6;
        return name.size() > kRandom && prefixes.contains(name.substr(0, name.size() - kRandom)) &&
               std::all_of(name.end() - kRandom, name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    };
    std::vector<std::string> targets;
    std::vector<std::string> scratch;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names)
        if (seen.insert(name).second)
            (isScratch(name) ? scratch : targets).push_back(name);
    return MixedAndOldFiles(targets, scratch);
}

// The folder a gone folder of the set was moved (renamed) to beside it: the one in the folder that
// held it where a file of the set lies under its name, proven the set's by its identity; "" when
// none is found there.
std::string MovedBeside(const std::string& gone, const FileSetJournal& journal) {
    const std::string parent = FolderOf(gone);
    DIR* dir = ::opendir(parent.c_str());
    if (!dir)
        return {};
    std::string moved;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || entry->d_type == DT_REG)
            continue;
        const std::string there = parent + "/" + name;
        for (const FileSetJournal::File& file : journal.files) {
            if (FolderOf(file.target) != gone)
                continue;
            // (A scratch name proves a file by its name and size; under the target's name only the
            // new file renamed in, by its identity, counts.)
            const auto holds = [&there](const std::string& path, const FileIdentity& id, bool ownName) {
                const std::string at = there + "/" + NameOf(path);
                return id.known() && IsTheFile(LookAt(at), at, id, ownName);
            };
            if (holds(file.temporary, file.made, true) || holds(file.target, file.made, false) ||
                (!file.backup.empty() && holds(file.backup, file.oldFile, true))) {
                moved = there;
                break;
            }
        }
        if (!moved.empty())
            break;
    }
    ::closedir(dir);
    return moved;
}

// What the user is told of a set whose files are gone from a disk that is there: which they were,
// and where what the set kept of the old ones lies. A folder of them that is gone may have been
// moved (renamed) whole, its files then a mix of old and new ones: the hidden files the set left
// are named, so that the user can find them there (those found in the folder it was moved to beside
// it, or, when it is not found, every one it may hold), with those it left in folders still there.
std::string DeletedOrMovedFiles(const FileSetJournal& journal) {
    struct Left {
        std::vector<std::string> old, made; // the old files' second names, the new files' scratch names
    };
    std::vector<std::string> targets;
    std::vector<std::string> old;
    std::vector<std::string> gone;      // folders, in the order met
    std::vector<std::string> madeThere; // new files not in place in folders that are there
    std::map<std::string, Left> left;
    for (const FileSetJournal::File& file : journal.files) {
        targets.push_back(file.target);
        if (!file.backup.empty())
            old.push_back(file.backup);
        const std::string folder = FolderOf(file.target);
        if (LookAt(folder).exists) {
            if (LookAt(file.temporary).exists)
                madeThere.push_back(file.temporary + " (a new " + NameOf(file.target) + ")");
            continue;
        }
        if (std::find(gone.begin(), gone.end(), folder) == gone.end())
            gone.push_back(folder);
    }
    std::string text = "\nThey were:" + PathLines(targets) + MixedAndOldFiles({}, old);
    for (const std::string& folder : gone) {
        const std::string moved = MovedBeside(folder, journal);
        // Where it is now, a name counts only when it is there; where it is not known, each may be.
        const auto there = [&moved](const std::string& path) {
            return moved.empty() || LookAt(moved + "/" + NameOf(path)).exists;
        };
        Left& files = left[folder];
        for (const FileSetJournal::File& file : journal.files) {
            if (FolderOf(file.target) != folder)
                continue;
            if (!file.backup.empty() && there(file.backup))
                files.old.push_back(NameOf(file.backup) + " (the old " + NameOf(file.target) + ")");
            if (there(file.temporary))
                files.made.push_back(NameOf(file.temporary) + " (a new " + NameOf(file.target) + ")");
        }
        text += "\nIf you moved the folder " + folder + (moved.empty() ? "" : " (it is now " + moved + ")") +
                ", its files may be a mix of old and new ones. The save left hidden files in it: put each "
                "old file back over its file, then delete the new ones not in place.";
        if (!files.old.empty())
            text += "\nThe old files:" + PathLines(files.old);
        std::vector<std::string> made = files.made;
        made.insert(made.end(), madeThere.begin(), madeThere.end());
        madeThere.clear(); // named once
        if (!made.empty())
            text += "\nThe new ones, where not in place:" + PathLines(made);
    }
    return text;
}

std::vector<std::string> NamesOf(const FileSetJournal& journal) {
    std::vector<std::string> names;
    for (const FileSetJournal::File& file : journal.files) {
        names.push_back(file.target);
        if (!file.backup.empty())
            names.push_back(file.backup);
    }
    return names;
}

// The name SetAside gives path now: the first of path + suffix, then with "-2", "-3" ..., not taken.
std::string AsideName(const std::string& path, const std::string& suffix) {
    for (int n = 1; n < 100; ++n) {
        std::string to = path + suffix;
        if (n > 1)
            to.append("-").append(std::to_string(n));
        struct stat st {};
        if (::lstat(to.c_str(), &st) != 0)
            return to;
    }
    return std::string();
}

} // namespace

std::string ScratchListNotice() {
    // A list that is not a file would stop every save into a folder the user chose.
    const std::string list = ScratchFileListPath();
    struct stat st {};
    if (list.empty() || ::lstat(list.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    const std::string aside = SetAside(list, ".damaged");
    return aside.empty() ? "The list of scratch files " + list +
                               " is not a file and could not be set aside: files cannot be saved into "
                               "folders you choose until it is removed."
                         : "The list of scratch files " + list +
                               " was not a file; it has been set aside as " + aside + ".";
}

void StartNotices::setAside(const std::string& path, const std::string& suffix, const std::string& why,
                            const std::string& files, const std::string& asideAs,
                            const std::string& notAside) {
    const std::string aside = AsideName(path, suffix);
    asides.emplace_back(path, suffix);
    told.push_back(kCutShort + why + (aside.empty() ? notAside : asideAs + aside + ".") + files);
}

std::vector<WaitingJournal> ReadWaitingJournals(StartNotices& notices) {
    // The Data folder is read once for every kind of journal.
    const JournalFolderFiles found = ReadJournalFolder();
    for (const std::string& journal : found.written)
        RemoveLeftoverTemporaryFiles(journal);
    notices.retired = found.retired;
    std::vector<WaitingJournal> journals;
    for (const std::string& path : found.journals) {
        FileSetJournal journal;
        const JournalRead read = ReadFileSetJournal(path, journal);
        if (read == JournalRead::Gone || read == JournalRead::Passing)
            continue; // left for the next start
        if (read == JournalRead::Foreign) {
            // Left to the program folder that wrote it; this one, a copy of that one made before
            // the save was settled, is told that its own copies of those files may be mixed.
            if (std::string copied = CopiedDuringSaveNotice(journal); !copied.empty())
                notices.told.push_back(std::move(copied));
            continue;
        }
        if (read == JournalRead::Read) {
            journals.push_back({path, std::move(journal)});
            continue;
        }
        // Kept, under a name no start reads again; the names in it stay out of every clean-up.
        notices.setAside(path, read == JournalRead::Old ? ".unsettled" : ".damaged",
                         "Its record " + path +
                             (read == JournalRead::Old ? " was written by an earlier version of the program"
                                                       : " is damaged") +
                             ", so nothing was changed by it",
                         FilesAndOldFiles(PathsNamedIn(path)), "; it is set aside as ");
    }
    // The newest first: a later save of files that an older journal names, killed before its files
    // were all in place, puts back the very files the older one left, which it then settles.
    std::stable_sort(journals.begin(), journals.end(),
                     [](const auto& a, const auto& b) { return a.journal.written > b.journal.written; });
    return journals;
}

std::vector<JournalSettled>
SettleNewestFirst(std::vector<WaitingJournal>& journals,
                  const std::function<std::optional<bool>(const std::string&)>& recorded) {
    std::vector<JournalSettled> settled;
    std::set<std::string> gone; // taken out whole by a later journal's files
    for (WaitingJournal& waiting : journals) {
        if (gone.contains(waiting.path))
            continue;
        JournalSettled result{waiting.path, waiting.journal, Settled::Unproven, {}};
        result.outcome = SettleFiles(result.journal, waiting.path, recorded, nullptr, &result.failure);
        if (result.outcome == Settled::KeptNew) {
            // Its new files are all in place: they are taken out of an older journal that names them,
            // which then settles the files it keeps.
            std::set<std::string> targets;
            for (const FileSetJournal::File& file : result.journal.files)
                targets.insert(file.target);
            for (WaitingJournal& older : journals)
                if (older.path != waiting.path && !gone.contains(older.path) &&
                    older.journal.written <= waiting.journal.written &&
                    std::any_of(older.journal.files.begin(), older.journal.files.end(),
                                [&targets](const auto& file) { return targets.contains(file.target); }) &&
                    TakeOutOfJournal(older.path, targets) &&
                    ReadFileSetJournal(older.path, older.journal) != JournalRead::Read)
                    gone.insert(older.path);
        }
        if (result.outcome == Settled::KeptNew || result.outcome == Settled::PutBack)
            ::unlink(waiting.path.c_str());
        settled.push_back(std::move(result));
    }
    return settled;
}

void StartNotices::tellOf(const JournalSettled& settled) {
    const FileSetJournal& journal = settled.journal;
    switch (settled.outcome) {
    case Settled::KeptNew:
    case Settled::PutBack:
        break;
    case Settled::Unreachable:
        told.push_back(kCutShort +
                       "Its files cannot be reached now (is their disk there? another disk, or another " +
                       "folder, is not theirs); the program settles them at a start when they are there." +
                       FilesAndOldFiles(NamesOf(journal)));
        break;
    case Settled::Unknown:
        told.push_back(kCutShort +
                       "Whether it was finished cannot be told now (the program's database could "
                       "not be read); the program looks again at the next start." +
                       FilesAndOldFiles(NamesOf(journal)));
        break;
    case Settled::Failed:
        if (journal.decision == FileSetJournal::Decision::KeepNew)
            told.push_back(kCutShort + "Its new files are all in place, but " + FailedStep(settled.failure) +
                           "; the program removes the old copies at the next start.");
        else
            told.push_back(kCutShort + NotSettledNotice(journal, settled.path, settled.failure));
        break;
    case Settled::Deleted: {
        const bool some = std::any_of(journal.files.begin(), journal.files.end(),
                                      [](const auto& file) { return LookAt(file.target).exists; });
        setAside(settled.path, ".unsettled",
                 std::string(some ? "Some of its files" : "Its files") +
                     " have been deleted or moved (their disk is there), so nothing was changed",
                 DeletedOrMovedFiles(journal));
        break;
    }
    case Settled::Unproven:
        setAside(settled.path, ".unsettled",
                 "Its files are not as it left them (replaced since?), so they were left alone",
                 FilesAndOldFiles(NamesOf(journal)));
        break;
    }
}

void StartNotices::tellOfRetired() {
    // Journals an earlier version of the program retired when some of their files were saved
    // again: told of once. Those of its files that were saved again are whole; the others are as it
    // left them, and what it kept of the files before it is still there.
    for (const std::string& path : retired)
        if (FileSetJournal journal; ReadFileSetJournal(path, journal) != JournalRead::Foreign)
            setAside(path, ".unsettled",
                     "Some of its files were saved again before it could be settled, so it can no longer be; "
                     "its other files were left as it left them",
                     FilesAndOldFiles(PathsNamedIn(path)), kSetAsideAs, "; its record is " + path + ".");
}

std::string StartNotices::tell(const std::function<void(const std::string&)>& to) {
    std::string notice;
    for (const std::string& text : told)
        notice += (notice.empty() ? "" : "\n\n") + text;
    // Journals are set aside only once the user has been told of them: a start killed with its
    // notice on screen tells again.
    if (to && !notice.empty())
        to(notice);
    for (const auto& [path, suffix] : asides)
        SetAside(path, suffix);
    return notice;
}

namespace {

// A put-back that stopped at a step (a refusal that may pass: a busy disk, a rename refused once) is
// tried once more, from its journal as written with its decision, before the user is told.
void TryFailedOnceMore(std::vector<JournalSettled>& settled,
                       const std::function<std::optional<bool>(const std::string&)>& recorded) {
    for (JournalSettled& result : settled) {
        FileSetJournal again;
        if (result.outcome != Settled::Failed || ReadFileSetJournal(result.path, again) != JournalRead::Read)
            continue;
        SettleFailure failure;
        const Settled outcome = SettleFiles(again, result.path, recorded, nullptr, &failure);
        result.outcome = outcome;
        result.journal = std::move(again);
        result.failure = failure;
        if (outcome == Settled::KeptNew || outcome == Settled::PutBack)
            ::unlink(result.path.c_str());
    }
}

// The files in the program folder or its Data folder that a put-back left a mix of old and new ones: those of
// journals whose old files could not all be put back (a put-back whose steps were all taken, its folder's
// sync alone refused, left them whole, as did a settle that keeps the new files).
std::vector<std::string> MixedInProgramFolder(const std::vector<JournalSettled>& settled) {
    std::vector<std::string> mixed;
    const std::string program = RealProgramFolder();
    if (program.empty())
        return mixed;
    // The Data folder (the tickets store) may lie elsewhere, behind a link.
    const std::string data = RealJournalFolder();
    const auto ours = [&program, &data](const std::string& target) {
        return LiesIn(target, program) || LiesIn(target, data);
    };
    for (const JournalSettled& result : settled) {
        if (result.outcome != Settled::Failed || result.failure.stepsTaken ||
            result.journal.decision == FileSetJournal::Decision::KeepNew)
            continue;
        for (const FileSetJournal::File& file : result.journal.files)
            if (ours(file.target) && std::find(mixed.begin(), mixed.end(), file.target) == mixed.end())
                mixed.push_back(file.target);
    }
    return mixed;
}

} // namespace

std::string RecoverInterruptedFileSets(const std::function<std::optional<bool>(const std::string&)>& recorded,
                                       const std::function<void(const std::string&)>& tell,
                                       std::vector<std::string>* mixedHere) {
    StartNotices notices;
    if (std::string list = ScratchListNotice(); !list.empty())
        notices.told.push_back(std::move(list));
    std::vector<WaitingJournal> journals = ReadWaitingJournals(notices);
    std::vector<JournalSettled> settled = SettleNewestFirst(journals, recorded);
    TryFailedOnceMore(settled, recorded);
    if (mixedHere)
        *mixedHere = MixedInProgramFolder(settled);
    for (const JournalSettled& result : settled)
        notices.tellOf(result);
    notices.tellOfRetired();
    if (const std::string list = ScratchFileListPath(); !list.empty())
        SyncFoldersOf({list});
    return notices.tell(tell);
}

std::string RecoverFilesAtStart(const std::function<std::optional<bool>(const std::string&)>& recorded,
                                const std::function<void(const std::string&)>& tell,
                                std::vector<std::string>* mixedHere) {
    // The sets first: the clean-up would otherwise take the old files they kept.
    std::string notice = RecoverInterruptedFileSets(recorded, tell, mixedHere);
    InstallWaitingJournalHook();
    if (const std::string data = JournalFolder(); !data.empty())
        RemoveLeftoverTemporaryFilesIn(data);
    RemoveListedScratchFiles();
    return notice;
}
