#include "FileSetJournal.h"

#include "Paths.h"
#include "SafeFileWriter.h"
#include "ScratchFiles.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The journal is a list of fields, each ended by a NUL (no path holds one): a header, then
// "folder" PATH for each folder made, "file" TARGET TEMPORARY NEW-ID BACKUP OLD-ID for each file,
// and "end".
constexpr std::string_view kHeader = "file set 1";
constexpr std::string_view kPrefix = "FileSet-";
constexpr std::string_view kSuffix = ".journal";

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

unsigned long long IdOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool ReadAll(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            bytes.append(chunk, static_cast<std::size_t>(n));
    ::close(fd);
    return n == 0;
}

bool ParseId(const std::string& text, unsigned long long& id) {
    if (text.empty() || text.size() > 20 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    id = std::stoull(text);
    return true;
}

bool IsAbsolute(const std::string& path) {
    return path.size() > 1 && path[0] == '/';
}

} // namespace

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
    for (const std::string& folder : journal.folders) {
        field("folder");
        field(folder);
    }
    for (const FileSetJournal::File& file : journal.files) {
        field("file");
        field(file.target);
        field(file.temporary);
        field(std::to_string(file.newId));
        field(file.backup);
        field(std::to_string(file.oldId));
    }
    field("end");
    if (!WriteFileSafely(path, bytes))
        return false;
    SyncFolder(FolderOf(path));
    return true;
}

std::optional<FileSetJournal> ReadFileSetJournal(const std::string& path) {
    std::string bytes;
    if (!ReadAll(path, bytes))
        return std::nullopt;
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) {
            errno = EINVAL;
            return std::nullopt;
        }
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    errno = EINVAL; // for every way of not being a journal below
    if (fields.size() < 2 || fields.front() != kHeader || fields.back() != "end")
        return std::nullopt;
    FileSetJournal journal;
    for (std::size_t at = 1; at + 1 < fields.size();) {
        if (fields[at] == "folder" && at + 2 < fields.size() && IsAbsolute(fields[at + 1])) {
            journal.folders.push_back(fields[at + 1]);
            at += 2;
            continue;
        }
        if (fields[at] != "file" || at + 6 >= fields.size())
            return std::nullopt;
        FileSetJournal::File file{fields[at + 1], fields[at + 2], 0, fields[at + 4], 0};
        // A journal only ever moves a target's own scratch files over it.
        if (!IsAbsolute(file.target) || !IsScratchPathOf(file.temporary, file.target) ||
            !ParseId(fields[at + 3], file.newId) || !ParseId(fields[at + 5], file.oldId) || file.newId == 0 ||
            file.backup.empty() != (file.oldId == 0) ||
            (!file.backup.empty() && !IsScratchPathOf(file.backup, file.target)))
            return std::nullopt;
        journal.files.push_back(file);
        at += 6;
    }
    return journal;
}

bool SettleFiles(const FileSetJournal& journal, bool undo) {
    const bool keepNew =
        !undo && !journal.files.empty() &&
        std::all_of(journal.files.begin(), journal.files.end(),
                    [](const FileSetJournal::File& file) { return IdOf(file.target) == file.newId; });
    for (const FileSetJournal::File& file : journal.files) {
        const bool hasBackup = !file.backup.empty() && IdOf(file.backup) == file.oldId;
        const unsigned long long target = IdOf(file.target);
        if (!keepNew) {
            // The new file in place, or nothing (the old one moved aside): the old one goes back.
            if (hasBackup && (target == 0 || target == file.newId))
                std::rename(file.backup.c_str(), file.target.c_str());
            else if (file.backup.empty() && target == file.newId)
                ::unlink(file.target.c_str()); // there was no file before
        }
        // The old file's second name goes once the target holds the file to keep.
        if (hasBackup && (keepNew || IdOf(file.target) == file.oldId))
            ::unlink(file.backup.c_str());
        if (IdOf(file.temporary) == file.newId)
            ::unlink(file.temporary.c_str());
    }
    return keepNew;
}

void RemoveMadeFolders(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        RemoveLeftoverTemporaryFilesIn(*folder);
        ::rmdir(folder->c_str());
    }
}

void SyncFoldersOf(const std::vector<std::string>& files) {
    std::set<std::string> folders;
    for (const std::string& file : files)
        folders.insert(FolderOf(file));
    for (const std::string& folder : folders)
        SyncFolder(folder);
}
