#pragma once

#include "SafeFileWriter.h"

#include <memory>
#include <string>
#include <vector>

// Replaces several files together: each new file is written through its own SafeFileWriter, and
// none of them is put in place before every one of them is whole on disk. commit() then renames
// them over their targets in the order they were added, so the file added last is replaced last.
// Destroying the set without a successful commit removes every temporary file and leaves every
// target as it was.
class SafeFileSet {
public:
    // The writer of one more file of the set.
    SafeFileWriter& add(const std::string& targetPath);

    // Finishes every file and checks that no target is a folder; only then renames each over its
    // target. Returns "" when every file is in place; otherwise the target that could not be
    // written, and nothing has been replaced, unless a rename itself failed after earlier ones had
    // succeeded (an error of the file system, which leaves the earlier files replaced).
    std::string commit();
    int error() const { return error_; }

private:
    std::vector<std::unique_ptr<SafeFileWriter>> writers_;
    int error_ = 0;
};
