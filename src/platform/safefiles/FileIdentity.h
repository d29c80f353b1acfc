#pragma once

#include "ContentDigest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

// Which file a path names: the path's parts, its real path, and the one rule that tells whether a
// file found is the very one a set of files made or found.

std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// True when path lies inside folder, at any depth (not the folder itself, nor anything in "/").
bool LiesIn(const std::string& path, const std::string& folder);
// path, when relative, led by the working folder.
std::string AbsolutePath(const std::string& path);
// The one rule for a real path: absolute, without "." or ".." and without a symbolic link on the
// way ("" when a folder on the way cannot be found). Kept: the last name is kept as it is, so that
// a link there is looked at, never followed (a file a set names). Followed: a link there is
// followed too, as FollowLinks does (a folder compared with another, the file a link leads to).
enum class LastName { Kept, Followed };
std::string RealPathOf(const std::string& path, LastName last = LastName::Kept);
// Follows the symbolic link (or chain of links) at path to the name it leads to, a relative link
// read from the link's own folder; a name that is missing, or is no link, stays as it is. False,
// with errno set (ELOOP for links that lead round in a circle) and path left as it was, when the
// links cannot be followed.
bool FollowLinks(std::string& path);

// Two looks at one file: the same disk and number.
bool SameFile(const struct stat& a, const struct stat& b);
// True when the file open as fd is still the one named path.
bool StillNamed(int fd, const std::string& path);

// Which file a set made or found, as it was then: its disk and number, which tell it apart on
// that disk, its size and modification time, and, where known, the digest of its content, which
// a copy of it keeps on another disk.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long number = 0; // 0: not known
    unsigned long long size = 0;
    long long seconds = 0; // modification time
    long long nanoseconds = 0;
    std::optional<std::uint64_t> digest; // of the content, when known
    static FileIdentity Of(const struct stat& st);
    bool known() const { return number != 0; }
};

// What lies at a path, looked at without following a symbolic link.
struct Look {
    bool exists = false;
    int error = 0; // why it could not be looked at (not ENOENT)
    struct stat st {};
};
Look LookAt(const std::string& path);

// What was looked at is on the disk of that number.
bool OnDisk(const Look& look, unsigned long long device);
// What was looked at is the very file or folder recorded: the same disk and number (known).
bool IsTheSame(const Look& look, const FileIdentity& id);
// The deepest folder above path that is there, look telling how it was found; "" when one on the
// way could not be looked at.
std::string DeepestFolderThere(const std::string& path, Look& look);

// The one rule that proves a file found at path (looked at as look) is the one recorded: a regular
// file whose disk, number, size and modification time are the recorded ones, or, where those
// cannot survive (a disk mounted anew, a copied tree), whose content matches the recorded digest.
// A size alone proves nothing: a later save writes files of the same size under the same names.
// ownName: path is a scratch name the set drew at random for this very file (an old file's second
// name, made by link() just before the journal that names it is written), which no later save
// makes: every writer draws its own names afresh and makes each anew, never over a file that is
// there. There a file whose content was not digested (an old file, which is never read) is proven
// by that name and its size, also in a copied tree.
bool IsTheFile(const Look& look, const std::string& path, const FileIdentity& id, bool ownName = false);
