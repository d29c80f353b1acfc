#pragma once

#include "FolderSync.h" // the temporary file is put in place by a rename its folder's sync makes durable

#include <cstddef>
#include <functional>
#include <string>

// The temporary file a writer makes beside its target, and the calls that put it in place on disk.
// Knows no list and no journal, so that the writers of both (ScratchFiles, SafeFileWriter) stand on
// it.

// Names a temporary file in a list from before it is made until it is given up: name(path) is
// called before each file is made (false, with errno set, when the list could not be written: the
// file is made all the same), unname(path) when the file made under that name was not taken.
struct TemporaryListing {
    std::function<bool(const std::string&)> name;
    std::function<void(const std::string&)> unname;
};

// Creates and locks (flock) a new file named prefix followed by six letters and digits drawn
// afresh; path tells which. A cleaner may take a file between its creation and the lock (it then
// removes it): another one is made. On a file system without locks the file is used unlocked.
// listError tells (the first time) why listing.name failed. -1 with errno set when no file can be
// made.
int CreateLockedTemporary(std::string& path, const std::string& prefix, const TemporaryListing& listing,
                          int& listError);

// Gives the temporary file open as fd the permissions of target, or those an ordinary new file
// gets where target is not there.
void KeepPermissions(int fd, const std::string& target);

// Writes every byte to fd; false with errno set when a write failed.
bool WriteAll(int fd, const char* data, std::size_t size);
