#pragma once

#include "DiskThere.h"

#include <string>
#include <vector>

// Which program folder wrote a journal or a line of the scratch-file list, so that the paths it
// names relative to that folder ("./") are read against the very folder that wrote them. Several
// program folders may share one Data folder (a program folder copied with cp -a keeps its Data
// folder's symbolic link): each settles and cleans only what it wrote itself.
struct ProgramStamp {
    std::string folder; // the program folder's real path
    Disk disk;          // and its identity: disk and number
    unsigned long long number = 0;
    Disk dataDisk; // its Data folder's (the link followed)
    unsigned long long dataNumber = 0;
};

// The journal folder: the program folder's Data folder; "" without a program folder.
std::string JournalFolder();
// Its real path, a link to it followed (the Data folder may lie elsewhere); "" without one.
std::string RealJournalFolder();
// The program folder's real path, without the last "/"; "" without one. A journal names the files
// in it relative to it.
std::string RealProgramFolder();
// An absolute path without an empty, "." or ".." name in it: what a restored path must be.
bool IsPlainAbsolutePath(const std::string& path);

// This program folder's stamp; an empty folder without a program folder.
ProgramStamp ThisProgramStamp();

// The stamp as fields of text (kStampFields of them, the folder last), and read back from fields
// starting at at; false when they are not a stamp.
constexpr std::size_t kStampFields = 7;
std::vector<std::string> StampFields(const ProgramStamp& stamp);
bool ParseStamp(const std::vector<std::string>& fields, std::size_t at, ProgramStamp& stamp);

// True when what the program folder of stamp wrote is here's own: here wrote it (the same folder:
// disk and number, wherever it is mounted or moved on its disk now), or it came here with a copy of
// the Data folder that holds it, or the folder that wrote it is gone from its place while its disk
// is there (moved to another disk, which gives it a new number). False while that other folder is
// there, or its disk is away: what it wrote is left to it.
bool WrittenHere(const ProgramStamp& stamp, const ProgramStamp& here);
