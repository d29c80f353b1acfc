#pragma once

#include <QString>
#include <string>

// True for the system's error numbers of a full disk (or a used-up disk quota).
bool IsDiskFull(int error);

// What the program says, everywhere, when something could not be saved because the disk holding a
// folder is full:
//   "The disk that holds <folder> is full: <what> could not be saved. <outcome> Make room on that
//    disk, then try again."
// A disk that has room but no free inode, which the system tells as full too, is said as such:
//   "The disk that holds <folder> has room, but no free inode left (the system's limit on the number
//    of files it holds): <what> could not be saved. <outcome> Remove files you no longer need from
//    that disk, then try again."
// what: what was not saved ("the change to the filters"); outcome: what became of the user's work,
// a whole sentence or more ("Nothing was changed."), left out when empty; canRetry false leaves out
// the closing advice, for a moment that has no "again" (the program ending).
QString DiskFullMessage(const QString& folder, const QString& what, const QString& outcome = {},
                        bool canRetry = true);
// The folder of the file a save to path writes, on the disk that must have room for it: that of
// the file a link leads to (ResolveWriteTarget), else path's own.
QString WrittenFolder(const QString& path);
// The same for a load that could not make its copy: "... is full: <what> could not be loaded. ...".
QString DiskFullLoadMessage(const QString& folder, const QString& what, const QString& outcome = {});

// What the user is told, everywhere, when the file at path could not be written, error being the
// system's error number of the failure: the reason, what was not saved (what; by default the file
// by its name) and what became of the user's work (outcome; by default the file's own: the one that
// was there is as it was, or no file was made, as a file written through a temporary one is left).
// - a full disk: DiskFullMessage naming the file's folder;
// - "The disk that holds <folder> is read-only: <what> could not be saved. <outcome>" (EROFS);
// - "The file <path> is read-only: <what> could not be saved. The file was left as it is." (a file
//   the user protected: EACCES, EPERM), "The file <path> may not be replaced: ..." (another file
//   that may not be replaced), or "The folder <folder> may not be written to: ...";
// - "The folder <folder> does not exist: ..." (ENOENT), "<folder> is not a folder: ..." (ENOTDIR);
// - "<path> is a folder, not a file: ... It was left as it is." (EISDIR; a pipe or a device: EINVAL);
// - otherwise "Writing into <folder> failed (<the system's words>): <what> could not be saved. ...".
// lead: words the message begins with, but for a full disk (the platform's own error text, kept
// where it is known by); with no error number (0) they are the whole message.
QString WriteFailureText(const QString& path, int error, const QString& lead, const QString& what = {},
                         const QString& outcome = {});
std::string WriteFailureText(const std::string& path, int error, const std::string& lead = {});
// The same words when the folder could not be made, error being the system's error number: said of
// the folder it was to be made in (which the user must change), or of the folder's own name when
// something that is not a folder stands there.
QString FolderFailureText(const QString& folder, int error, const QString& lead, const QString& what,
                          const QString& outcome);
// Raises std::runtime_error with WriteFailureText's words.
[[noreturn]] void ThrowWriteFailure(const QString& path, int error, const QString& lead = {},
                                    const QString& what = {}, const QString& outcome = {});
