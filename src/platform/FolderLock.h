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
        Unguarded,     // the folder's file system gives no locks: this copy runs, but unguarded
        NoFolder,      // the folder cannot be created
        NotWritable,   // the folder exists but cannot be written (reason())
    };

    // Makes the folder when it is missing and tries to take its lock; nothing waits.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result result() const { return result_; }
    // The system's word for what stood in the way (Unguarded, NotWritable); "" otherwise.
    const QString& reason() const { return reason_; }
    // The lock file's path.
    const QString& path() const { return path_; }

private:
    QString path_;
    QString reason_;
    int fd_ = -1;
    Result result_ = Result::NoFolder;
};

// The call that takes the lock, flock(2) by default; tests put in one that fails as a file system
// without locks does.
extern int (*folderLockCall)(int fd, int operation);
