#include "Recovery.h"

#include "FileIdentity.h"
#include "FileSetJournal.h"
#include "SafeFileWriter.h"
#include "ScratchFiles.h"
#include "SettleFiles.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths, one a line.
std::string Lines(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += "\n" + path;
    return text;
}

// What the user is told of a set that could not be settled: the files that may be a mix of old and
// new ones, and the old files' second names that are there.
std::string FilesAndOldFiles(const std::vector<std::string>& names) {
    std::vector<std::string> targets;
    std::vector<std::string> old;
    for (const std::string& name : names) {
        struct stat st {};
        const bool scratch = std::any_of(names.begin(), names.end(), [&name](const std::string& target) {
            return IsScratchPathOf(name, target);
        });
        if (!scratch && std::find(targets.begin(), targets.end(), name) == targets.end())
            targets.push_back(name);
        else if (scratch && ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            old.push_back(name);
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

} // namespace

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
    for (const std::string& path : FileSetJournalPaths()) {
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
        switch (SettleFiles(journal, path, recorded)) {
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
        case Settled::Unproven: {
            const std::string aside = SetAside(path, ".unsettled");
            told.push_back(
                cutShort + "Its files are not as it left them, so they were left alone" +
                (aside.empty() ? std::string(".") : "; its record has been set aside as " + aside + ".") +
                "\n" + FilesAndOldFiles(NamesOf(journal)));
            break;
        }
        }
    }
    if (!list.empty())
        SyncFoldersOf({list});
    std::string notice;
    for (const std::string& text : told)
        notice += (notice.empty() ? "" : "\n\n") + text;
    return notice;
}
