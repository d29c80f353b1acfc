/*
 * Splits and resolves paths as text or through the disk, then decides whether what lies at a path
 * is a file recorded earlier. RealPathOf builds on FollowLinks, FolderOf and NameOf, so a path can
 * be resolved even when its last name is missing. LookAt takes one lstat snapshot, and OnDisk,
 * IsTheSame and IsTheFile judge that snapshot instead of asking the disk again. Only IsTheFile
 * goes back to the path, to digest the content when number or time no longer match.
 */
#include "FileIdentity.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "/a" gives "/", "a/b" gives "a" and "a" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LiesIn(const std::string& path, const std::string& folder) {
    // The size test comes first so that the index below stays in range; the slash test keeps "/ab"
    // out of "/a".
    return !folder.empty() && folder != "/" && path.size() > folder.size() + 1 && path.starts_with(folder) &&
           path[folder.size()] == '/';
}

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (ec || here.empty())
        return path;
    const std::string folder = FolderOf(path);
    // Both "name" and "./name" have the folder ".", so either becomes the working folder plus
    // "name", without a "./" between.
    return (here == "/" ? here : here + "/") + (folder == "." ? NameOf(path) : path);
}

bool FollowLinks(std::string& path) {
    constexpr int kMostLinks = 40; // as the system follows them
    std::string named = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(named.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        // Tested only once another link is found: a chain of 40 links is followed, and a 41st
        // fails.
        if (links == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        char to[PATH_MAX];
        const ssize_t size = ::readlink(named.c_str(), to, sizeof to);
        // readlink cuts a long target short without an error, so a full buffer counts as too long.
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof to) {
            errno = size < 0 ? errno : size == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        const std::string link(to, static_cast<std::size_t>(size));
        const auto slash = named.find_last_of('/');
        // A link "c" at "/a/b" leads to "/a/c".
        named = link[0] == '/' || slash == std::string::npos ? link : named.substr(0, slash + 1) + link;
    }
    path = named;
    return true;
}

std::string RealPathOf(const std::string& path, LastName last) {
    std::string named = path;
    if (last == LastName::Followed && !FollowLinks(named))
        return std::string();
    // Only the folder goes through realpath, which fails on a missing name. A path ending in "/"
    // counts as all folder, so a link before that slash is followed even with Kept.
    const std::string folder = FolderOf(named);
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr)
        return std::string();
    std::string result = real;
    std::free(real);
    const std::string name = NameOf(named);
    if (name.empty() || name == ".")
        return result;
    // The folder is already free of links, so cutting its last name gives the true parent; "/"
    // stays "/".
    if (name == "..")
        return FolderOf(result);
    return (result == "/" ? result : result + "/") + name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool StillNamed(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    // lstat makes a symbolic link put at path differ from the open file, even when it leads there.
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(held, named);
}

FileIdentity FileIdentity::Of(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev),  static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
            static_cast<long long>(st.st_mtim.tv_nsec),  {}};
}

Look LookAt(const std::string& path) {
    Look look;
    if (::lstat(path.c_str(), &look.st) == 0)
        look.exists = true;
    else if (errno != ENOENT)
        look.error = errno;
    return look;
}

bool OnDisk(const Look& look, unsigned long long device) {
    return look.exists && static_cast<unsigned long long>(look.st.st_dev) == device;
}

bool IsTheSame(const Look& look, const FileIdentity& id) {
    return id.known() && OnDisk(look, id.device) &&
           static_cast<unsigned long long>(look.st.st_ino) == id.number;
}

std::string DeepestFolderThere(const std::string& path, Look& look) {
    // For "/a/b/c" with only "/a" there, this looks at "/a/b", then "/a".
    for (std::string above = FolderOf(AbsolutePath(path));; above = FolderOf(above)) {
        look = LookAt(above);
        if (look.error != 0)
            return std::string();
        if (look.exists || above == "/")
            return above;
    }
}

bool IsTheFile(const Look& look, const std::string& path, const FileIdentity& id, bool ownName) {
    if (!look.exists || !S_ISREG(look.st.st_mode) || !id.known())
        return false;
    const FileIdentity now = FileIdentity::Of(look.st);
    if (now.size != id.size)
        return false;
    if (now.seconds == id.seconds && now.nanoseconds == id.nanoseconds && IsTheSame(look, id))
        return true;
    // A recorded digest settles it alone: ownName counts only without one.
    if (id.digest)
        return DigestOfFile(path) == id.digest;
    return ownName;
}
