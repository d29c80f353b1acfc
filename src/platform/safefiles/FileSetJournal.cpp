#include "FileSetJournal.h"

#include "FileIdentity.h"
#include "JournalFolder.h"
#include "ProgramStamp.h"
#include "ScratchFiles.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The journal is a list of fields, each ended by a NUL (no path holds one): a header, "program"
// STAMP (the program folder that wrote it, ProgramStamp; none without one), then "folder" PATH IDENTITY for
// each folder made, "file" TARGET TEMPORARY IDENTITY OLD BACKUP IDENTITY DISK for each file (OLD: "none",
// "linked" or "moved"; an identity is five numbers: disk, number, size, seconds and nanoseconds of
// the modification time, and the content's digest in 16 hexadecimal digits, "" when not known;
// DISK: the device number and file system id of the target's folder; MARK: the folder's id and the
// save's id in the folder's mark, "" "" for none), "saved" TARGET IDENTITY for
// each later save of a file's target while the journal waits for its record, "awaited" ID, "decided"
// WHAT, and "end". A path in the program folder is written relative to it, led by "./", so that a
// program folder moved (or reached through another mount) still finds its own files, and read
// against the program folder that wrote it; a path in a Data folder that is a link to a folder
// outside the program folder is written relative to it, led by "Data:/", and read against the
// Data folder the journal lies in, so that the two moved together are still found. "file set 4" (no MARK) is
// read as it was written, its folders known by their disk alone. "file set 3" (no stamp, no folder's disk) is
// read as it was written: its "./" paths are this program folder's, its new files' disk stands for their
// folders'. The earlier versions ("file set 1": the files' numbers only; "file set 2": no digest)
// recorded too little to prove a file the set's own after a later save.
constexpr std::string_view kHeader = "file set 5";
constexpr std::string_view kUnmarked = "file set 4";
constexpr std::string_view kUnstamped = "file set 3";
constexpr std::string_view kEarlierHeaders[] = {"file set 1", "file set 2"};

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

void AddIdentity(const FileIdentity& id, const auto& field) {
    field(std::to_string(id.device));
    field(std::to_string(id.number));
    field(std::to_string(id.size));
    field(std::to_string(id.seconds));
    field(std::to_string(id.nanoseconds));
    char digest[17] = {};
    if (id.digest)
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(*id.digest));
    field(digest);
}

