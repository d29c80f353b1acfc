#pragma once

// The copy of a tickets file of hundreds of megabytes under the progress window: the bytes go on a
// thread of their own, so that the window is drawn, its bar moves, the clock of the status bar goes
// on and its Abort answers while they are copied.

#include <cstdint>

class JobProgress;
class QString;
class SafeFileWriter;

// The length of the progress window's bar for a copy of the file at path: its kilobytes.
std::int64_t TicketsCopyItems(const QString& path);

// Copies the tickets file at `source` into `out` beside the event loop while `progress` (a bar of
// TicketsCopyItems) shows the kilobytes copied, its bytes checked first when `check` is set (a file
// that is not a tickets store raises TicketsError), and syncs the copy, which is then whole on disk
// for the caller to commit. False when the source could not be read, the copy could not be written
// (out tells why) or Abort was pressed (progress.Aborted()): the caller then commits nothing.
bool CopyTicketsBeside(JobProgress& progress, const QString& source, SafeFileWriter& out, bool check = false);
