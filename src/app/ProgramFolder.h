#pragma once

#include <QString>

// The folder the program keeps its data in: the executable's own folder when the program runs in
// place (it holds the shipped files and can be written), otherwise the user's data folder.
// Nothing is read or written but the folders' state.
QString ProgramDataFolder(const QString& executableDir, const QString& userDataDir);

// Lays out the chosen folder on first start from the shipped files beside the executable (files
// already there are kept); nothing to do when the program runs in place.
void LayOutProgramFolder(const QString& executableDir, const QString& folder);
