#include "SafeFileSet.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// A file cannot be renamed over a folder.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

SafeFileWriter& SafeFileSet::add(const std::string& targetPath) {
    return *writers_.emplace_back(std::make_unique<SafeFileWriter>(targetPath));
}

std::string SafeFileSet::commit() {
    std::string failed;
    for (const auto& writer : writers_)
        if (!writer->finish() || IsFolder(writer->targetPath())) {
            failed = writer->targetPath();
            error_ = writer->error() != 0 ? writer->error() : EISDIR;
            break;
        }
    for (auto writer = writers_.begin(); failed.empty() && writer != writers_.end(); ++writer)
        if (!(*writer)->commit()) {
            failed = (*writer)->targetPath();
            error_ = (*writer)->error();
        }
    for (const auto& writer : writers_)
        writer->discard(); // nothing is left of the temporary files once the set is done
    return failed;
}
