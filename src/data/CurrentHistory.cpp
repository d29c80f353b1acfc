#include "data/CurrentHistory.h"

#include "data/LotteryState.h"

#include <QFileInfo>

HistoryDrawings CurrentDrawings(MissingHistory missing) {
    if (missing == MissingHistory::Empty && !QFileInfo::exists(DrawingsFilePath))
        return {};
    return LoadHistory(DrawingsFilePath, CurrentLotteryShape());
}
