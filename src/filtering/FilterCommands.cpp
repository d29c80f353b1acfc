// Main-window commands of filtering.
#include "app/MainWindow.h"

void TfrmMaim::BindFilterCommands() {}
