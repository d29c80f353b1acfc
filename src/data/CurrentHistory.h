#pragma once

#include "data/DrawingsFile.h"

// The drawings of the current lottery's history, as every window takes them (LoadHistory with
// CurrentLotteryShape), with the lines left out named in `leftOut`: the window that reads them says
// them (TellOfHistoryReading); nothing here shows a message. A missing drawings file is an empty
// history (or, with MissingHistory::Raises, raises NoDrawingsYetText: no drawings yet, and where to
// add them); a file that cannot be read or is UTF-16 text raises DrawingsFileError.
enum class MissingHistory { Empty, Raises };
HistoryDrawings CurrentDrawings(MissingHistory missing = MissingHistory::Empty);
