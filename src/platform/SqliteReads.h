#pragma once

// SQLite reports a read of its file that the disk refused (EIO and the like) as damage of the
// database ("database disk image is malformed"), the same as pages that hold nonsense. The
// program's connections open their files through a layer over SQLite's own file access that hands
// such a read back as what it is, a read error (SQLITE_IOERR_READ, "disk I/O error"): a file the
// disk cannot read is never taken for a damaged one, which would be offered to be emptied or made
// anew.

// Puts the layer in place, once for the process: from then on it is SQLite's default way to
// open a file. Safe to call from any thread, any number of times.
void TellSqliteReadErrorsApart();
// The name of the layer over SQLite's file access without file locks ("unix-none"), for the URI of
// a file opened without them.
const char* SqliteNoLockFileAccess();
