// Main-window commands of the number selection.
#include "MainWindow.h"

void TfrmMaim::BindSelectionCommands() {}
