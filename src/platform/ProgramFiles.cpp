/*
 * Ties each program file or folder to its name in one compile-time table and builds full paths
 * from it. Lookups index the table by the enumerator's number, which a compile-time check of the
 * order makes valid. The folder is asked for at each call, so a path follows the latest
 * SetProgramDir().
 */
#include "ProgramFiles.h"

#include "Paths.h"

#include <array>

#ifndef LOTTO_PROGRAM_FILE
#error "LOTTO_PROGRAM_FILE names the program's executable (set by the build)"
#endif

namespace {

// A row's position must equal its enumerator's value: LotterySet is 4, so it stands fifth.
constexpr std::array kEntries{
    ProgramEntryInfo{ProgramEntry::DataFolder, "Data", true},
    ProgramEntryInfo{ProgramEntry::DrawingsFolder, "Drawings", true},
    ProgramEntryInfo{ProgramEntry::FormulaFolder, "Formula", true},
    ProgramEntryInfo{ProgramEntry::Program, LOTTO_PROGRAM_FILE, false},
    ProgramEntryInfo{ProgramEntry::LotterySet, "Lottery_Set.ini", false},
    ProgramEntryInfo{ProgramEntry::SettingsTemplate, "Current_Set.ini", false},
    ProgramEntryInfo{ProgramEntry::RandomLines, "randomlines.txt", false},
    ProgramEntryInfo{ProgramEntry::PositionLines, "poslinesfile.txt", false},
    ProgramEntryInfo{ProgramEntry::PrintSettings, "Print_Set.ini", false},
    ProgramEntryInfo{ProgramEntry::Notes, "Notepad.txt", false},
    ProgramEntryInfo{ProgramEntry::Manual, "Manual.html", false},
    ProgramEntryInfo{ProgramEntry::Splash, "ballcasterxp.jpg", false},
    ProgramEntryInfo{ProgramEntry::FolderLock, ".ballcaster.lock", false},
    ProgramEntryInfo{ProgramEntry::DrawingsScratch, "tmp_drawings.Txt", false},
    ProgramEntryInfo{ProgramEntry::DrawingsTold, "Drawings_Told.ini", false},
};

// Each entry stands at its own place, so that it is found by its number.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<std::size_t>(kEntries[i].entry) != i)
            return false;
    return true;
}
// The order check alone would pass a table cut short at its end, so the last row is compared too;
// an enumerator added at the end has to be named here.
static_assert(InOrder() && kEntries.back().entry == ProgramEntry::DrawingsTold,
              "every ProgramEntry has its name, in the order of the enumeration");

} // namespace

std::span<const ProgramEntryInfo> ProgramEntries() {
    // The span views the static table, so it stays valid while the program runs.
    return kEntries;
}

QString ProgramEntryName(ProgramEntry entry) {
    return QString::fromUtf8(kEntries[static_cast<std::size_t>(entry)].name);
}

QString ProgramPath(ProgramEntry entry) {
    // No separator is needed, as SetProgramDir() leaves the folder ending with "/" or empty.
    return ProgramDir() + ProgramEntryName(entry);
}
