#pragma once

#include <cstdint>
#include <functional>
#include <string>

class SafeFileWriter;

// Told after each block of a copy how many bytes of the source are in the copy so far; false stops
// the copy.
using CopySteps = std::function<bool(std::uint64_t copied)>;

// Copies a tickets file (the store or a ".Tck" copy of it) byte for byte. The source is read
// through a read-only mapping and written through a temporary file in the target's folder, which
// replaces the target only once the copy is whole: a store of hundreds of megabytes is never held
// in memory, and a failed copy leaves an existing target as it was. False when the source cannot
// be read or the target cannot be written, with errno telling why (ENOSPC for a full disk).
bool CopyTicketsFile(const std::string& source, const std::string& target);
// The same copy written into a writer that the caller commits: false when the source cannot be
// read, a write failed (out tells why) or `steps` stopped it.
bool WriteTicketsFileCopy(const std::string& source, SafeFileWriter& out, const CopySteps& steps = nullptr);

// Raises TicketsError naming the file at path and saying why when its bytes are not a tickets
// store (TicketStoreFault). A file that cannot be read passes: the copy that follows reports it.
// `checked`, when given, is told as the check goes how many bytes have passed.
void CheckTicketsFile(const std::string& path,
                      const std::function<void(std::uint64_t checked)>& checked = {});

// Puts a tickets file chosen by the user in place of the store: CopyTicketsFile after the check
// above, both on one read of the source, so a file that is not a tickets store raises TicketsError
// and leaves the store as it was.
bool ReplaceStoreWithTicketsFile(const std::string& source, const std::string& store);
