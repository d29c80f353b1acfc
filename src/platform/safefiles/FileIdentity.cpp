#include "FileIdentity.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (ec || here.empty())
        return path;
    const std::string folder = FolderOf(path);
    return (here == "/" ? here : here + "/") + (folder == "." ? NameOf(path) : path);
}

std::string RealFolder(const std::string& folder) {
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr)
        return std::string();
    std::string path = real;
    std::free(real);
    return path;
}

std::string RealPathOf(const std::string& path) {
    const std::string folder = RealFolder(FolderOf(path));
    if (folder.empty())
        return folder;
    return (folder == "/" ? folder : folder + "/") + NameOf(path);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool StillNamed(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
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

bool IsTheFile(const Look& look, const std::string& path, const FileIdentity& id, bool ownName) {
    if (!look.exists || !S_ISREG(look.st.st_mode) || !id.known())
        return false;
    const FileIdentity now = FileIdentity::Of(look.st);
    if (now.size != id.size)
        return false;
    const bool sameTime = now.seconds == id.seconds && now.nanoseconds == id.nanoseconds;
    if (sameTime && now.device == id.device && now.number == id.number)
        return true;
    if (id.digest)
        return DigestOfFile(path) == id.digest;
    return ownName;
}