// 16 hexadecimal digits, or "" for none.
bool ParseDigest(const std::string& text, std::optional<std::uint64_t>& digest) {
    digest.reset();
    if (text.empty())
        return true;
    if (text.size() != 16 || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return false;
    digest = std::stoull(text, nullptr, 16);
    return true;
}

bool ParseIdentity(const std::vector<std::string>& fields, std::size_t at, FileIdentity& id) {
    return ParseNumber(fields[at], id.device) && ParseNumber(fields[at + 1], id.number) &&
           ParseNumber(fields[at + 2], id.size) && ParseNumber(fields[at + 3], id.seconds) &&
           ParseNumber(fields[at + 4], id.nanoseconds) && ParseDigest(fields[at + 5], id.digest);
}

// Both ids, or neither.
bool ParseMark(const std::string& folder, const std::string& save, FolderMark& mark) {
    mark = {folder, save};
    return (folder.empty() && save.empty()) || (IsMarkId(folder) && IsMarkId(save));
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

// The fields of a journal of this version (or of "file set 3"), or false when they are not one;
// foreign: another program folder's (WrittenHere), whose "./" paths are read against it.
bool ParseJournal(const std::vector<std::string>& fields, FileSetJournal& journal, bool& foreign) {
    foreign = false;
    if (fields.size() < 2 ||
        (fields.front() != kHeader && fields.front() != kUnmarked && fields.front() != kUnstamped) ||
        fields.back() != "end")
        return false;
    const bool marked = fields.front() == kHeader;
    const bool stamped = marked || fields.front() == kUnmarked;
    std::string program = RealProgramFolder();
    std::size_t at = 1;
    if (stamped && fields[at] == "program") {
        ProgramStamp writer;
        if (!ParseStamp(fields, at + 1, writer))
            return false;
        foreign = !WrittenHere(writer, ThisProgramStamp());
        if (foreign) {
            program = writer.folder;
            journal.foreignWriter = writer;
        }
        at += 1 + kStampFields;
    }
    constexpr std::size_t kIdentity = 6;
    const std::size_t kFile = 5 + 2 * kIdentity + (stamped ? 2 : 0) + (marked ? 2 : 0);
    for (; at + 1 < fields.size();) {
        const std::string& kind = fields[at];
        const std::size_t left = fields.size() - 1 - at;
        if (kind == "folder" && left >= 2 + kIdentity) {
            FileSetJournal::Folder folder{RestoredJournalPath(fields[at + 1], program), {}};
            if (!IsPlainAbsolutePath(folder.path) || !ParseIdentity(fields, at + 2, folder.identity))
                return false;
            journal.folders.push_back(folder);
            at += 2 + kIdentity;
        } else if (kind == "file" && left >= kFile) {
            FileSetJournal::File file;
            file.target = RestoredJournalPath(fields[at + 1], program);
            file.temporary = RestoredJournalPath(fields[at + 2], program);
            const std::string& old = fields[at + 3 + kIdentity];
            file.backup = RestoredJournalPath(fields[at + 4 + kIdentity], program);
            file.old = old == "linked"  ? FileSetJournal::OldFile::Linked
                       : old == "moved" ? FileSetJournal::OldFile::Moved
                                        : FileSetJournal::OldFile::None;
            // A journal only ever moves a target's own scratch files over it.
            if (!IsPlainAbsolutePath(file.target) || !IsScratchPathOf(file.temporary, file.target) ||
                !ParseIdentity(fields, at + 3, file.made) || !file.made.known() ||
                !ParseIdentity(fields, at + 4 + kIdentity + 1, file.oldFile) ||
                (stamped && (!ParseNumber(fields[at + 5 + 2 * kIdentity], file.folderDisk.device) ||
                             !ParseNumber(fields[at + 6 + 2 * kIdentity], file.folderDisk.system))) ||
                (marked && !ParseMark(fields[at + 7 + 2 * kIdentity], fields[at + 8 + 2 * kIdentity],
                                      file.folderMark)) ||
                (file.old == FileSetJournal::OldFile::None && old != "none") ||
                (file.old == FileSetJournal::OldFile::None
                     ? !file.backup.empty() || file.oldFile.known()
                     : !IsScratchPathOf(file.backup, file.target) || !file.oldFile.known()))
                return false;
            journal.files.push_back(file);
            at += kFile;
        } else if (kind == "saved" && left >= 2 + kIdentity) {
            const std::string target = RestoredJournalPath(fields[at + 1], program);
            const auto file = std::find_if(journal.files.begin(), journal.files.end(),
                                           [&target](const auto& named) { return named.target == target; });
            FileIdentity saved;
            if (file == journal.files.end() || !ParseIdentity(fields, at + 2, saved))
                return false;
            file->savedSince.push_back(saved);
            at += 2 + kIdentity;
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

} // namespace

std::string NewFileSetJournalPath() {
    return JournalPathNamed(RandomNamePart());
}

std::vector<std::string> FileSetJournalPaths() {
    JournalFolderFiles files = ReadJournalFolder();
    for (const std::string& journal : files.written)
        RemoveLeftoverTemporaryFiles(journal);
    return std::move(files.journals);
}

bool WriteFileSetJournal(const std::string& path, const FileSetJournal& journal) {
    std::string bytes;
    const auto field = [&bytes](std::string_view text) {
        bytes += text;
        bytes += '\0';
    };
    const ProgramStamp here = journal.foreignWriter ? *journal.foreignWriter : ThisProgramStamp();
    const std::string& program = here.folder;
    field(kHeader);
    if (!program.empty()) {
        field("program");
        for (const std::string& text : StampFields(here))
            field(text);
    }
    for (const FileSetJournal::Folder& folder : journal.folders) {
        field("folder");
        field(StoredJournalPath(folder.path, program));
        AddIdentity(folder.identity, field);
    }
    for (const FileSetJournal::File& file : journal.files) {
        field("file");
        field(StoredJournalPath(file.target, program));
        field(StoredJournalPath(file.temporary, program));
        AddIdentity(file.made, field);
        field(OldFileWord(file.old));
        field(StoredJournalPath(file.backup, program));
        AddIdentity(file.oldFile, field);
        field(std::to_string(file.folderDisk.device));
        field(std::to_string(file.folderDisk.system));
        field(file.folderMark.folder);
        field(file.folderMark.save);
    }
    for (const FileSetJournal::File& file : journal.files)
        for (const FileIdentity& saved : file.savedSince) {
            field("saved");
            field(StoredJournalPath(file.target, program));
            AddIdentity(saved, field);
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
    // Written only once its name is on disk too: a decision that a power cut could lose is none.
    if (!WriteFileUnhooked(path, bytes))
        return false;
    // A journal rewritten keeps the time it was first written at, by which a start orders the
    // journals of the same files.
    if (journal.written > 0) {
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(journal.written / 1000000000),
                                    static_cast<long>(journal.written % 1000000000)}};
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool kept = fd >= 0 && ::futimens(fd, times) == 0 && ::fsync(fd) == 0;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
        if (!kept)
            return false;
    }
    return SyncFolder(FolderOf(path));
}

JournalRead ReadFileSetJournal(const std::string& path, FileSetJournal& journal) {
    std::string bytes;
    struct stat st {};
    if (const int error = ReadJournalBytes(path, bytes, st); error != 0)
        return error == ENOENT         ? JournalRead::Gone
               : IsPassingError(error) ? JournalRead::Passing
                                       : JournalRead::Damaged;
    bool whole = false;
    const std::vector<std::string> fields = SplitJournalFields(bytes, whole);
    if (!fields.empty() && std::find(std::begin(kEarlierHeaders), std::end(kEarlierHeaders),
                                     fields.front()) != std::end(kEarlierHeaders))
        return JournalRead::Old;
    journal = FileSetJournal{};
    bool foreign = false;
    if (!whole || !ParseJournal(fields, journal, foreign))
        return JournalRead::Damaged;
    journal.written = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return foreign ? JournalRead::Foreign : JournalRead::Read;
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
