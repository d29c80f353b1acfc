// Main-window commands of statistics and reports.
#include "app/MainWindow.h"

void TfrmMaim::BindStatisticsCommands() {}
