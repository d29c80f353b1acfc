#pragma once

#include <QString>
#include <span>

// The program's own files and folders in the program folder (ProgramDir()), each named here once:
// every place that reads or writes one of them takes its name from here, and no lottery's folder
// takes one of these names (LotteryNames).
enum class ProgramEntry {
    DataFolder,       // the main database, the empty filter set, the tickets store, the journals
    DrawingsFolder,   // one drawings file per lottery
    FormulaFolder,    // the wheel designs
    Program,          // the executable, there when the program runs in place
    LotterySet,       // the lottery played
    SettingsTemplate, // the working state every lottery starts from
    RandomLines,      // the random lines of the Random page
    PositionLines,    // the rows of the Position page
    PrintSettings,    // the print window's settings
    Notes,            // the user's notes
    Manual,           // the help
    Splash,           // the splash picture
    FolderLock,       // held while a copy of the program runs on the folder
    DrawingsScratch,  // Load Drawings' scratch file of ticket lines
    DrawingsTold,     // what was told of each drawings file, and of which bytes of it
};

struct ProgramEntryInfo {
    ProgramEntry entry;
    const char* name;
    bool folder;
};

// Every entry, in the order of ProgramEntry.
std::span<const ProgramEntryInfo> ProgramEntries();
// The entry's name in the program folder ("Data", "Lottery_Set.ini", ...).
QString ProgramEntryName(ProgramEntry entry);
// ProgramDir() + the entry's name.
QString ProgramPath(ProgramEntry entry);
