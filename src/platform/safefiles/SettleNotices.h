#pragma once

#include "FileSetJournal.h"
#include "SettleFiles.h"

#include <string>
#include <vector>

// What the user is told of files a settle could not settle, for the set that was settling them and
// for a start.

// Paths, one a line after a line end each: the first few, then how many more.
std::string PathLines(const std::vector<std::string>& paths);
// The files that may be a mix of old and new ones (mixed), and the old files' second names
// (scratch) that are there, each part on lines of its own after a line end; "" when there are none.
std::string MixedAndOldFiles(const std::vector<std::string>& mixed, const std::vector<std::string>& scratch);
// "<the step> failed (<the system's reason>)".
std::string FailedStep(const SettleFailure& failure);

// What the user is told of a set whose old files could not all be put back (failure: the step that
// failed), its journal at path kept for the next start: which files may be a mix of old and new
// ones, and where the old ones lie.
std::string NotSettledNotice(const FileSetJournal& journal, const std::string& path,
                             const SettleFailure& failure);

// What a program folder is told of another program folder's journal that it leaves alone (journal,
// read as that folder's, JournalRead::Foreign) when it holds copies of the old files that journal
// names, as a copy made while that folder's save was under way or cut short does (cp -a, its Data
// folder a link shared with it): its own copies of the set's files may be a mix of old and new
// ones, which it keeps as they are; "" when it holds none.
std::string CopiedDuringSaveNotice(const FileSetJournal& journal);
