#include "Recovery.h"

#include "FileIdentity.h"
#include "FileSetJournal.h"
#include "JournalFolder.h"
#include "SafeFileWriter.h"
#include "ScratchFiles.h"
#include "SettleFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

// How many names of a kind a notice shows; the rest are counted.
constexpr std::size_t kNamesShown = 5;

// Paths, one a line: the first few, then how many more.
std::string Lines(const std::vector<std::string>& paths) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < kNamesShown; ++i)
        text.append("\n").append(paths[i]);
    if (paths.size() > kNamesShown)
        text.append("\n(and ").append(std::to_string(paths.size() - kNamesShown)).append(" more)");
    return text;
}

// What the user is told of a set that could not be settled: the files that may be a mix of old and
// new ones, and the old files' second names that are there. Linear in the names, however many a
// damaged journal holds.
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
    std::vector<std::string> old;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second)
            continue;
        if (!isScratch(name)) {
            targets.push_back(name);
        } else if (old.size() <= kNamesShown) {
            struct stat st {};
            if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                old.push_back(name);
        } else {
            old.push_back(name); // counted, not shown
        }
    }
    std::string text = "These files may be a mix of old and new ones:" + Lines(targets);
    if (!old.empty())
        text += "\nThe old files lie in:" + Lines(old);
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

std::string FailedStep(const SettleFailure& failure) {
    return failure.step + " failed (" + std::strerror(failure.error != 0 ? failure.error : EIO) + ")";
}

} // namespace

std::string NotSettledNotice(const FileSetJournal& journal, const std::string& path,
                             const SettleFailure& failure) {
    std::string text = "The old files could not all be put back";
    if (!failure.step.empty())
        text += ": " + FailedStep(failure);
    text += ". The program tries again at the next start" +
            (path.empty() ? std::string(".") : " (its record of them is " + path + ").");
    return text + "\n" + FilesAndOldFiles(NamesOf(journal));
}

std::string
RecoverInterruptedFileSets(const std::function<std::optional<bool>(const std::string&)>& recorded) {
    std::vector<std::string> told;
    // A list that is not a file would stop every save into a folder the user chose.
    const std::string list = ScratchFileListPath();
    struct stat st {};
    if (!list.empty() && ::lstat(list.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const std::string aside = SetAside(list, ".damaged");
        told.push_back(aside.empty() ? "The list of scratch files " + list +
                                           " is not a file and could not be set aside: files cannot be saved "
                                           "into folders you choose until it is removed."
                                     : "The list of scratch files " + list +
                                           " was not a file; it has been set aside as " + aside + ".");
    }
    const std::string cutShort = "A save of several files was cut short. ";
    const auto setAside = [&](const std::string& path, const std::string& why,
                              const FileSetJournal& journal) {
        const std::string aside = SetAside(path, ".unsettled");
        told.push_back(
            cutShort + why +
            (aside.empty() ? std::string(".") : "; its record has been set aside as " + aside + ".") + "\n" +
            FilesAndOldFiles(NamesOf(journal)));
    };
    // The Data folder is read once for every kind of journal.
    const JournalFolderFiles found = ReadJournalFolder();
    for (const std::string& journal : found.written)
        RemoveLeftoverTemporaryFiles(journal);
    for (const std::string& path : found.retired) {
        // Its files were saved anew before it could be settled: it changed nothing since, and what
        // it kept of the files before it is still there.
        const std::vector<std::string> names = PathsNamedIn(path);
        const std::string aside = SetAside(path, ".unsettled");
        told.push_back(cutShort + "The same files were saved again before it could be settled, so it " +
                       "changed nothing" +
                       (aside.empty() ? "; its record is " + path + "."
                                      : "; its record has been set aside as " + aside + ".") +
                       (names.empty() ? std::string() : std::string("\n").append(FilesAndOldFiles(names))));
    }
    for (const std::string& path : found.journals) {
        FileSetJournal journal;
        const JournalRead read = ReadFileSetJournal(path, journal);
        if (read == JournalRead::Gone || read == JournalRead::Passing)
            continue; // left for the next start
        if (read != JournalRead::Read) {
            // Kept, under a name no start reads again; the names in it stay out of every clean-up.
            const std::vector<std::string> names = PathsNamedIn(path);
            const std::string aside = SetAside(path, read == JournalRead::Old ? ".unsettled" : ".damaged");
            told.push_back(
                cutShort + "Its record " + path +
                (read == JournalRead::Old ? " was written by an earlier version of the program"
                                          : " is damaged") +
                ", so nothing was changed by it" +
                (aside.empty() ? std::string(".") : "; it has been set aside as " + aside + ".") +
                (names.empty() ? std::string() : std::string("\n").append(FilesAndOldFiles(names))));
            continue;
        }
        SettleFailure failure;
        switch (SettleFiles(journal, path, recorded, nullptr, &failure)) {
        case Settled::KeptNew:
        case Settled::PutBack:
            ::unlink(path.c_str());
            break;
        case Settled::Unreachable:
            told.push_back(cutShort + "Its files cannot be reached now (is their disk there?); the program " +
                           "settles them at a start when they are there.\n" +
                           FilesAndOldFiles(NamesOf(journal)));
            break;
        case Settled::Unknown:
            told.push_back(cutShort +
                           "Whether it was finished cannot be told now (the program's database could "
                           "not be read); the program looks again at the next start.\n" +
                           FilesAndOldFiles(NamesOf(journal)));
            break;
        case Settled::Failed:
            if (journal.decision == FileSetJournal::Decision::KeepNew)
                told.push_back(cutShort + "Its new files are all in place, but " + FailedStep(failure) +
                               "; the program removes the old copies at the next start.");
            else
                told.push_back(cutShort + NotSettledNotice(journal, path, failure));
            break;
        case Settled::Deleted:
            setAside(path, "Its files have been deleted (their disk is there), so nothing was changed",
                     journal);
            break;
        case Settled::Unproven:
            setAside(path, "Its files are not as it left them (replaced since?), so they were left alone",
                     journal);
            break;
        }
    }
    if (!list.empty())
        SyncFoldersOf({list});
    std::string notice;
    for (const std::string& text : told)
        notice += (notice.empty() ? "" : "\n\n") + text;
    return notice;
}

std::string RecoverFilesAtStart(const std::function<std::optional<bool>(const std::string&)>& recorded) {
    // The sets first: the clean-up would otherwise take the old files they kept.
    std::string notice = RecoverInterruptedFileSets(recorded);
    if (const std::string program = RealProgramFolder(); !program.empty()) {
        RemoveLeftoverTemporaryFilesIn(program);
        RemoveLeftoverTemporaryFilesIn(program + "/Data");
    }
    RemoveListedScratchFiles();
    return notice;
}
