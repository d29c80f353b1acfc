#pragma once

#include <QString>
#include <utility>
#include <vector>

// The folder the program keeps its data in: the executable's own folder when the program runs in
// place (it holds the shipped files and can be written), otherwise the user's data folder.
// Nothing is read or written but the folders' state.
QString ProgramDataFolder(const QString& executableDir, const QString& userDataDir);

// Lays out the chosen folder on first start from the shipped files beside the executable (files
// already there are kept, each file is copied whole); nothing to do when the program runs in
// place. What the user is told when a file could not be copied (a full disk), "" when all is there.
QString LayOutProgramFolder(const QString& executableDir, const QString& folder);

// The places in the program folder (ProgramDir()) that the program writes as it runs and that
// cannot be written, each with the system's reason: the Data folder, the main database in it and
// the current lottery's folder, in that order; those not there yet are made by the program later.
std::vector<std::pair<QString, QString>> UnwritableDataPlaces();
