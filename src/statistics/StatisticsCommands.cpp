// Main-window commands of statistics and reports.
#include "app/MainWindow.h"

#include "statistics/StatisticWindowCommands.h"

void TfrmMaim::BindStatisticsCommands() {
    BindStatisticWindowCommands(*this);
}
