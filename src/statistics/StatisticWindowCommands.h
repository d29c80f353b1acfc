#pragma once

class TfrmMaim;

// Binds the main window's openers of the statistics window: the Statistics menu's items (each on
// its page), the toolbar's "Statistics", the "Standard" page's chart button and "Chart/Graph".
void BindStatisticWindowCommands(TfrmMaim& window);

// "Chart/Graph": opens the statistics window (a new one with column 2 of the Base grid selected)
// and runs its "Chart" command.
void ChartGraph1Click();
