#pragma once

#include <QString>
#include <string>

// True for the system's error numbers of a full disk (or a used-up disk quota).
bool IsDiskFull(int error);

// What the program says, everywhere, when something could not be saved because the disk holding a
// folder is full:
//   "The disk that holds <folder> is full: <what> could not be saved. <outcome> Make room on that
//    disk, then try again."
// what: what was not saved ("the change to the filters"); outcome: what became of the user's work,
// a whole sentence or more ("Nothing was changed."), left out when empty; canRetry false leaves out
// the closing advice, for a moment that has no "again" (the program ending).
QString DiskFullMessage(const QString& folder, const QString& what, const QString& outcome = {},
                        bool canRetry = true);
// The same for a load that could not make its copy: "... is full: <what> could not be loaded. ...".
QString DiskFullLoadMessage(const QString& folder, const QString& what, const QString& outcome = {});

// What the user is told when the file at path could not be written, error being the system's error
// number of the failure: for a full disk DiskFullMessage naming the file's folder, what (by default
// the file by its name) and outcome (by default the file's own: the one that was there is as it
// was, or no file was made, as a file written through a temporary one is left); otherwise plain.
QString WriteFailureText(const QString& path, int error, const QString& plain, const QString& what = {},
                         const QString& outcome = {});
std::string WriteFailureText(const std::string& path, int error, const std::string& plain);
// Raises std::runtime_error with WriteFailureText's words.
[[noreturn]] void ThrowWriteFailure(const QString& path, int error, const QString& plain,
                                    const QString& what = {}, const QString& outcome = {});
