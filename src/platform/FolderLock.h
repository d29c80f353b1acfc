#pragma once

#include <QString>

// Keeps one running copy of the program per data folder: an exclusive lock (flock) on a file in
// the folder, held while the object lives. The system lets go of it when the process ends, however
// it ends, so a lock left by a killed copy is simply taken over by the next one. The lock file
// itself stays in the folder.
class FolderLock {
public:
    enum class Result {
        Taken,         // this copy holds the folder now
        HeldElsewhere, // another running copy holds it
        NoFolder,      // the folder or its lock file cannot be created
    };

    // Makes the folder when it is missing and tries to take its lock; nothing waits.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result result() const { return result_; }
    // The lock file's path.
    const QString& path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
    Result result_ = Result::NoFolder;
};
