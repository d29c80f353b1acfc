#pragma once

class QDialog;
class QWidget;

// Opening the program's modal windows. A window that stays on top (the statistics window) covers
// every ordinary window under a stacking window manager, a modal dialog opened over the main
// window included: the dialog would take every click while nobody can see it. Every dialog, box
// and progress window of the program is therefore opened through these functions, which stand it
// above such a window: it becomes that window's transient, which the window manager keeps above
// it, also when the user clicks the window beneath. When such a window closes, the window the user
// was in as it opened (the active one, else its owner's) is active again, not the window beneath.

// Runs the dialog modally (QDialog::exec) above every window of the program that stays on top,
// and returns its result.
int ExecModal(QDialog& dialog);

// Shows a window that is modal, or stands over the program while a job runs (a progress window),
// above every window of the program that stays on top.
void ShowModal(QWidget& window);

// Makes the window, about to be shown, the transient of the top-most window of the program that
// stays on top, unless it already stands above it through its owners. Returns the window it now
// stands above (nullptr when no window of the program stays on top).
QWidget* StackAboveStayOnTop(QWidget& window);
