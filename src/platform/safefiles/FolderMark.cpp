#include "FolderMark.h"

#include "FolderSync.h"
#include "RandomName.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

const char* const kFolderMarkName = ".ballcaster.folder";

namespace {

constexpr std::size_t kIdLength = 16;
// A mark keeps the ids of this many saves, the latest: a save's journal that waits while as many
// later saves work in its folder waits for good, touching nothing.
constexpr std::size_t kSavesKept = 64;
constexpr std::size_t kLargestMark = 64 * 1024;

std::string MarkPath(const std::string& folder) {
    return (folder == "/" ? folder : folder + "/") + kFolderMarkName;
}

// Every line whole (a line end after it); a line cut short by a power cut is no line.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

MarkFound Parse(const std::string& bytes) {
    MarkFound found;
    const std::vector<std::string> lines = Lines(bytes);
    if (lines.empty() || !IsMarkId(lines.front()))
        return found;
    found.folder = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (IsMarkId(lines[i]))
            found.saves.push_back(lines[i]);
    return found;
}

bool WriteAll(int fd, const std::string& bytes, off_t at) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& bytes) {
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > kLargestMark) {
            errno = EFBIG;
            return false;
        }
    }
}

} // namespace

std::string NewSaveId() {
    return RandomNamePart(kIdLength);
}

bool IsMarkId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

bool MarkFound::holds(const FolderMark& mark) const {
    return mark.known() && folder == mark.folder &&
           std::find(saves.begin(), saves.end(), mark.save) != saves.end();
}

MarkFound ReadFolderMark(const std::string& folder) {
    MarkFound found;
    const int fd = ::open(MarkPath(folder).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // None there, or something that is no mark (a folder, a link): no mark.
        if (errno != ENOENT && errno != ELOOP && errno != ENOTDIR)
            found.error = errno;
        return found;
    }
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) != 0)
        found.error = errno;
    else if (S_ISREG(st.st_mode) && !ReadAll(fd, bytes) && errno != EFBIG)
        found.error = errno;
    ::close(fd);
    if (found.error != 0 || !S_ISREG(st.st_mode))
        return found;
    const int error = found.error;
    found = Parse(bytes);
    found.error = error;
    return found;
}

bool MarkFolder(const std::string& folder, const std::string& save, FolderMark& mark) {
    const std::string path = MarkPath(folder);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const auto fail = [fd] {
        const int error = errno;
        ::close(fd);
        errno = error != 0 ? error : EIO;
        return false;
    };
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) != 0)
        return fail();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return fail();
    }
    if (!ReadAll(fd, bytes) && errno != EFBIG)
        return fail();
    MarkFound found = Parse(bytes);
    const bool made = !found.known();
    std::string text;
    if (made) {
        // No mark whole: one a power cut left half-made was never recorded by a journal.
        found = {};
        found.folder = NewSaveId();
    }
    found.saves.push_back(save);
    if (made || found.saves.size() > kSavesKept || bytes.size() > kLargestMark ||
        (!bytes.empty() && bytes.back() != '\n')) {
        // Written anew from its start: the folder's id stays where it is, and the lines after it
        // are the saves kept.
        if (found.saves.size() > kSavesKept)
            found.saves.erase(found.saves.begin(),
                              found.saves.end() - static_cast<std::ptrdiff_t>(kSavesKept / 2));
        text = found.folder + '\n';
        for (const std::string& kept : found.saves)
            text += kept + '\n';
        // A file system that cannot shorten a file (some FUSE ones) keeps its length: blank lines
        // stand for what was there.
        if (text.size() < bytes.size() && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
            text.resize(bytes.size(), '\n');
        if (!WriteAll(fd, text, 0))
            return fail();
    } else if (!WriteAll(fd, save + '\n', static_cast<off_t>(bytes.size()))) {
        return fail();
    }
    if (::fsync(fd) != 0)
        return fail();
    ::close(fd);
    if (made && !SyncFolder(folder) && errno != EINVAL) // EINVAL: a file system that syncs no folder
        return false;
    mark = {found.folder, save};
    return true;
}

bool RemoveLoneMark(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return errno == ENOENT;
    bool lone = true;
    bool marked = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (name == kFolderMarkName)
            marked = true;
        else
            lone = false;
    }
    ::closedir(dir);
    return !lone || !marked || ::unlink(MarkPath(folder).c_str()) == 0 || errno == ENOENT;
}
