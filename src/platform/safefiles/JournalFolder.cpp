/*
 * Sorts the names in the journal folder by their pattern, reads a journal into NUL-ended fields,
 * and turns paths into their stored form and back. To find the paths a journal names, its bytes
 * are read and split, a leading stamp tells which program folder its relative paths belong to, and
 * each remaining field is restored and kept if it is absolute. That route tolerates damage and
 * would rather name too many paths than too few, since its result shields files from removal.
 * Nothing is remembered between calls: each one looks at the disk again.
 */
#include "JournalFolder.h"

#include "FileIdentity.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kPrefix = "FileSet-";
constexpr std::string_view kSuffix = ".journal";
constexpr std::size_t kRandom = 6;
// 8 + 6 + 8 = 22 characters; the checks below cut names at this length.
constexpr std::size_t kJournalName = kPrefix.size() + kRandom + kSuffix.size();
constexpr std::size_t kLargestJournal = 16 << 20;
// Leads a path in the journal folder that lies outside the program folder (a Data folder that is a
// symbolic link): such a path is read against the folder the journal lies in, wherever it was
// moved or restored to with its link.
constexpr std::string_view kInJournalFolder = "Data:";

// "FileSet-XXXXXX.journal.retired", with "-N" added where that name was taken.
bool IsRetiredName(const std::string& name) {
    constexpr std::string_view kRetired = ".retired";
    // The length is tested first, so the compare below starts within the name.
    // "FileSet-AbC123.journal.retired-2" passes, while a bare "-" at the end or letters after it
    // do not.
    if (name.size() < kJournalName + kRetired.size() || !IsJournalName(name.substr(0, kJournalName)) ||
        name.compare(kJournalName, kRetired.size(), kRetired) != 0)
        return false;
    const std::string rest = name.substr(kJournalName + kRetired.size());
    return rest.empty() ||
           (rest.size() > 1 && rest[0] == '-' && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }));
}

} // namespace

bool IsProgramsOwnFolder(const std::string& folder) {
    const std::string program = RealProgramFolder();
    // With "/" as the program folder, every folder directly under the root would count as the
    // program's own.
    if (program.empty() || program == "/")
        return false;
    return folder == program || FolderOf(folder) == program || folder == RealJournalFolder();
}

