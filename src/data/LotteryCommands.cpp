// Main-window commands of the lotteries and their drawings.
#include "app/MainWindow.h"

void TfrmMaim::BindLotteryCommands() {}
