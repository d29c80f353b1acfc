#pragma once

#include <QString>

// Keeps one running copy of the program per data folder: an exclusive lock (flock) on a file in
// the folder, held while the object lives. The system lets go of it when the process ends, however
// it ends, so a lock left by a killed copy is simply taken over by the next one. The lock file
// itself stays in the folder; while its holder is closing (its windows gone, work it gave up on
// still ending out of sight) it says so, so that a second copy can tell the user.
class FolderLock {
public:
    enum class Result {
        Taken,         // this copy holds the folder now
        HeldElsewhere, // another running copy holds it
        HeldClosing,   // another copy holds it that is closing: it has no window any more
        Unguarded,     // the folder's file system gives no locks: this copy runs, but unguarded
        NoFolder,      // the folder cannot be created
        NotWritable,   // the folder exists but cannot be written (reason())
    };

    // Makes the folder when it is missing and tries to take its lock; nothing waits.
    explicit FolderLock(const QString& folder);
    // Lets go of the folder; a holder that said it was closing takes that back first.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result result() const { return result_; }
    // The system's word for what stood in the way (Unguarded, NotWritable); "" otherwise.
    const QString& reason() const { return reason_; }
    // The lock file's path.
    const QString& path() const { return path_; }

    // Says in the lock file, to a copy started from now on, that this holder is closing.
    void MarkClosing();

private:
    QString path_;
    QString reason_;
    int fd_ = -1;
    Result result_ = Result::NoFolder;
};

// The system's word for why the folder or file at path cannot be written ("Permission denied",
// "Read-only file system"); "" when it can, or when it does not exist.
QString WriteRefusal(const QString& path);
