/*
 * Links are followed on a copy of the name, so path changes only once what it leads to is
 * accepted.
 */
#include "WriteTarget.h"

#include "FileIdentity.h"

#include <cerrno>
#include <sys/stat.h>

bool ResolveWriteTarget(std::string& path) {
    std::string named = path;
    if (!FollowLinks(named))
        return false;
    struct stat st {};
    if (::lstat(named.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    path = named;
    return true;
}
