#pragma once

// Opens the one statistics window: an open window is brought to the front, otherwise it is created
// with the main window as owner and shown (which computes its page on view). Then, when `divisor` is
// 3 to 10, the Divided page's divisor box selects it; then, when `page` is 0 to 16, that page is
// made active (computed when it is not the page on view, or when the divisor changed while it is).
void OpenStatisticForm(int page = -1, int divisor = 0);