bool IsJournalName(const std::string& name) {
    return name.size() == kJournalName && name.starts_with(kPrefix) && name.ends_with(kSuffix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(kSuffix.size()),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string JournalPathNamed(const std::string& random) {
    const std::string folder = JournalFolder();
    return folder.empty() ? folder : folder + "/" + std::string(kPrefix) + random + std::string(kSuffix);
}

JournalFolderFiles ReadJournalFolder() {
    JournalFolderFiles files;
    const std::string folder = JournalFolder();
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return files;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The prefix alone is enough here, so names with endings such as ".damaged" or
        // ".unsettled" are listed too, and a journal also stands in one of the narrower lists
        // below.
        if (name.starts_with(kPrefix))
            files.named.push_back(folder + "/" + name);
        // A hidden name counts by its first 22 characters after the dot: ".FileSet-AbC123.journal"
        // with anything behind it is listed as the path of FileSet-AbC123.journal, which need not
        // exist itself.
        if (IsJournalName(name))
            files.journals.push_back(folder + "/" + name);
        else if (IsRetiredName(name))
            files.retired.push_back(folder + "/" + name);
        else if (name[0] == '.' && IsJournalName(name.substr(1, kJournalName)))
            files.written.push_back(folder + "/" + name.substr(1, kJournalName));
    }
    ::closedir(dir);
    std::sort(files.journals.begin(), files.journals.end());
    std::sort(files.retired.begin(), files.retired.end());
    return files;
}

int ReadJournalBytes(const std::string& path, std::string& bytes, struct stat& st) {
    // O_NONBLOCK keeps the open from waiting on a FIFO under a journal's name, and O_NOFOLLOW
    // makes it fail on a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kLargestJournal)
        error = EINVAL;
    char chunk[4096];
    // The limit is tested again while reading, as the file may grow after fstat. Bytes are
    // appended to what the caller passed in, and those read before an error stay there, which
    // PathsNamedIn makes use of.
    while (error == 0 && bytes.size() <= kLargestJournal) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        // A read interrupted by a signal (EINTR) is simply tried again.
        if (n > 0)
            bytes.append(chunk, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    return error != 0 ? error : bytes.size() > kLargestJournal ? EINVAL : 0;
}

std::vector<std::string> SplitJournalFields(const std::string& bytes, bool& whole) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        fields.push_back(bytes.substr(start, end - start));
    // Text after the last NUL is dropped and only shows here: "a\0b\0" gives a and b and is whole,
    // "a\0b" gives a alone and is not. Empty input is whole, with no fields.
    whole = start == bytes.size();
    return fields;
}

std::string StoredJournalPath(const std::string& path, const std::string& program) {
    // The "/" after the folder stays: with program /opt/app, /opt/app/Data/x becomes "./Data/x".
    // This test comes first, so a Data folder really inside the program folder is stored in that
    // form.
    if (LiesIn(path, program))
        return std::string(".").append(path, program.size());
    if (const std::string data = RealJournalFolder(); LiesIn(path, data))
        return std::string(kInJournalFolder).append(path, data.size());
    return path;
}

std::string RestoredJournalPath(const std::string& field, const std::string& program) {
    // Takes off only the ".", so "./Data/x" under /opt/app gives /opt/app/Data/x again. Without a
    // program folder the field comes back as it is, still relative, and PathsNamedIn then drops
    // it.
    if (field.starts_with("./") && !program.empty())
        return program + field.substr(1);
    if (field.starts_with(kInJournalFolder) && field.size() > kInJournalFolder.size() &&
        field[kInJournalFolder.size()] == '/') {
        if (const std::string data = RealJournalFolder(); !data.empty())
            return data + field.substr(kInJournalFolder.size());
    }
    return field;
}

std::set<std::string> PathsNamedByJournals() {
    std::set<std::string> named;
    for (const std::string& journal : ReadJournalFolder().named)
        for (const std::string& path : PathsNamedIn(journal))
            named.insert(path);
    return named;
}

std::vector<std::string> PathsNamedIn(const std::string& journal) {
    std::string bytes;
    struct stat st {};
    ReadJournalBytes(journal, bytes, st); // what could be read of a damaged one counts too
    bool whole = false;
    const std::vector<std::string> fields = SplitJournalFields(bytes, whole);
    // Its "./" paths are those of the program folder that wrote it. Another program folder's are
    // kept in this one too: a copy of that folder (cp -a, its Data folder a link shared with it)
    // holds the copies of the files it names, the only old ones the copy has, which its start then
    // leaves alone.
    std::vector<std::string> programs{RealProgramFolder()};
    std::size_t from = 0;
    // Fields 2 to 8 are the stamp, so paths are looked for from field 9 on; the stamp's own folder
    // would otherwise pass for a named path. Without a stamp that parses, the search covers every
    // field.
    if (ProgramStamp writer; fields.size() > 1 && fields[1] == "program" && ParseStamp(fields, 2, writer)) {
        if (!WrittenHere(writer, ThisProgramStamp()))
            programs.push_back(writer.folder);
        from = 2 + kStampFields;
    }
    std::vector<std::string> paths;
    // With two program folders a "./" field gives two paths, while an absolute one gives the same
    // path twice in a row, which the comparison with the last entry drops. Fields that are not
    // paths fall out for want of a leading "/".
    for (std::size_t at = from; at < fields.size(); ++at)
        for (const std::string& program : programs)
            if (const std::string path = RestoredJournalPath(fields[at], program);
                !path.empty() && path[0] == '/' && (paths.empty() || paths.back() != path))
                paths.push_back(path);
    return paths;
}
