#include "OldFiles.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SecondName(const std::string& path) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t slash = path.rfind('/') + 1; // 0 without a folder
    std::string name = path.substr(0, slash) + '.' + path.substr(slash, 200) + ".tmp-";
    for (int i = 0; i < 6; ++i)
        name += kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))];
    return name;
}

} // namespace

bool OldFiles::keep(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return false;
        kept_.push_back({path, {}, -1});
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string keptAs = SecondName(path);
        if (::link(path.c_str(), keptAs.c_str()) == 0) {
            const int fd = ::open(keptAs.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0)
                ::flock(fd, LOCK_EX | LOCK_NB);
            kept_.push_back({path, std::move(keptAs), fd});
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

void OldFiles::restore() {
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        if (kept->keptAs.empty()) {
            ::unlink(kept->path.c_str());
            continue;
        }
        // A file that was not replaced is its own second name: the rename then does nothing, and
        // the second name goes with the others. An old file that cannot go back keeps its second
        // name, the one place it is left.
        if (std::rename(kept->keptAs.c_str(), kept->path.c_str()) != 0)
            kept->keptAs.clear();
    }
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                               [](const Kept& kept) {
                                   if (kept.keptAs.empty() && kept.fd >= 0)
                                       ::close(kept.fd);
                                   return kept.keptAs.empty();
                               }),
                kept_.end());
}

OldFiles::~OldFiles() {
    for (const Kept& kept : kept_) {
        if (!kept.keptAs.empty())
            ::unlink(kept.keptAs.c_str());
        if (kept.fd >= 0)
            ::close(kept.fd);
    }
}
