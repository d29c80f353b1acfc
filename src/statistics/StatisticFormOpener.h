#pragma once

class QDialog;

// Opens the one statistics window: an open window is brought to the front, otherwise it is created
// with the main window as owner and shown (which computes its page on view). Then, when `divisor` is
// 3 to 10, the Divided page's divisor box selects it; then, when `page` is 0 to 16, that page is
// made active (computed when it is not the page on view, or when the divisor changed while it is).
void OpenStatisticForm(int page = -1, int divisor = 0);

// The drawings file was rewritten: an open statistics window's From and To lists follow it and its
// page on view is computed again (TstatisticForm::DrawingsChanged).
void StatisticDrawingsChanged();

// Runs a condition dialog modally over its owner, the main window, and returns its result. The
// statistics window stays usable beside it: whether it was open before or the dialog opens it, it
// takes clicks and keys, and the user can bring either window to the front. Closing either leaves
// the other as it was.
int ExecBesideStatisticForm(QDialog& dialog);
