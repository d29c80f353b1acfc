#pragma once

#include <QString>

// A small file system (tmpfs) mounted on a folder for one test, to run out of room for real. The
// folder's files are copied onto it. Mounting needs the right to mount (root): mounted() is false
// without it, and the test skips.
class SmallDisk {
public:
    // inodes: how many files and folders it can hold (its own folder counts), 0 for tmpfs's own
    // number.
    SmallDisk(const QString& folder, int kilobytes, int inodes = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes the free room but roomLeft bytes (the last free byte by default) with the file ".fill".
    void Fill(int roomLeft = 0);
    // Mounts the file system again read-only: nothing on it can be written, by root neither.
    bool MakeReadOnly();

private:
    QString folder_;
    bool mounted_ = false;
};
