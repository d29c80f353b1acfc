#pragma once

#include <QString>

// Chooses the program folder: the executable's own folder when the program runs in place (it holds
// the shipped files and can be written), otherwise the user's data folder, laid out on first start
// from the shipped files beside the executable (files already there are kept).
QString ChooseProgramDir(const QString& executableDir, const QString& userDataDir);
