#pragma once

#include <QString>

// True for the system's error numbers of a full disk (or a used-up disk quota).
bool IsDiskFull(int error);

// What the program says when something could not be saved because the disk holding a folder is
// full: the folder, and what was not saved ("the change to the filters").
QString DiskFullMessage(const QString& folder, const QString& what);
