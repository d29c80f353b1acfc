// Main-window commands of generating tickets and of the tickets grid.
#include "app/MainWindow.h"

void TfrmMaim::BindTicketCommands() {}
