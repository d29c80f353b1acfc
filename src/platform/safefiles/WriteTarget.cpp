#include "WriteTarget.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMostLinks = 40; // as the system follows them

std::string FolderPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool ResolveWriteTarget(std::string& path) {
    std::string named = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(named.c_str(), &st) != 0)
            break; // missing: made anew under that name
        if (S_ISREG(st.st_mode))
            break;
        if (!S_ISLNK(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        if (links == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        char to[PATH_MAX];
        const ssize_t size = ::readlink(named.c_str(), to, sizeof to);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof to) {
            errno = size < 0 ? errno : size == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        const std::string link(to, static_cast<std::size_t>(size));
        named = link[0] == '/' ? link : FolderPart(named) + link;
    }
    path = named;
    return true;
}
