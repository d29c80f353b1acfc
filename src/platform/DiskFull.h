#pragma once

#include <QString>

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
