/*
 * Tests for the drawings file before LoadHistory reads it, so that a missing file is told apart
 * from an unreadable one.
 */
#include "data/CurrentHistory.h"

#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"

#include <QFileInfo>

HistoryDrawings CurrentDrawings(MissingHistory missing) {
    if (!QFileInfo::exists(DrawingsFilePath)) {
        if (missing == MissingHistory::Empty)
            return {};
        throw DrawingsFileError(NoDrawingsYetText().toStdString());
    }
    return LoadHistory(DrawingsFilePath, CurrentLotteryShape());
}
