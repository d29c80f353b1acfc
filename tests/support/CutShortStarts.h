#pragma once

#include "support/MainWindowFixture.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"

// Start-ups whose show sequence does not run to its end: the main database's Filters table is
// changed so that a step fails before the lottery is loaded (no lottery folder yet) or after it.
struct CutShortStart {
    const char* what;
    const char* change;
    bool lotteryLoaded;
};

inline constexpr CutShortStart kCutShortStarts[] = {
    {"the Filters table missing", "drop table Filters", false},
    {"the Filters table without a column the filter page reads",
     "alter table Filters drop column Condition_Type", true},
};

// Shows the main window of a fresh start with the change made; the failed step's box is the one
// box shown.
inline TfrmMaim& ShowCutShort(MainWindowFixture& f, const CutShortStart& start) {
    // As at a fresh start: no lottery's folder and files yet.
    CurrentLotteryName.clear();
    LotteryDir.clear();
    DrawingsFilePath.clear();
    TicketsFilePath.clear();
    f.create();
    DataMod->daConnect.Exec(QLatin1String(start.change));
    return f.show();
}
