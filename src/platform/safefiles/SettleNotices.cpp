#include "SettleNotices.h"

#include "ProgramStamp.h"

#include <cstring>
#include <sys/stat.h>

namespace {

// How many names of a kind a notice shows; the rest are counted.
constexpr std::size_t kNamesShown = 5;

} // namespace

// Paths, one a line: the first few, then how many more.
std::string PathLines(const std::vector<std::string>& paths) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < kNamesShown; ++i)
        text.append("\n").append(paths[i]);
    if (paths.size() > kNamesShown)
        text.append("\n(and ").append(std::to_string(paths.size() - kNamesShown)).append(" more)");
    return text;
}

// What the user is told of a set that could not be settled: the files that may be a mix of old and
// new ones (mixed), and the old files' second names (scratch) that are there (those beyond the first
// few counted), each part on lines of its own after a line end; "" when there are none.
std::string MixedAndOldFiles(const std::vector<std::string>& mixed, const std::vector<std::string>& scratch) {
    std::vector<std::string> old;
    for (const std::string& name : scratch) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            old.push_back(name);
    }
    std::string text;
    if (!mixed.empty())
        text = "\nThese files may be a mix of old and new ones:" + PathLines(mixed);
    if (!old.empty())
        text += "\nThe old files lie in:" + PathLines(old);
    return text;
}

std::string FailedStep(const SettleFailure& failure) {
    return failure.step + " failed (" + std::strerror(failure.error != 0 ? failure.error : EIO) + ")";
}

namespace {

// What the user is told of a set whose settle stopped: the files that may be a mix of old and new
// ones, as they are now (those whose old file is not in place, and those that had none and hold
// their new one), and where the old ones lie.
std::string MixedFilesOf(const FileSetJournal& journal) {
    std::vector<std::string> mixed;
    std::vector<std::string> old;
    for (const FileSetJournal::File& file : journal.files) {
        const Look target = LookAt(file.target);
        const Look backup = file.backup.empty() ? Look{} : LookAt(file.backup);
        // The settle's own rule for an old file still in place.
        const bool isMixed =
            file.old == FileSetJournal::OldFile::None
                ? target.exists
                : backup.exists && !TargetHoldsOldFile(file, target, LookAt(file.temporary), backup);
        if (isMixed)
            mixed.push_back(file.target);
        if (!file.backup.empty())
            old.push_back(file.backup);
    }
    return MixedAndOldFiles(mixed, old);
}

} // namespace

std::string NotSettledNotice(const FileSetJournal& journal, const std::string& path,
                             const SettleFailure& failure) {
    const std::string again = path.empty() ? std::string(".") : " (its record of them is " + path + ").";
    const std::string files = MixedFilesOf(journal);
    // Every old file back, only the sync of their folder failed: a power cut could still undo it.
    if (failure.stepsTaken)
        return "The old files have been put back, but " + FailedStep(failure) +
               ", so a power cut could still undo that; the program saves it again at the next start" +
               again + files;
    std::string text = "The old files could not all be put back";
    if (!failure.step.empty())
        text += ": " + FailedStep(failure);
    text += ". The program tries again at the next start" + again;
    return text + files;
}

std::string CopiedDuringSaveNotice(const FileSetJournal& journal) {
    if (!journal.foreignWriter)
        return {};
    const std::string& writer = journal.foreignWriter->folder;
    const std::string here = RealProgramFolder();
    if (writer.empty() || here.empty() || writer == here)
        return {};
    // A path in the writer's folder, as this folder's copy of it; "" for one outside it.
    const auto copyOf = [&](const std::string& path) {
        return LiesIn(path, writer) ? here + path.substr(writer.size()) : std::string();
    };
    std::vector<std::string> mixed;
    std::vector<std::string> old;
    for (const FileSetJournal::File& file : journal.files) {
        const std::string target = copyOf(file.target);
        const std::string backup = file.backup.empty() ? std::string() : copyOf(file.backup);
        struct stat st {};
        if (!backup.empty() && ::lstat(backup.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            old.push_back(backup);
        if (!target.empty() && ::lstat(target.c_str(), &st) == 0)
            mixed.push_back(target);
    }
    if (old.empty())
        return {};
    return "This program folder was copied from " + writer +
           " while a save of several files there was under way or cut short, so its copies of those files "
           "may be a mix of old and new ones. The program leaves them as they are here. To have whole "
           "files, start the program in " +
           writer +
           " first, which settles that save, then copy the folder again; or load your project here again." +
           MixedAndOldFiles(mixed, old);
}
