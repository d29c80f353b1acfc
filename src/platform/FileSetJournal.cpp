#include "FileSetJournal.h"

#include "Paths.h"
#include "SafeFileWriter.h"
#include "ScratchFiles.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The journal is a list of fields, each ended by a NUL (no path holds one): a header, then
// "folder" PATH IDENTITY for each folder made, "file" TARGET TEMPORARY IDENTITY OLD BACKUP
// IDENTITY for each file (OLD: "none", "linked" or "moved"; an identity is five numbers: disk,
// number, size, seconds and nanoseconds of the modification time), "awaited" ID, "decided" WHAT,
// and "end". The first version ("file set 1") recorded the files' numbers only.
constexpr std::string_view kHeader = "file set 2";
constexpr std::string_view kFirstHeader = "file set 1";
constexpr std::string_view kPrefix = "FileSet-";
constexpr std::string_view kSuffix = ".journal";
constexpr std::size_t kLargestJournal = 16 << 20;

std::string JournalFolder() {
    const QString program = ProgramDir();
    return program.isEmpty() ? std::string() : QFile::encodeName(program).toStdString() + "Data";
}

constexpr std::size_t kRandom = 6;
constexpr std::size_t kJournalName = kPrefix.size() + kRandom + kSuffix.size();

bool IsJournalName(const std::string& name) {
    return name.size() == kJournalName && name.starts_with(kPrefix) && name.ends_with(kSuffix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(kSuffix.size()),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Reads a regular file of at most kLargestJournal bytes without blocking and without following a
// symbolic link; the system's error number when it cannot (EINVAL: not a regular file, too large).
int ReadRegularFile(const std::string& path, std::string& bytes, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kLargestJournal)
        error = EINVAL;
    char chunk[4096];
    while (error == 0 && bytes.size() <= kLargestJournal) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n > 0)
            bytes.append(chunk, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    return error != 0 ? error : bytes.size() > kLargestJournal ? EINVAL : 0;
}

std::vector<std::string> SplitFields(const std::string& bytes, bool& whole) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        fields.push_back(bytes.substr(start, end - start));
    whole = start == bytes.size();
    return fields;
}

// A whole number of at most 2^64-1 in decimal digits, a minus sign before it when negative is
// allowed (and then at most 2^63-1 either way).
template <class Number> bool ParseNumber(const std::string& text, Number& value) {
    constexpr bool kSigned = std::is_signed_v<Number>;
    const bool negative = kSigned && !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 20 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    unsigned long long n = 0;
    for (const char c : digits) {
        const auto digit = static_cast<unsigned long long>(c - '0');
        if (n > (ULLONG_MAX - digit) / 10)
            return false;
        n = n * 10 + digit;
    }
    if (kSigned && n > static_cast<unsigned long long>(LLONG_MAX))
        return false;
    value = negative ? -static_cast<Number>(n) : static_cast<Number>(n);
    return true;
}

// An absolute path without an empty, "." or ".." name in it.
bool IsPlainAbsolutePath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.back() == '/')
        return false;
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name(path.data() + start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        start = end + 1;
    }
    return true;
}

void AddIdentity(const FileIdentity& id, const auto& field) {
    field(std::to_string(id.device));
    field(std::to_string(id.number));
    field(std::to_string(id.size));
    field(std::to_string(id.seconds));
    field(std::to_string(id.nanoseconds));
}

bool ParseIdentity(const std::vector<std::string>& fields, std::size_t at, FileIdentity& id) {
    return ParseNumber(fields[at], id.device) && ParseNumber(fields[at + 1], id.number) &&
           ParseNumber(fields[at + 2], id.size) && ParseNumber(fields[at + 3], id.seconds) &&
           ParseNumber(fields[at + 4], id.nanoseconds);
}

const char* OldFileWord(FileSetJournal::OldFile old) {
    switch (old) {
    case FileSetJournal::OldFile::Linked:
        return "linked";
    case FileSetJournal::OldFile::Moved:
        return "moved";
    case FileSetJournal::OldFile::None:
        break;
    }
    return "none";
}

// The fields of a journal of this version, or false when they are not one.
bool ParseJournal(const std::vector<std::string>& fields, FileSetJournal& journal) {
    if (fields.size() < 2 || fields.front() != kHeader || fields.back() != "end")
        return false;
    constexpr std::size_t kIdentity = 5;
    constexpr std::size_t kFile = 5 + 2 * kIdentity;
    for (std::size_t at = 1; at + 1 < fields.size();) {
        const std::string& kind = fields[at];
        const std::size_t left = fields.size() - 1 - at;
        if (kind == "folder" && left >= 2 + kIdentity) {
            FileSetJournal::Folder folder{fields[at + 1], {}};
            if (!IsPlainAbsolutePath(folder.path) || !ParseIdentity(fields, at + 2, folder.identity))
                return false;
            journal.folders.push_back(folder);
            at += 2 + kIdentity;
        } else if (kind == "file" && left >= kFile) {
            FileSetJournal::File file;
            file.target = fields[at + 1];
            file.temporary = fields[at + 2];
            const std::string& old = fields[at + 3 + kIdentity];
            file.backup = fields[at + 4 + kIdentity];
            file.old = old == "linked"  ? FileSetJournal::OldFile::Linked
                       : old == "moved" ? FileSetJournal::OldFile::Moved
                                        : FileSetJournal::OldFile::None;
            // A journal only ever moves a target's own scratch files over it.
            if (!IsPlainAbsolutePath(file.target) || !IsScratchPathOf(file.temporary, file.target) ||
                !ParseIdentity(fields, at + 3, file.made) || !file.made.known() ||
                !ParseIdentity(fields, at + 4 + kIdentity + 1, file.oldFile) ||
                (file.old == FileSetJournal::OldFile::None && old != "none") ||
                (file.old == FileSetJournal::OldFile::None
                     ? !file.backup.empty() || file.oldFile.known()
                     : !IsScratchPathOf(file.backup, file.target) || !file.oldFile.known()))
                return false;
            journal.files.push_back(file);
            at += kFile;
        } else if (kind == "awaited" && left >= 2 && !fields[at + 1].empty() && fields[at + 1].size() <= 64 &&
                   std::all_of(fields[at + 1].begin(), fields[at + 1].end(),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
            journal.awaited = fields[at + 1];
            at += 2;
        } else if (kind == "decided" && left >= 2 &&
                   (fields[at + 1] == "keep new" || fields[at + 1] == "put back")) {
            journal.decision = fields[at + 1] == "keep new" ? FileSetJournal::Decision::KeepNew
                                                            : FileSetJournal::Decision::PutBack;
            at += 2;
        } else {
            return false;
        }
    }
    return true;
}

// What lies at a path, looked at without following a symbolic link.
struct Look {
    bool exists = false;
    int error = 0; // why it could not be looked at (not ENOENT)
    struct stat st {};
};

Look LookAt(const std::string& path) {
    Look look;
    if (::lstat(path.c_str(), &look.st) == 0)
        look.exists = true;
    else if (errno != ENOENT)
        look.error = errno;
    return look;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The very file recorded: same disk, number, size and modification time.
bool IsExactly(const Look& look, const FileIdentity& id) {
    const FileIdentity now = FileIdentity::Of(look.st);
    return look.exists && !S_ISDIR(look.st.st_mode) && id.known() && now.device == id.device &&
           now.number == id.number && now.size == id.size && now.seconds == id.seconds &&
           now.nanoseconds == id.nanoseconds;
}

// The file recorded, or a copy of it on another disk or in a copied tree, where the numbers differ:
// under the name the set gave it, a regular file of the recorded size.
bool IsOrCarries(const Look& look, const FileIdentity& id) {
    return IsExactly(look, id) || (look.exists && S_ISREG(look.st.st_mode) &&
                                   static_cast<unsigned long long>(look.st.st_size) == id.size);
}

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

FileIdentity FileIdentity::Of(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
            static_cast<long long>(st.st_mtim.tv_nsec)};
}

std::string RealPathOf(const std::string& path) {
    char* real = ::realpath(FolderOf(path).c_str(), nullptr);
    if (real == nullptr)
        return std::string();
    std::string folder = real;
    std::free(real);
    return (folder == "/" ? folder : folder + "/") + NameOf(path);
}

std::string NewFileSetJournalPath() {
    const std::string folder = JournalFolder();
    return folder.empty() ? folder
                          : folder + "/" + std::string(kPrefix) + RandomNamePart() + std::string(kSuffix);
}

std::vector<std::string> FileSetJournalPaths() {
    std::vector<std::string> paths;
    const std::string folder = JournalFolder();
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return paths;
    std::vector<std::string> written; // journals that were being written when the program was killed
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (IsJournalName(name))
            paths.push_back(folder + "/" + name);
        else if (name[0] == '.' && IsJournalName(name.substr(1, kJournalName)))
            written.push_back(folder + "/" + name.substr(1, kJournalName));
    }
    ::closedir(dir);
    for (const std::string& journal : written)
        RemoveLeftoverTemporaryFiles(journal);
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool WriteFileSetJournal(const std::string& path, const FileSetJournal& journal) {
    std::string bytes;
    const auto field = [&bytes](std::string_view text) {
        bytes += text;
        bytes += '\0';
    };
    field(kHeader);
    for (const FileSetJournal::Folder& folder : journal.folders) {
        field("folder");
        field(folder.path);
        AddIdentity(folder.identity, field);
    }
    for (const FileSetJournal::File& file : journal.files) {
        field("file");
        field(file.target);
        field(file.temporary);
        AddIdentity(file.made, field);
        field(OldFileWord(file.old));
        field(file.backup);
        AddIdentity(file.oldFile, field);
    }
    if (!journal.awaited.empty()) {
        field("awaited");
        field(journal.awaited);
    }
    if (journal.decision != FileSetJournal::Decision::Open) {
        field("decided");
        field(journal.decision == FileSetJournal::Decision::KeepNew ? "keep new" : "put back");
    }
    field("end");
    if (!WriteFileSafely(path, bytes))
        return false;
    SyncFolder(FolderOf(path));
    return true;
}

JournalRead ReadFileSetJournal(const std::string& path, FileSetJournal& journal) {
    std::string bytes;
    struct stat st {};
    if (const int error = ReadRegularFile(path, bytes, st); error != 0)
        return error == ENOENT         ? JournalRead::Gone
               : IsPassingError(error) ? JournalRead::Passing
                                       : JournalRead::Damaged;
    bool whole = false;
    const std::vector<std::string> fields = SplitFields(bytes, whole);
    if (!fields.empty() && fields.front() == kFirstHeader)
        return JournalRead::Old;
    journal = FileSetJournal{};
    if (!whole || !ParseJournal(fields, journal))
        return JournalRead::Damaged;
    journal.written = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return JournalRead::Read;
}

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

void SyncFoldersOf(const std::vector<std::string>& files) {
    std::set<std::string> folders;
    for (const std::string& file : files)
        folders.insert(FolderOf(file));
    for (const std::string& folder : folders)
        SyncFolder(folder);
}

std::set<std::string> PathsNamedByJournals() {
    std::set<std::string> named;
    const std::string folder = JournalFolder();
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return named;
    std::vector<std::string> journals;
    while (const dirent* entry = ::readdir(dir))
        if (std::string_view(entry->d_name).starts_with(kPrefix))
            journals.push_back(folder + "/" + entry->d_name);
    ::closedir(dir);
    for (const std::string& journal : journals)
        for (const std::string& path : PathsNamedIn(journal))
            named.insert(path);
    return named;
}

std::vector<std::string> PathsNamedIn(const std::string& journal) {
    std::string bytes;
    struct stat st {};
    ReadRegularFile(journal, bytes, st); // what could be read of a damaged one counts too
    bool whole = false;
    std::vector<std::string> paths;
    for (const std::string& field : SplitFields(bytes, whole))
        if (!field.empty() && field[0] == '/')
            paths.push_back(field);
    return paths;
}

std::string SetAside(const std::string& path, const std::string& suffix) {
    for (int n = 1; n < 100; ++n) {
        std::string to = path + suffix;
        if (n > 1)
            to.append("-").append(std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::string();
        // A file system without the no-replace rename.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0)
            continue;
        return std::rename(path.c_str(), to.c_str()) == 0 ? to : std::string();
    }
    return std::string();
}
